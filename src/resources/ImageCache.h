#pragma once
// Decoded pictures shared by every handle that names the same file: a file is decoded once
// however many handles use it. A file that cannot be read is remembered as missing.

#include <memory>
#include <string>

class Image;

class ImageCache {
  public:
    // The picture of a file (looked up without regard to letter case), decoded on first
    // request; null when it is missing or unreadable (reported once).
    static std::shared_ptr<Image> Get(const std::string& path, int flags);
    // Forgets every picture (tests, or a language change).
    static void Clear();
    static size_t Size();
};

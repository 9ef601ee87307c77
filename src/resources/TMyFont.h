#pragma once
// The font cache: each (file, size) pair is rasterised once and shared by every text
// class and formatted text that asks for it.

#include <memory>
#include <string>
#include <vector>

class ImageFont;

class TMyFont {
  public:
    std::string url;                  // font file path as first asked for
    int size = 0;                     // pixel size
    std::shared_ptr<ImageFont> font;  // null when the file could not be loaded
};

// Every cached font, in load order.
std::vector<TMyFont>& FontList();

// The font for the pair (the path compared without regard to letter case), loaded on
// first request. A font that fails is cached as null, so drawing falls back to the
// built-in font and the failure is reported once.
std::shared_ptr<ImageFont> GetFont(const std::string& url, int size);
// Empties the cache (for tests).
void ClearFontList();

/*
 * Keeps one decoded picture per key in a static map. The key is the resolved path in upper case,
 * then '#' and the flags, so one file asked for with two flag values is decoded twice.
 */
#include "resources/ImageCache.h"

#include <map>

#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "platform/TextEncoding.h"
#include "resources/MissingFiles.h"

namespace {
std::map<std::string, std::shared_ptr<Image>>& Cache() {
    static std::map<std::string, std::shared_ptr<Image>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<Image> ImageCache::Get(const std::string& path, int flags) {
    const std::string resolved = FileSystem::Resolve(path);
    const std::string key = TextEncoding::ToUpper(resolved) + "#" + std::to_string(flags);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto image = Image::Load(resolved, flags);
    if (!image) MissingFiles::Report("TEXTURE FILE NOT FOUND: ", path);
    // A failed load is stored as null, so the file is not read again.
    cache.emplace(key, image);
    return image;
}

void ImageCache::Clear() {
    Cache().clear();
}
size_t ImageCache::Size() {
    return Cache().size();
}

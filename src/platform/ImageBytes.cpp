/*
 * Turns file bytes already held in memory into either a decoded RGBA image or UTF-8 text, without
 * touching the file system. Images go through SDL_image and are repacked into tightly packed rows
 * for Image::FromPixels. Text is decoded according to its leading byte-order mark.
 */
#include "platform/ImageBytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "platform/TextEncoding.h"

std::shared_ptr<Image> ImageFromFileBytes(const std::string& bytes, int flags) {
    // Empty input yields null, and so does input too large for the int length that
    // SDL_RWFromConstMem takes.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 hands rw over to IMG_Load_RW, which closes it whether or not decoding succeeds, so it
    // is never freed here.
    SDL_Surface* raw = IMG_Load_RW(rw, 1);
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return nullptr;
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Rows are copied one at a time because the surface pitch can be wider than w*4. For example,
    // a 10-pixel row holds 40 bytes of pixels, but its pitch may be 40 or more.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    auto image = Image::FromPixels(rgba->w, rgba->h, pixels, flags);
    SDL_FreeSurface(rgba);
    return image;
}

std::string TextFromFileBytes(std::string_view b) {
    // The three-byte mark is checked before the two-byte ones, and each recognised mark is
    // stripped before decoding.
    if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") return TextEncoding::SanitizeUtf8(b.substr(3));
    if (b.size() >= 2 && b.substr(0, 2) == "\xFF\xFE") return TextEncoding::Utf16ToUtf8(b.substr(2), false);
    if (b.size() >= 2 && b.substr(0, 2) == "\xFE\xFF") return TextEncoding::Utf16ToUtf8(b.substr(2), true);
    return TextEncoding::Latin1ToUtf8(b);
}

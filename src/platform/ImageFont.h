#pragma once
// A TrueType/OpenType font rasterised once at one pixel size into a glyph atlas, drawn as
// textured quads like any image.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

class ImageFont {
  public:
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;  // cell in the atlas
        int left = 0, top = 0;           // bitmap offset from the pen position (top counted upward)
        int advance = 0;
    };

    ~ImageFont();
    ImageFont(const ImageFont&) = delete;
    ImageFont& operator=(const ImageFont&) = delete;

    // Null when the file cannot be read as a font.
    static std::shared_ptr<ImageFont> Load(const std::string& path, int sizePx, int style = 0);

    int Size() const { return size_; }
    // Width in pixels of a UTF-8 string.
    int TextWidth(std::string_view utf8) const;
    // Line height in pixels.
    int Height() const { return height_; }
    // Distance from the top of a line to the baseline.
    int Ascent() const { return ascent_; }

    // The glyph of a code point; characters the font lacks show as '?'.
    const Glyph& Find(uint32_t codePoint) const;
    // Whether the font drew the code point itself (the text checker lists those it lacks).
    bool Has(uint32_t codePoint) const { return glyphs_.count(codePoint) > 0; }
    SDL_Texture* Texture();

  private:
    struct Private {};

  public:
    explicit ImageFont(Private) {}

  private:
    SDL_Surface* atlas_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    unsigned rendererGeneration_ = 0;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    Glyph missing_;
    int size_ = 0, height_ = 0, ascent_ = 0;
};

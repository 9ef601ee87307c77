/*
 * Rasterises a TrueType/OpenType font through one shared FreeType library into a single RGBA atlas
 * surface, and serves glyph metrics and the atlas texture to drawing code. Load builds everything
 * at once: it renders a fixed character set, packs the glyphs into rows of a 1024-pixel-wide
 * surface, and records each glyph's cell. Find and TextWidth only read the glyph map afterwards.
 * Texture turns the kept surface into a GPU texture lazily, and it rebuilds the texture whenever
 * Graphics reports a new renderer generation.
 */
#include "platform/ImageFont.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

#include "platform/Graphics.h"
#include "platform/TextEncoding.h"

namespace {
// The static is initialised on the first call only. If initialisation fails it stays null for the
// rest of the run, and every Load then returns null.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

// Latin-1 and the punctuation that English text needs (dashes, curly quotes, ellipsis).
std::vector<uint32_t> CharacterSet() {
    std::vector<uint32_t> set;
    // The set has 95 printable ASCII code points, 96 Latin-1 code points and 13 extra ones, 204 in
    // all.
    for (uint32_t c = 32; c < 127; ++c) set.push_back(c);
    for (uint32_t c = 160; c < 256; ++c) set.push_back(c);
    // Dashes, the quotation marks of English and German (and the guillemets), bullet, ellipsis, euro.
    for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Au, 0x201Cu, 0x201Du, 0x201Eu, 0x2022u,
                       0x2026u, 0x2039u, 0x203Au, 0x20ACu})
        set.push_back(c);
    return set;
}
}  // namespace

ImageFont::~ImageFont() {
    // The texture is destroyed only if it belongs to the current renderer. Pending draws are
    // flushed first, so none of them still refers to it.
    if (texture_ && Graphics::RendererGeneration() == rendererGeneration_) {
        Graphics::FlushDraws();
        SDL_DestroyTexture(texture_);
    }
    if (atlas_) SDL_FreeSurface(atlas_);
}

std::shared_ptr<ImageFont> ImageFont::Load(const std::string& path, int sizePx, int /*style*/) {
    FT_Library lib = Library();
    if (!lib || sizePx <= 0) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) return nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(sizePx)) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }

    auto font = std::make_shared<ImageFont>(Private{});
    font->size_ = sizePx;
    // FreeType metrics are 26.6 fixed point, and the shift drops the fraction. For example, an
    // ascender of 1536 becomes 24 pixels.
    font->ascent_ = static_cast<int>(face->size->metrics.ascender >> 6);
    font->height_ = static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6);

    // Rasterise every glyph first, then pack them into rows of a fixed-width atlas.
    struct Bitmap {
        uint32_t cp;
        Glyph g;
        std::vector<uint8_t> pixels;
    };
    std::vector<Bitmap> bitmaps;
    for (uint32_t cp : CharacterSet()) {
        FT_UInt index = FT_Get_Char_Index(face, cp);
        // Glyph index 0 is the font's own missing-glyph shape. It is skipped for every character
        // except '?', so '?' still gets an entry, and missing_ a shape, even when the font lacks
        // it.
        if (index == 0 && cp != '?') continue;
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        Bitmap b;
        b.cp = cp;
        b.g.w = static_cast<int>(slot->bitmap.width);
        b.g.h = static_cast<int>(slot->bitmap.rows);
        b.g.left = slot->bitmap_left;
        b.g.top = slot->bitmap_top;
        b.g.advance = static_cast<int>(slot->advance.x >> 6);
        // The bitmap is copied out because the glyph slot is overwritten by the next
        // FT_Load_Glyph. The copy also drops any padding between rows.
        b.pixels.resize(static_cast<size_t>(b.g.w) * b.g.h);
        for (int y = 0; y < b.g.h; ++y)
            for (int x = 0; x < b.g.w; ++x)
                b.pixels[static_cast<size_t>(y) * b.g.w + x] =
                    slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        bitmaps.push_back(std::move(b));
    }
    FT_Done_Face(face);

    const int atlasW = 1024;
    // Starting at 1 and leaving a 1-pixel gap after each glyph keeps neighbouring glyphs apart
    // when the texture is sampled.
    int penX = 1, penY = 1, rowH = 0;
    for (auto& b : bitmaps) {
        // Simple shelf packing: a glyph that does not fit opens a new row below the tallest glyph
        // of the current row. For example, with penX 1000 a 30-pixel glyph needs 1031 > 1024, so
        // it goes to x 1 of the next row.
        if (penX + b.g.w + 1 > atlasW) {
            penX = 1;
            penY += rowH + 1;
            rowH = 0;
        }
        b.g.x = penX;
        b.g.y = penY;
        penX += b.g.w + 1;
        rowH = std::max(rowH, b.g.h);
    }
    // The height covers the last row plus a 1-pixel border. With no glyphs at all it comes out as
    // 2.
    const int atlasH = std::max(1, penY + rowH + 1);
    font->atlas_ = SDL_CreateRGBSurfaceWithFormat(0, atlasW, atlasH, 32, SDL_PIXELFORMAT_RGBA32);
    // Returning here drops the partly built font. Its destructor has no surface or texture to
    // free.
    if (!font->atlas_) return nullptr;
    // The whole surface is cleared to zero alpha, so the gaps between cells stay transparent.
    SDL_FillRect(font->atlas_, nullptr, 0);
    auto* dst = static_cast<uint8_t*>(font->atlas_->pixels);
    for (auto& b : bitmaps) {
        for (int y = 0; y < b.g.h; ++y) {
            for (int x = 0; x < b.g.w; ++x) {
                uint8_t* p = dst + (b.g.y + y) * font->atlas_->pitch + (b.g.x + x) * 4;
                // Each glyph pixel is white with the coverage as alpha, so a colour modulation of
                // the texture tints the text.
                p[0] = p[1] = p[2] = 255;
                p[3] = b.pixels[static_cast<size_t>(y) * b.g.w + x];
            }
        }
        font->glyphs_[b.cp] = b.g;
    }
    // If '?' could not be loaded, missing_ stays a zero-size glyph with advance 0, so unknown
    // characters take no space.
    if (auto it = font->glyphs_.find('?'); it != font->glyphs_.end()) font->missing_ = it->second;
    return font;
}

const ImageFont::Glyph& ImageFont::Find(uint32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    return it != glyphs_.end() ? it->second : missing_;
}

int ImageFont::TextWidth(std::string_view utf8) const {
    int w = 0;
    // The width is the sum of the advances only; kerning is not applied.
    for (char32_t cp : TextEncoding::Utf8ToCodePoints(utf8)) w += Find(cp).advance;
    return w;
}

SDL_Texture* ImageFont::Texture() {
    SDL_Renderer* r = Graphics::Renderer();
    if (!r || !atlas_) return nullptr;
    // A changed generation means the cached texture was made for an earlier renderer. A new one is
    // built from the kept atlas_, which is why the surface outlives Load.
    if (texture_ && rendererGeneration_ == Graphics::RendererGeneration()) return texture_;
    texture_ = SDL_CreateTextureFromSurface(r, atlas_);
    rendererGeneration_ = Graphics::RendererGeneration();
    if (texture_) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return texture_;
}

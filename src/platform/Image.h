#pragma once
// A picture in video memory: one or more frames of equal size cut from one file, with a
// handle (the point of a frame placed at the drawing position). Without a renderer (tests,
// tools) an image still knows its real size, so layout code works headless.

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace ImageFlags {
enum : int { Default = -1, Masked = 1, Filtered = 2, MipMapped = 4, Dynamic = 8 };
}

class Image {
  public:
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Null when the file is missing or cannot be decoded.
    static std::shared_ptr<Image> Load(const std::string& path, int flags = ImageFlags::Default);
    // An animation strip cut into cells of cellW x cellH (left to right, then down), taking
    // `count` cells from `first` on.
    static std::shared_ptr<Image> LoadAnim(const std::string& path, int cellW, int cellH, int first,
                                           int count, int flags = ImageFlags::Default);
    // A picture made in memory from RGBA pixels (row-major, 4 bytes a pixel).
    static std::shared_ptr<Image> FromPixels(int width, int height, const std::vector<uint8_t>& rgba,
                                             int flags = ImageFlags::Default);
    // A picture decoded from the bytes of a PNG or JPEG file (kept, compressed, to decode
    // again when needed); null when they are not one.
    static std::shared_ptr<Image> FromFileBytes(std::string bytes, int flags = ImageFlags::Default);

    // Copies the pictures into one shared sheet so that draws of different pictures in a
    // row stay in one batch (particles mix a dozen small pictures by the thousand). Each
    // picture then draws from the sheet and keeps its own pixels for alpha tests. Pictures
    // already on a sheet, or whose sampling flags differ from the first one's, are left as
    // they are; so are those that would not fit in a maxSize square. Returns the sheet,
    // null when nothing was packed.
    static std::shared_ptr<Image> Pack(const std::vector<std::shared_ptr<Image>>& images, int maxSize = 2048);
    bool OnSheet() const { return sheet_ != nullptr; }

    // Writes RGBA pixels (row-major, 4 bytes a pixel) as a PNG file.
    static bool SavePNG(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

    int Width() const { return frameW_; }
    int Height() const { return frameH_; }
    int Frames() const { return static_cast<int>(frames_.size()); }
    int Flags() const { return flags_; }

    void SetHandle(float x, float y) {
        handleX_ = x;
        handleY_ = y;
    }
    void MidHandle() { SetHandle(frameW_ * 0.5f, frameH_ * 0.5f); }
    float HandleX() const { return handleX_; }
    float HandleY() const { return handleY_; }

    // True when every pixel is fully opaque (such pictures are drawn without blending).
    bool IsOpaque() const { return opaque_; }

    // Alpha (0..255) of a pixel of a frame; 0 outside the frame.
    int AlphaAt(int frame, int x, int y) const;
    // True while the decoded pixels are held. A picture read from a file or from file bytes
    // holds only what its frames are until it is first drawn, decodes its pixels then and
    // lets them go once its texture is made (the renderer holds them); it decodes them
    // again if ever they are needed (another renderer, a masked or shaded variant).
    bool HoldsPixels() const { return surface_ != nullptr; }

    // Platform internals: the frame's rectangle in the texture and the textures per use.
    struct Cell {
        int x = 0, y = 0;
        // The part of the frame that can show, frame-relative, [x0, x1) x [y0, y1): every
        // texel with alpha above 0 plus one transparent texel round it, so filtered sampling
        // at its edge reads what it read before. Empty when the frame is all transparent.
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Large frames only: the box cut down to the rectangles that can show, frame-relative
        // like the box (empty when the box itself is the best cut).
        struct Piece {
            int x0, y0, x1, y1;
        };
        std::vector<Piece> pieces;
        // Rectangles every texel of which is fully opaque, frame-relative: the whole frame of
        // a picture without transparency; the joined 32-texel tiles of a large frame's box.
        // A draw laid 1:1 over others hides them there.
        std::vector<Piece> solid;
    };
    const Cell& FrameCell(int frame) const;
    int TextureWidth() const { return sheet_ ? sheet_->texW_ : texW_; }
    int TextureHeight() const { return sheet_ ? sheet_->texH_ : texH_; }
    // Filtered pictures are sampled nearest while every draw lays their texels 1:1 on whole
    // pixels (the same look, and less work for a software rasteriser); the first scaled,
    // turned or fractional draw switches the picture to filtered sampling for good.
    void NoteDraw(bool texelsOnPixels);
    SDL_Texture* Texture();
    SDL_Texture* MaskTexture();   // alpha thresholded at 128, for masked drawing
    SDL_Texture* ShadeTexture();  // transparent texels made white, for multiplying

  private:
    struct Private {};

  public:
    explicit Image(Private) {}

  private:
    static std::shared_ptr<Image> FromSurface(SDL_Surface* surface, int cellW, int cellH, int first,
                                              int count, int flags);
    SDL_Texture* MakeTexture(int variant);
    // The decoded pixels, decoded again from the source when they were let go.
    bool EnsureSurface();
    void ReleaseSurface();

    SDL_Surface* surface_ = nullptr;        // RGBA32 pixels, while held
    std::function<SDL_Surface*()> decode_;  // decodes them again; empty for pictures made in memory
    SDL_Texture* textures_[3] = {nullptr, nullptr, nullptr};
    unsigned rendererGeneration_ = 0;
    std::vector<Cell> frames_;
    // On a sheet: the sheet, and the frames' rectangles in it (frames_ stay in surface_).
    std::shared_ptr<Image> sheet_;
    std::vector<Cell> sheetFrames_;
    int frameW_ = 0, frameH_ = 0, texW_ = 0, texH_ = 0;
    float handleX_ = 0, handleY_ = 0;
    int flags_ = ImageFlags::Default;
    bool opaque_ = false;
    bool smooth_ = false;  // filtered sampling in use (only for filtered pictures)
};

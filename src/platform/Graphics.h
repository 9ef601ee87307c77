#pragma once
// Immediate-mode 2D drawing with a small current state (colour, alpha, blend, rotation,
// scale, origin, viewport, font). Everything is drawn into one target texture the size of
// the virtual screen; the window shows it letterboxed. Without a renderer every draw is a
// no-op, so game rules run headless.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
class Image;
class ImageFont;

namespace Blend {
enum : int { Mask = 1, Solid = 2, Alpha = 3, Light = 4, Shade = 5 };
}

class Graphics {
  public:
    // --- set-up (by the window) ---
    static void AttachRenderer(SDL_Renderer* renderer);
    static void DetachRenderer();
    // Hands the quads queued so far to the renderer; needed before a texture they use
    // changes or is destroyed, and before anything draws past this module.
    static void FlushDraws();
    static SDL_Renderer* Renderer();
    static bool HasRenderer() { return Renderer() != nullptr; }
    // Changes whenever a renderer is attached, so textures know they must be remade.
    static unsigned RendererGeneration();

    // From now on the game draws through the target texture even when the window has the
    // virtual screen's size (the window has been resized).
    static void ForbidDirectDrawing();

    // The drawing space in virtual units; the target texture is ceil(w) x ceil(h).
    static void SetVirtualResolution(float w, float h);
    static float VirtualWidth();
    static float VirtualHeight();
    // The texture everything is drawn into; null without a renderer, and when the game
    // draws straight into a window of the virtual screen's size.
    static SDL_Texture* Target();
    static int TargetWidth();
    static int TargetHeight();

    // --- state ---
    static void SetColor(int r, int g, int b);
    static void GetColor(int& r, int& g, int& b);
    static void SetAlpha(float a);
    static float GetAlpha();
    static void SetBlend(int mode);
    static int GetBlend();
    static void SetRotation(float degrees);
    static float GetRotation();
    static void SetScale(float x, float y);
    static void GetScale(float& x, float& y);
    static void SetOrigin(float x, float y);
    static void GetOrigin(float& x, float& y);
    static void SetViewport(int x, int y, int w, int h);
    static void GetViewport(int& x, int& y, int& w, int& h);
    static void SetClsColor(int r, int g, int b);
    // Null selects the built-in font.
    static void SetImageFont(std::shared_ptr<ImageFont> font);
    static std::shared_ptr<ImageFont> GetImageFont();
    static void SetBuiltinFont(std::shared_ptr<ImageFont> font);

    // --- drawing ---
    // Clears to the clear colour (done with the frame's first draw, and skipped when that
    // draw covers the whole target without blending).
    static void Cls();
    // Carries out what is still pending (a clear) before the frame is read or shown.
    static void FinishDrawing();
    static void DrawImage(Image& image, float x, float y, int frame = 0);
    // A source rectangle of a frame drawn into a destination rectangle whose handle is
    // (hx, hy) in destination units.
    static void DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx, float sy,
                                 float sw, float sh, float hx = 0, float hy = 0, int frame = 0);
    static void DrawRect(float x, float y, float w, float h);
    static void DrawLine(float x1, float y1, float x2, float y2);
    // Text with its top-left at (x, y) in the current image font.
    static void DrawText(std::string_view utf8, float x, float y);
    static int TextWidth(std::string_view utf8);
    static int TextHeight();

    // --- reading the frame back ---
    // RGBA pixels of a rectangle of the target, alpha forced opaque.
    static bool ReadPixels(int x, int y, int w, int h, std::vector<uint8_t>& rgba);
    static bool SavePNG(const std::string& path, int x, int y, int w, int h);

    // Draws that leave the target as it was where a texel is clear draw only the frame's
    // visible box, and draws leave out the areas set as covered (on by default; the bench
    // and a test compare it with whole frames).
    static void SetTrimClearMargins(bool on);
    static bool TrimClearMargins();

    // Areas, in drawing units (before the origin), that a later draw of this frame will fill
    // with fully opaque pixels: a draw laid texel for pixel on whole pixels leaves them out
    // (a sky under a land). Set for each draw that lies beneath; empty clears.
    struct Area {
        float x0, y0, x1, y1;
    };
    static void SetCovered(const Area* areas, size_t count);

    // While one lives, draws make the textures they need (decoding their pictures) but put
    // nothing on the target and count nothing: a pop-up drawn so before its first frame
    // does not decode its pictures in the middle of its slide.
    class DryRun {
      public:
        DryRun();
        ~DryRun();
        DryRun(const DryRun&) = delete;
        DryRun& operator=(const DryRun&) = delete;

      private:
        bool was_;
    };

    // --- what a frame cost the renderer ---
    // Counted as the draws are submitted: pixels covered (after clipping, clears and the
    // final copy to the window included), draw calls handed to SDL, and changes of
    // texture between consecutive draws (SDL cannot batch across them).
    struct FrameStats {
        double pixels = 0;
        int drawCalls = 0;
        int textureSwitches = 0;
        int screenPixels = 0;  // the window's pixels: what overdraw is measured against
        double Overdraw() const { return screenPixels > 0 ? pixels / screenPixels : 0; }
    };
    // The last finished frame (the window ends a frame when it presents it).
    static const FrameStats& LastFrameStats();
    static const FrameStats& CurrentFrameStats();
    // Closes the frame's counters; `screenPixels` is what the window shows.
    static void EndFrameStats(int screenPixels);
    // Counts a fill of the whole window (the final copy) into the current frame.
    static void CountWindowFill(double pixels);
};

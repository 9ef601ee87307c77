/*
 * Exercises the drawing layer on a live window by drawing and then reading pixels back with
 * Graphics::ReadPixels. It covers blend modes, origin, rotation, scale and handle, viewport
 * clipping, text, when images keep their decoded pixels, dry runs, trimmed clear margins, sheet
 * packing, and large transformed pictures, plus one Image check with no renderer. The Drawing
 * fixture clears to black before each test and supplies helpers that read one pixel, paint a solid
 * background and build one-row images. Several tests draw one scene twice under different settings
 * and compare the buffers byte by byte. They read the frame stats' pixel or draw-call counters
 * between FlushDraws calls to measure how much work a draw did.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Window.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace {
using Rgb = std::array<int, 3>;

// A window on the dummy video driver: the software renderer, read back pixel by pixel.
class Drawing : public DrawingSurface<> {
  protected:
    // The clear colour is set to black before Cls, so an expected {0, 0, 0} below means nothing
    // was drawn there.
    void SetUp() override {
        DrawingSurface::SetUp();
        Graphics::SetClsColor(0, 0, 0);
        Graphics::Cls();
    }

    // Returns the first three bytes of a one-pixel read. ReadPixels gives four bytes per pixel, as
    // the byte loop in the text test assumes.
    static Rgb Pixel(int x, int y) {
        std::vector<uint8_t> px;
        EXPECT_TRUE(Graphics::ReadPixels(x, y, 1, 1, px));
        return {px[0], px[1], px[2]};
    }

    // Solid blend makes the square replace whatever is underneath. The colour goes back to white
    // afterwards, so later rectangles, lines and text draw white. The blend stays Solid, so each
    // caller sets its own blend afterwards.
    static void Background(Rgb c, int size = 64) {
        Graphics::SetBlend(Blend::Solid);
        Graphics::SetColor(c[0], c[1], c[2]);
        Graphics::DrawRect(0, 0, static_cast<float>(size), static_cast<float>(size));
        Graphics::SetColor(255, 255, 255);
    }

    // One row of texels of one colour with the given alphas.
    static std::shared_ptr<Image> Strip(Rgb c, const std::vector<int>& alphas) {
        std::vector<uint8_t> rgba;
        for (int a : alphas)
            rgba.insert(rgba.end(), {uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]), uint8_t(a)});
        // The Masked flag matters in the packing test, where it keeps this strip off a sheet of
        // Filtered pictures.
        return Image::FromPixels(static_cast<int>(alphas.size()), 1, rgba, ImageFlags::Masked);
    }
};

// A tolerance of 2 per channel absorbs rounding differences between the renderer's blending and
// the integer formulas used here.
void ExpectNear(const Rgb& got, const Rgb& want, const std::string& what) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 2) << what << " channel " << k;
}

TEST_F(Drawing, FiveBlendModesCombineTexelsWithTheScreen) {
    const Rgb dst{100, 150, 200}, src{200, 100, 50};
    // The alphas straddle the midpoint: mask shows the screen at 127 and the texel at 128.
    auto img = Strip(src, {0, 100, 127, 128, 200, 255});
    struct Case {
        int mode;
        const char* name;
        std::array<Rgb, 6> expected;
    };
    // Integer alpha blend. For example, red at a = 100 gives (200*100 + 100*155) / 255 = 35500 /
    // 255 = 139.
    auto alphaMix = [&](int a) {
        Rgb r;
        for (int k = 0; k < 3; ++k) r[k] = (src[k] * a + dst[k] * (255 - a)) / 255;
        return r;
    };
    // Additive blend clamped at 255. For example, blue at a = 200 gives 200 + 50*200/255 = 239,
    // and red at a = 255 gives 100 + 200, which clamps to 255.
    auto add = [&](int a) {
        Rgb r;
        for (int k = 0; k < 3; ++k) r[k] = std::min(255, dst[k] + src[k] * a / 255);
        return r;
    };
    // Multiply gives {78, 58, 39}, for example 100*200/255 = 78.
    const Rgb mul{dst[0] * src[0] / 255, dst[1] * src[1] / 255, dst[2] * src[2] / 255};
    const Case cases[] = {
        {Blend::Mask, "mask", {dst, dst, dst, src, src, src}},
        {Blend::Solid, "solid", {src, src, src, src, src, src}},
        {Blend::Alpha, "alpha", {dst, alphaMix(100), alphaMix(127), alphaMix(128), alphaMix(200), src}},
        {Blend::Light, "light", {dst, add(100), add(127), add(128), add(200), add(255)}},
        // Transparent texels leave the screen alone; opaque ones multiply it.
        {Blend::Shade, "shade", {dst, Rgb{}, Rgb{}, Rgb{}, Rgb{}, mul}},
    };
    for (const Case& c : cases) {
        // The background is repainted for each mode, so every case starts from dst.
        Background(dst);
        Graphics::SetBlend(c.mode);
        // The six texels land at x 10 to 15 on row 10, in the order of the alphas.
        Graphics::DrawImage(*img, 10, 10);
        for (int i = 0; i < 6; ++i) {
            if (c.mode == Blend::Shade && i > 0 && i < 5) continue;  // partial alpha: a blend of both
            ExpectNear(Pixel(10 + i, 10), c.expected[i], std::string(c.name) + " texel " + std::to_string(i));
        }
    }
}

TEST_F(Drawing, RotationScaleHandleAndOriginPlaceTheFrame) {
    std::vector<uint8_t> rgba(8 * 2 * 4, 255);  // an opaque white 8 x 2 bar
    auto bar = Image::FromPixels(8, 2, rgba);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetOrigin(100, 50);
    Graphics::SetRotation(90);  // clockwise on screen: the bar points down
    Graphics::SetScale(2, 1);
    // With origin (100, 50), rotation 90 and a scale of 2 along the bar, the bar's 16 pixels run
    // down from y 50, and its two rows land just left of x 100.
    Graphics::DrawImage(*bar, 0, 0);
    EXPECT_EQ(Pixel(99, 52), (Rgb{255, 255, 255}));
    EXPECT_EQ(Pixel(99, 64), (Rgb{255, 255, 255}));
    EXPECT_EQ(Pixel(99, 68), (Rgb{0, 0, 0}));   // 8 texels scaled by 2 end at y 66
    EXPECT_EQ(Pixel(104, 55), (Rgb{0, 0, 0}));  // nothing to the right

    // The origin stays at (100, 50). Only rotation and scale go back to identity.
    Graphics::Cls();
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    // MidHandle moves the handle to (4, 1) for this 8 x 2 bar, so the bar covers x 96 to 103 and y
    // 49 to 50. That is why (95, 49) stays black.
    bar->MidHandle();
    Graphics::DrawImage(*bar, 0, 0);  // centred on the origin
    EXPECT_EQ(Pixel(96, 49), (Rgb{255, 255, 255}));
    EXPECT_EQ(Pixel(103, 50), (Rgb{255, 255, 255}));
    EXPECT_EQ(Pixel(95, 49), (Rgb{0, 0, 0}));
}

TEST_F(Drawing, TheViewportClipsDrawing) {
    Graphics::SetBlend(Blend::Solid);
    // The viewport covers x and y 20 to 29, so columns 19 and 30 lie just outside it.
    Graphics::SetViewport(20, 20, 10, 10);
    Graphics::DrawRect(0, 0, 100, 100);
    EXPECT_EQ(Pixel(25, 25), (Rgb{255, 255, 255}));
    EXPECT_EQ(Pixel(19, 25), (Rgb{0, 0, 0}));
    EXPECT_EQ(Pixel(30, 25), (Rgb{0, 0, 0}));
}

TEST_F(Drawing, TextIsDrawnAndMeasuredInTheSelectedFont) {
    // The font is read from the source tree at size 32. LARKSPIRE_SOURCE_DIR comes from the build.
    auto font = ImageFont::Load(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/gfx/font.ttf", 32);
    ASSERT_TRUE(font);
    Graphics::SetImageFont(font);
    Graphics::SetBlend(Blend::Alpha);
    // The width bounds are loose because the exact width depends on the font's glyphs. The MMMM
    // against iiii check confirms that glyph widths differ.
    const int w = Graphics::TextWidth("Larkspire");
    EXPECT_GT(w, 100);
    EXPECT_LT(w, 220);
    EXPECT_GE(Graphics::TextHeight(), 32);
    EXPECT_GT(Graphics::TextWidth("MMMM"), Graphics::TextWidth("iiii"));
    Graphics::DrawText("Larkspire", 10, 10);
    std::vector<uint8_t> px;
    ASSERT_TRUE(Graphics::ReadPixels(0, 0, 300, 60, px));
    int lit = 0;
    // Counts pixels whose red byte is above 128, which is white text on the black clear, in the
    // 300 x 60 area around the text.
    for (size_t i = 0; i < px.size(); i += 4) lit += px[i] > 128;
    EXPECT_GT(lit, 200);
    // Unselects the font so it does not stay selected after this test.
    Graphics::SetImageFont(nullptr);
}

// A picture read from a file holds no decoded pixels until it is drawn, lets them go once
// its texture is made, and decodes them again for a variant, for its alpha or for a new
// renderer. One made in memory keeps them: there is nothing to decode it from.
TEST_F(Drawing, APictureFromAFileLetsItsPixelsGoOnceDrawnAndDecodesThemAgainWhenNeeded) {
    TempDir dir;
    std::vector<uint8_t> rgba;
    // A 4 x 4 picture whose first 8 texels, rows 0 and 1, are opaque and whose rows 2 and 3 are
    // clear.
    for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {200, 60, 30, uint8_t(i < 8 ? 255 : 0)});
    ASSERT_TRUE(Image::SavePNG(dir / "half.png", 4, 4, rgba));
    auto fromFile = Image::Load(dir / "half.png");
    auto fromBytes = Image::FromFileBytes(FileBytes(dir / "half.png"));
    auto inMemory = Image::FromPixels(4, 4, rgba);
    ASSERT_TRUE(fromFile && fromBytes && inMemory);
    EXPECT_FALSE(fromFile->HoldsPixels());
    EXPECT_FALSE(fromBytes->HoldsPixels());
    EXPECT_TRUE(inMemory->HoldsPixels());
    auto drawAll = [&](int blend) {
        Background({100, 150, 200});
        Graphics::SetBlend(blend);
        Graphics::DrawImage(*fromFile, 10, 10);
        Graphics::DrawImage(*fromBytes, 20, 10);
        Graphics::DrawImage(*inMemory, 30, 10);
        // Flushing makes the batched draws happen, so the HoldsPixels checks below run after the
        // textures exist.
        Graphics::FlushDraws();
    };
    auto expectDrawn = [&](const Rgb& top, const std::string& what) {
        // Each x is one texel inside a picture's left edge. Row 10 is opaque; row 13 is clear and
        // must show the background.
        for (int x : {11, 21, 31}) {
            ExpectNear(Pixel(x, 10), top, what + " top");
            ExpectNear(Pixel(x, 13), {100, 150, 200}, what + " clear bottom");
        }
    };
    drawAll(Blend::Alpha);
    expectDrawn({200, 60, 30}, "drawn");
    EXPECT_FALSE(fromFile->HoldsPixels());
    EXPECT_FALSE(fromBytes->HoldsPixels());
    EXPECT_TRUE(inMemory->HoldsPixels());
    for (Image* img : {fromFile.get(), fromBytes.get()}) {
        // The alpha is answered while HoldsPixels is false: row 1 reads 255 and row 3 reads 0.
        EXPECT_EQ(img->AlphaAt(0, 1, 1), 255);
        EXPECT_EQ(img->AlphaAt(0, 1, 3), 0);
    }
    // A shaded variant needs the pixels again.
    drawAll(Blend::Shade);
    // Shade multiplies, giving {78, 35, 23}, for example 150*60/255 = 35.
    expectDrawn({100 * 200 / 255, 150 * 60 / 255, 200 * 30 / 255}, "shaded");
    EXPECT_FALSE(fromFile->HoldsPixels());
    // Another renderer: the textures died with the old one.
    Window::Close();
    ASSERT_TRUE(Window::Open(ScreenGeometry::kWideWidth, ScreenGeometry::kWideHeight, false));
    ResetDrawingSurface();
    drawAll(Blend::Alpha);
    expectDrawn({200, 60, 30}, "new renderer");
}

// A pop-up is drawn once unseen before its first frame, so that its pictures are ready.
TEST_F(Drawing, ADryRunDrawsNothingAndCountsNothingThenDrawingCarriesOn) {
    TempDir dir;
    std::vector<uint8_t> rgba(4 * 4 * 4, 255);
    ASSERT_TRUE(Image::SavePNG(dir / "white.png", 4, 4, rgba));
    auto img = Image::Load(dir / "white.png");
    ASSERT_TRUE(img);
    Background({100, 150, 200});
    Graphics::FlushDraws();
    // The counter is read right after a flush, so only draws inside the DryRun scope could change
    // it before the next read.
    const double before = Graphics::CurrentFrameStats().pixels;
    {
        // The DryRun object covers only this block; drawing takes effect again once it goes out of
        // scope at the closing brace.
        Graphics::DryRun unseen;
        Graphics::SetBlend(Blend::Alpha);
        Graphics::DrawImage(*img, 10, 10);
        Graphics::DrawRect(20, 20, 8, 8);
        Graphics::DrawLine(0, 40, 60, 40);
        Graphics::DrawText("Aa", 0, 30);
        // Flushing inside the scope settles the queued draws while the dry run still holds.
        Graphics::FlushDraws();
    }
    EXPECT_EQ(Graphics::CurrentFrameStats().pixels, before);
    // Each point lies inside one draw: the 4 x 4 image at (10, 10), the rectangle from 20 to 28,
    // the line on y 40, and the text at (0, 30).
    for (auto [x, y] : {std::pair{11, 11}, {21, 21}, {30, 40}, {2, 32}})
        ExpectNear(Pixel(x, y), {100, 150, 200},
                   "untouched at " + std::to_string(x) + "," + std::to_string(y));
    Graphics::DrawImage(*img, 10, 10);
    Graphics::FlushDraws();
    ExpectNear(Pixel(11, 11), {255, 255, 255}, "drawn after");
}

// A large layer of scenery round a clear middle (a stage's near layer) is drawn in the pieces
// that can show, and looks the same as drawn whole.
TEST_F(Drawing, ALargePictureWithAClearMiddleDrawsOnlyItsPiecesAndLooksTheSame) {
    constexpr int W = 400, H = 300;
    std::vector<uint8_t> rgba(W * H * 4, 0);
    auto put = [&](int x, int y, uint8_t a) {
        uint8_t* p = &rgba[(y * W + x) * 4];
        // Each colour byte depends on position, so a texel drawn in the wrong place changes the
        // read bytes.
        p[0] = uint8_t(x * 7), p[1] = uint8_t(y * 3), p[2] = uint8_t(x ^ y), p[3] = a;
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The frame has alpha 255 - (x % 5) * 30, between 135 and 255. The glint is a diamond
            // of 13 texels with alpha 120 around (201, 96).
            const bool frame = x < 37 || x >= W - 45 || y >= H - 50;     // sides and ground
            const bool star = std::abs(x - 201) + std::abs(y - 96) < 3;  // one lone glint
            if (frame || star) put(x, y, star ? 120 : uint8_t(255 - (x % 5) * 30));
        }
    auto img = Image::FromPixels(W, H, rgba, ImageFlags::Filtered);
    ASSERT_TRUE(img);
    // FrameCell(0).pieces is already filled when the picture is made, before anything is drawn.
    EXPECT_FALSE(img->FrameCell(0).pieces.empty());
    auto draw = [&](bool trim, float x, float y, std::vector<uint8_t>& out) {
        // The square is 420 wide, which covers the whole 420 x 320 read-back.
        Background({90, 120, 150}, W + 20);
        Graphics::SetTrimClearMargins(trim);
        Graphics::SetBlend(Blend::Alpha);
        // A global alpha of 0.8 makes every texel blend with the background, so a texel written
        // twice or missed changes the result.
        Graphics::SetAlpha(0.8f);
        Graphics::FlushDraws();
        const double before = Graphics::CurrentFrameStats().pixels;
        Graphics::DrawImage(*img, x, y);
        Graphics::FlushDraws();
        const double pixels = Graphics::CurrentFrameStats().pixels - before;
        ResetDrawingSurface();
        // Trimming is switched back on after each draw, whichever way the draw used it.
        Graphics::SetTrimClearMargins(true);
        EXPECT_TRUE(Graphics::ReadPixels(0, 0, W + 20, H + 20, out));
        return pixels;
    };
    // 7.0 is a whole-pixel position and 7.5 a half-pixel one, where filtered sampling mixes
    // neighbouring texels across the pieces' seams.
    for (const float at : {7.0f, 7.5f}) {
        SCOPED_TRACE(at);
        std::vector<uint8_t> whole, pieces;
        const double wholePixels = draw(false, at, at, whole);
        const double piecePixels = draw(true, at, at, pieces);
        ASSERT_EQ(whole.size(), pieces.size());
        int differing = 0;
        size_t first = 0;
        for (size_t i = 0; i < whole.size(); ++i)
            if (whole[i] != pieces[i] && differing++ == 0) first = i / 4;
        // Rows are W + 20 pixels wide, so the remainder and quotient give x and y.
        EXPECT_EQ(differing, 0) << "first at " << first % (W + 20) << ", " << first / (W + 20);
        // Only the pieces are written: the frame and the glint are about half the picture.
        EXPECT_LT(piecePixels / wholePixels, 0.65);
    }
}

TEST_F(Drawing, APictureWithClearMarginsDrawsOnlyItsVisibleBoxAndLooksTheSame) {
    // 40 x 30 texels, clear but for a soft-edged blob at (12..27, 9..20).
    constexpr int W = 40, H = 30;
    std::vector<uint8_t> rgba(W * H * 4, 0);
    for (int y = 9; y <= 20; ++y)
        for (int x = 12; x <= 27; ++x) {
            uint8_t* p = &rgba[(y * W + x) * 4];
            const bool edge = y == 9 || y == 20 || x == 12 || x == 27;
            p[0] = uint8_t(40 + x * 5);
            p[1] = uint8_t(200 - y * 4);
            p[2] = 90;
            // The rim texels have alpha 70, so filtered sampling at the blob's border mixes
            // partial and clear texels.
            p[3] = edge ? 70 : 255;
        }
    auto img = Image::FromPixels(W, H, rgba, ImageFlags::Filtered);
    ASSERT_TRUE(img);
    struct Case {
        const char* what;
        int blend;
        float x, y, rotation, scale;
    };
    // These cases combine whole and fractional positions, scaling, rotation and three blends, so
    // the trimmed draw is compared beyond the plain 1:1 case.
    const Case cases[] = {
        {"whole pixels", Blend::Alpha, 5, 4, 0, 1},
        {"between pixels", Blend::Alpha, 5.37f, 4.61f, 0, 1},
        {"scaled up", Blend::Alpha, 3.2f, 2.9f, 0, 1.7f},
        {"scaled down", Blend::Alpha, 6.5f, 5.5f, 0, 0.6f},
        {"turned", Blend::Alpha, 20.3f, 18.8f, 33, 1.2f},
        {"added light", Blend::Light, 4.4f, 6.6f, 12, 1.1f},
        {"multiplied", Blend::Shade, 4.4f, 6.6f, -8, 0.9f},
    };
    auto draw = [&](const Case& c, bool trim, std::vector<uint8_t>& out) {
        Background({90, 120, 150});
        Graphics::SetTrimClearMargins(trim);
        Graphics::SetBlend(c.blend);
        Graphics::SetRotation(c.rotation);
        Graphics::SetScale(c.scale, c.scale);
        Graphics::SetAlpha(0.8f);
        Graphics::FlushDraws();
        const double before = Graphics::CurrentFrameStats().pixels;
        Graphics::DrawImage(*img, c.x, c.y);
        Graphics::FlushDraws();
        const double pixels = Graphics::CurrentFrameStats().pixels - before;
        ResetDrawingSurface();
        Graphics::SetTrimClearMargins(true);
        EXPECT_TRUE(Graphics::ReadPixels(0, 0, 64, 64, out));
        return pixels;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> whole, trimmed;
        const double wholePixels = draw(c, false, whole);
        const double trimmedPixels = draw(c, true, trimmed);
        ASSERT_EQ(trimmed.size(), whole.size());
        int differing = 0, most = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            const int d = std::abs(int(trimmed[i]) - int(whole[i]));
            differing += d > 0;
            most = std::max(most, d);
        }
        EXPECT_EQ(differing, 0) << "largest difference " << most;
        // Laid 1:1, the blob and its one-texel border: 18 x 14 of the 40 x 30 texels;
        // scaled or turned, the whole frame.
        const double share = c.scale == 1 && c.rotation == 0 ? 18.0 * 14 / (W * H) : 1.0;
        EXPECT_NEAR(trimmedPixels / wholePixels, share, 0.02) << trimmedPixels << " / " << wholePixels;
    }
    // A frame with nothing visible draws nothing; a solid draw writes its clear texels too.
    auto clear = Image::FromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 0));
    Background({90, 120, 150});
    Graphics::SetBlend(Blend::Alpha);
    Graphics::DrawImage(*clear, 2, 2);
    ExpectNear(Pixel(4, 4), {90, 120, 150}, "clear picture");
    Graphics::SetBlend(Blend::Solid);
    Graphics::DrawImage(*clear, 2, 2);
    // Solid writes the texel's colour whatever its alpha, so the clear texels' zero RGB replaces
    // the background.
    ExpectNear(Pixel(4, 4), {0, 0, 0}, "solid clear picture");
}

TEST_F(Drawing, PicturesPackedOnOneSheetLookTheSameAndDrawInOneBatch) {
    // Three small pictures, one with opaque texels right up to its edges, where filtered
    // sampling would read a neighbour on the sheet if the edges were not repeated.
    auto make = [](int w, int h, int seed, bool opaqueEdges) {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The alpha falls off as 255 - x*3. When opaqueEdges is false the border ring is
                // fully clear.
                const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                rgba.insert(rgba.end(),
                            {uint8_t(seed * 60 + x * 9), uint8_t(200 - y * 11), uint8_t(seed * 80),
                             uint8_t(edge && !opaqueEdges ? 0 : 255 - x * 3)});
            }
        return Image::FromPixels(w, h, rgba, ImageFlags::Filtered);
    };
    std::vector<std::shared_ptr<Image>> pics{make(9, 7, 1, true), make(12, 5, 2, false),
                                             make(6, 11, 3, true)};
    // Mid handles make rotation and scale work around each picture's centre.
    for (auto& p : pics) p->MidHandle();
    struct Case {
        const char* what;
        int blend;
        float rotation, scale;
    };
    const Case cases[] = {
        {"laid 1:1", Blend::Alpha, 0, 1},
        {"scaled up", Blend::Alpha, 0, 2.3f},
        {"turned", Blend::Alpha, 27, 1.4f},
        {"added light", Blend::Light, -15, 1.8f},
    };
    auto draw = [&](const Case& c, std::vector<uint8_t>& out) {
        Background({40, 60, 80});
        Graphics::SetBlend(c.blend);
        Graphics::SetRotation(c.rotation);
        Graphics::SetScale(c.scale, c.scale);
        Graphics::FlushDraws();
        const int calls = Graphics::CurrentFrameStats().drawCalls;
        // Six draws cycle through pictures 0, 1, 2, 0, 1, 2 at x 10, 19, ..., 55, with y
        // alternating between 12 and 19.
        for (int i = 0; i < 6; ++i) Graphics::DrawImage(*pics[i % 3], 10.0f + 9 * i, 12.0f + 7 * (i % 2));
        Graphics::FlushDraws();
        const int used = Graphics::CurrentFrameStats().drawCalls - calls;
        ResetDrawingSurface();
        EXPECT_TRUE(Graphics::ReadPixels(0, 0, 64, 64, out));
        return used;
    };
    std::vector<std::vector<uint8_t>> before;
    for (const Case& c : cases) {
        before.emplace_back();
        EXPECT_EQ(draw(c, before.back()), 6) << c.what;  // each picture its own texture
    }
    // Texel (4, 2) of the 12 x 5 picture is interior, with alpha 255 - 12 = 243. It is compared
    // after packing.
    const int alphaBefore = pics[1]->AlphaAt(0, 4, 2);
    ASSERT_TRUE(Image::Pack(pics));
    EXPECT_TRUE(pics[0]->OnSheet() && pics[1]->OnSheet() && pics[2]->OnSheet());
    EXPECT_EQ(pics[1]->AlphaAt(0, 4, 2), alphaBefore);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        std::vector<uint8_t> after;
        // Once the three pictures share one sheet, the six draws collapse into one draw call, and
        // each channel stays within 2 of the unpacked result.
        EXPECT_EQ(draw(cases[i], after), 1);
        ASSERT_EQ(after.size(), before[i].size());
        int most = 0;
        for (size_t k = 0; k < after.size(); ++k)
            most = std::max(most, std::abs(int(after[k]) - int(before[i][k])));
        EXPECT_LE(most, 2);
    }
    // A picture with other sampling flags stays on its own texture.
    auto masked = Strip({255, 0, 0}, {255, 255, 255});
    auto a = make(4, 4, 1, true), b = make(4, 4, 2, true);
    // Pack's result is not checked here; only the OnSheet flags are.
    Image::Pack({a, masked, b});
    EXPECT_TRUE(a->OnSheet() && b->OnSheet());
    EXPECT_FALSE(masked->OnSheet());
}

// Story scenes lay pictures as large as the screen zoomed, turned and hanging over its
// edges; the software renderer once read past such pictures' memory (caught by the
// sanitizers, or a crash on present).
TEST_F(Drawing, LargePicturesZoomedTurnedAndHangingOverTheEdgesDrawSafely) {
    using namespace ScreenGeometry;
    struct Size {
        int w, h;
    };
    // The sizes are the full wide screen, a strip 16 wide at screen height, and a strip 9 high at
    // wide-screen width.
    for (Size size : {Size{kWideWidth, kHeight}, Size{16, kHeight}, Size{kWideWidth, 9}}) {
        // Every byte is 200, so each texel is grey 200 with alpha 200.
        std::vector<uint8_t> rgba(static_cast<size_t>(size.w) * size.h * 4, 200);
        for (int flags : {ImageFlags::Default, ImageFlags::Masked}) {
            auto pic = Image::FromPixels(size.w, size.h, rgba, flags);
            ASSERT_TRUE(pic);
            pic->MidHandle();
            for (float scale : {0.5f, 1.0f, 1.08f, -1.08f, 1.37f})
                for (float turn : {0.0f, 0.7f, -3.0f, 90.0f, 180.0f})
                    for (float x : {0.0f, 683.0f, 1366.5f, 1900.0f})
                        for (float y : {-300.0f, 384.0f, 767.6f}) {
                            // A negative x scale mirrors the picture. The y scale takes the
                            // absolute value, so only horizontal flips happen.
                            Graphics::SetScale(scale, std::abs(scale));
                            Graphics::SetRotation(turn);
                            Graphics::DrawImage(*pic, x, y);
                        }
            Graphics::FlushDraws();
            // Presents once per size and flag pair, after its batch of draws is flushed.
            Window::Present();
        }
    }
    // After all the draws, only checks that the pixel at (683, 384) has nonzero red.
    EXPECT_GT(Pixel(683, 384)[0], 0);
}

TEST(ImageWithoutRenderer, KnowsItsSizeHandleAndFrames) {
    std::vector<uint8_t> rgba(12 * 4 * 4, 0);
    // The index (y*12 + x)*4 + 3 addresses the alpha byte of texel (5, 1).
    rgba[(1 * 12 + 5) * 4 + 3] = 77;  // one visible texel, in the second 4x4 cell
    auto img = Image::FromPixels(12, 4, rgba);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->Width(), 12);
    img->MidHandle();
    // MidHandle halves the 12 x 4 size, giving (6, 2).
    EXPECT_FLOAT_EQ(img->HandleX(), 6);
    EXPECT_FLOAT_EQ(img->HandleY(), 2);
    EXPECT_EQ(img->AlphaAt(0, 5, 1), 77);
    // x 12 is one past the right edge, and AlphaAt reports 0 there.
    EXPECT_EQ(img->AlphaAt(0, 12, 1), 0);
    EXPECT_EQ(Image::Load("/no/such/picture.png"), nullptr);
}
}  // namespace

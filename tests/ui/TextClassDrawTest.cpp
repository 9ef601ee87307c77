/*
 * Checks that text classes draw shadow, outline and fill with the right strength and place, and
 * that drawing leaves the caller's graphics state as it found it. Each test works the same way.
 * The fixture clears the class registry and the current class, then loads a 40-pixel font. A test
 * paints a solid background with Fill, draws through a text class or the current font, and reads
 * the pixels back, with Range or by hand, to check colour strength, ink extent or alignment. One
 * test also draws every class in the game's file and writes the result out as a PNG.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Window.h"
#include "resources/TMyFont.h"
#include "support/DrawingSurface.h"
#include "ui/ClassManager.h"
#include "ui/TFormatedText.h"

namespace {
using Rgb = std::array<int, 3>;

// Text drawn on the software renderer of the dummy video driver and read back.
class TextDrawing : public DrawingSurface<> {
  protected:
    void SetUp() override {
        DrawingSurface::SetUp();
        // Clearing both the registry and the current class keeps classes set by an earlier test
        // from changing how this one draws.
        ClassManager::Clear();
        SetTextClass(nullptr);
        font_ = GetFont(AppDirs::BaseDir() + "gfx/font.ttf", 40);
        // A failed assertion in SetUp stops the test before any drawing is done with a null font.
        ASSERT_NE(font_, nullptr);
    }
    void TearDown() override { ClassManager::Clear(); }

    // Saves alpha, draws an opaque solid rectangle, then puts back alpha blending and the saved
    // alpha, with the colour set to white rather than the one in use before.
    static void Fill(Rgb c, int x, int y, int w, int h) {
        const float alpha = Graphics::GetAlpha();
        Graphics::SetAlpha(1);
        Graphics::SetBlend(Blend::Solid);
        Graphics::SetColor(c[0], c[1], c[2]);
        Graphics::DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                           static_cast<float>(h));
        Graphics::SetBlend(Blend::Alpha);
        Graphics::SetColor(255, 255, 255);
        Graphics::SetAlpha(alpha);
    }

    // Lowest and highest value of one channel over a rectangle.
    static std::pair<int, int> Range(int x, int y, int w, int h, int channel) {
        std::vector<uint8_t> px;
        EXPECT_TRUE(Graphics::ReadPixels(x, y, w, h, px));
        int lo = 255, hi = 0;
        // Pixels come back as four bytes each, so starting at the channel's offset and stepping by
        // 4 visits one channel. If the read fails and px is empty, the result is {255, 0}.
        for (size_t i = static_cast<size_t>(channel); i < px.size(); i += 4) {
            lo = std::min<int>(lo, px[i]);
            hi = std::max<int>(hi, px[i]);
        }
        return {lo, hi};
    }

    std::shared_ptr<ImageFont> font_;
};

TEST_F(TextDrawing, ShadowOutlineAndFillTakeTheCallersAlpha) {
    // Drawn at alpha 0.5, each part is half as strong as its own alpha says. The outline is
    // four overlapping copies, so inside a stem its strength is 1 - (1 - a)^4.
    struct Case {
        const char* what;
        Rgb background;
        std::optional<TRGB> color, outline;
        std::optional<TDim> shadow;
        int channel;
        bool darkest;  // the shadow darkens, the others light up
        int expected;
    };
    // Worked values at global alpha 0.5. Shadow: 0.8 × 0.5 = 0.4 darkens white to 255 × 0.6 = 153.
    // Outline: a = 0.25, and 1 − 0.75^4 ≈ 0.684 gives 174. Fill: 0.6 × 0.5 = 0.3, and 0.3 × 255 ≈
    // 77.
    const Case cases[] = {
        {"shadow", {255, 255, 255}, std::nullopt, std::nullopt, NewDim(3, 3, 0.8f, 0), 0, true, 153},
        {"outline", {0, 0, 0}, std::nullopt, NewRGB(255, 0, 0, 0.5f), std::nullopt, 0, false, 174},
        {"fill", {0, 0, 0}, NewRGB(0, 255, 0, 0.6f), std::nullopt, std::nullopt, 1, false, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(c.background, 0, 0, 300, 80);
        Graphics::SetAlpha(0.5f);
        NewTextClass(font_, c.color, c.outline, c.shadow)->DrawTextXY("HIH", 10, 10);
        const auto [lo, hi] = Range(0, 0, 300, 80, c.channel);
        // The tolerance of 3 absorbs rounding in the renderer's blending.
        EXPECT_NEAR(c.darkest ? lo : hi, c.expected, 3);
    }
}

TEST_F(TextDrawing, DrawingLeavesAlphaAndColourAsTheyWere) {
    auto full =
        NewTextClass(font_, NewRGB(255, 255, 255, 0.8f), NewRGB(43, 26, 16, 0.6f), NewDim(2, 2, 0.5f, 0));
    Graphics::SetAlpha(0.5f);
    Graphics::SetColor(10, 20, 30);
    // The class sets its own colour and alpha for each part it draws, so this checks that all of
    // them are put back afterwards.
    full->DrawTextXY("Gold 120", 5, 5);
    EXPECT_FLOAT_EQ(Graphics::GetAlpha(), 0.5f);
    int r = 0, g = 0, b = 0;
    Graphics::GetColor(r, g, b);
    EXPECT_EQ(Rgb({r, g, b}), Rgb({10, 20, 30}));
    EXPECT_EQ(Graphics::GetBlend(), Blend::Alpha);
}

TEST_F(TextDrawing, OutlineSitsOnePixelOutAtTheDiagonals) {
    // Four copies shifted one pixel diagonally: the outline's ink reaches exactly one
    // pixel beyond the fill's on each side.
    Fill({0, 0, 0}, 0, 0, 200, 80);
    // The fill alone is drawn in green and the outline alone in red, so each one's ink can be told
    // apart by channel.
    NewTextClass(font_, NewRGB(0, 255, 0), std::nullopt, std::nullopt)->DrawTextXY("l", 50, 10);
    std::vector<uint8_t> fillPx;
    ASSERT_TRUE(Graphics::ReadPixels(0, 0, 200, 80, fillPx));
    Fill({0, 0, 0}, 0, 0, 200, 80);
    NewTextClass(font_, std::nullopt, NewRGB(255, 0, 0), std::nullopt)->DrawTextXY("l", 50, 10);
    std::vector<uint8_t> outPx;
    ASSERT_TRUE(Graphics::ReadPixels(0, 0, 200, 80, outPx));
    // Scans the 200×80 RGBA buffer and returns the first and last column where the channel is
    // nonzero. If nothing was drawn, the result is {200, -1}.
    auto columns = [](const std::vector<uint8_t>& px, int channel) {
        int first = 200, last = -1;
        for (int i = 0; i < 200 * 80; ++i) {
            if (px[static_cast<size_t>(i) * 4 + channel] > 0) {
                first = std::min(first, i % 200);
                last = std::max(last, i % 200);
            }
        }
        return std::pair<int, int>{first, last};
    };
    const auto [fillFirst, fillLast] = columns(fillPx, 1);
    const auto [outFirst, outLast] = columns(outPx, 0);
    EXPECT_EQ(outFirst, fillFirst - 1);
    EXPECT_EQ(outLast, fillLast + 1);
}

TEST_F(TextDrawing, WithoutACurrentClassTheCurrentFontDraws) {
    Fill({0, 0, 0}, 0, 0, 200, 80);
    Graphics::SetImageFont(font_);
    Graphics::SetColor(0, 0, 255);
    // SetUp left no current class, so this text must come from the font and colour set on
    // Graphics; a blue channel above 200 shows the blue ink.
    DrawClassText("Hi", 10, 10);
    EXPECT_GT(Range(0, 0, 200, 80, 2).second, 200);
}

// Every class of the game's file on walnut (or parchment, for dark text), written next to
// the test program as text-classes.png to be looked at.
TEST_F(TextDrawing, EveryGameClassDrawsReadably) {
    // Classes are laid out in columns 455 pixels apart on a 1366×768 canvas. A row is
    // ClassTextHeight + 6 high, and the next column starts once a row would pass the bottom.
    LoadGameTextClasses();
    const auto& classes = ClassManager::Classes();
    ASSERT_FALSE(classes.empty());
    Fill({63, 38, 22}, 0, 0, 1366, 768);
    int x = 12, y = 8;
    for (const TTextClassPtr& cls : classes) {
        SCOPED_TRACE(cls->Name);
        SetTextClass(cls);
        const int h = ClassTextHeight() + 6;
        if (y + h > 768) {
            x += 455;
            y = 8;
        }
        // Colour sums below 300 count as dark, e.g. (43, 26, 16) sums to 85 and gets the light
        // plate. A class without a Color gets the dark plate.
        const bool darkText = cls->Color && cls->Color->r + cls->Color->g + cls->Color->b < 300;
        const Rgb plate = darkText ? Rgb{242, 228, 192} : Rgb{107, 67, 39};
        Fill(plate, x - 6, y, 447, h);
        Graphics::SetAlpha(1);
        // The viewport limits drawing to this row's plate, so a long sample cannot put ink into
        // rows that are checked later.
        Graphics::SetViewport(x - 6, y, 447, h);
        DrawClassText(cls->Name + " Ag 1234", static_cast<float>(x), static_cast<float>(y + 3));
        Graphics::SetViewport(0, 0, 1366, 768);
        // Something was drawn: the row is no longer one flat colour.
        const auto [lo, hi] = Range(x, y, 430, h, 0);
        // A spread above 60 in red between the lightest and darkest pixel of the row means the
        // text left visible ink on the plate.
        EXPECT_GT(hi - lo, 60);
        y += h + 2;
    }
    const std::string out =
        (std::filesystem::canonical("/proc/self/exe").parent_path() / "text-classes.png").string();
    EXPECT_TRUE(Graphics::SavePNG(out, 0, 0, 1366, 768));
}

TEST_F(TextDrawing, FormattedTextAlignsLinesInsideItsWidth) {
    const TFormatedText text = FormatText("one two three", font_, 150, 4);
    // At least two lines means the first line is narrower than the whole text, so alignment inside
    // the 150-pixel width can show.
    ASSERT_GE(text.lines, 2);
    auto cls = NewTextClass(font_, NewRGB(255, 255, 255), std::nullopt, std::nullopt);
    struct Case {
        int align;
        int left, right;  // expected ink extent of the first line, from its measured width
    };
    SetTextClass(cls);
    const int w = ClassTextWidth(text.texts[0]);
    // For a 150-pixel box at x = 100: align 0 starts at 100, align 1 centres at 175, and align 2
    // ends at 250. With w = 60, centring gives 145 to 205.
    const Case cases[] = {{0, 100, 100 + w}, {1, 100 + 75 - w / 2, 100 + 75 - w / 2 + w}, {2, 250 - w, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        Fill({0, 0, 0}, 0, 0, 500, 200);
        // Each case draws from a fresh copy, so every alignment starts from the same formatted
        // text.
        TFormatedText copy = text;
        copy.DrawWithTextClass(100, 10, cls, c.align);
        std::vector<uint8_t> px;
        // Only the band of the first line is read: from y = 10, OneHeight − 4 rows tall.
        ASSERT_TRUE(Graphics::ReadPixels(0, 10, 500, text.OneHeight - 4, px));
        int first = 500, last = -1;
        for (int i = 0; i < static_cast<int>(px.size() / 4); ++i) {
            // Red above 100 counts as ink, which leaves out faint anti-aliased edges.
            if (px[static_cast<size_t>(i) * 4] > 100) {
                first = std::min(first, i % 500);
                last = std::max(last, i % 500);
            }
        }
        // Glyph ink sits a few pixels inside the advance box.
        EXPECT_NEAR(first, c.left, 4);
        EXPECT_NEAR(last, c.right, 4);
    }
    Fill({0, 0, 0}, 0, 0, 500, 200);
    TFormatedText copy = text;
    copy.DrawWithTextClass(100, 10, cls, 3);
    // Align 3 leaves no red at all. Drawing with a class also leaves that class as the current
    // one.
    EXPECT_EQ(Range(0, 0, 500, 200, 0).second, 0);
    EXPECT_EQ(CurrentTextClass(), cls);
}

}  // namespace

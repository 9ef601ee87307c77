/*
 * Checks the font cache and the wrapping of formatted text. The cache tests empty the global font
 * list and forget missing files before each test, so counts of cached fonts and logged errors
 * start from nothing. The wrapping tests load one image font at scale 1 and compare the lines
 * FormatText makes against widths measured with that same font, so the cases hold whatever the
 * font file's metrics are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "resources/MissingFiles.h"
#include "resources/TMyFont.h"
#include "ui/TFormatedText.h"

namespace {

class FontCache : public testing::Test {
  protected:
    void SetUp() override {
        ClearFontList();
        MissingFiles::Forget();
    }
    void TearDown() override { ClearFontList(); }
    const std::string font = AppDirs::BaseDir() + "gfx/font.ttf";
};

TEST_F(FontCache, SameFileAnyCaseSharesAFontAndAnotherSizeLoadsAnother) {
    const auto a = GetFont(font, 24);
    ASSERT_NE(a, nullptr);
    // Only the letter case of the folder and file names differs, so a cache keyed on the exact
    // path would load a second font here.
    std::string upper = AppDirs::BaseDir() + "GFX/Font.TTF";
    EXPECT_EQ(GetFont(upper, 24), a);
    const auto b = GetFont(font, 30);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->Size(), 30);
    EXPECT_EQ(FontList().size(), 2u);
}

TEST_F(FontCache, AFontThatFailsIsCachedAsNoneAndReportedOnce) {
    const std::string missing = AppDirs::BaseDir() + "gfx/no-such-font.ttf";
    Log::Clear();
    // The second call must find the cached null entry: the list holds one entry and the not-found
    // error is logged once, not twice.
    EXPECT_EQ(GetFont(missing, 20), nullptr);
    EXPECT_EQ(GetFont(missing, 20), nullptr);
    EXPECT_EQ(FontList().size(), 1u);
    EXPECT_EQ(Log::Count(LogLevel::Error, "FONT FILE NOT FOUND: " + missing), 1);
}

class Wrapping : public testing::Test {
  protected:
    void SetUp() override {
        Graphics::SetScale(1, 1);
        font = ImageFont::Load(AppDirs::BaseDir() + "gfx/font.ttf", 20);
        ASSERT_NE(font, nullptr);
    }
    std::shared_ptr<ImageFont> font;
};

TEST_F(Wrapping, GreedyLinesAtThePixelWidth) {
    const int both = font->TextWidth("gold stars");
    const int longWord = font->TextWidth("extraordinarily");
    struct Case {
        const char* what;
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // A line fits while its measured width is no more than the limit, so one pixel less breaks
    // "gold stars" in two, and a word wider than the limit is put alone on its line, unbroken.
    const Case cases[] = {
        {"exactly fits", "gold stars", both, {"gold stars"}},
        {"one pixel short", "gold stars", both - 1, {"gold", "stars"}},
        {"long word stands alone unbroken",
         "a extraordinarily b",
         longWord - 5,
         {"a", "extraordinarily", "b"}},
        {"width 0 puts each word on a line", "a b c", 0, {"a", "b", "c"}},
        {"double blank survives inside a line", "a  b", 1000, {"a  b"}},
        {"a single word", "harp", 10, {"harp"}},
        {"greedy", "one two three four", font->TextWidth("one two three"), {"one two three", "four"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TFormatedText t = FormatText(c.text, font, c.width, 3);
        EXPECT_EQ(t.texts, c.lines);
        EXPECT_EQ(t.lines, static_cast<int>(c.lines.size()));
        // A line's height is the font height plus the spacing of 3 passed in, and the block's
        // height is lines times that.
        EXPECT_EQ(t.OneHeight, font->Height() + 3);
        EXPECT_EQ(t.Height, t.lines * t.OneHeight);
        // Width is the requested wrap width, not the widest line's width.
        EXPECT_EQ(t.Width, c.width);
        EXPECT_EQ(t.font, font);
    }
    EXPECT_EQ(Graphics::GetImageFont(), font);  // formatting leaves its font current
}

TEST_F(Wrapping, EmptyTextIsOneEmptyLineWithoutAFont) {
    const TFormatedText t = FormatText("", font, 200, 3);
    EXPECT_EQ(t.texts, std::vector<std::string>{""});
    EXPECT_EQ(t.lines, 1);
    EXPECT_EQ(t.font, nullptr);
    EXPECT_EQ(t.OneHeight, 0);
    EXPECT_EQ(t.Height, 0);
}

}  // namespace

// Every text fits: each language laid out with the game's fonts in its screens' boxes.
#include <gtest/gtest.h>

#include "datafiles/Localization.h"
#include "game/TextCheck.h"
#include "platform/AppDirs.h"
#include "platform/ImageFont.h"
#include "ui/ClassManager.h"

TEST(TextCheck, MeasuresAsTheGameWrapsAndNamesLettersTheFontLacks) {
    auto font = ImageFont::Load(AppDirs::BaseDir() + "gfx/font.ttf", 24);
    ASSERT_TRUE(font);
    const TextCheck::Size one = TextCheck::Measure("Play", font, 200);
    EXPECT_EQ(one.h, font->Height());
    EXPECT_LE(one.w, 200);
    // Wrapped onto lines; a word wider than the box stands alone and shows as too wide.
    EXPECT_EQ(TextCheck::Measure("Play again and again", font, one.w + 4).h, 4 * font->Height());
    EXPECT_GT(TextCheck::Measure("Wiederherstellungsarbeiten", font, 100).w, 100);
    EXPECT_TRUE(TextCheck::Lacking("Grüße, „Fennel“ – 1.000 €…", *font).empty());
    EXPECT_EQ(TextCheck::Lacking("Ωmega Ω", *font), std::vector<char32_t>{U'Ω'});
}

TEST(TextCheck, EveryLanguageFitsItsBoxesAndLacksNothing) {
    LoadGameTextClasses();
    for (const std::string& code : Localization::Available()) {
        SCOPED_TRACE(code);
        const TextCheck::Report report = TextCheck::Check(code);
        for (const std::string& o : report.overflows) ADD_FAILURE() << "overflow " << o;
        for (const std::string& g : report.glyphs) ADD_FAILURE() << g;
        EXPECT_TRUE(report.missing.empty()) << "missing: " << Localization::Summarize(report.missing);
        EXPECT_TRUE(report.unused.empty()) << "unused: " << Localization::Summarize(report.unused);
    }
}

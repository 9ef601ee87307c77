#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "datafiles/TBlockFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "resources/TMyFont.h"
#include "support/TempDir.h"
#include "ui/ClassManager.h"
#include "ui/TUIText.h"

namespace {

class TextClassFile : public testing::Test {
  protected:
    void SetUp() override {
        ClassManager::Clear();
        SetTextClass(nullptr);
    }
    void TearDown() override {
        ClassManager::Clear();
        SetTextClass(nullptr);
    }

    // Loads a class file written into a temporary folder.
    void LoadText(const std::string& text) {
        // An assertion inside this void helper returns only from the helper; the calling test goes
        // on running.
        ASSERT_TRUE(FileSystem::WriteBytes(dir_.Path() + "Classes.txt", text));
        LoadTextClasses(dir_.Path() + "Classes.txt");
    }

    TempDir dir_;
};

TEST_F(TextClassFile, LookupIgnoresCaseAndTheFirstOfTwoNamesWins) {
    LoadText(
        "Class {\n Name = \"BuyCashNormal\"\n Color = 1, 2, 3\n}\n"
        "Other {\n Name = \"NotAClass\"\n}\n"
        "Class {\n Name = \"buycashnormal\"\n Color = 9, 9, 9\n}\n");
    // Only the two Class blocks count and both are kept; the Other block is not a class.
    ASSERT_EQ(ClassManager::Classes().size(), 2u);
    for (const char* name : {"BuyCashNormal", "buycashnormal", "BUYCASHNORMAL"}) {
        SCOPED_TRACE(name);
        const TTextClassPtr found = GetTextClass(name);
        ASSERT_NE(found, nullptr);
        // Names are stored in upper case, and lookup returns the first class of a given name.
        EXPECT_EQ(found->Name, "BUYCASHNORMAL");
        EXPECT_EQ(found->Color->r, 1);
    }
    EXPECT_EQ(GetTextClass("NotAClass"), nullptr);
    EXPECT_EQ(GetTextClass("Missing"), nullptr);
}

TEST_F(TextClassFile, EntriesGiveColourOutlineShadowAndDefaults) {
    LoadText(
        "Class {\n Name = \"Plain\"\n}\n"
        "Class {\n Name = \"Three\"\n Color = 10, 20, 30\n Outline = 1, 2, 3, 0\n}\n"
        "Class {\n Name = \"Half\"\n Color = 10, 20, 30, 0.5\n Shadow = 2, 3, 0.4\n AddH = 7\n}\n");
    const auto plain = GetTextClass("plain");
    ASSERT_TRUE(plain && plain->Color);
    // A class with no Color entry gets opaque white, with both trailing values 1.
    EXPECT_EQ(*plain->Color, NewRGB(255, 255, 255, 1, 1));
    EXPECT_FALSE(plain->Outline);
    EXPECT_FALSE(plain->Shadow);
    EXPECT_EQ(plain->Font, nullptr);  // no font entry: the built-in font

    const auto three = GetTextClass("three");
    EXPECT_FLOAT_EQ(three->Color->a, 1);
    ASSERT_TRUE(three->Outline);
    EXPECT_FLOAT_EQ(three->Outline->a, 1);  // alpha 0 means opaque

    const auto half = GetTextClass("half");
    EXPECT_FLOAT_EQ(half->Color->a, 0.5f);
    ASSERT_TRUE(half->Shadow);
    EXPECT_FLOAT_EQ(half->Shadow->x, 2);
    EXPECT_FLOAT_EQ(half->Shadow->y, 3);
    // The shadow's third value is stored in w.
    EXPECT_FLOAT_EQ(half->Shadow->w, 0.4f);
    // The file's AddH entry sets the AdH field.
    EXPECT_EQ(half->AdH, 7);

    const auto copy = half->Copy();
    EXPECT_EQ(copy->Name, "HALF");
    copy->Color->r = 99;
    // Copy keeps the name but gives the copy its own colour.
    EXPECT_EQ(half->Color->r, 10);  // colours are copied, not shared
}

TEST_F(TextClassFile, FontsComeFromTheCacheWithTheLanguageFolder) {
    // Emptying the font cache first makes the count of two entries below exact.
    ClearFontList();
    const std::string saved = AppDirs::Language();
    AppDirs::SetLanguage("en");
    LoadText(
        "Class {\n Name = \"A\"\n Font = \"gfx/font.ttf\", 20\n}\n"
        "Class {\n Name = \"B\"\n Font = \"GFX/FONT.TTF\", 20\n}\n"
        "Class {\n Name = \"C\"\n Font = \"local/#LANGDIR#/no-such-font.ttf\", 20\n}\n");
    // The language is put back right after loading; #LANGDIR# has already been replaced with "en",
    // as the last check shows.
    AppDirs::SetLanguage(saved);
    ASSERT_NE(GetTextClass("a")->Font, nullptr);
    // Paths differing only in case share one cache entry, so A and B hold the same font.
    EXPECT_EQ(GetTextClass("a")->Font, GetTextClass("b")->Font);
    EXPECT_EQ(GetTextClass("c")->Font, nullptr);
    // The font that failed to load is still recorded in the cache, under its resolved path.
    ASSERT_EQ(FontList().size(), 2u);
    EXPECT_EQ(FontList()[1].url, AppDirs::BaseDir() + "local/en/no-such-font.ttf");
    ClearFontList();
}

// A reading text with a large size switches to it and back; other classes keep their
// font; a text widget holding a copy of the class wraps again with the new size.
TEST_F(TextClassFile, ReadingTextsSwitchToTheirLargeSizeAndWidgetsFollow) {
    ClearFontList();
    LoadText(
        "Class {\n Name = \"Reading\"\n Font = \"gfx/font.ttf\", 20\n LargeSize = 25\n}\n"
        "Class {\n Name = \"Button\"\n Font = \"gfx/font.ttf\", 20\n}\n");
    const TTextClassPtr reading = GetTextClass("Reading"), button = GetTextClass("Button");
    ASSERT_TRUE(reading->Font && reading->LargeFont);
    EXPECT_EQ(button->LargeFont, nullptr);
    const auto normal = reading->Font;
    EXPECT_GT(reading->LargeFont->Height(), normal->Height());

    TUIText text;
    text.w = 200;
    // The class goes into slot 0 of the widget, and TxtHeight[0] holds the wrapped height for that
    // slot.
    text.SetClass(reading, 0);
    text.SetText("words enough to wrap over a few lines of a narrow box");
    const int normalHeight = text.TxtHeight[0];
    // Only classes with a LargeFont switch; Button keeps its NormalFont.
    UseLargeText(true);
    EXPECT_EQ(reading->Font, reading->LargeFont);
    EXPECT_EQ(button->Font, button->NormalFont);
    text.OnDraw();  // a widget notices the change when it is next drawn
    EXPECT_EQ(text.Class[0]->Font, reading->LargeFont);
    EXPECT_GT(text.TxtHeight[0], normalHeight);
    UseLargeText(false);
    text.OnDraw();
    EXPECT_EQ(reading->Font, normal);
    EXPECT_EQ(text.TxtHeight[0], normalHeight);
    ClearFontList();
}

TEST_F(TextClassFile, TheGameFileHasEveryClassTheCodeNames) {
    LoadGameTextClasses();
    const size_t count = ClassManager::Classes().size();
    EXPECT_GE(count, NamedTextClassNames().size());
    // Loading a second time replaces the classes, so the count stays the same.
    LoadGameTextClasses();  // read again, it replaces the classes rather than adding copies
    EXPECT_EQ(ClassManager::Classes().size(), count);
    for (const std::string& name : NamedTextClassNames()) {
        SCOPED_TRACE(name);
        const TTextClassPtr found = GetTextClass(name);
        EXPECT_NE(found, nullptr);
    }
    // Every class in the game file ends up with a loaded font.
    for (const TTextClassPtr& cls : ClassManager::Classes()) EXPECT_NE(cls->Font, nullptr) << cls->Name;
    // Index 2 of TextButton is the pressed state, as the class name shows.
    EXPECT_EQ(TextClasses().TextButton[2], GetTextClass("TextButtonPressed"));
    EXPECT_EQ(TextClasses().ScoreText, GetTextClass("scoretext"));
}

TEST_F(TextClassFile, AMissingNamedClassIsReportedAndStoodIn) {
    const std::string saved = AppDirs::BaseDir();
    TempDir empty;
    // With the base folder pointed at an empty directory, the game file is not found. It is put
    // back before the checks, so a failed check cannot leave it changed.
    AppDirs::SetBaseDir(empty.Path());
    Log::Clear();
    LoadGameTextClasses();
    AppDirs::SetBaseDir(saved);
    EXPECT_TRUE(Log::Has(LogLevel::Error, "TEXT CLASS NOT FOUND: DialogText"));
    ASSERT_NE(TextClasses().DialogText, nullptr);
    EXPECT_EQ(TextClasses().DialogText->Name, "DIALOGTEXT");
    EXPECT_EQ(GetTextClass("DialogText"), nullptr);  // the registry itself holds only the file
}

TEST_F(TextClassFile, NewClassesAndTheCurrentClassMeasuring) {
    const auto array = NewTextClassArray(4);
    ASSERT_EQ(array.size(), 4u);
    // Each element is its own object, with no colour set.
    EXPECT_NE(array[0], array[1]);
    EXPECT_FALSE(array[0]->Color);

    auto font = ImageFont::Load(FileSystem::Resolve(AppDirs::BaseDir() + "gfx/font.ttf"), 30);
    ASSERT_NE(font, nullptr);
    // Clearing the current font lets the later check show that measuring switched to the class's
    // font.
    Graphics::SetImageFont(nullptr);
    SetTextClass(NewTextClass(font, NewRGB(1, 2, 3), std::nullopt, std::nullopt));
    EXPECT_EQ(ClassTextWidth("Larkspire"), font->TextWidth("Larkspire"));
    EXPECT_EQ(Graphics::GetImageFont(), font);  // measuring selects the class's font
    EXPECT_EQ(ClassTextHeight(), font->Height());
}

}  // namespace

// Languages: the desktop's choice, texts falling back to English line by line, the keys a
// translation lacks, and the language kept in the settings.
#include <gtest/gtest.h>

#include <map>

#include "core/Log.h"
#include "datafiles/Localization.h"
#include "datafiles/Settings.h"
#include "platform/AppDirs.h"
#include "support/TempDir.h"

TEST(Localization, TheDesktopsLanguageWhenTheGameHasIt) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_AT"}}, "de"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},  // LC_ALL before LANG
        {{{"LC_MESSAGES", "de_CH.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "de"},
        {{{"LANGUAGE", "fr:de:en"}, {"LANG", "en_US.UTF-8"}}, "de"},  // the first it has
        {{{"LANGUAGE", ""}, {"LANG", "DE_de"}}, "de"},
        {{{"LC_ALL", ""}, {"LANG", "de_DE@euro"}}, "de"},  // an empty variable is not set
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& [k, v] : c.env) joined += k + "=" + v + " ";
        SCOPED_TRACE(joined);
        const auto env = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(Localization::FromLocale(env, {"de", "en"}), c.expected);
    }
}

class LocalizationFolder : public testing::Test {
  protected:
    void SetUp() override {
        savedBase_ = AppDirs::BaseDir();
        savedLanguage_ = AppDirs::Language();
        AppDirs::SetBaseDir(game_.Path());
        game_.Put("local/en/language.txt", "Name = English\n");
        game_.Put("local/en/txt/Menu.txt", "Play\nOptions\n\nQuit\nHall of Fame\n");
        game_.Put("local/en/txt/Help.txt", "Press a key.\n");
        game_.Put("local/en/gfx/Sign.png", "en");
        game_.Put("local/en/data/Menu.txt", "layout");
        // German: a blank line where English has words, one line short, a line beyond
        // English's, no help file and a picture of its own.
        game_.Put("local/de/language.txt", "Name = Deutsch\nThousands = .\n");
        game_.Put("local/de/txt/Menu.txt", "Spielen\n \n\nBeenden\n");
        game_.Put("local/de/txt/Extra.txt", "Nur hier\n");
        game_.Put("local/de/gfx/Sign.png", "de");
        Log::Clear();
    }
    void TearDown() override {
        AppDirs::SetBaseDir(savedBase_);
        Localization::Use(savedLanguage_);
        Log::Clear();
    }
    TempDir game_;
    std::string savedBase_, savedLanguage_;
};

TEST_F(LocalizationFolder, MissingTextsComeFromEnglishOneByOneWithOneReport) {
    Localization::Use("de");
    const TTxtFile menu = Localization::Texts("Menu");
    ASSERT_EQ(menu.Lines(), 5);
    EXPECT_EQ(GetLine(menu, 1), "Spielen");
    EXPECT_EQ(GetLine(menu, 2), "Options");  // blank where English has words
    EXPECT_EQ(GetLine(menu, 3), "");         // blank in English too
    EXPECT_EQ(GetLine(menu, 4), "Beenden");
    EXPECT_EQ(GetLine(menu, 5), "Hall of Fame");  // beyond the German file's end
    EXPECT_EQ(GetLine(Localization::Texts("Help"), 1), "Press a key.");
    EXPECT_EQ(Localization::Number(12345), "12.345");
    EXPECT_EQ(Localization::LocalPath("gfx/Sign.png"), game_.Path() + "local/de/gfx/Sign.png");
    EXPECT_EQ(Localization::LocalPath("data/Menu.txt"), game_.Path() + "local/en/data/Menu.txt");

    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Has(LogLevel::Error, "lacks 3 texts, shown in English: Help: 1; Menu: 2, 5"));

    const Localization::KeyReport keys = Localization::CompareKeys("de");
    EXPECT_EQ(keys.missing, (std::vector<std::string>{"Help:1", "Menu:2", "Menu:5"}));
    EXPECT_EQ(keys.unused, (std::vector<std::string>{"Extra:1"}));
}

// A message's parts go in as they are, even a folder holding "%2" or "#"; a counted
// message takes the language's form before its parts go in.
TEST_F(LocalizationFolder, MessagesTakeTheirPartsAsTheyAreAndCountInTheLanguage) {
    game_.Put("local/en/txt/Messages.txt", "Moved to %1, for %2.\n# save|# saves in %1\n");
    game_.Put("local/de/txt/Messages.txt",
              "Nach %1 verschoben, für %2.\nEin Spielstand|# Spielstände in %1\n");
    Localization::Use("de");
    EXPECT_EQ(Localization::Message(1, {"C:/100%2/#1", "ANN"}), "Nach C:/100%2/#1 verschoben, für ANN.");
    EXPECT_EQ(Localization::Message(1, {"X"}), "Nach X verschoben, für %2.");  // a part not given stays
    EXPECT_EQ(Localization::Message(2, 1, {"a#b"}), "Ein Spielstand");
    EXPECT_EQ(Localization::Message(2, 1234, {"a#b"}), "1.234 Spielstände in a#b");
    Localization::Use("en");
    EXPECT_EQ(Localization::Message(2, 1, {"%1"}), "1 save");
    EXPECT_EQ(Localization::Message(2, 2, {"%1"}), "2 saves in %1");
}

TEST_F(LocalizationFolder, AnUnknownLanguageSpeaksEnglish) {
    Localization::Use("fr");
    EXPECT_EQ(GetLine(Localization::Texts("Menu"), 1), "Play");
    EXPECT_EQ(Localization::Number(12345), "12,345");
    EXPECT_TRUE(Log::Has(LogLevel::Error, "There is no language \"fr\""));
    Localization::Use("../de");
    EXPECT_EQ(AppDirs::Language(), "en");
    EXPECT_EQ(Localization::Available(), (std::vector<std::string>{"de", "en"}));
}

// A data folder that cannot say it (gone, damaged, a disk that fails) still tells the
// player, in the words English's file has.
TEST(Localization, MessagesNeedNoDataFolder) {
    const TTxtFile english = *LoadTxtFile(AppDirs::BaseDir() + "local/en/txt/Messages.txt");
    TempDir empty;
    const std::string saved = AppDirs::BaseDir();
    AppDirs::SetBaseDir(empty.Path());
    for (int n = 1; n <= english.Lines(); ++n)
        EXPECT_EQ(Localization::Message(n, {"%1", "%2", "%3", "%4"}), GetLine(english, n)) << "line " << n;
    AppDirs::SetBaseDir(saved);
}

TEST(Localization, KeysAreSummarizedByFileAndRun) {
    EXPECT_EQ(Localization::Summarize({"A:1", "A:2", "A:3", "A:7", "B:4"}), "A: 1-3, 7; B: 4");
    EXPECT_EQ(Localization::Summarize({"A:1", "B:1", "C:1"}, 2), "A: 1; B: 1; and 1 more files");
}

TEST(Settings, TheLanguageIsKeptAndOnlyAPlainCode) {
    TempDir user;
    const std::string savedUser = AppDirs::UserDir();
    AppDirs::SetUserDir(user.Path());
    user.Put("Data/.keep", "");
    Settings::Load();
    EXPECT_EQ(Settings::Language, "");  // not chosen yet
    EXPECT_TRUE(Settings::SetLanguage("de"));
    EXPECT_FALSE(Settings::SetLanguage("../../etc"));
    Settings::Language.clear();
    Settings::Load();
    EXPECT_EQ(Settings::Language, "de");
    user.Put("Data/Settings.txt", "SoundVolume = 0.5\nLanguage = \"../x\"\n");
    Settings::Load();
    EXPECT_EQ(Settings::Language, "");  // refused: chosen again as at a first start
    Settings::ResetToDefaults();
    AppDirs::SetUserDir(savedUser);
}

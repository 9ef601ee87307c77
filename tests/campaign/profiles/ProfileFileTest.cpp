// The save file's text, written and read back, and what the reader does with values out
// of range and with files that are cut short, garbled or from a newer version.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "campaign/profiles/ProfileFile.h"
#include "campaign/profiles/TProfile.h"
#include "datafiles/DataProblem.h"
#include "datafiles/GlobalVars.h"

namespace {

// The tips, dialogs and upgrades the game declares, and the power-up needs, for one test.
class ProfileFileTest : public testing::Test {
  protected:
    // The declared lists are saved and swapped for small known sets, so the cases can use
    // undeclared ids such as 77, 8 and 6. The collect needs become 10, 20, 30, 40 and 50, so a
    // charge of 999 in slot one is cut to 10.
    void SetUp() override {
        saved_[0] = TProfile::DeclaredTips();
        saved_[1] = TProfile::DeclaredDialogs();
        saved_[2] = TProfile::DeclaredUpgrades();
        TProfile::DeclaredTips() = {1, 4, 9, 12};
        TProfile::DeclaredDialogs() = {2, 3, 5};
        TProfile::DeclaredUpgrades() = {5, 7, 11};
        for (int i = 0; i < 6; ++i) {
            savedNeed_[i] = Tuning::PowerUpCollectNeed[i];
            Tuning::PowerUpCollectNeed[i] = 10 * (i + 1);
        }
        Tuning::PowerUpCollectNeed[5] = 0;  // counts as 1
    }
    // The lists and needs are put back, so other tests see the game's own values again.
    void TearDown() override {
        TProfile::DeclaredTips() = saved_[0];
        TProfile::DeclaredDialogs() = saved_[1];
        TProfile::DeclaredUpgrades() = saved_[2];
        for (int i = 0; i < 6; ++i) Tuning::PowerUpCollectNeed[i] = savedNeed_[i];
    }

    // One record in the Levels list: stage 1, level 1, score 250, 3 stars, cash 12, time "1:05".
    // The initializer order differs from the order the file writes.
    static TProfile Small() {
        TProfile p;
        p.Name = "ANN";
        p.CurrScreen = "MapScreen";
        p.CurrStageID = 1;
        p.CurrLevelId = 2;
        p.Cash = 10;
        p.Score = 300;
        p.Mode = 1;
        p.Tips = {1, 4, 9};
        p.DialogsShowed = {2, 3};
        p.CurrPowerUp = {1, 0, 0, 0, 0, 0};
        p.CurrUpgrade = {1, 0, 0, 0, 0};
        p.Upgrades = {5, 7};
        p.Levels = {{250, 12, 3, "1:05", 1, 1}};
        return p;
    }

    // The name is set in advance because the profile list, not the save file, names a profile. The
    // file's own copy of the name comes back only as storedName. The whole text is printed on a
    // wrong status, to show what was read.
    static TProfile ReadBack(const std::string& text,
                             ProfileFile::Status expected = ProfileFile::Status::Ok) {
        TProfile p;
        p.Name = "LISTED";
        const auto result = ProfileFile::Read(text, p);
        EXPECT_EQ(result.status, expected) << result.detail << "\n" << text;
        return p;
    }

    std::vector<int> saved_[3];
    int savedNeed_[6] = {};
};

// The level records are compared in order, field by field, so a record that moved also fails.
void ExpectSame(const TProfile& a, const TProfile& b) {
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.CurrScreen, b.CurrScreen);
    EXPECT_EQ(a.CurrStageID, b.CurrStageID);
    EXPECT_EQ(a.CurrLevelId, b.CurrLevelId);
    EXPECT_EQ(a.Cash, b.Cash);
    EXPECT_EQ(a.Score, b.Score);
    EXPECT_EQ(a.Mode, b.Mode);
    EXPECT_EQ(a.WasAtUpgradesScreen, b.WasAtUpgradesScreen);
    EXPECT_EQ(a.RemToAdd, b.RemToAdd);
    EXPECT_EQ(a.Tips, b.Tips);
    EXPECT_EQ(a.DialogsShowed, b.DialogsShowed);
    EXPECT_EQ(a.Upgrades, b.Upgrades);
    EXPECT_EQ(a.CurrPowerUp, b.CurrPowerUp);
    EXPECT_EQ(a.CurrUpgrade, b.CurrUpgrade);
    ASSERT_EQ(a.Levels.size(), b.Levels.size());
    for (size_t i = 0; i < a.Levels.size(); ++i) {
        const TProfileLevel &x = a.Levels[i], &y = b.Levels[i];
        EXPECT_EQ(x.StageId, y.StageId);
        EXPECT_EQ(x.LevelId, y.LevelId);
        EXPECT_EQ(x.Score, y.Score);
        EXPECT_EQ(x.Stars, y.Stars);
        EXPECT_EQ(x.Cash, y.Cash);
        EXPECT_EQ(x.TimeString, y.TimeString);
    }
}

// The text must match to the byte. Level is written before Stage. The Tutorial list ends with a
// space but the Dialogs list does not. Each level record is written as stage, level, score, stars,
// cash, time.
TEST_F(ProfileFileTest, ASmallProfileIsWrittenExactlyInTheFourBlocks) {
    EXPECT_EQ(ProfileFile::SaveText(Small()),
              "Data{\n"
              "\tName = \"ANN\"\n"
              "\tCurrScreen = \"MapScreen\"\n"
              "\tLevel = 2\n"
              "\tStage = 1\n"
              "\tMoney = 10\n"
              "\tScore = 300\n"
              "\tMode = 1\n"
              "\tWasAtUpgradesScreen = 0\n"
              "\tRemToAdd = 0\n"
              "\tTutorial = \"1 4 9 \"\n"
              "\tDialogs = \"2 3\"\n"
              "\tVersion = 1\n"
              "}\n"
              "PowerUps{\n"
              "\tPowerUp1 = 1\n"
              "\tPowerUp2 = 0\n"
              "\tPowerUp3 = 0\n"
              "\tPowerUp4 = 0\n"
              "\tPowerUp5 = 0\n"
              "\tPowerUp6 = 0\n"
              "}\n"
              "Upgrades{\n"
              "\tUpgrade = 1, 0, 0, 0, 0\n"
              "\tAll = \"5 7\"\n"
              "}\n"
              "Levels{\n"
              "\ti = 1\n"
              "\tLevel1 = 1, 1, 250, 3, 12, \"1:05\"\n"
              "}\n");
}

// Every level of stages 1 to 5 gets a record, as many per stage as LevelsInStage gives. Stars are
// level % 4, so they stay within 0..3 and no value is corrected. The name is beyond ASCII, and the
// cash and score are large.
TEST_F(ProfileFileTest, AFullProfileComesBackAsItWasWritten) {
    TProfile p = Small();
    p.Name = "ZOË ŁUCJA";
    p.CurrScreen = "UpgradeScreen";
    p.CurrStageID = 3;
    p.CurrLevelId = 21;
    p.Cash = 123456789;
    p.Score = 987654321;
    p.WasAtUpgradesScreen = 1;
    p.RemToAdd = -4;
    p.Tips = {12, 1};
    p.DialogsShowed = {5, 2, 3};
    p.CurrPowerUp = {10, 20, 0, 40, 50, 1};
    p.CurrUpgrade = {1, 1, 0, 1, 1};
    p.Upgrades = {11, 5, 7};
    p.Levels.clear();
    for (int stage = 1; stage <= 5; ++stage)
        for (int level = 1; level <= TProfile::LevelsInStage(stage); ++level)
            p.Levels.push_back({stage * 1000 + level, level % 7, level % 4,
                                std::to_string(level) + ":0" + std::to_string(stage), stage, level});
    const std::string text = ProfileFile::SaveText(p);
    TProfile back = ReadBack(text);
    back.Name = p.Name;  // the list gives the name
    ExpectSame(back, p);
    TProfile named;
    // The reader hands back the name stored in the file unchanged, including letters beyond
    // Latin-1.
    EXPECT_EQ(ProfileFile::Read(text, named).storedName, "ZOË ŁUCJA");
    // Written again, the same text: nothing drifts from save to save.
    EXPECT_EQ(ProfileFile::SaveText(back), text);
}

// A fresh profile has no screen to resume, so CurrScreen is left out of the file. The Levels block
// still appears, with a count of 0.
TEST_F(ProfileFileTest, NoGameInProgressLeavesOutTheResumePointAndNoResultsReadAsEmpty) {
    TProfile p;
    p.Name = "NEW";
    const std::string text = ProfileFile::SaveText(p);
    EXPECT_EQ(text.find("CurrScreen"), std::string::npos);
    EXPECT_NE(text.find("\ti = 0\n"), std::string::npos);
    const TProfile back = ReadBack(text);
    EXPECT_FALSE(back.isAbleToContinue());
    EXPECT_TRUE(back.Levels.empty());
    EXPECT_EQ(back.CurrStageID, 0);
    // No pending tip means every tip is done.
    EXPECT_TRUE(back.isTipDone(1));
}

// One Data-block or Levels-block change to a good file, and what the reader must make of it.
TEST_F(ProfileFileTest, ValuesOutOfRangeAreCorrectedAndUndeclaredIdsDropped) {
    // Each case changes one piece of text from the good file. A piece that cannot be found fails
    // the case but returns the text unchanged, so the list can still be built.
    const std::string good = ProfileFile::SaveText(Small());
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        std::function<void(const TProfile&)> check;
    };
    // Stage 9 is past the campaign, so it becomes stage 6 at level 1 on the outro. A negative
    // stage resets to 0 with nothing to resume. A level is kept within 1..14, even at
    // 99999999999999.
    const std::vector<Case> cases = {
        {"stage past the campaign", with("Stage = 1", "Stage = 9"),
         [](const TProfile& p) {
             EXPECT_EQ(p.CurrStageID, 6);
             EXPECT_EQ(p.CurrLevelId, 1);
             EXPECT_EQ(p.CurrScreen, "Outro");  // a finished campaign resumes at its outro
         }},
        {"negative stage", with("Stage = 1", "Stage = -3"),
         [](const TProfile& p) {
             EXPECT_EQ(p.CurrStageID, 0);
             EXPECT_EQ(p.CurrLevelId, 0);
             EXPECT_FALSE(p.isAbleToContinue());
         }},
        {"level 0", with("Level = 2", "Level = 0"), [](const TProfile& p) { EXPECT_EQ(p.CurrLevelId, 1); }},
        {"level past the stage", with("Level = 2", "Level = 30"),
         [](const TProfile& p) { EXPECT_EQ(p.CurrLevelId, 14); }},
        {"huge level", with("Level = 2", "Level = 99999999999999"),
         [](const TProfile& p) { EXPECT_EQ(p.CurrLevelId, 14); }},
        {"negative gold", with("Money = 10", "Money = -5"), [](const TProfile& p) { EXPECT_EQ(p.Cash, 0); }},
        {"gold beyond the cap", with("Money = 10", "Money = 2147483647"),
         [](const TProfile& p) { EXPECT_EQ(p.Cash, ProfileFile::kMaxAmount); }},
        {"negative score", with("Score = 300", "Score = -1"),
         [](const TProfile& p) { EXPECT_EQ(p.Score, 0); }},
        {"unknown mode", with("Mode = 1", "Mode = 2"), [](const TProfile& p) { EXPECT_EQ(p.Mode, 0); }},
        {"a number cut to an integer", with("Money = 10", "Money = 10.9"),
         [](const TProfile& p) { EXPECT_EQ(p.Cash, 10); }},
        {"a screen the game cannot resume on", with("\"MapScreen\"", "\"DialogScreen\""),
         [](const TProfile& p) { EXPECT_FALSE(p.isAbleToContinue()); }},
        {"a resume screen in another letter case", with("\"MapScreen\"", "\"mapscreen\""),
         [](const TProfile& p) { EXPECT_EQ(p.CurrScreen, "MapScreen"); }},
        {"the outro before the campaign ends", with("\"MapScreen\"", "\"OUTRO\""),
         [](const TProfile& p) { EXPECT_EQ(p.CurrScreen, "MapScreen"); }},
        {"charges beyond their need", with("PowerUp1 = 1", "PowerUp1 = 999"),
         [](const TProfile& p) { EXPECT_EQ(p.CurrPowerUp[0], 10); }},
        {"a charge where the need is 0", with("PowerUp6 = 0", "PowerUp6 = 5"),
         [](const TProfile& p) { EXPECT_EQ(p.CurrPowerUp[5], 1); }},
        {"a negative charge", with("PowerUp2 = 0", "PowerUp2 = -7"),
         [](const TProfile& p) { EXPECT_EQ(p.CurrPowerUp[1], 0); }},
        {"upgrade slots other than 0 or 1", with("Upgrade = 1, 0, 0, 0, 0", "Upgrade = 5, -1, 0, 0, 1"),
         [](const TProfile& p) {
             // Any upgrade slot above 1 becomes 1, and any below 0 becomes 0.
             EXPECT_EQ(p.CurrUpgrade, (std::array<int, 5>{1, 0, 0, 0, 1}));
         }},
        {"undeclared and repeated ids", with("\"1 4 9 \"", "\"1 77 x 4 4  9 \""),
         [](const TProfile& p) {
             // The words 77 (undeclared), x (not a number) and the second 4 are dropped. The rest
             // keep their written order.
             EXPECT_EQ(p.Tips, (std::vector<int>{1, 4, 9}));
         }},
        {"a dialog shown twice", with("\"2 3\"", "\"3 2 3 8\""),
         [](const TProfile& p) {
             // The first time an id appears, it keeps its place: 3 before 2. The later 3 and the
             // undeclared 8 are dropped.
             EXPECT_EQ(p.DialogsShowed, (std::vector<int>{3, 2}));
         }},
        {"an upgrade no longer sold", with("\"5 7\"", "\"5 6 7\""),
         [](const TProfile& p) {
             EXPECT_EQ(p.Upgrades, (std::vector<int>{5, 7}));
         }},
        {"a record count far beyond the records", with("i = 1", "i = 2000000000"),
         [](const TProfile& p) { EXPECT_EQ(p.Levels.size(), 1u); }},
        {"a record count below the records", with("i = 1", "i = 0"),
         [](const TProfile& p) { EXPECT_TRUE(p.Levels.empty()); }},
        {"stars beyond three, negative score", with("1, 1, 250, 3, 12", "1, 1, -250, 7, 12"),
         [](const TProfile& p) {
             ASSERT_EQ(p.Levels.size(), 1u);
             EXPECT_EQ(p.Levels[0].Stars, 3);
             EXPECT_EQ(p.Levels[0].Score, 0);
         }},
        {"a result of a level that does not exist", with("1, 1, 250", "1, 15, 250"),
         [](const TProfile& p) { EXPECT_TRUE(p.Levels.empty()); }},
        {"two results of one level",
         with("i = 1\n\tLevel1 = 1, 1, 250, 3, 12, \"1:05\"",
              "i = 2\n\tLevel1 = 1, 1, 250, 3, 12, \"1:05\"\n\tLevel2 = 1, 1, 400, 2, 9, \"2:00\""),
         [](const TProfile& p) {
             ASSERT_EQ(p.Levels.size(), 1u);
             EXPECT_EQ(p.Levels[0].Score, 400);
         }},
        {"a record missing in the middle", with("i = 1\n\tLevel1", "i = 3\n\tLevel3"),
         [](const TProfile& p) { EXPECT_EQ(p.Levels.size(), 1u); }},
        {"an older file without a version", with("\tVersion = 1\n", ""),
         [](const TProfile& p) { EXPECT_EQ(p.CurrLevelId, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(ReadBack(c.text));
    }
}

TEST_F(ProfileFileTest, AFileCutShortAnywhereIsRefusedAsIncomplete) {
    const std::string good = ProfileFile::SaveText(Small());
    const size_t lastBrace = good.rfind('}');
    // Every proper prefix up to the last '}' must be refused as Incomplete, from the empty text at
    // cut 0 up to the file without its final brace.
    for (size_t cut = 0; cut < lastBrace; ++cut) {
        TProfile p;
        const auto result = ProfileFile::Read(good.substr(0, cut), p);
        EXPECT_EQ(result.status, ProfileFile::Status::Incomplete)
            << "cut at " << cut << ": " << good.substr(0, cut);
    }
    ReadBack(good.substr(0, lastBrace + 1));  // only the last line break lost: still whole
}

TEST_F(ProfileFileTest, GarbledAndNewerFilesAreRefused) {
    const std::string good = ProfileFile::SaveText(Small());
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // The lambda does not check for a match; every piece it is given exists in the good text.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        ProfileFile::Status status;
    };
    // Wrong words and stray text inside the blocks make the file Damaged. A file that has no
    // complete set of blocks counts as Incomplete. A newer version is reported as Newer even when
    // later entries could not be read, so the version is judged before those entries.
    const Case cases[] = {
        {"a word where gold belongs", with("Money = 10", "Money = lots"), ProfileFile::Status::Damaged},
        {"a word in a level record", with("1, 1, 250", "1, one, 250"), ProfileFile::Status::Damaged},
        {"a broken entry", with("Score = 300", "Score 300"), ProfileFile::Status::Damaged},
        {"stray text", with("PowerUps{", "@@@ PowerUps{"), ProfileFile::Status::Damaged},
        {"binary junk", "\x01\x02\xff{}}{=,;\"", ProfileFile::Status::Incomplete},
        {"an empty file", "", ProfileFile::Status::Incomplete},
        {"a block missing", with("PowerUps{", "PowerUpz{"), ProfileFile::Status::Incomplete},
        {"a newer version", with("Version = 1", "Version = 2"), ProfileFile::Status::Newer},
        {"a newer version whose other entries look wrong", with("Version = 1", "Version = 7\n\tMoney = ?"),
         ProfileFile::Status::Newer},
    };
    for (const Case& c : cases) {
        TProfile p;
        EXPECT_EQ(ProfileFile::Read(c.text, p).status, c.status) << c.what;
    }
    // A damaged save is the player's trouble, told by the profiles; not a problem of the
    // game's data shown after loading.
    const size_t before = DataProblemLog::All().size();
    TProfile p;
    ProfileFile::Read(with("Money = 10", "Money = lots"), p);
    ProfileFile::Read("Data{", p);
    EXPECT_EQ(DataProblemLog::All().size(), before);
}

TEST_F(ProfileFileTest, TheListNamesEveryProfileByNameAndIdAndTheCurrentOne) {
    // Each profile is listed by its name and by the id its file is named after. CurrProfile holds
    // the id of the current profile, not its name.
    const std::vector<ProfileFile::ListEntry> entries = {{"ANN", "65-78-78"}, {"ZOË", "90-79-203"}};
    const std::string text = ProfileFile::ListText("90-79-203", entries);
    EXPECT_EQ(text,
              "CurrProfile = \"90-79-203\"\n"
              "Profile{\n\tName = \"ANN\"\n\tId = \"65-78-78\"\n}\n"
              "Profile{\n\tName = \"ZOË\"\n\tId = \"90-79-203\"\n}\n");
    const ProfileFile::List list = ProfileFile::ReadList(text);
    EXPECT_EQ(list.status, ProfileFile::Status::Ok);
    EXPECT_EQ(list.current, "90-79-203");
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[1].name, "ZOË");
    EXPECT_EQ(list.entries[1].id, "90-79-203");

    // Cutting the last three characters removes the closing brace, which makes the list
    // Incomplete. Text that is not a list is Damaged. A list with an empty current id and no
    // profiles still reads as Ok.
    EXPECT_EQ(ProfileFile::ReadList(text.substr(0, text.size() - 3)).status, ProfileFile::Status::Incomplete);
    EXPECT_EQ(ProfileFile::ReadList("garbage here\n").status, ProfileFile::Status::Damaged);
    EXPECT_EQ(ProfileFile::ReadList("CurrProfile = \"\"\n").status, ProfileFile::Status::Ok);
}

// The coded name is the decimal value of each UTF-16 code unit, joined with '-'. Ë gives 203 and Ł
// gives 321. A character beyond the basic plane gives two surrogates. An empty name still codes to
// "0".
TEST(ProfileNames, TheCodedNameCountsUtf16CodeUnits) {
    struct Case {
        const char* name;
        const char* coded;
    };
    const Case cases[] = {
        {"ANN", "65-78-78"},
        {"ZOË", "90-79-203"},                 // Latin-1: one unit, as a UTF-16 reading gives
        {"ŁUCJA", "321-85-67-74-65"},         // beyond Latin-1: still one unit
        {"\xF0\x9D\x94\xB8", "55349-56632"},  // beyond the basic plane: two surrogates
        {"", "0"},                            // an empty name still has a file
    };
    for (const Case& c : cases) EXPECT_EQ(TProfile::CodedName(c.name), c.coded) << c.name;
}

// A name is trimmed, upper-cased and cut to 13 characters, then trimmed again. Any one forbidden
// character empties the whole name instead of being removed. This covers quotes, control
// characters, '=', ';', ',', a backslash, bytes that are not UTF-8 and characters that are not
// letters. A single '{' or '}' is also refused.
TEST(ProfileNames, TypedNamesAreTrimmedUpperCasedCutAndFiltered) {
    struct Case {
        std::string typed, stored;
    };
    const Case cases[] = {
        {"ann", "ANN"},
        {"  ann lee  ", "ANN LEE"},
        {"abcdefghijklmn", "ABCDEFGHIJKLM"},   // the 14th character is cut
        {"abcdefghijkl   x", "ABCDEFGHIJKL"},  // and the cut name trimmed again
        {"zoë", "ZOË"},
        {"łucja", "ŁUCJA"},
        {"ÿ", "Ÿ"},  // upper-cased beyond Latin-1, which the file keeps
        {"x{y}", "X{Y}"},
        {"{{", "{{"},
        {"", ""},
        {"   ", ""},
        {"a\"b", ""},
        {"a\tb", ""},
        {"a\nb", ""},
        {"a\x7f", ""},
        {"\xc2\x85x", ""},  // a control character beyond ASCII
        {"{", ""},
        {"}", ""},
        {"=", ""},
        {";", ""},
        {",", ""},
        {"\\", ""},
        {" ; ", ""},
        {"\xff\xfe", ""},       // not UTF-8
        {"a\xe2\x80\x8b", ""},  // an invisible format character is no letter
        {"\xe2\x98\x83", ""},   // nor is a snowman
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileFile::CleanName(c.typed), c.stored) << "typed: " << c.typed;
}

TEST(ProfileNames, OnlyCodedNamesAreUsedAsFileNames) {
    // An id is accepted only as runs of decimal digits joined by single hyphens. Empty text,
    // paths, letters, spaces, extensions and hyphens at either end or doubled are refused.
    for (const char* id : {"65-78-78", "0", "321"}) EXPECT_TRUE(ProfileFile::IsSafeId(id)) << id;
    for (const char* id : {"", "../65", "65/78", "-65", "65-", "65--78", "ANN", "65 78", "65.txt"})
        EXPECT_FALSE(ProfileFile::IsSafeId(id)) << id;
}

TEST(ProfileNames, FilesAreStoredAsPlainTextUnlessANameNeedsUtf8) {
    // Text that is only ASCII is stored byte for byte. Text with Ë gets the UTF-8 byte-order mark
    // EF BB BF in front, and the text follows unchanged.
    EXPECT_EQ(ProfileFile::FileBytes("Name = \"ANN\"\n"), "Name = \"ANN\"\n");
    EXPECT_EQ(ProfileFile::FileBytes("Name = \"ZOË\"\n"), "\xEF\xBB\xBFName = \"ZOË\"\n");
}

}  // namespace

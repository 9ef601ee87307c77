// The quick-play hall of fame: a table a mode, the best ten with name, score and date,
// saved at once; a damaged table goes aside as .bad keeping what could be read, and the
// campaign's table is left alone. And a play kind's first-time tip, kept with the player.
#include <gtest/gtest.h>

#include <filesystem>

#include "campaign/MenuHarness.h"
#include "campaign/profiles/HallOfFame.h"
#include "campaign/profiles/ProfileFile.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/profiles/TProfile.h"
#include "campaign/quick/QuickHallOfFame.h"
#include "campaign/quick/TQuickPlay.h"
#include "core/Log.h"

namespace {
class QuickHallOfFameFile : public MenuHarness {
  protected:
    void SetUp() override {
        MenuHarness::SetUp();
        QuickHallOfFame::Reset();
    }
    void TearDown() override {
        QuickHallOfFame::Reset();
        MenuHarness::TearDown();
    }
};

std::vector<std::string> Names(QuickMode mode) {
    std::vector<std::string> out;
    for (const auto& r : QuickHallOfFame::Rows(mode)) out.push_back(r.name + " " + std::to_string(r.score));
    return out;
}
}  // namespace

TEST_F(QuickHallOfFameFile, EachModeKeepsItsBestTenSavedAtOnce) {
    int place = -1;
    for (int i = 0; i < 12; ++i)
        QuickHallOfFame::Add(QuickMode::Trial, "P" + std::to_string(i), 100 * (i % 4),
                             "2026-01-0" + std::to_string(i % 9 + 1));
    EXPECT_TRUE(QuickHallOfFame::Add(QuickMode::Endless, "ANN", 70, "2026-02-03", &place));
    EXPECT_EQ(place, 1);
    ASSERT_EQ(QuickHallOfFame::Rows(QuickMode::Trial).size(), QuickHallOfFame::kRows);
    EXPECT_EQ(Names(QuickMode::Trial).front(), "P3 300");
    // A run below the tenth takes no place; one equal to a kept score comes after it.
    EXPECT_TRUE(QuickHallOfFame::Add(QuickMode::Trial, "LOW", 0, "2026-03-01", &place));
    EXPECT_EQ(place, 0);
    EXPECT_TRUE(QuickHallOfFame::Add(QuickMode::Trial, "MID", 200, "2026-03-01", &place));
    EXPECT_EQ(place, 7);
    // Read back in a new run of the game: both tables, rows, dates.
    const auto trial = QuickHallOfFame::Rows(QuickMode::Trial);
    QuickHallOfFame::Reset();
    QuickHallOfFame::Load();
    EXPECT_EQ(QuickHallOfFame::Rows(QuickMode::Trial), trial);
    ASSERT_EQ(QuickHallOfFame::Rows(QuickMode::Endless).size(), 1u);
    EXPECT_EQ(QuickHallOfFame::Rows(QuickMode::Endless)[0].date, "2026-02-03");
    // The campaign's table is another file.
    EXPECT_FALSE(std::filesystem::exists(user_ / "Data/HallOfFame.txt"));
}

TEST_F(QuickHallOfFameFile, ADamagedTableGoesAsideKeepingWhatItStillHeld) {
    const std::string path = user_ / "Data/QuickTrial.txt";
    const std::string good = "Row {\n\tName = \"ANN\"\n\tScore = 5000\n\tDate = \"2026-05-01\"\n}\n";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"cut off in a row", good + "Row {\n\tName = \"BOB\"\n\tSco", {"ANN 5000"}},
        {"a date that is no date",
         good + "Row { Name = \"BOB\"; Score = 5; Date = \"yesterday\" }\n",
         {"ANN 5000"}},
        {"a negative score",
         "Row { Name = \"BOB\"; Score = -5; Date = \"2026-05-01\" }\n" + good,
         {"ANN 5000"}},
        {"something else altogether", "Preferences { Colour = 3 }\n", {}},
        {"far larger than any real one", good + std::string(QuickHallOfFame::kMaxFileBytes, ' '), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path + ".bad");
        user_.Put("Data/QuickTrial.txt", c.text);
        user_.Put("Data/QuickEndless.txt", good);
        Log::SetQuiet(true);
        QuickHallOfFame::Load();
        Log::SetQuiet(false);
        EXPECT_EQ(Names(QuickMode::Trial), c.kept);
        EXPECT_EQ(Names(QuickMode::Endless), (std::vector<std::string>{"ANN 5000"}));
        ASSERT_TRUE(std::filesystem::exists(path + ".bad"));
        EXPECT_EQ(std::filesystem::file_size(path + ".bad"), c.text.size());
        EXPECT_EQ(std::filesystem::exists(path), !c.kept.empty());
        EXPECT_FALSE(std::filesystem::exists(user_ / "Data/QuickEndless.txt.bad"));
        // The game runs on: the next run is saved beside what was kept.
        EXPECT_TRUE(QuickHallOfFame::Add(QuickMode::Trial, "CID", 10, "2026-05-02"));
        QuickHallOfFame::Load();
        EXPECT_EQ(QuickHallOfFame::Rows(QuickMode::Trial).size(), c.kept.size() + 1);
        std::filesystem::remove(path);
    }
}

TEST(QuickHallOfFameDate, OnlyPlainDatesAreKept) {
    for (const char* good : {"2026-12-14", "1999-01-01"})
        EXPECT_TRUE(QuickHallOfFame::PlainDate(good)) << good;
    for (const char* bad : {"", "2026-1-14", "2026/12/14", "20261214xx", "2026-12-14 "})
        EXPECT_FALSE(QuickHallOfFame::PlainDate(bad)) << bad;
    EXPECT_TRUE(QuickHallOfFame::PlainDate(QuickHallOfFame::Today()));
}

TEST_F(QuickHallOfFameFile, AKindsTipIsGivenOnceForGoodAndKeptInTheSave) {
    ProfileList::Add("ANN");
    TProfile& ann = *CurrProfile();
    ann.Tips.clear();               // a player who never began the campaign has no tips pending
    TQuickPlay::TeachKind(ann, 0);  // swap play is the campaign's: no tip of its own
    EXPECT_TRUE(ann.Tips.empty());
    TQuickPlay::TeachKind(ann, 2);
    EXPECT_EQ(ann.Tips, (std::vector<int>{TQuickPlay::kFirstKindTip + 1}));
    ann.Tips.clear();  // shown
    TQuickPlay::TeachKind(ann, 2);
    EXPECT_TRUE(ann.Tips.empty());
    // The next run of the game remembers it.
    TProfile read;
    ASSERT_EQ(ProfileFile::Read(ProfileFile::SaveText(ann), read).status, ProfileFile::Status::Ok);
    EXPECT_EQ(read.KindsTaught, (std::vector<int>{2}));
}

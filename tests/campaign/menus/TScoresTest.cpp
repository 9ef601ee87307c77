// The hall of fame: six rows from the finished campaigns it keeps and the players,
// highest first, fillers after; each finished campaign stays a saved row of its own
// whatever its player does next, and a damaged file goes aside with what it still held.
#include "campaign/menus/TScores.h"

#include <filesystem>
#include <string>
#include <vector>

#include "campaign/MenuHarness.h"
#include "campaign/profiles/HallOfFame.h"
#include "core/Log.h"

namespace {
// Each record becomes "name score", so a whole table compares as one list of strings, and a
// failure prints rows that are easy to read.
std::vector<std::string> Rows(const std::vector<TScoreRecord>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r.Name + " " + std::to_string(r.Score));
    return out;
}

// Fillers use the name given as the third argument ("-") and a score of 0. At an equal score,
// finished campaigns come before players: ANN 900 finished is ahead of BOB 900, and F 4 keeps its
// row while G 4 is pushed out. A player whose name and score match a finished row is shown only
// once.
TEST(HighScores, SixRowsHighestFirstWithFillersAfterPlayersOfTheSameScore) {
    struct Case {
        const char* what;
        std::vector<TScoreRecord> finished, players;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"nobody", {}, {}, {"- 0", "- 0", "- 0", "- 0", "- 0", "- 0"}},
        {"two, equal scores keep their order",
         {},
         {{"ANN", 50}, {"BOB", 50}},
         {"ANN 50", "BOB 50", "- 0", "- 0", "- 0", "- 0"}},
        {"a player with no score still comes before the fillers",
         {},
         {{"ANN", 0}, {"BOB", 10}},
         {"BOB 10", "ANN 0", "- 0", "- 0", "- 0", "- 0"}},
        {"six",
         {},
         {{"A", 1}, {"B", 6}, {"C", 3}, {"D", 6}, {"E", 0}, {"F", 2}},
         {"B 6", "D 6", "C 3", "F 2", "A 1", "E 0"}},
        {"a player who finished and started again: the finished campaign and the new one",
         {{"ANN", 900}},
         {{"ANN", 40}, {"BOB", 900}},
         {"ANN 900", "BOB 900", "ANN 40", "- 0", "- 0", "- 0"}},
        {"a player just finished is that finished campaign, shown once",
         {{"ANN", 900}, {"ANN", 700}},
         {{"ANN", 900}},
         {"ANN 900", "ANN 700", "- 0", "- 0", "- 0", "- 0"}},
        {"six finished campaigns push the players out",
         {{"A", 9}, {"B", 8}, {"C", 7}, {"D", 6}, {"E", 5}, {"F", 4}},
         {{"G", 4}},
         {"A 9", "B 8", "C 7", "D 6", "E 5", "F 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table always has exactly six rows, whatever the number of inputs, from none up to
        // seven.
        EXPECT_EQ(Rows(BuildHighScores(c.finished, c.players, "-")), c.expected);
    }
}

// The harness alone is the fixture; each test makes its own scores pop-up.
class ScoresPopUp : public MenuHarness {};

TEST_F(ScoresPopUp, EveryOpeningRebuildsTheTableFromThePlayers) {
    auto popUp = Make<TScores>(105, TScores::kName);
    // After the first Add, CurrProfile is ANN, so the score of 300 goes to her. After the later
    // Add of BOB, the 900 goes to BOB.
    ProfileList::Add("ANN");
    CurrProfile()->Score = 300;
    popUp->GoShow();
    UntilShown(*popUp);
    ASSERT_EQ(popUp->ScoresList.size(), 6u);
    EXPECT_EQ(popUp->ScoresList[0].Name, "ANN");
    // With only one player, the second row is already a filler, named by the pop-up's text number
    // 3.
    EXPECT_EQ(popUp->ScoresList[1].Name, popUp->GetTxt(3));

    ProfileList::Add("BOB");
    CurrProfile()->Score = 900;
    Click(popUp->ButtonOk);
    UntilHidden(*popUp);
    popUp->GoShow();
    UntilShown(*popUp);
    EXPECT_EQ(Rows(popUp->ScoresList)[0], "BOB 900");
    EXPECT_EQ(Rows(popUp->ScoresList)[1], "ANN 300");
}

TEST_F(ScoresPopUp, AFinishedCampaignStaysASavedRowWhenItsPlayerStartsAgainOrIsDeleted) {
    auto popUp = Make<TScores>(105, TScores::kName);
    ProfileList::Add("ANN");
    TProfile* ann = CurrProfile();
    ann->Score = 5000;
    // Check records ANN's campaign as finished. That row stays in the table from now on, apart
    // from the live profile.
    popUp->Check(*ann);
    EXPECT_EQ(Rows(popUp->ScoresList)[0], "ANN 5000");
    // Play after the credits starts anew.
    ann->FLOW_StartNew();
    ann->Score = 120;
    popUp->GoShow();
    UntilShown(*popUp);
    EXPECT_EQ(Rows(popUp->ScoresList)[0], "ANN 5000");
    EXPECT_EQ(Rows(popUp->ScoresList)[1], "ANN 120");
    // The second campaign finished too: both are rows.
    ann->Score = 7000;
    popUp->Check(*ann);
    EXPECT_EQ(Rows(popUp->ScoresList)[0], "ANN 7000");
    EXPECT_EQ(Rows(popUp->ScoresList)[1], "ANN 5000");
    // Two finished campaigns plus a live score that is already in the table: the live score is not
    // repeated, so the third row is a filler with score 0.
    EXPECT_EQ(Rows(popUp->ScoresList)[2], popUp->GetTxt(3) + " 0");

    // The next run reads them back, with the player gone.
    ProfileList::DeleteCurrent();
    HallOfFame::Reset();
    HallOfFame::Load();
    popUp->CreateHighScores();
    EXPECT_EQ(Rows(popUp->ScoresList)[0], "ANN 7000");
    EXPECT_EQ(Rows(popUp->ScoresList)[1], "ANN 5000");
    EXPECT_FALSE(std::filesystem::exists(user_ / "Data/HallOfFame.txt.bad"));
}

// Damage can sit before, after or inside a good row. A bad row is dropped, and the rows around it
// survive; a file that is not a hall of fame, or that is far too large, keeps nothing at all.
TEST_F(ScoresPopUp, ADamagedHallOfFameGoesAsideKeepingWhatItStillHeld) {
    const std::string path = user_ / "Data/HallOfFame.txt";
    const std::string good = "Row {\n\tName = \"ANN\"\n\tScore = 5000\n}\n";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"cut off in a row", good + "Row {\n\tName = \"BOB\"\n\tSco", {"ANN 5000"}},
        {"a score that is not a number", good + "Row { Name = \"BOB\"; Score = lots }\n", {"ANN 5000"}},
        {"a negative score", "Row { Name = \"BOB\"; Score = -5 }\n" + good, {"ANN 5000"}},
        {"a name a player cannot have", good + "Row { Name = \"{\"; Score = 5 }\n", {"ANN 5000"}},
        {"something else altogether", "Preferences { Colour = 3 }\n", {}},
        {"far larger than any real one", good + std::string(HallOfFame::kMaxFileBytes, ' '), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The .bad file left by the case before is removed, so the check that follows proves that
        // this case made its own.
        std::filesystem::remove(path + ".bad");
        user_.Put("Data/HallOfFame.txt", c.text);
        // The damage is reported to the log on purpose, so logging is silenced only around this
        // Load.
        Log::SetQuiet(true);
        HallOfFame::Load();
        Log::SetQuiet(false);
        std::vector<std::string> kept;
        for (const HallOfFameRow& r : HallOfFame::Rows())
            kept.push_back(r.name + " " + std::to_string(r.score));
        EXPECT_EQ(kept, c.kept);
        // The damaged file is kept aside, byte for byte; what could be read is saved anew.
        ASSERT_TRUE(std::filesystem::exists(path + ".bad"));
        // The size of the file set aside equals the text that was written, so the damaged bytes
        // are kept whole for a later look.
        EXPECT_EQ(std::filesystem::file_size(path + ".bad"), c.text.size());
        // A new good file is written only when some row survived; with nothing kept, no
        // HallOfFame.txt remains.
        EXPECT_EQ(std::filesystem::exists(path), !c.kept.empty());
        // A finished campaign is saved beside what was kept.
        EXPECT_TRUE(HallOfFame::Add("CID", 10));
        HallOfFame::Load();
        EXPECT_EQ(HallOfFame::Rows().size(), c.kept.size() + 1);
        // The good file is removed, so the next case writes its own text onto a clean folder.
        std::filesystem::remove(path);
    }
    // An empty file is an empty table, not damage.
    user_.Put("Data/HallOfFame.txt", " \n");
    std::filesystem::remove(path + ".bad");
    HallOfFame::Load();
    EXPECT_TRUE(HallOfFame::Rows().empty());
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
}

TEST(HallOfFameFile, KeepsTheBestSixRowsInTheOrderTheyWereFinished) {
    // The scores are i % 3 * 100 for P0 to P7: 0, 100, 200, 0, 100, 200, 0, 100. The best six are
    // P2 and P5 at 200, P1, P4 and P7 at 100, and then only P0 at 0. Equal scores keep their index
    // order, so the order of finishing is kept. P3 and P6 are lost.
    std::vector<HallOfFameRow> rows;
    for (int i = 0; i < 8; ++i) rows.push_back({"P" + std::to_string(i), i % 3 * 100});
    // The rows are written with Text and parsed back with Read, so this checks the writer and the
    // reader together.
    const HallOfFame::ReadResult read = HallOfFame::Read(HallOfFame::Text(rows));
    ASSERT_FALSE(read.damaged) << read.detail;
    const std::vector<HallOfFameRow> expected = {{"P2", 200}, {"P5", 200}, {"P1", 100},
                                                 {"P4", 100}, {"P7", 100}, {"P0", 0}};
    EXPECT_EQ(read.rows, expected);
}
}  // namespace

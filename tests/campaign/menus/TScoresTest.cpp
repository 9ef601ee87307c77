// The hall of fame: six rows from the players, highest first, fillers after.
#include "campaign/menus/TScores.h"

#include <string>
#include <vector>

#include "campaign/MenuHarness.h"

namespace {
std::vector<std::string> Rows(const std::vector<TScoreRecord>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r.Name + " " + std::to_string(r.Score));
    return out;
}

TEST(HighScores, SixRowsHighestFirstWithFillersAfterPlayersOfTheSameScore) {
    struct Case {
        const char* what;
        std::vector<TScoreRecord> players;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"nobody", {}, {"- 0", "- 0", "- 0", "- 0", "- 0", "- 0"}},
        {"two, equal scores keep their order",
         {{"ANN", 50}, {"BOB", 50}},
         {"ANN 50", "BOB 50", "- 0", "- 0", "- 0", "- 0"}},
        {"a player with no score still comes before the fillers",
         {{"ANN", 0}, {"BOB", 10}},
         {"BOB 10", "ANN 0", "- 0", "- 0", "- 0", "- 0"}},
        {"six",
         {{"A", 1}, {"B", 6}, {"C", 3}, {"D", 6}, {"E", 0}, {"F", 2}},
         {"B 6", "D 6", "C 3", "F 2", "A 1", "E 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Rows(BuildHighScores(c.players, "-")), c.expected);
    }
}

class ScoresPopUp : public MenuHarness {};

TEST_F(ScoresPopUp, EveryOpeningRebuildsTheTableFromThePlayers) {
    auto popUp = Make<TScores>(105, TScores::kName);
    ProfileList::Add("ANN");
    CurrProfile()->Score = 300;
    popUp->GoShow();
    UntilShown(*popUp);
    ASSERT_EQ(popUp->ScoresList.size(), 6u);
    EXPECT_EQ(popUp->ScoresList[0].Name, "ANN");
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
}  // namespace

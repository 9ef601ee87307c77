// Tutorial tips in a world of our own: which tip comes up and when, what its actions do,
// how a click sends it away, and what a bad tip file costs (only the bad tips).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "campaign/profiles/TProfile.h"
#include "campaign/tutorial/TTip.h"
#include "campaign/tutorial/TTutorialPopUp.h"
#include "core/FrameStep.h"
#include "core/Log.h"
#include "datafiles/DataProblem.h"
#include "support/TempDir.h"
#include "ui/TMouse.h"

namespace {
// Every answer the tips ask of the world comes from a plain field the test sets; pending stands
// for the profile's list of tips not yet shown, in the order they were declared or set.
struct FakeWorld : TTipWorld {
    std::string screen = "MainGame";
    int stage = 1, level = 1;
    std::vector<int> pending;
    std::map<int, std::pair<float, float>> chips;  // kind -> where
    // Power-up slots 0 to 5; isPowerUpCharged answers false for any slot outside that range rather
    // than reading past the array.
    bool charged[6] = {};
    bool afford = false;
    bool elseOnShow = false;  // the game screen's captions are up
    int hints = 0, reds = 0;
    int64_t now = 0;

    bool ScreenExists(const std::string& name) const override {
        // Only these three upper-case names exist, so a tip naming any other screen is reported as
        // naming no screen (tip 10 below).
        return name == "MAINGAME" || name == "MAPSCREEN" || name == "UPGRADESCREEN";
    }
    // The field is upper-cased before an exact compare, so screen "MainGame" matches only
    // "MAINGAME"; a mixed-case name passed in never matches.
    bool isCurrentScreen(const std::string& name) const override {
        std::string up = screen;
        std::transform(up.begin(), up.end(), up.begin(), ::toupper);
        return up == name;
    }
    int Stage() const override { return stage; }
    int Level() const override { return level; }
    // A tip counts as done exactly when it is absent from pending, so an id that was never
    // declared is done too.
    bool isTipDone(int id) const override {
        return std::find(pending.begin(), pending.end(), id) == pending.end();
    }
    // Only kinds placed in chips are found; on a miss x and y are left as they were and false is
    // returned.
    bool FindChip(int kind, float& x, float& y) const override {
        auto it = chips.find(kind);
        if (it == chips.end()) return false;
        x = it->second.first;
        y = it->second.second;
        return true;
    }
    bool isPowerUpCharged(int slot) const override { return slot >= 0 && slot < 6 && charged[slot]; }
    bool CanAffordUpgrade() const override { return afford; }
    int playKind = 0;
    int PlayKind() const override { return playKind; }
    std::optional<std::pair<float, float>> spark;  // an affordable spark's centre
    // No spark set means there is nothing affordable to point at, and the arrow action must then
    // add no arrow.
    bool FindAffordableSpark(float& x, float& y) const override {
        if (!spark) return false;
        std::tie(x, y) = *spark;
        return true;
    }
    void ShowHint() override { ++hints; }
    void ShowReds(int) override { ++reds; }
    int64_t Now() const override { return now; }
    // Showing a tip removes every copy of its id from pending, which is how the tests see that a
    // band actually came up.
    void TipShown(int id) override { std::erase(pending, id); }
    std::vector<int> PendingTips() const override { return pending; }
    bool SomethingElseOnShow() const override { return elseOnShow; }
    // Two distinct addresses, one for the main game and one for any other screen, so changing
    // screen changes the key; only the address is used, never the value behind it.
    const void* ScreenKey() const override { return screen == "MainGame" ? &stage : &level; }
};

struct TutorialTest : ::testing::Test {
    TempDir dir;
    FakeWorld world;
    TTutorialPopUp tutorial;
    std::vector<int> savedDeclared;

    void SetUp() override {
        // Delta 1 makes each Step one 1/60 s frame, and a cleared button keeps an earlier test's
        // press from reading as a click.
        Delta = 1;
        Mouse.leftPressed = 0;
        // Loading tips rewrites the static declared list, so it is saved here and put back in
        // TearDown.
        savedDeclared = TProfile::DeclaredTips();
        Log::SetQuiet(true);
        Log::Clear();
    }
    void TearDown() override {
        TProfile::DeclaredTips() = savedDeclared;
        Log::SetQuiet(false);
    }
    // Each tip's text line comes back as "line N", and pending is reset to every declared tip, so
    // each test starts with all tips unshown.
    void Load(const std::string& text) {
        const std::string path = dir.Put("Tutorial.txt", text);
        tutorial.LoadTips(
            path, [](int n) { return "line " + std::to_string(n); }, world);
        world.pending = TProfile::DeclaredTips();
    }
    // Frames of `ms` each (a frame is 1/60 s: Delta 1).
    void Run(int frames, int ms = 17) {
        // The clock moves before each Step; Run(1, 0) steps once with no time passing.
        for (int i = 0; i < frames; ++i) {
            world.now += ms;
            tutorial.Step(world);
        }
    }
    // 0 stands for no current tip, since every id used here is positive.
    int Current() const { return tutorial.CurrTip ? tutorial.CurrTip->id : 0; }
    // The press lasts exactly one Step; a tip that takes the click clears Mouse.leftPressed
    // itself, as the click test checks.
    void Click() {
        Mouse.leftPressed = 1;
        tutorial.Step(world);
        Mouse.leftPressed = 0;
    }
};

// Text is set to the id; each condition and action becomes a quoted line, and an empty list leaves
// an empty block, e.g. Tip(1, {}, {"SHOW"}) has no conditions.
std::string Tip(int id, const std::vector<std::string>& conds, const std::vector<std::string>& acts) {
    std::string t = "Tip {\n\tId = " + std::to_string(id) +
                    "\n\tDrawY = 640\n\tText = " + std::to_string(id) + "\n\tConditions {\n";
    for (const auto& c : conds) t += "\t\tc = \"" + c + "\"\n";
    t += "\t}\n\tActions {\n";
    for (const auto& a : acts) t += "\t\ta = \"" + a + "\"\n";
    return t + "\t}\n}\n";
}

// At level 2 LEVELSTAGE fails; back at level 1 the tip is picked without any time passing, then 58
// frames of 17 ms make 986 ms, still short of the 1000 ms delay, and the 59th reaches 1003 ms.
TEST_F(TutorialTest, ADelayedTipShowsItsBandOneSecondAfterItsConditionsHold) {
    Load(Tip(1, {"SCREEN MainGame", "LEVELSTAGE 1 1"}, {"DELAY 1000", "SHOW"}));
    world.level = 2;
    Run(5);
    EXPECT_EQ(Current(), 0);
    world.level = 1;
    Run(1, 0);
    ASSERT_EQ(Current(), 1);
    Run(58);  // 986 ms
    EXPECT_EQ(tutorial.CurrTip->dAlpha, 0);
    // Not shown yet: a tip still waiting stays pending for the profile.
    EXPECT_EQ(world.pending, std::vector<int>{1});
    Run(1);
    EXPECT_EQ(tutorial.CurrTip->dAlpha, 1);
    EXPECT_TRUE(world.pending.empty());
    EXPECT_EQ(tutorial.CurrTip->TextLine, "line 1");
}

// Five frames in, the tip is still fading in and ignores the click; after 25 more it is fully
// shown, and the fade-out must finish within 22 frames.
TEST_F(TutorialTest, AClickSendsAFullyShownTipAwayAndOnlyThen) {
    Load(Tip(1, {}, {"SHOW"}) + Tip(2, {"TIPDONE 1"}, {"SHOW"}));
    Run(1);
    ASSERT_EQ(Current(), 1);
    Run(5);
    Click();  // half faded in: the click is not the tip's
    EXPECT_FALSE(tutorial.CurrTip->isHiding);
    Run(25);
    ASSERT_TRUE(tutorial.CurrTip->FullyShown());
    Click();
    EXPECT_EQ(Mouse.leftPressed, 0);
    EXPECT_TRUE(tutorial.CurrTip->isHiding);
    int frames = 0;
    while (tutorial.CurrTip && frames < 40) {
        Run(1);
        ++frames;
    }
    // Faded out, it is finished; the tip waiting on it comes on the next frame.
    EXPECT_LE(frames, 22);
    EXPECT_EQ(Current(), 0);
    Run(1);
    EXPECT_EQ(Current(), 2);
}

TEST_F(TutorialTest, TheEarlierPendingTipWinsAndTipDoneWaitsForItsTip) {
    Load(Tip(3, {"SCREEN MainGame"}, {"SHOW"}) + Tip(4, {"SCREEN MainGame"}, {"SHOW"}) +
         Tip(5, {"TIPDONE 3"}, {"SHOW"}));
    // Tip 4 is first in pending and its screen matches; 5 is next but its TIPDONE 3 fails while 3
    // is still pending.
    world.pending = {4, 5, 3};
    Run(1);
    EXPECT_EQ(Current(), 4);
    EXPECT_EQ(world.pending, (std::vector<int>{5, 3}));
    // Dropping the current tip directly lets the next pick happen without waiting for a fade.
    tutorial.CurrTip = nullptr;
    Run(1);
    // 5 waits for 3, so 3 comes first.
    EXPECT_EQ(Current(), 3);
    tutorial.CurrTip = nullptr;
    Run(1);
    EXPECT_EQ(Current(), 5);
}

TEST_F(TutorialTest, ConditionsReadTheWorld) {
    Load(Tip(1, {"CHIPPRESENT 101"}, {"CHIPARROW 101", "SHOW"}) + Tip(2, {"POWERUPCHARGED 6"}, {"SHOW"}) +
         Tip(3, {"SCREEN UpgradeScreen", "CANAFFORDUPGRADE"}, {"SHOW"}) +
         Tip(4, {"SCREEN MapScreen"}, {"LIGHTUPREDS", "SHOWHINT", "ARROW 450 110 180", "SHOW"}));
    Run(2);
    EXPECT_EQ(Current(), 0);
    // From 300.5, 200 the arrow lands at x 300 and y 136, 64 above the chip.
    world.chips[101] = {300.5f, 200};
    Run(1);
    ASSERT_EQ(Current(), 1);
    ASSERT_EQ(tutorial.CurrTip->Arrows.size(), 1u);
    EXPECT_EQ(tutorial.CurrTip->Arrows[0].x, 300);
    EXPECT_EQ(tutorial.CurrTip->Arrows[0].y, 136);  // above the chip, pointing down at it
    Run(1);                                         // its SHOW
    tutorial.CurrTip = nullptr;
    // Slot 5 answers POWERUPCHARGED 6: the condition counts from 1, which is why 7 is rejected as
    // a bad tip below.
    world.charged[5] = true;
    Run(1);
    EXPECT_EQ(Current(), 2);
    tutorial.CurrTip = nullptr;  // SHOW was its first action: done already
    world.screen = "UpgradeScreen";
    Run(1);
    EXPECT_EQ(Current(), 0);
    world.afford = true;
    Run(1);
    EXPECT_EQ(Current(), 3);
    tutorial.CurrTip = nullptr;
    world.screen = "MapScreen";
    // Several frames so that all four actions of tip 4 have run before its reds, hint and arrow
    // are counted.
    Run(5);
    ASSERT_EQ(Current(), 4);
    EXPECT_EQ(world.reds, 1);
    EXPECT_EQ(world.hints, 1);
    ASSERT_EQ(tutorial.CurrTip->Arrows.size(), 1u);
    EXPECT_EQ(tutorial.CurrTip->Arrows[0].rot, 180);
}

TEST_F(TutorialTest, APlayKindsTipComesOnlyInThatKind) {
    Load(Tip(1, {"SCREEN MainGame", "PLAYKIND 2"}, {"SHOW"}));
    world.screen = "MainGame";
    Run(2);
    EXPECT_EQ(Current(), 0);  // swap play
    world.playKind = 1;
    Run(2);
    EXPECT_EQ(Current(), 0);
    world.playKind = 2;
    Run(1);
    EXPECT_EQ(Current(), 1);
}

// The delay has not run out when the screen is left, so the tip was never shown and stays pending;
// it is picked again on return.
TEST_F(TutorialTest, ALeftScreenDropsItsTipAndAWaitingOneStaysPending) {
    Load(Tip(1, {"SCREEN MainGame"}, {"DELAY 3000", "SHOW"}));
    Run(1);
    ASSERT_EQ(Current(), 1);
    world.screen = "MapScreen";
    Run(1);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(world.pending, std::vector<int>{1});
    world.screen = "MainGame";
    Run(1);
    EXPECT_EQ(Current(), 1);
}

TEST_F(TutorialTest, ATipWaitsWhileSomethingElseIsOnShow) {
    // The first tip of the game and the level's opening captions: the tip's band comes up
    // only after the captions have gone, and its delay runs from then.
    Load(Tip(1, {"SCREEN MainGame"}, {"DELAY 1000", "SHOW"}));
    // 300 frames are 5100 ms, far past the delay, yet no tip is picked while captions are up.
    world.elseOnShow = true;
    Run(300);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(world.pending, std::vector<int>{1});
    world.elseOnShow = false;
    Run(1);
    ASSERT_EQ(Current(), 1);
    // Captions coming up again (no moves left) hold the tip where it is.
    world.elseOnShow = true;
    // 120 frames outlast the 1000 ms delay, but the delay does not run while captions show;
    // afterwards 17 ms plus 60 frames of 17 ms make 1037 ms, enough.
    Run(120);
    EXPECT_EQ(tutorial.CurrTip->dAlpha, 0);
    world.elseOnShow = false;
    Run(60);
    EXPECT_EQ(tutorial.CurrTip->dAlpha, 1);
}

// A missing chip costs only the arrow: the tip still reaches full alpha through its SHOW.
TEST_F(TutorialTest, ChipArrowWithNoSuchChipAddsNoArrow) {
    Load(Tip(1, {}, {"CHIPARROW 102", "SHOW"}));
    Run(3);
    ASSERT_EQ(Current(), 1);
    EXPECT_TRUE(tutorial.CurrTip->Arrows.empty());
    EXPECT_EQ(tutorial.CurrTip->dAlpha, 1);
}

TEST_F(TutorialTest, SparkArrowPointsAtAnAffordableSparkClearOfTheTopBand) {
    struct Case {
        std::optional<std::pair<float, float>> spark;
        size_t arrows;
        int x, y;
        float rot;
    };
    // The spark arrow sits 72 above the spark (400 to 328), or 72 below it when the spark is near
    // the top (150 to 222), turned 180.
    const Case cases[] = {
        {std::pair{600.0f, 400.0f}, 1, 600, 328, 0},    // above it, pointing down
        {std::pair{500.0f, 150.0f}, 1, 500, 222, 180},  // near the top: below it, pointing up
        {std::nullopt, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrows);
        world.spark = c.spark;
        // Reloading for each case makes tip 5 pending again.
        Load(Tip(5, {"SCREEN UpgradeScreen"}, {"SPARKARROW", "SHOW"}));
        world.screen = "UpgradeScreen";
        Run(2);
        ASSERT_EQ(Current(), 5);
        ASSERT_EQ(tutorial.CurrTip->Arrows.size(), c.arrows);
        if (c.arrows) {
            const TArrow& a = tutorial.CurrTip->Arrows[0];
            EXPECT_EQ(a.x, c.x);
            EXPECT_EQ(a.y, c.y);
            EXPECT_EQ(a.rot, c.rot);
        }
        tutorial.CurrTip = nullptr;
    }
}

// Reads the game's own tutorial file, so a change to tip 5 in the data breaks this test.
TEST_F(TutorialTest, TheShopsFirstTipPointsAtASpark) {
    tutorial.LoadTips(
        std::string(LARKSPIRE_SOURCE_DIR) + "/Game/data/Tutorial.txt",
        [](int n) { return std::to_string(n); }, world);
    const TTip* tip = tutorial.FindTip(5);
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(std::any_of(tip->Conditions.begin(), tip->Conditions.end(), [](const auto& c) {
        return dynamic_cast<const TCondCanAffordUpgrade*>(c.get()) != nullptr;
    }));
    EXPECT_TRUE(std::any_of(tip->Actions.begin(), tip->Actions.end(), [](const auto& a) {
        return dynamic_cast<const TActSparkArrow*>(a.get()) != nullptr;
    }));
}

// Each bad tip adds exactly one problem and is dropped; the second Id 1 is the duplicate, so the
// first tip 1 survives and tip 2 can still wait on it.
TEST_F(TutorialTest, BadTipsAreReportedOnceAndSkippedAlone) {
    struct Case {
        std::string tip;
        const char* problem;
    };
    const Case cases[] = {
        {Tip(10, {"SCREEN Nowhere"}, {"SHOW"}), "names no screen"},
        {Tip(11, {"WEATHER SUNNY"}, {"SHOW"}), "unknown or incomplete condition"},
        {Tip(12, {"LEVELSTAGE 1"}, {"SHOW"}), "unknown or incomplete condition"},
        {Tip(13, {"POWERUPCHARGED 7"}, {"SHOW"}), "unknown or incomplete condition"},
        {Tip(14, {}, {"DANCE"}), "unknown or incomplete action"},
        {Tip(15, {}, {"DELAY soon", "SHOW"}), "unknown or incomplete action"},
        {Tip(16, {}, {"DELAY 100"}), "has no SHOW action"},
        {Tip(1, {}, {"SHOW"}), "is used twice"},
    };
    std::string file = Tip(1, {"SCREEN MainGame"}, {"SHOW"});
    for (const Case& c : cases) file += c.tip;
    file += Tip(2, {"", "TIPDONE 1"}, {"", "SHOW"});  // empty texts are ignored
    DataProblemLog::Forget();
    Load(file);
    EXPECT_EQ(TProfile::DeclaredTips(), (std::vector<int>{1, 2}));
    const DataProblems& problems = DataProblemLog::All();
    // The count equals the cases, so the empty lines in tip 2 and the good tips add no problem.
    EXPECT_EQ(problems.size(), std::size(cases));
    for (const Case& c : cases) EXPECT_TRUE(Mentions(problems, c.problem)) << c.problem;
}
}  // namespace

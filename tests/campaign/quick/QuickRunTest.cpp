// Quick play's rules: the trial's clock and the time it wins back, the difficulty of each
// board by land and mode, the boards themselves (the same seed, the same boards), and
// which ends count as a run's own.
#include <gtest/gtest.h>

#include "campaign/quick/QuickRun.h"
#include "match3/BoardGenerator.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "platform/AppDirs.h"

namespace {
QuickRunSetup SetupOf(QuickMode mode, int land = 1, int maxBoards = 0) {
    QuickRunSetup s;
    s.mode = mode;
    s.land = land;
    s.seed = 5;
    s.maxBoards = maxBoards;
    return s;
}

TM3Game& Engine() {
    static TM3Game game;
    static const DataProblems problems = game.LoadDefinitions(AppDirs::BaseDir() + "data/Match3Engine/");
    for (const auto& p : problems) ADD_FAILURE() << p;
    return game;
}
}  // namespace

TEST(QuickRun, TheTrialClockRunsDownAndWinsTimeBackUpToItsStart) {
    QuickRun run(SetupOf(QuickMode::Trial));
    EXPECT_TRUE(run.Timed());
    EXPECT_EQ(run.SecondsLeft(), QuickRun::kTrialSeconds);
    // Time won at a full clock is lost: the clock never holds more than it started with.
    run.OnPowerUpMade();
    EXPECT_EQ(run.SecondsLeft(), QuickRun::kTrialSeconds);
    for (int i = 0; i < 10; ++i) run.OnSecond();
    EXPECT_EQ(run.SecondsLeft(), QuickRun::kTrialSeconds - 10);
    run.OnPowerUpMade();  // three seconds
    // A tenth a layer, for the first few layers of each move only.
    for (int move = 0; move < 2; ++move) {
        for (int i = 0; i < 3 * QuickRun::kLayersPaidPerMove; ++i) run.OnLayerCleared();
        run.OnMoveSettled(10);
    }
    EXPECT_EQ(run.SecondsLeft(), QuickRun::kTrialSeconds - 6);
    run.OnLayerCleared();  // part of a second shows as the whole second it started
    EXPECT_EQ(run.SecondsLeft(), QuickRun::kTrialSeconds - 5);
    for (int i = 0; i < 1000; ++i) run.OnSecond();
    EXPECT_EQ(run.SecondsLeft(), 0);

    // Endless has no clock to move.
    QuickRun endless(SetupOf(QuickMode::Endless));
    EXPECT_FALSE(endless.Timed());
    endless.OnSecond();
    endless.OnPowerUpMade();
    EXPECT_EQ(endless.SecondsLeft(), QuickRun::kTrialSeconds);
}

TEST(QuickRun, DifficultyStartsAtTheLandAndRisesSlowlyBoardByBoard) {
    struct Case {
        QuickMode mode;
        int land, board, difficulty;
    };
    const Case cases[] = {
        {QuickMode::Trial, 1, 1, 0},      {QuickMode::Trial, 1, 4, 6},     {QuickMode::Trial, 3, 1, 30},
        {QuickMode::Endless, 1, 1, 0},    {QuickMode::Endless, 1, 11, 30}, {QuickMode::Endless, 5, 1, 60},
        {QuickMode::Endless, 5, 99, 100}, {QuickMode::Trial, 9, 1, 60},  // a land beyond the map is the last
    };
    for (const Case& c : cases) {
        QuickRun run(SetupOf(c.mode, c.land));
        EXPECT_EQ(run.DifficultyOf(c.board), c.difficulty) << c.land << " " << c.board;
    }
}

TEST(QuickRun, TheSameSeedMakesTheSameBoardsAndACapEndsTheSupply) {
    TM3Game& engine = Engine();
    QuickRun a(SetupOf(QuickMode::Endless, 1, 2)), b(SetupOf(QuickMode::Endless, 1, 2));
    for (int board = 1; board <= 2; ++board) {
        auto la = a.NextBoard(engine);
        const uint64_t hashA = la ? la->TotalCoins * 1000003u + la->rows * 101u + la->cols : 0;
        auto lb = b.NextBoard(engine);
        ASSERT_NE(la, nullptr);
        ASSERT_NE(lb, nullptr);
        EXPECT_EQ(hashA, static_cast<uint64_t>(lb->TotalCoins * 1000003u + lb->rows * 101u + lb->cols));
        EXPECT_EQ(a.Board(), board);
    }
    EXPECT_EQ(a.NextBoard(engine), nullptr);
    EXPECT_EQ(a.Board(), 2);
    engine.SetLevel(nullptr);
    // Neighbouring seeds and the two modes play other boards.
    QuickRunSetup other = SetupOf(QuickMode::Endless);
    other.seed = 6;
    EXPECT_NE(QuickRun(other).SeedOf(1), QuickRun(SetupOf(QuickMode::Endless)).SeedOf(1));
    EXPECT_NE(QuickRun(SetupOf(QuickMode::Trial)).SeedOf(1), QuickRun(SetupOf(QuickMode::Endless)).SeedOf(1));
}

TEST(QuickRun, OnlyItsOwnRuleEndsARunWell) {
    struct Case {
        QuickMode mode;
        int maxBoards, boardsMade, why;
        bool byRule;
    };
    const Case cases[] = {
        {QuickMode::Trial, 0, 1, 1, true},     // the clock
        {QuickMode::Trial, 0, 1, 2, false},    // a trial does not end for want of moves
        {QuickMode::Trial, 0, 1, 4, false},    // left by the player
        {QuickMode::Endless, 0, 1, 2, true},   // three empty reshuffles
        {QuickMode::Endless, 2, 2, 3, true},   // the cap reached
        {QuickMode::Endless, 0, 1, 3, false},  // out of boards with no cap: a board could not be made
        {QuickMode::Endless, 0, 1, 4, false},
    };
    TM3Game& engine = Engine();
    for (const Case& c : cases) {
        QuickRun run(SetupOf(c.mode, 1, c.maxBoards));
        for (int i = 0; i < c.boardsMade; ++i) ASSERT_NE(run.NextBoard(engine), nullptr);
        run.OnEnd(1234, c.why);
        run.OnEnd(1, 1);  // the first end stands
        EXPECT_EQ(run.EndedByRule(), c.byRule) << static_cast<int>(c.mode) << " why " << c.why;
        EXPECT_EQ(run.Score(), 1234);
        EXPECT_EQ(run.NextBoard(engine), nullptr);
    }
    engine.SetLevel(nullptr);
}

TEST(QuickRun, KeepsItsBestCascadeAndBoardsCleared) {
    QuickRun run(SetupOf(QuickMode::Trial));
    run.OnMoveSettled(4);
    run.OnMoveSettled(11);
    run.OnMoveSettled(6);
    run.OnBoardCleared(500);
    run.OnBoardCleared(900);
    EXPECT_EQ(run.BestCascade(), 11);
    EXPECT_EQ(run.BoardsCleared(), 2);
    EXPECT_EQ(run.Score(), 900);
    // Slots: the first is always open; the others as the player unlocked them.
    QuickRunSetup s = SetupOf(QuickMode::Trial);
    s.open = {false, true, false, false, false, false};
    QuickRun opened(s);
    EXPECT_TRUE(opened.SlotOpen(0));
    EXPECT_TRUE(opened.SlotOpen(1));
    EXPECT_FALSE(opened.SlotOpen(2));
    EXPECT_FALSE(opened.SlotOpen(6));
}

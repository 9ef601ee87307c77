/*
 * Checks the band's animations, the chant and the rockets on a manual clock. The fixture starts
 * each test with game time reset, and Frame moves the clock on by one step. Arm, hand and lute
 * angles, band membership per stage, note fading, the chant's hold on the music and the rockets'
 * flight are each checked against frame counts. TearDown puts the system clock and full music back
 * for later tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/GlobalSnd.h"
#include "campaign/dialogs/TBand.h"
#include "campaign/shop/TAuroraEffect.h"
#include "campaign/shop/TFireWork.h"
#include "core/Clock.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "datafiles/GlobalVars.h"

namespace {
// Band and chant tests run on manual time: each Frame() is one 60 Hz frame.
class BandClock : public testing::Test {
  protected:
    void SetUp() override {
        // Time moves only when Frame advances it, so every angle and fade below depends on the
        // frame count alone.
        Clock::UseManual(1000);
        ResetGameTime();
        GameTime();
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Clock::UseSystem();
        ResetGameTime();
        Log::SetQuiet(false);
        // The chant test drops this target to 0, and later tests would otherwise inherit silent
        // music.
        GlobalSnd::MusicFactorTarget = 1;
    }
    // 17 ms is one 60 Hz frame rounded up from 16.7 ms.
    static void Frame(int ms = 17) {
        Clock::Advance(static_cast<uint64_t>(ms));
        // Read after each advance so GameTimeNow in the tests sees the new time.
        GameTime();
    }
};

TEST_F(BandClock, ADwarfsStrokeSwingsArmAndHandOutAndBackThenStops) {
    TBandDwarf dwarf;
    ASSERT_TRUE(dwarf.Obj) << "the dwarf's figure is generated into Game/ by the build";
    // The stroke is traced for 120 frames (about 2 s), keeping each part's peak: the hand swings
    // to twice the arm's 6.
    dwarf.LeftHit();
    float armMax = 0, handMax = 0;
    for (int i = 0; i < 120; ++i) {
        dwarf.Left.Update(GameTimeNow(), 1);
        dwarf.HLeft.Update(GameTimeNow(), 1);
        armMax = std::max(armMax, dwarf.Left.curr);
        handMax = std::max(handMax, dwarf.HLeft.curr);
        Frame();
    }
    EXPECT_FLOAT_EQ(armMax, 6);
    EXPECT_FLOAT_EQ(handMax, 12);
    EXPECT_FLOAT_EQ(dwarf.Left.curr, 0);
    EXPECT_FLOAT_EQ(dwarf.HLeft.curr, 0);
    EXPECT_TRUE(dwarf.Left.angles.empty());  // done until the next stroke
    EXPECT_TRUE(dwarf.HLeft.angles.empty());
}

TEST_F(BandClock, TheBardsLuteFollowsHalfHisStrummingArmInEveryFrame) {
    TBandBard bard;
    ASSERT_TRUE(bard.Obj);
    // Rest angles are taken first so each frame compares offsets, not absolute angles.
    const float armRest = bard.RightArm->CurrState.LoadedAngle;
    const float luteRest = bard.Guitar->CurrState.LoadedRotation;
    bool moved = false;
    for (int i = 0; i < 300; ++i) {
        bard.Step();
        const float arm = bard.RightArm->CurrState.Angle - armRest;
        const float lute = bard.Guitar->CurrState.Rotation - luteRest;
        ASSERT_NEAR(lute, arm / 2, 1e-3) << "frame " << i;
        // Without this the test would pass if the arm never moved at all.
        moved = moved || arm != 0;
        Frame();
    }
    EXPECT_TRUE(moved);
}

TEST_F(BandClock, EveryMemberLoadsWithThePartsItMovesAndOneMoreJoinsEachStage) {
    TBand::Setup();
    for (int i = 0; i < TBand::kMembers; ++i) EXPECT_TRUE(TBand::Get(i)) << "member " << i;
    // Pairs of stage and shown count: one member at stages 0 and 1, then one more per stage up to
    // four from stage 4 on.
    const int shown[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 4}};
    for (const auto& [stage, count] : shown)
        EXPECT_EQ(TBand::CountAtStage(stage), count) << "stage " << stage;
    TBand::FreeAll();
}

TEST(Chant, NotesFadeInOverTheFirstFifthAndOutOverTheLastAndRiseToTheUpperRight) {
    // Alpha rises from 0 to 1 over the first fifth (0.1 gives 0.5), holds to 0.8, then falls to 0
    // at 1 (0.9 gives 0.5).
    const float cases[][2] = {{0, 0}, {0.1f, 0.5f}, {0.2f, 1}, {0.5f, 1}, {0.79f, 1}, {0.9f, 0.5f}, {1, 0}};
    for (const auto& [per, alpha] : cases) EXPECT_NEAR(TAuroraTune::AlphaAt(per), alpha, 1e-5) << per;
    // Drawn 20 times so that a result that varies from call to call is checked more than once; y2
    // below y1 means the note ends higher up.
    for (int i = 0; i < 20; ++i) {
        const TAuroraTune t = TAuroraTune::Rising(100, 200);
        EXPECT_GT(t.x2, t.x1);
        EXPECT_LT(t.y2, t.y1);
    }
}

TEST_F(BandClock, AChantHoldsTheMusicDownLetsTheBuildingFadeLateAndEndsOnce) {
    TAuroraEffect chant;
    std::vector<int> ended;
    chant.OnEnd = [&](int id) { ended.push_back(id); };
    chant.Prepare();
    const int64_t start = GameTimeNow();
    chant.Start(7);
    // The music target drops to 0 as soon as the chant starts.
    EXPECT_EQ(GlobalSnd::MusicFactorTarget, 0);
    std::vector<int64_t> fadingAt;
    // Runs 2 s past the chant's length so the end callback and the music's return are both
    // reached.
    while (GameTimeNow() < start + Tuning::AuroraChantTime + 2000) {
        chant.Update();
        if (chant.isPlaying() && chant.isUpgradeEffectAvailable() == 0)
            fadingAt.push_back(GameTimeNow() - start);
        Frame();
    }
    ASSERT_FALSE(fadingAt.empty());
    // Still during the first second; the building fades in over the last four.
    EXPECT_GE(fadingAt.front(), Tuning::AuroraChantTime - 4000);
    EXPECT_LE(fadingAt.back(), Tuning::AuroraChantTime);
    // The end callback fires exactly once, with the id given to Start.
    EXPECT_EQ(ended, std::vector<int>{7});
    EXPECT_EQ(GlobalSnd::MusicFactorTarget, 1);
    EXPECT_FALSE(chant.isPlaying());

    // Leaving the shop mid-chant stops it without its end.
    chant.Start(8);
    Frame();
    chant.Update();
    // Prepare is called again mid-chant, then 600 frames (about 10 s) give the chant time to end
    // if it were going to.
    chant.Prepare();
    for (int i = 0; i < 600; ++i) {
        chant.Update();
        Frame();
    }
    EXPECT_EQ(ended, std::vector<int>{7});
    EXPECT_TRUE(chant.Notes.empty());
}
TEST_F(BandClock, RocketsAimedDownFlyOutFirstThenBendTowardStraightDownAndBurstInTime) {
    for (int i = 0; i < 30; ++i) {
        TFireWork rocket(500, 300, 176);
        // Dir is in degrees with 180 straight down: each rocket starts 15 to 55 degrees to one
        // side of it.
        const bool left = rocket.Dir >= 125 && rocket.Dir <= 165,
                   right = rocket.Dir >= 195 && rocket.Dir <= 235;
        ASSERT_TRUE(left || right) << rocket.Dir;
        const int64_t start = GameTimeNow();
        float gap = std::abs(rocket.Dir - 180);
        while (rocket.Update(GameTimeNow(), nullptr)) {
            const float now = std::abs(rocket.Dir - 180);
            // The gap to 180 may only shrink, so a rocket can neither turn away nor overshoot to
            // the other side.
            ASSERT_LE(now, gap + 1e-4);  // never turns away from straight down, never past it
            gap = now;
            Frame();
        }
        const int64_t flew = GameTimeNow() - start;
        EXPECT_GE(flew, 1150);
        // One frame is allowed on top, since a burst is only seen on the Update after the last
        // Frame.
        EXPECT_LE(flew, 1450 + 17);
    }
}
}  // namespace

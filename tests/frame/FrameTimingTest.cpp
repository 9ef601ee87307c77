#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/TAppTimer.h"
#include "core/TDeltaTime.h"
#include "core/TPulsar.h"

namespace {
// Frame tests step a manual clock; each restores the real one and Delta afterwards.
class FrameTiming : public testing::Test {
  protected:
    void SetUp() override { Clock::UseManual(1000); }
    void TearDown() override {
        Clock::UseSystem();
        Delta = 1;
        ResetGameTime();
    }
};

TEST_F(FrameTiming, ApproachNeverPassesTheTarget) {
    struct Case {
        float value, target, speed, factor, delta, expected;
    };
    const Case cases[] = {
        {0.9f, 1, 0.05f, -1, 4, 1},       // would overshoot to 1.1
        {0.5f, 0.2f, 0.1f, -1, 1, 0.4f},  // downwards
        {0.5f, 0.2f, 0.1f, 2, 9, 0.3f},   // a factor of 0 or more replaces Delta
        {0.3f, 0.3f, 5, -1, 1, 0.3f},     // at the target already
        {0, 1, 0.5f, -1, 0, 0},           // a frame of no time moves nothing
    };
    for (const Case& c : cases) {
        Delta = c.delta;
        EXPECT_FLOAT_EQ(Approach(c.value, c.target, c.speed, c.factor), c.expected)
            << c.value << " -> " << c.target << " speed " << c.speed << " factor " << c.factor;
    }
}

TEST_F(FrameTiming, ZeroDurationsFinishAtOnceEvenInAnEmptyFrame) {
    Delta = 0;
    EXPECT_FLOAT_EQ(Approach(0, 1, PerFrameStep(0, 60), -1), 1);
    EXPECT_FLOAT_EQ(Approach(0, 1, PerFrameStep(-5, 60), -1), 1);
    TAppTimer t;
    t.Time = 0;
    t.Start();
    EXPECT_EQ(t.Update(), 1);
}

TEST_F(FrameTiming, AFiftyMillisecondFrameIsThreeFramesAndATenthOfAHalfSecond) {
    TDeltaTime timer(60);
    timer.Update();
    Clock::Advance(50);
    timer.Update();
    Delta = timer.CurrDelta();
    EXPECT_NEAR(Delta, 3.0f, 0.001f);
    EXPECT_NEAR(Approach(0, 1, PerFrameStep(500, 60), -1), 0.1f, 0.0001f);
}

TEST_F(FrameTiming, FpsCountsTheFramesOfThePreviousWholeSecond) {
    TDeltaTime timer(60);
    timer.Update();  // starts the first second
    for (int i = 0; i < 30; ++i) {
        Clock::Advance(20);
        timer.Update();
    }
    // 600 ms in: the first second is still being counted.
    EXPECT_EQ(timer.FPS(), 0);
    for (int i = 0; i < 25; ++i) {
        Clock::Advance(20);
        timer.Update();
    }
    // The frame after 2000 ms opened a new second; the 50 frames from 1020 to 2000 ms were
    // counted, not the frame at 1000 ms that opened the first one.
    EXPECT_EQ(timer.FPS(), 50);
}

TEST_F(FrameTiming, PulsarsStartTowardTheOtherEnd) {
    Delta = 1;
    TPulsar up = TPulsar::NewPulsar(0.25f, 0);
    TPulsar down = TPulsar::NewPulsar(0.25f, 1);
    EXPECT_FLOAT_EQ(up.Update(), 0.25f);
    EXPECT_FLOAT_EQ(down.Update(), 0.75f);
    // Four steps reach the end, and the pulsar turns round.
    for (int i = 0; i < 3; ++i) up.Update();
    EXPECT_FLOAT_EQ(up.p, 1);
    EXPECT_FLOAT_EQ(up.Update(), 0.75f);
}

TEST_F(FrameTiming, PeriodicCountWrapsWithLoopAndHoldsWithout) {
    Delta = 1;
    TAppPerTimer looped = TAppPerTimer::NewPerTimer(1000);
    TAppPerTimer once = TAppPerTimer::NewPerTimer(1000);
    // Sixty steps of 1/60 in single precision land a hair short of 1, so the wrap comes on
    // the 60th or 61st frame; before it the progress only rises and never reaches 1.
    float previous = 0;
    int wrapFrame = 0;
    for (int frame = 1; frame <= 70 && wrapFrame == 0; ++frame) {
        const float p = looped.Count(true);
        once.Count(false);
        if (p < previous) {
            wrapFrame = frame;
            EXPECT_EQ(p, 0);
        }
        EXPECT_LT(p, 1);
        previous = p;
    }
    EXPECT_GE(wrapFrame, 60);
    EXPECT_LE(wrapFrame, 61);
    EXPECT_GT(looped.Count(true), 0);
    EXPECT_FLOAT_EQ(once.Count(false), 1);
    EXPECT_FLOAT_EQ(once.Count(false), 1);
}

TEST_F(FrameTiming, GameClockStandsStillWhilePaused) {
    GameTime();
    Clock::Advance(100);
    EXPECT_EQ(GameTime(), 100);
    PauseGameTime();
    Clock::Advance(5000);
    EXPECT_EQ(GameTime(), 100);
    EXPECT_EQ(GameTimeStep(), 0);
    Clock::Advance(16);
    EXPECT_EQ(GameTime(), 116);
    EXPECT_EQ(GameTimeNow(), 116);
}
}  // namespace

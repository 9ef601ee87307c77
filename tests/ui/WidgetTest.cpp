/*
 * Drives UI widgets with a hand-stepped clock. Each Tick advances Clock by one frame's
 * milliseconds and recomputes game time, and each test calls the widget's Update after every Tick.
 */
#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {
class Widgets : public testing::Test {
  protected:
    // Resetting and then reading game time fixes the starting instant, so frame counts below do
    // not depend on when the test runs.
    void SetUp() override {
        Clock::UseManual(1000);
        ResetGameTime();
        GameTime();
        Delta = 1;
    }
    void TearDown() override {
        Clock::UseSystem();
        ResetGameTime();
    }
    // One 60 Hz frame of game time.
    void Tick(int ms = 17) {
        Clock::Advance(static_cast<uint64_t>(ms));
        GameTime();
    }
};

TEST_F(Widgets, APanelSlidesInByItsOwnSizeAndSaysSoOnce) {
    auto panel = std::make_shared<TUIImage>();
    panel->SetXY(0, 600);
    panel->SetWH(200, 100);
    panel->Init();
    panel->MoveIn(5, 0.015f, 0);
    // MoveIn starts the panel one height below its place: 600 + 100 = 700.
    EXPECT_FLOAT_EQ(panel->Dim.y, 700);
    int frames = 0, justMoved = 0;
    for (; frames < 200; ++frames) {
        Tick();
        panel->Update();
        justMoved += panel->JustMovedIn;
        if (!panel->isMovingIn) break;
    }
    EXPECT_FLOAT_EQ(panel->Dim.y, 600);
    EXPECT_EQ(justMoved, 1);
    EXPECT_NEAR(frames, 68, 2);
}

TEST_F(Widgets, ACounterCountsEveryNumberOneStepEverySecondFrame) {
    auto counter = std::make_shared<TUICounter>();
    counter->SetValue(0, true);
    counter->SetValue(50, false);
    std::vector<int> seen;
    int frames = 0;
    for (; frames < 300 && counter->Value != 50; ++frames) {
        // Steps of 17, 17 and 16 ms add up to 50 ms per three frames, so 60 frames take exactly
        // 1000 ms.
        Tick(frames % 3 == 2 ? 16 : 17);  // 60 frames a second
        counter->Update();
        if (seen.empty() || seen.back() != counter->Value) seen.push_back(counter->Value);
    }
    ASSERT_EQ(seen.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i + 1);
    // Fifty values at one step every second frame come to about 100 frames.
    EXPECT_NEAR(frames, 100, 3);
    EXPECT_EQ(counter->Text, "50");
}
}  // namespace

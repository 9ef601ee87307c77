// The map's sign on manual time: letters light up in turn after their delay, glow, wait,
// fade glow first and letter last, and the sign leaves the list once every letter is done;
// an empty title makes no letter at all.
#include <gtest/gtest.h>

#include <vector>

#include "campaign/map/TMapInfoText.h"
#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"

namespace {
class MapSign : public testing::Test {
  protected:
    void SetUp() override {
        Clock::UseManual(1000);
        ResetGameTime();
        GameTime();
        Delta = 1;
        TMapInfoText::List().clear();
    }
    void TearDown() override {
        TMapInfoText::List().clear();
        Clock::UseSystem();
        ResetGameTime();
    }
    // One 60 Hz frame: the clock moves on, then every sign steps.
    static void Frame() {
        Clock::Advance(17);
        GameTime();
        TMapInfoText::UpdateAll(nullptr);
    }
};

TEST_F(MapSign, AnEmptyTitleMakesNoLetterIsNeverVisibleAndGoesOnItsFirstStep) {
    TMapInfoText& sign = TMapInfoText::CreateNew("", 512, 400, 0);
    EXPECT_TRUE(sign.Text.empty());
    EXPECT_FALSE(TMapInfoText::AnyVisible());
    ASSERT_EQ(TMapInfoText::List().size(), 1u);
    Frame();
    EXPECT_TRUE(TMapInfoText::List().empty());
}

TEST_F(MapSign, LettersShowInTurnGlowWaitHideGlowFirstAndTheSignLeaves) {
    TMapInfoText& sign = TMapInfoText::CreateNew("AB", 512, 340, 1000);
    ASSERT_EQ(sign.Text.size(), 2u);
    // The letters stand above the point asked for, the second right of the first.
    EXPECT_EQ(sign.Text[0].y, 340 - TMapInfoText::kLift);
    EXPECT_GE(sign.Text[1].x, sign.Text[0].x);
    EXPECT_EQ(sign.Text[1].Time - sign.Text[0].Time, TMapInfoText::kLetterDelayMs);

    const int64_t start = GameTimeNow();
    int64_t firstShown = 0, secondShown = 0, glowGoneWhileLetterShows = 0, gone = 0;
    bool sawWaiting = false;
    for (int frame = 0; frame < 60 * 20 && !gone; ++frame) {
        Frame();
        if (TMapInfoText::List().empty()) {
            gone = GameTimeNow();
            break;
        }
        const TMIChar& a = sign.Text[0];
        const TMIChar& b = sign.Text[1];
        if (!firstShown && a.Shown) firstShown = GameTimeNow();
        if (!secondShown && b.Shown) secondShown = GameTimeNow();
        sawWaiting = sawWaiting || (a.State == TMIChar::Waiting && a.Alpha[0] == 1 && a.Alpha[1] == 1);
        // While showing or hiding, the glow never outshines the letter.
        EXPECT_LE(a.Alpha[1], a.Alpha[0]);
        if (a.State == TMIChar::Hiding && a.Alpha[1] == 0 && a.Alpha[0] > 0) glowGoneWhileLetterShows = 1;
    }
    EXPECT_GT(firstShown - start, 1000 - 17);
    EXPECT_LE(firstShown - start, 1000 + 17);
    EXPECT_NEAR(static_cast<double>(secondShown - firstShown), TMapInfoText::kLetterDelayMs, 17);
    EXPECT_TRUE(sawWaiting);
    EXPECT_TRUE(glowGoneWhileLetterShows);
    // Two letters: 1 s delay, 175 ms between them, 100 frames in, 2 s of waiting, 100 out.
    ASSERT_GT(gone, 0) << "the sign never finished";
    EXPECT_NEAR(static_cast<double>(gone - start), 1000 + 175 + 1700 + 2000 + 1700, 120);
    EXPECT_FALSE(TMapInfoText::AnyVisible());
}
}  // namespace

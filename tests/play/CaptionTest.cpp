#include <gtest/gtest.h>

#include <algorithm>

#include "../audio/SoundTestFixture.h"
#include "core/ScreenGeometry.h"
#include "play/TCaption.h"
#include "play/TScreenFairie.h"
#include "play/TSummaryStar.h"

namespace {
// Captions, stars and fairies on the manual clock, with the game's sound registry on the
// recording back end; nothing is drawn (no pictures are loaded).
class Decorations : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        ClearCaptions();
        TScreenFairie::Clear();
        SummaryStars::Clear();
    }
    void TearDown() override {
        ClearCaptions();
        TScreenFairie::Clear();
        SummaryStars::Clear();
        SoundTest::TearDown();
    }
    // Runs the captions for ms of game time in 17 ms frames; returns the times (ms after
    // the start) at which each caption index was first and last seen running.
    struct Seen {
        int first = -1, last = -1;
    };
    std::array<Seen, 6> RunCaptions(int ms) {
        std::array<Seen, 6> seen;
        const int64_t start = GameTimeNow();
        for (int64_t t = start; t - start <= ms; t = GameTimeNow()) {
            for (auto& c : Captions()) {
                if (GameTimeNow() < c->StartTime) continue;
                Seen& s = seen[static_cast<size_t>(c->n)];
                if (s.first < 0) s.first = static_cast<int>(t - start);
                s.last = static_cast<int>(t - start);
            }
            UpdateCaptions();
            DrawCaptions();
            Frame();
        }
        return seen;
    }
};

TEST_F(Decorations, BeginCaptionsOverlapAndTheGoSoundPlaysOnce) {
    UseGameRegistry();
    const size_t before = audio->channels.size();
    ShowBeginCaptions();
    const auto seen = RunCaptions(6000);
    // Get ready from 750 to 3750 ms, go from 3000 to 5000 ms; each starts on the first
    // frame at its time and shows its final state one frame after its life (17 ms frames).
    EXPECT_NEAR(seen[1].first, 750, 17);
    EXPECT_NEAR(seen[1].last, 3750, 51);
    EXPECT_NEAR(seen[0].first, 3000, 17);
    EXPECT_NEAR(seen[0].last, 5000, 51);
    EXPECT_TRUE(Captions().empty());
    // One new sound in all: the go sound, when the word stops spinning in.
    EXPECT_EQ(audio->channels.size(), before + 1);
}

// With reduced motion every caption keeps its place, stands upright at its size and only
// fades in and out; its timeline (and so the go sound) is the same.
TEST_F(Decorations, WithReducedMotionCaptionsFadeInPlace) {
    ShowBeginCaptions();
    ShowWinCaption();
    float minAlpha = 1, maxAlpha = 0;
    const int64_t start = GameTimeNow();
    while (GameTimeNow() - start < 5000) {
        UpdateCaptions();
        for (const auto& c : Captions()) {
            if (!c->started) continue;
            const TCaption::Look still = c->Shown(true);
            EXPECT_FLOAT_EQ(still.x, ScreenGeometry::kCentreX);
            EXPECT_FLOAT_EQ(still.y, ScreenGeometry::kCentreY);
            EXPECT_EQ(still.rot, 0);
            EXPECT_EQ(still.scalex, 1);
            EXPECT_EQ(still.scaley, 1);
            EXPECT_FLOAT_EQ(still.alpha, c->Shown(false).alpha);
            minAlpha = std::min(minAlpha, still.alpha);
            maxAlpha = std::max(maxAlpha, still.alpha);
        }
        Frame();
    }
    EXPECT_LT(minAlpha, 0.1f);
    EXPECT_GT(maxAlpha, 0.9f);
}

TEST_F(Decorations, ALateCaptionStartsItsTimelineWhenFirstUpdatedAndTheLoseCaptionStays) {
    ShowWinCaption();
    ShowLoseCaption();
    Frame(30);  // 510 ms with nobody updating (a long frame)
    UpdateCaptions();
    const TCaption& win = *Captions()[0];
    EXPECT_FLOAT_EQ(win.per, 0);  // its 3000 ms begin now, not at its start time
    RunCaptions(3200);
    ASSERT_EQ(Captions().size(), 1u);
    EXPECT_EQ(Captions()[0]->n, 4);
    EXPECT_FLOAT_EQ(Captions()[0]->alpha, 1);  // at full strength behind the lose pop-up
}

TEST_F(Decorations, AtMostThreeFairiesAndEachLegHeadsTowardTheCentre) {
    for (int i = 0; i < 5; ++i) TScreenFairie::AddNew();
    EXPECT_EQ(TScreenFairie::Fairies().size(), 3u);
    for (int i = 0; i < 200; ++i) {
        TScreenFairie f;
        f.x = static_cast<float>(Random::Cosmetic().Int(-171, 1195));
        f.y = static_cast<float>(Random::Cosmetic().Int(0, 768));
        f.Randomize();
        const float dx = f.x2 - f.x1, dy = f.y2 - f.y1;
        EXPECT_TRUE(f.x1 >= 512 ? (dx <= 0 && dx >= -512) : (dx >= 0 && dx <= 512)) << f.x1 << " " << dx;
        EXPECT_TRUE(f.y1 >= 384 ? (dy <= 0 && dy >= -384) : (dy >= 0 && dy <= 384)) << f.y1 << " " << dy;
    }
    // Every fairy flies its legs and leaves; none outlives 4 legs of at most ~1330 frames.
    for (int i = 0; i < 4 * 1400 && !TScreenFairie::Fairies().empty(); ++i) {
        for (auto& f : TScreenFairie::Fairies()) f->Update();
        std::erase_if(TScreenFairie::Fairies(), [](const auto& f) { return f->finished; });
    }
    EXPECT_TRUE(TScreenFairie::Fairies().empty());
}

TEST_F(Decorations, ASummaryStarWaitsForItsDelayThenGrowsAndBurstsOnce) {
    SummaryStars::Add(300, 200, 15, 1500);
    TSummaryStar& star = SummaryStars::List()[0];
    for (int i = 0; i < 80; ++i) {  // 1360 ms
        SummaryStars::UpdateAll();
        SummaryStars::DrawAll(40);
        Frame();
    }
    EXPECT_FLOAT_EQ(star.per, 0);
    for (int i = 0; i < 120; ++i) {
        SummaryStars::UpdateAll();
        SummaryStars::DrawAll(40);
        Frame();
    }
    EXPECT_EQ(star.bylo, 1);
    EXPECT_FLOAT_EQ(star.Rot, 735);  // two turns plus its tilt
    EXPECT_FLOAT_EQ(star.Alpha, 1);
}
}  // namespace

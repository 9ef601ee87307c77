// When particles appear, how their properties move over their life, and when they end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ParticleClock.h"
#include "effects/ParticleEmit.h"
#include "effects/TParticlePackage.h"
#include "platform/Graphics.h"

namespace {
// Fixture that adds two helpers: Emit, which puts one known particle into an eight-slot pool, and
// Frame, which draws once and returns how many particles drew, so each test can step the clock
// with At and check the result.
class ParticleTiming : public ParticleClock {
  protected:
    // A light particle on a straight line (0, 0) -> (100, 200), alpha 0.2 -> 1, scale 1 -> 3,
    // rotation 0 -> 90, red 0 -> 200.
    TParticle* Emit(int delay, int life) {
        // The final -1 selects the straight-line route, so at half its life the particle sits at
        // (50, 100), which is what the linear cases below expect.
        return EmitParticle(0, 1, 0, 0, 100, 200, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0.2f, 1, 1, 3, 1, 3, 0, 90,
                            Blend::Light, delay, life, pool_.get(), -1);
    }
    // One frame of drawing; how many particles drew.
    int Frame() {
        pool_->draw();
        // Counter is read straight after draw, and the tests rely on it falling to 0 once a
        // particle's slot is freed.
        return pool_->Counter;
    }
    std::unique_ptr<TParticlePackage> pool_ = NewPackage(8);
};

// Emitted at game time 0 with delay 500, the particle's start time is 500; at exactly that time
// its progress is 0, so every property shows its start value.
TEST_F(ParticleTiming, ADelayedParticleStaysHiddenThenStartsFromItsStartState) {
    TParticle* p = Emit(500, 1000);
    ASSERT_NE(p, nullptr);
    // 499 is the last millisecond before the start; the particle must not draw even one frame
    // early.
    for (int t : {0, 16, 250, 499}) {
        At(t);
        EXPECT_EQ(Frame(), 0) << "at " << t << " ms";
    }
    At(500);
    EXPECT_EQ(Frame(), 1);
    EXPECT_FLOAT_EQ(p->alpha, 0.2f);
    EXPECT_FLOAT_EQ(p->x, 0);
    EXPECT_FLOAT_EQ(p->sx, 1);
}

// Whether the last frame lands on the end time (300) or past it (301, 450), progress is clamped to
// 1. That same draw both shows the exact end values and clears isOnUse, so the frame after it
// draws nothing.
TEST_F(ParticleTiming, TheLastFrameShowsExactlyTheEndStateAndThenFreesTheSlot) {
    // The last frame may land on the end time or past it.
    for (int last : {300, 301, 450}) {
        SCOPED_TRACE("last frame at " + std::to_string(last) + " ms after the start");
        pool_->Clear();
        // The game clock runs on between iterations, so every time is taken relative to the
        // current game time.
        const int64_t start = GameTimeNow();
        TParticle* p = Emit(0, 300);
        At(start + 100);
        EXPECT_EQ(Frame(), 1);
        EXPECT_TRUE(p->isOnUse);
        At(start + last);
        EXPECT_EQ(Frame(), 1);
        // Exact equality rather than EXPECT_NEAR: the end state must be reached exactly, not just
        // approximately.
        EXPECT_EQ(p->alpha, 1.0f);
        EXPECT_EQ(p->x, 100.0f);
        EXPECT_EQ(p->y, 200.0f);
        EXPECT_EQ(p->sx, 3.0f);
        EXPECT_EQ(p->rotation, 90.0f);
        EXPECT_EQ(p->r, 200);
        EXPECT_FALSE(p->isOnUse);
        Step(16);
        EXPECT_EQ(Frame(), 0);
    }
}

// A life of 0 or less gives progress 1 at once, with no division by the life, so the values are
// exact and the slot is freed on the first frame the particle draws.
TEST_F(ParticleTiming, LifetimesOfZeroOrLessEndAtOnceWithoutBadNumbers) {
    struct Case {
        int delay, life;
    };
    for (const Case c : {Case{0, 0}, Case{0, -40}, Case{100, 0}}) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + ", life " + std::to_string(c.life));
        pool_->Clear();
        const int64_t start = GameTimeNow();
        TParticle* p = Emit(c.delay, c.life);
        // Only a delayed particle has a hidden frame to check; with delay 0 the first frame is
        // also the last.
        if (c.delay > 0) {
            EXPECT_EQ(Frame(), 0);
        }
        At(start + c.delay);
        EXPECT_EQ(Frame(), 1);
        EXPECT_EQ(p->per, 1.0f);
        EXPECT_EQ(p->alpha, 1.0f);
        EXPECT_FALSE(p->isOnUse);
    }
}

// isAlphaBack replaces the emitted alpha range 0 -> 1 with a rise and fall. At 125 ms, halfway
// through the first 250 ms quarter, alpha is 0.5; 875 ms mirrors that, and 1000 ms ends at 0
// rather than 1.
TEST_F(ParticleTiming, AlphaBackRisesOverTheFirstQuarterAndFallsOverTheLast) {
    TParticle* p = EmitParticle(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 1, 1, 1, 1, 1,
                                0, 0, Blend::Light, 0, 1000, pool_.get(), 0);
    // The flag is set before the first frame, so every draw already uses it.
    p->isAlphaBack = 1;
    struct Case {
        int ms;
        float alpha;
    };
    for (const Case c : {Case{0, 0}, Case{125, 0.5f}, Case{250, 1}, Case{500, 1}, Case{749, 1}, Case{750, 1},
                         Case{875, 0.5f}, Case{1000, 0}}) {
        At(c.ms);
        Frame();
        EXPECT_NEAR(p->alpha, c.alpha, 1e-5) << "at " << c.ms << " ms";
    }
}

TEST_F(ParticleTiming, EachSineFlagEasesOnlyItsOwnProperty) {
    struct Case {
        const char* name;
        std::function<void(TParticle&)> flag;
        std::function<float(const TParticle&)> value;
        float linear, eased;  // at half its life
    };
    const float s = std::sin(0.25f * 3.14159265f);  // sin(45 degrees)
    // Eased values follow start + range * sin(progress * 90 degrees): for alpha, 0.2 + 0.8 *
    // 0.7071 = 0.766. The colour is an integer, so its eased value 200 * 0.7071 is expected
    // floored to 141.
    const Case cases[] = {
        {"alpha", &TParticle::SetAlphaSin, [](const TParticle& p) { return p.alpha; }, 0.6f, 0.2f + 0.8f * s},
        {"scale x", &TParticle::SetScaleXSin, [](const TParticle& p) { return p.sx; }, 2, 1 + 2 * s},
        {"scale y", &TParticle::SetScaleYSin, [](const TParticle& p) { return p.sy; }, 2, 1 + 2 * s},
        {"rotation", &TParticle::SetRotationSin, [](const TParticle& p) { return p.rotation; }, 45, 90 * s},
        {"colour", &TParticle::SetColorSin, [](const TParticle& p) { return float(p.r); }, 100,
         std::floor(200 * s)},
        {"route", &TParticle::SetRouteSin, [](const TParticle& p) { return p.x; }, 50, 100 * s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool eased : {false, true}) {
            pool_->Clear();
            const int64_t start = GameTimeNow();
            TParticle* p = Emit(0, 1000);
            if (eased) c.flag(*p);
            At(start + 500);
            Frame();
            EXPECT_NEAR(c.value(*p), eased ? c.eased : c.linear, 1e-3) << (eased ? "eased" : "linear");
            // Every other property stays linear.
            if (eased && std::string(c.name) != "alpha") {
                EXPECT_NEAR(p->alpha, 0.6f, 1e-5);
            }
            if (eased && std::string(c.name) != "route") {
                EXPECT_NEAR(p->x, 50, 1e-3);
            }
        }
    }
}

// Each pass pauses the clock, lets 1000 ms of wall time go by and reads the game time, so five
// seconds pass without the game time moving. A particle with a 1000 ms life therefore stays where
// it was and stays in use.
TEST_F(ParticleTiming, AStoppedClockFreezesParticles) {
    TParticle* p = Emit(0, 1000);
    At(400);
    Frame();
    const float x = p->x;
    // While the window is suspended the main loop keeps pausing the clock.
    for (int k = 0; k < 5; ++k) {
        PauseGameTime();
        Clock::Advance(1000);
        GameTime();
        Frame();
    }
    EXPECT_FLOAT_EQ(p->x, x);
    EXPECT_TRUE(p->isOnUse);
}

// MoveInTime(0.5) shifts the start and end times by half of each particle's life, truncated to
// whole milliseconds: 333 * 0.5 = 166.5 becomes 166, and 50 * 0.5 becomes 25. The second particle
// uses alpha blending, so it lands in slot 0 of alphaBlend_particles.
TEST_F(ParticleTiming, MoveInTimeDelaysStartAndEndByAShareOfTheLife) {
    TParticle* p = Emit(100, 333);
    EmitParticle(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, Blend::Alpha, 0, 50,
                 pool_.get(), 0);
    pool_->MoveInTime(0.5f);
    EXPECT_EQ(p->startTime, 100 + 166);
    EXPECT_EQ(p->endTime, 100 + 333 + 166);
    EXPECT_EQ(pool_->alphaBlend_particles[0].startTime, 25);
    EXPECT_EQ(pool_->alphaBlend_particles[1].startTime, 0);  // not in use: left alone
}
}  // namespace

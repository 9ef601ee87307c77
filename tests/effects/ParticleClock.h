#pragma once
// Particle tests run on manual time: each Step() is one frame of the game clock.

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/GameClock.h"

class ParticleClock : public testing::Test {
  protected:
    void SetUp() override {
        Clock::UseManual(1000);
        ResetGameTime();
        GameTime();
    }
    void TearDown() override {
        Clock::UseSystem();
        ResetGameTime();
    }
    // Moves the game clock on by ms, as one frame does.
    static void Step(int ms) {
        Clock::Advance(static_cast<uint64_t>(ms));
        GameTime();
    }
    // Moves the game clock to ms after the start.
    static void At(int64_t ms) {
        if (ms > GameTimeNow()) Step(static_cast<int>(ms - GameTimeNow()));
    }
};

#pragma once
// The game clock: milliseconds of play that stand still while the window is suspended.
// Delays, emission intervals and timed animations all read it.

#include <cstdint>

// Advances the clock by the real time since the last advance and returns the total.
// The main loop calls it once per frame.
int64_t GameTime();
// The clock as of the last advance, for readers within a frame (all see the same time).
int64_t GameTimeNow();
// The next advance adds nothing (used every frame while suspended).
void PauseGameTime();
// What the last advance added.
int64_t GameTimeStep();
// Back to zero (a fresh start in tests).
void ResetGameTime();

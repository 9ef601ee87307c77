/*
 * Builds play time out of Clock differences. gLast == 0 means "no reading yet", so the first
 * advance after a start or a pause adds 0; Clock starting at 1 keeps that marker free.
 */
#include "core/GameClock.h"

#include "core/Clock.h"

namespace {
int64_t gTotal = 0;
uint64_t gLast = 0;
int64_t gStep = 0;
}  // namespace

int64_t GameTime() {
    const uint64_t now = Clock::Milliseconds();
    if (gLast == 0) gLast = now;
    // The absolute difference, so a clock that moved backwards still adds a positive step.
    gStep = static_cast<int64_t>(now >= gLast ? now - gLast : gLast - now);
    gTotal += gStep;
    gLast = now;
    return gTotal;
}

int64_t GameTimeNow() {
    return gTotal;
}
void PauseGameTime() {
    gLast = 0;
}
int64_t GameTimeStep() {
    return gStep;
}

void ResetGameTime() {
    gTotal = 0;
    gLast = 0;
    gStep = 0;
}

/*
 * Gives the program's millisecond clock: either real time from a steady clock counted from static
 * start-up, or a manual value that tests set and step. The mode and the manual value are
 * file-level globals with no locking.
 */
#include "core/Clock.h"

#include <chrono>
#include <thread>

namespace {
bool gManual = false;
uint64_t gManualNow = 0;
const auto gStart = std::chrono::steady_clock::now();
}  // namespace

uint64_t Clock::Milliseconds() {
    if (gManual) return gManualNow;
    auto elapsed = std::chrono::steady_clock::now() - gStart;
    // Start at 1 so that 0 can keep meaning "never read" for the game clock.
    return 1 + static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Clock::UseManual(uint64_t startMs) {
    gManual = true;
    gManualNow = startMs;
}

void Clock::Advance(uint64_t ms) {
    // Only the manual value moves; Milliseconds reads it only while manual mode is on.
    gManualNow += ms;
}
void Clock::UseSystem() {
    gManual = false;
}
bool Clock::IsManual() {
    return gManual;
}

void Clock::Sleep(uint32_t ms) {
    if (gManual || ms == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

#pragma once
// The one millisecond clock of the program: monotonic and 64-bit, so it never wraps or
// runs backwards. Tests switch it to manual time and step it frame by frame.

#include <cstdint>

class Clock {
  public:
    // Milliseconds since an arbitrary start; never decreases.
    static uint64_t Milliseconds();

    // Manual time: the clock stands still until Advance() moves it.
    static void UseManual(uint64_t startMs = 1000);
    static void Advance(uint64_t ms);
    static void UseSystem();
    static bool IsManual();

    // Sleeps real time; does nothing under manual time, where waiting would gain nothing.
    static void Sleep(uint32_t ms);
};

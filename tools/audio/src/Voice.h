#pragma once
// Renders one note of a patch into a stereo pair of buffers that start at the note.

#include <cstdint>
#include <vector>

#include "Patch.h"

struct StereoBuffer {
    std::vector<float> left, right;
    size_t Size() const { return left.size(); }
    void Resize(size_t n) {
        left.assign(n, 0.0f);
        right.assign(n, 0.0f);
    }
};

class Voice {
  public:
    // `duration` is the note's held time in seconds (ringing patches let it ring past).
    static StereoBuffer Render(const Patch& patch, double freq, double duration, double velocity, int rate,
                               uint64_t seed);
    // Seconds from the note's start until it is silent.
    static double Length(const Patch& patch, double duration);
};

#pragma once
// A stereo room: parallel damped comb filters into series all-pass filters (the classic
// Schroeder-Moorer layout). Linear and time-invariant, so a looped track can render its
// tail past the loop end and fold it back onto the start.

#include <vector>

#include "Voice.h"

class Reverb {
  public:
    // size 0..1 (decay time), damp 0..1 (darker tail), width 0..1, predelay in seconds.
    Reverb(double size, double damp, double width, double predelay, int rate);
    // Adds the wet signal of `send` into `out` at `mix`.
    void Process(const StereoBuffer& send, StereoBuffer& out, double mix);

  private:
    struct Comb {
        std::vector<float> buffer;
        size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> buffer;
        size_t pos = 0;
    };
    std::vector<Comb> combs_[2];
    std::vector<AllPass> allPasses_[2];
    double feedback_, damp_, width_;
    size_t predelay_;
};

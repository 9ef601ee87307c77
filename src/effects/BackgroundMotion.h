#pragma once
// The small motions the background kinds are built from: an emission timer, a swing, a
// pulse, and random points of a rectangle or an ellipse. Cosmetic randomness only.

#include <cstdint>

#include "ui/TDim.h"

namespace BackgroundMotion {
int Rand(int lo, int hi);  // both ends included
// A coordinate or length as a whole number, safe for any value a description gives: not a
// number reads as 0, and it is clamped to a million either way.
int Whole(float v);
float RandReal(float lo, float hi);  // lo .. hi

struct Point {
    float x = 0, y = 0;
};
// A random whole point of the ellipse whose centre is (d.x, d.y) and radii (d.w, d.h).
Point InEllipse(const TDim& d);
// A random whole point of the rectangle d.
Point InRect(const TDim& d);
// The drawing state a background sprite starts from: white, unscaled, unturned, alpha
// blending at `alpha`.
void Plain(float alpha);
}  // namespace BackgroundMotion

// Keeps the game time of the next batch; the first batch leaves on the first update.
class TEmitTimer {
  public:
    // True when a batch is due; the next one is `interval` ms later.
    bool Due(int64_t now, int64_t interval);
    int64_t next = 0;
};

// A phase that moves toward a target of -1 or 1 and turns round there: the visible value
// amplitude x sin(90 deg x p) sways smoothly between -amplitude and +amplitude.
class TSwing {
  public:
    // A random phase 0..1 and a random direction.
    static TSwing Random(float amplitude, float speed);
    // Phase 0, heading for 1.
    static TSwing FromRest(float amplitude, float speed);
    void Update();
    float Value() const;

    float p = 0, target = 1;
    float amplitude = 0, speed = 0;
};

// A phase running 0 -> 1 -> 0 for ever at `speed` per frame.
class TBackPulse {
  public:
    void Update();
    float p = 0, target = 1, speed = 0;
};

#pragma once
// One rocket of the shop's finish: it flies out from the launch point, bends toward
// straight down leaving a glowing trail, and bursts when its time is up.

#include <cstdint>

class TParticlePackage;

class TFireWork {
  public:
    // A rocket at (x, y) heading d degrees (0 up, 90 right, 180 down); headings close to
    // straight down are turned aside so every rocket first flies out.
    TFireWork(float x, float y, int d);
    // One frame; false once it has burst (it is then done).
    bool Update(int64_t now, TParticlePackage* pool);

    float x = 0, y = 0;
    float Dir = 0, Speed = 0, dirSpeed = 0;
    int64_t LifeTime = 0, ftime = 0;
};

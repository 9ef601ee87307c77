#pragma once
// The two-arrow hint that shows the player one possible swap: the arrows sit side by side
// on the two chips, each pointing at the other and bobbing along the swap.

#include <cstdint>
#include <memory>

#include "core/TPulsar.h"

class TM3Chip;

class TSwapHint {
  public:
    TSwapHint();

    void Set(const std::shared_ptr<TM3Chip>& chip1, const std::shared_ptr<TM3Chip>& chip2);
    // One step: fades in or out and bobs the arrows. True once the hint has faded out.
    bool Update();
    // Draws the arrows as they are; changes nothing.
    void Draw() const;
    void Hide() { Time = 0; }

    // Held weakly: a hint never keeps a destroyed chip alive or touches it.
    std::weak_ptr<TM3Chip> Chip1, Chip2;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int rot1 = 0, rot2 = 0;
    TPulsar p1, p2;
    int64_t Time = 0;
    float Alpha = 0, dAlpha = 1;
    // The arrows' bob along the swap, 0..1, from the pulsars.
    float bob1 = 0, bob2 = 0;
};

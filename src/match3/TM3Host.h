#pragma once
// What the board asks of the screen that shows it. The board tells what happened through
// named events (M3Event): the host decides what is heard and seen. The other calls either
// need an answer or hand an object over (score, where a destroyed chip goes, ghosts, the
// fly-out of a chip), or are sparkles that run while something lasts. Every call has a
// do-nothing default, so the rules run with no screen at all.

#include <memory>

#include "match3/M3Event.h"

class TM3Chip;
class TM3ChipFantom;

class TM3Host {
  public:
    virtual ~TM3Host() = default;

    // Something happened on the board: a sound, debris, a bolt, a coin, by its kind.
    virtual void OnEvent(const M3Event& event) { (void)event; }

    virtual void AddScore(int points, float x, float y) { (void)points, (void)x, (void)y; }
    // A chip destroyed the plain way asks whether a power-up slot collects its kind; the
    // host starts the chip's flight there and answers true, or answers false.
    virtual bool CollectChip(const std::shared_ptr<TM3Chip>& chip, float x, float y) {
        (void)chip, (void)x, (void)y;
        return false;
    }
    // The chip falls off the board from (x, y) (the screen's own drop list).
    virtual void DropChip(const std::shared_ptr<TM3Chip>& chip, float x, float y) {
        (void)chip, (void)x, (void)y;
    }
    // A matched chip spirals away into a new power-up; the host draws and advances it.
    virtual void AddGhost(std::unique_ptr<TM3ChipFantom> ghost) { (void)ghost; }
    // The fly-out-and-in of a chip that becomes another kind after `delayMs`.
    virtual void FlyOutAndFlyIn(const std::shared_ptr<TM3Chip>& chip, int kindId, int delayMs) {
        (void)chip, (void)kindId, (void)delayMs;
    }

    // Sparkles (cosmetic only), emitted again and again while their cause lasts.
    virtual void CrossFireSparks(float x, float y, float angle, float distance) {
        (void)x, (void)y, (void)angle, (void)distance;
    }
    // One spark burst near a chip falling off the board, after `delayMs`.
    virtual void DropSpark(float x, float y, int delayMs) { (void)x, (void)y, (void)delayMs; }
    // Tool: 0 hammer, 1 potion, 2 book.
    virtual void ToolSparks(int tool, float x, float y, int count) {
        (void)tool, (void)x, (void)y, (void)count;
    }
    // The swap hint on show goes away (the player is busy).
    virtual void HideHint() {}

    // The alpha the board frame is drawn with (the screen fades it in).
    virtual float FrameAlpha() const { return 1.0f; }
};

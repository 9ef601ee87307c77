#pragma once
// What the board asks of the screen that shows it: sounds, score, where destroyed chips
// go, coins, debris and sparkles. The board's rules only call these; a screen (or a
// headless player, or a test) decides what they look like. Every call has a do-nothing
// default, so the rules run with no screen at all.

#include <memory>

class TM3Chip;
class TM3ChipFantom;
class TSwapHint;

class TM3Host {
  public:
    virtual ~TM3Host() = default;

    // Sound effect by its number in the sound list.
    virtual void PlaySound(int id) { (void)id; }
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
    // A cleared tile layer pays one coin, flying from (x, y) to the gold counter.
    virtual void LaunchCoin(float x, float y) { (void)x, (void)y; }
    // A tile layer of that kind crushed at (x, y).
    virtual void TileCrushed(int tileKindId, float x, float y) { (void)tileKindId, (void)x, (void)y; }
    // The top obstacle of that id broke at (x, y).
    virtual void ObstacleBroken(int obstacleId, float x, float y) { (void)obstacleId, (void)x, (void)y; }
    // A matched chip spirals away into a new power-up; the host draws and advances it.
    virtual void AddGhost(std::unique_ptr<TM3ChipFantom> ghost) { (void)ghost; }
    // The fly-out-and-in of a chip that becomes another kind after `delayMs`.
    virtual void FlyOutAndFlyIn(const std::shared_ptr<TM3Chip>& chip, int kindId, int delayMs) {
        (void)chip, (void)kindId, (void)delayMs;
    }

    // Sparkles (cosmetic only).
    virtual void CrossFireSparks(float x, float y, float angle, float distance) {
        (void)x, (void)y, (void)angle, (void)distance;
    }
    virtual void RayBurst(float x, float y) { (void)x, (void)y; }
    // One spark burst near a chip falling off the board, after `delayMs`.
    virtual void DropSpark(float x, float y, int delayMs) { (void)x, (void)y, (void)delayMs; }
    // The smaller, staggered burst of a cross power-up.
    virtual void RayBurstStaggered(float x, float y) { (void)x, (void)y; }
    // A lightning bolt from (x1, y1) to (x2, y2) that lives `lifeMs`; when it has grown
    // to its end it heats `chip` up, if one is given.
    virtual void LightningBolt(float x1, float y1, float x2, float y2, float thick, int r, int g, int b,
                               int lifeMs, const std::shared_ptr<TM3Chip>& chip) {
        (void)x1, (void)y1, (void)x2, (void)y2, (void)thick, (void)r, (void)g, (void)b, (void)lifeMs,
            (void)chip;
    }
    // The swap hint on show goes away (the player is busy).
    virtual void HideHint() {}
    // Tool: 0 hammer, 1 potion, 2 book.
    virtual void ToolSparks(int tool, float x, float y, int count) {
        (void)tool, (void)x, (void)y, (void)count;
    }

    // The alpha the board frame is drawn with (the screen fades it in).
    virtual float FrameAlpha() const { return 1.0f; }
};

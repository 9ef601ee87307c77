#pragma once
// The flying objects of the game screen. Each is launched by one of the FlyList's create
// operations, which computes its curve, lifetime and delay here in its constructor.
//
// Links: a tile or chip carried by a flying copy points at it (myM3FlyingTile,
// myM3FlyingChip, myFlyOut) and is neither updated nor drawn in place meanwhile; the
// arrival clears the link, and so does letting go. Chips are held shared, so a chip link
// is cleared even when the object is destroyed without arriving. Tiles belong to their
// level: the level must outlive the objects that refer to its tiles, or the list must be
// released (or cleared) before the level is freed.

#include <memory>

#include "play/TFlyObject.h"
#include "resources/TImg.h"

class TM3Chip;
class TM3ChipData;
class TM3Tile;
class TParticlePackage;

// A destroyed chip's kind flying into the power-up slot that collects it, turning and
// fading at the end; on arrival the slot is charged.
class TFlyCollectChip : public TFlyObject {
  public:
    // From the chip's position (x, y) to the slot's ray point, on a curve bent at random.
    TFlyCollectChip(const TM3ChipData* kind, int slot, float slotX, float slotY, int x, int y);

    const TM3ChipData* Chip = nullptr;
    int Target = 0;  // slot index
    float Alpha = 1, Rotation = 0;

  protected:
    void OnUpdate() override;
    void OnDraw() const override;
    void OnDestroy() override;
};

// The arguments shared by the tile and chip copies: the curve, when and how long, and the
// look at the start and at the end.
struct FlyingCopyPath {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx1 = 0, my1 = 0;
    float mx2 = TFlyObject::kNoPoint, my2 = TFlyObject::kNoPoint;
    int delay = 0, life = 0;  // ms
    float startA = 1, endA = 1, startRot = 0, endRot = 0, startS = 1, endS = 1;
};

// A copy of a tile (its floor, chip and obstacles) flying onto or off the board.
class TM3FlyingTile : public TAdvFlyObject {
  public:
    TM3FlyingTile(TM3Tile& tile, const FlyingCopyPath& path);

    TM3Tile* t = nullptr;  // null once it has let go

  protected:
    void LetGo() override;
    void OnDraw() const override;
    void OnDestroy() override;
};

// The chip counterpart of TM3FlyingTile.
class TM3FlyingChip : public TAdvFlyObject {
  public:
    TM3FlyingChip(std::shared_ptr<TM3Chip> chip, const FlyingCopyPath& path);
    ~TM3FlyingChip() override;

    std::shared_ptr<TM3Chip> c;

  protected:
    void LetGo() override;
    void OnDraw() const override;
    void OnDestroy() override;
};

// The shield's bomb: rises toward the top of the screen and drops onto its tile ever
// faster, trailing flames; it goes off on the tile when it arrives.
class TFlyBomb : public TAdvFlyObject {
  public:
    TFlyBomb(TM3Tile& target, float fromX, float fromY, int delay, int life, TImgPtr picture);

    TM3Tile* t = nullptr;
    int64_t PartTime = 0;  // game time of the next flame
    TImgPtr img;

  protected:
    void LetGo() override { t = nullptr; }
    void OnUpdate() override;
    void OnDraw() const override;
    void OnDestroy() override;
};

// A cancelled tool's picture flying from the mouse back to its slot, overshooting and
// swinging back, fading at the end; on arrival the slot lights up again.
class TFlyModeReverser : public TAdvFlyObject {
  public:
    TFlyModeReverser(TImgPtr picture, float fromX, float fromY, float toX, float toY, int slot, int life);

    int PwrId = 0;
    TImgPtr img;

  protected:
    void UpdateObject() override;
    void OnDraw() const override;
    void OnDestroy() override;
};

// A shuffled chip going once around the screen's centre on the circle through its own
// cell, cross-fading from its old kind to its new one; on arrival it takes the new kind.
class TFlyOutAndFlyInChip : public TAdvFlyObject {
  public:
    static constexpr float kCentreX = 512, kCentreY = 384;

    TFlyOutAndFlyInChip(std::shared_ptr<TM3Chip> chip, TM3ChipData* newKind, float x, float y, int delay,
                        int life);
    ~TFlyOutAndFlyInChip() override;

    std::shared_ptr<TM3Chip> Chip;
    TM3ChipData* CurrCD = nullptr;
    TM3ChipData* NextCD = nullptr;
    float Dist = 0, Angle = 0;  // from the centre; degrees
    float DIr = 1;              // 1 or -1: which way around

  protected:
    void LetGo() override;
    void UpdatePosition() override;
    void OnUpdate() override;
    void OnDraw() const override;
    void OnDestroy() override;
};

// A coin paid by a crushed tile layer: it rises into view, swells, then flies to the gold
// counter trailing sparks; on arrival the level's cash grows by one.
class TFlyingCash : public TAdvFlyObject {
  public:
    static constexpr float kCounterX = 450, kCounterY = 24;
    static constexpr int kLifeMs = 1500;

    TFlyingCash(int x, int y, TImgPtr picture);

    int64_t PartTime = 0;  // game time of the next spark
    TImgPtr img;

  protected:
    void UpdateObject() override;
    void UpdatePosition() override;
    void OnUpdate() override;
    void OnDraw() const override;
    void OnDestroy() override;
};

// The book's spell where it was applied: the book picture spins four times and comes to
// rest while a spiral of green sparks sweeps out the other way. The sparks live in a pool
// of their own that only this effect draws; a new spell clears it.
class TFlyTool6Effect : public TFlyObject {
  public:
    static constexpr int kLifeMs = 2000;

    TFlyTool6Effect(TImgPtr picture, int x, int y, TParticlePackage& sparks);

    TImgPtr myimg;
    float Rot1 = 1440, Rot2 = -1440;
    float s = 1, a = 1;
    int64_t parttime = 0;

  protected:
    void OnUpdate() override;
    void OnDraw() const override;

  private:
    void Generate();
    TParticlePackage* sparks_;
};

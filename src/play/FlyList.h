#pragma once
// The flying objects of one game screen, which owns the list: it updates them once a frame
// and draws them once a frame on top of the board, in the order they were launched.
//
// Walks are safe against what arrival actions do: an object launched during a walk waits
// for the next frame's update; an object that ends is dropped after the walk (and is not
// drawn again); the list may be cleared or released from inside a walk.
//
// Lifetime contract with the level: flying tile copies and bombs point at tiles of the
// current level. Release (or clear) the list before the level is freed; after that no
// object refers to a tile (kept objects let go of theirs), so the level may go.

#include <memory>
#include <utility>
#include <vector>

#include "play/FlyObjects.h"
#include "resources/TImg.h"

class TParticlePackage;

// What the flying objects ask of the screen when they arrive, and where their sparks go.
class TFlyHost {
  public:
    virtual ~TFlyHost() = default;
    // A collected chip reached power-up slot `slot`.
    virtual void AddPowerUpCollect(int slot) { (void)slot; }
    // A coin reached the gold counter: one more coin for the level.
    virtual void AddCash() {}
    // A cancelled tool's picture is back in slot `slot`.
    virtual void ReversePowerUpNow(int slot) { (void)slot; }
    // The particle pool drawn over the panels (coin sparks, bomb flames).
    virtual TParticlePackage& SecondPackage() = 0;
};

class FlyList {
  public:
    // Flight time of a shuffled chip.
    static constexpr int kShuffleFlightMs = 4000;
    // Sparks of the book's spell.
    static constexpr int kBookSparks = 1500;

    explicit FlyList(TFlyHost& host);
    // Drops every object without arrival actions (chip links are cleared; tiles are not
    // touched: see the contract above).
    ~FlyList();
    FlyList(const FlyList&) = delete;
    FlyList& operator=(const FlyList&) = delete;

    // The coin and bomb pictures ("gfx/effects/cash.png", "gfx/effects/shieldpower.png",
    // centre-handled), shared by every coin and every bomb; once, at the screen's setup.
    void LoadPictures();
    void SetPictures(TImgPtr coin, TImgPtr bomb);

    // ---- per frame ----
    // Updates every object in list order; arrival actions run here.
    void Update();
    // Draws every object in list order; changes nothing.
    void Draw() const;

    // ---- the list ----
    TFlyObject& Append(std::unique_ptr<TFlyObject> object);
    // Objects in the list (ended ones are not counted).
    int Count() const;
    // Objects at their end that are kept (DontDestroy), as of the last update.
    int CountFlyObjects() const;
    // Every object left has finished and stays (true for an empty list).
    bool AllFinished() const { return Count() == CountFlyObjects(); }
    bool IsFlyBombInFlight() const;
    // Empties the list; no arrival action runs, the links to tiles and chips are cleared.
    void ClearFlyObjects();
    // Ends every object: the arrival actions run now (also of objects still waiting, and
    // of those launched by these arrivals); kept objects stay but let go of their tiles.
    void ReleaseFlyObjects();
    TParticlePackage& Tool6Particles() { return *tool6_; }

    // ---- creating (each object is appended and returned) ----
    // A destroyed chip of `kind` at (x, y) flying to slot `slot`, whose ray point is
    // (slotX, slotY).
    TFlyCollectChip& CreateFlyCollectChip(const TM3ChipData* kind, int slot, float slotX, float slotY, int x,
                                          int y);
    TM3FlyingTile& CreateM3FlyingTile(TM3Tile& tile, const FlyingCopyPath& path);
    // The same with every value in a row: the curve, the delay and life (ms), and the
    // alpha, rotation and scale at the start and at the end.
    TM3FlyingTile& CreateM3FlyingTile(TM3Tile& tile, float x1, float y1, float x2, float y2, float mx1,
                                      float my1, float mx2, float my2, int delay, int life, float startA,
                                      float endA, float startRot, float endRot, float startS, float endS);
    TM3FlyingChip& CreateM3FlyingChip(std::shared_ptr<TM3Chip> chip, const FlyingCopyPath& path);
    TFlyBomb& CreateFlyBomb(TM3Tile& target, float fromX, float fromY, int delay, int life);
    TFlyModeReverser& CreateFlyModeReverser(TImgPtr picture, float fromX, float fromY, float toX, float toY,
                                            int slot, int life);
    TFlyOutAndFlyInChip& CreateFlyOutAndFlyInChip(std::shared_ptr<TM3Chip> chip, TM3ChipData* newKind,
                                                  float x, float y, int delay, int life = kShuffleFlightMs);
    TFlyingCash& CreateFlyingCash(int x, int y);
    TFlyTool6Effect& CreateFlyTool6Effect(TImgPtr picture, int x, int y);

  private:
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Append(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Drops the ended objects, unless a walk is under way.
    void Sweep();

    TFlyHost& host_;
    std::vector<std::unique_ptr<TFlyObject>> objects_;
    int walking_ = 0;                   // walks under way (an arrival may start another)
    int finishedKept_ = 0, bombs_ = 0;  // as of the last sweep
    TImgPtr coin_, bomb_;
    std::unique_ptr<TParticlePackage> tool6_;
};

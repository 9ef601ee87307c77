#pragma once
// Debris of the board: chest pieces, chain links and the shards of a crushed tile. Each
// piece flies with simple physics (velocity, gravity, spin) and fades out. The screen
// keeps them in one list, updates it every frame (drawn or not), and waits for it to run
// empty before it declares a level won, so the last crush is seen before the win shows.

#include <cstdint>
#include <memory>
#include <vector>

#include "resources/TImg.h"

class TGameBoardEffect {
  public:
    virtual ~TGameBoardEffect() = default;

    // One frame at game time `now`: advances the piece. False once it has finished; a
    // finished piece is not drawn again and its owner lets it go.
    bool Update(int64_t now);
    // Draws the piece as it is; changes nothing.
    virtual void DrawNormal() const;
    // Progress of the sub-span [from, to] of the life: 0 before, 1 after.
    float CheckPer(float from, float to) const;

    TImgPtr img;
    float x = 0, y = 0;
    float FlipScaleX = 1;
    float rot = 0;
    float scale = 1;
    float alpha = 1;
    float per = 0;
    int64_t startTime = 0;
    int64_t lifeTime = 0;  // when it actually started moving; 0 while waiting
    int MaxLifeTime = 0;   // 0: removes itself at once

  protected:
    virtual void update() {}
    // The fade of the last quarter of the life, starting from `fadeFrom`.
    void FadeOut(float fadeFrom, float span);

  private:
    bool started_ = false;
};

class TChestEffect : public TGameBoardEffect {
  public:
    float adx = 0, ady = 0, rotSpeed = 0;

  protected:
    void update() override;
};

class TChainEffect : public TGameBoardEffect {
  public:
    float ax = 0, ay = 0, rotSpeed = 0;

  protected:
    void update() override;
};

// A 13 x 13 piece of the whole tile picture.
class TCrashedTilePart : public TGameBoardEffect {
  public:
    void DrawNormal() const override;
    float DrawX = 0, DrawY = 0, DrawW = 13, DrawH = 13;
    float ax = 0, ay = 0, rotSpeed = 0;

  protected:
    void update() override;
};

// The live debris of one board. Walking it while pieces end is safe: finished pieces
// are swept after the walk, never while it runs.
class BoardEffects {
  public:
    void Add(std::unique_ptr<TGameBoardEffect> effect);
    // Advances every piece in order and lets the finished ones go.
    void Update(int64_t now);
    // Draws the live pieces in order.
    void Draw() const;
    void Clear() { effects_.clear(); }
    bool empty() const { return effects_.empty(); }
    size_t size() const { return effects_.size(); }
    const TGameBoardEffect& at(size_t i) const { return *effects_[i]; }

    // Picture n: 0..2 chest pieces, 3..6 chain links.
    void ChestPiece(int n, float x, float y, int delayMs, int lifeMs, int direction, int64_t now);
    void ChainLink(int n, float x, float y, int delayMs, int lifeMs, float angleDeg, float flip, int64_t now);
    void ChestBreak(float x, float y, int64_t now);
    void ChainBreak(float x, float y, int64_t now);
    void ChainBreakMirrored(float x, float y, int64_t now);
    // Sixteen shards of a tile layer of that kind (its sound is the host's to play).
    void CrushTile(int tileKindId, float x, float y, int64_t now);
    // Obstacle 1 breaks leaning left, 2 leaning right, 3 is a chest; others leave nothing.
    void ObstacleBroken(int obstacleId, float x, float y, int64_t now);

  private:
    std::vector<std::unique_ptr<TGameBoardEffect>> effects_;
};

// The debris pictures, requested once on first use; a missing file gives a null picture
// and the piece still lives its life (undrawn).
struct BoardEffectImages {
    TImgPtr pieces[7];
    TImgPtr tiles[3];
};
const BoardEffectImages& LoadBoardEffectImages();

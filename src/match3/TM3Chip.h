#pragma once
// One playing piece: its kind, its cell, and a small state machine (resting, falling
// straight or diagonally, landing with a bounce, waiting to be destroyed, being
// destroyed). All motion is an offset from the centre of the chip's cell; the chip
// changes cells the moment it starts to fall, so the board always knows where every chip
// belongs. Cosmetic effects (wobble, fade, scale, cross-fade, heat glow) run here too.

#include <cstdint>
#include <functional>
#include <memory>

struct TM3AnimData;
class TM3ChipData;
class TM3ChipFantom;
class TM3FlyingChip;
class TM3Game;
class TM3Level;
class TM3Pair;
class TM3Tile;
class TFlyOutAndFlyInChip;

class TM3Chip : public std::enable_shared_from_this<TM3Chip> {
  public:
    enum State : int {
        STATE_NOTHING = 0,
        STATE_FALL = 1,
        STATE_FALL_LEFT = 2,
        STATE_FALL_RIGHT = 3,
        STATE_WAIT_FOR_DESTROY = 4,
        STATE_DESTROY = 5,
        STATE_LAND = 6,
    };
    // How a chip goes: 0 plain (collected or dropped, scores), the rest by board commands.
    enum DestroyType : int {
        DESTROY_PLAIN = 0,
        DESTROY_CROSS = 1,
        DESTROY_BOMB = 2,
        DESTROY_BURN = 5,
        DESTROY_HEAT = 6
    };
    static const char* StateName(int state);

    // ---- queries ----
    // A chip carried by a flying object stays out of swaps and falls until it is back.
    int isFree() const {
        return !_pair && state == STATE_NOTHING && !NextCD && !myFlyOut && !myM3FlyingChip ? 1 : 0;
    }
    int isDestroyed() const { return state == STATE_WAIT_FOR_DESTROY || state == STATE_DESTROY ? 1 : 0; }
    int isFalling() const { return state >= STATE_FALL && state <= STATE_FALL_RIGHT ? 1 : 0; }
    int isMoving() const { return isFalling(); }
    int isDoingNothing() const { return state == STATE_NOTHING ? 1 : 0; }
    float CountMyRot() const { return rot; }
    float CountMyScale() const { return scale; }
    float CountMyAlpha() const { return alpha; }
    float CountMyLightAlpha() const { return lightAlpha; }

    // ---- settings ----
    void SetChipData(TM3ChipData* kind) { cd = kind; }
    void SetState(int s) { state = s; }

    // ---- commands ----
    void Fall();
    void FallLeft();
    void FallRight();
    void StopFall();
    // Marks the chip for destruction after `delayMs`; a chip already marked, or sliding
    // in a swap, keeps what it has.
    void Destroy(int delayMs, int type);
    void DestroyNow();
    void DestroyByFall();
    void DestroyAsPowerUp();
    void DestroyStart_MainGame();
    void HeatUp() { dHeat = 1; }
    void ChangeInto(TM3ChipData* kind);
    void ChangeInto_NOW(TM3ChipData* kind) { cd = kind; }
    void FlyOutAndFlyIn(TM3ChipData* kind, int delayMs);
    void PlayAnim(int id, int loop);
    void Free();
    // Sparkles while a tool hovers over the chip: 0 hammer, 1 potion, 2 book.
    void UpdateSpecialOver(int tool);

    // ---- per frame ----
    // 1 when a fall step has just reached the centre of the cell.
    int update();
    void CountDrawPosition();
    void draw();
    void drawInChain();
    void drawInGroup();
    void DrawHeat();

    TM3Game* myM3Game = nullptr;
    TM3Level* myM3Level = nullptr;
    TM3Tile* myTile = nullptr;
    TM3FlyingChip* myM3FlyingChip = nullptr;
    TFlyOutAndFlyInChip* myFlyOut = nullptr;
    TM3ChipFantom* myFantom = nullptr;
    TM3ChipData* cd = nullptr;
    TM3Pair* _pair = nullptr;
    TM3ChipData* NextCD = nullptr;
    const TM3AnimData* actAnim = nullptr;
    int64_t actAnimTime = 0;
    int animFrame = 0;
    int actFrame = 0;
    int actAnimLoop = 0;
    int state = STATE_NOTHING;
    float statePer = 0, dStatePer = 0, statePerSpeed = 0;
    float rot = 0;
    float scale = 1, dScale = 1;
    float alpha = 1, dAlpha = 1;
    float lightAlpha = 0;
    float ChangePer = 0;
    float actDrawX = 0, actDrawY = 0;
    float adx = 0, ady = 0;
    float landVY = 0;
    float oAdx = 0, oAdy = 0, dOadx = 0, dOady = 0;
    float Heat = 0, dHeat = 0;
    int64_t waitTime = 0;
    int64_t partTime = 0;
    int destroyType = DESTROY_PLAIN;
    float actFallSpeed = 0;
    int MyPower = 0;
    int CrossInterwal = 0;
    float pickedPer = 0.5f, dPickedPer = 0.5f;

  private:
    bool MoveToTile(int dr, int dc);
    void _updateHeat();
    void _updatePicked();
    void _updateOverAdd();
    void _updateAnim();
    void _updateChange();
    int _updateState();
    int _update_STATE_Fall();
    int _update_STATE_Fall_Side(float dir);
    int _update_STATE_WaitForDestroy();
    int _update_STATE_Destroy();
    int _update_STATE_Land();
};

// Heats the chip up when called, holding it weakly: a chip freed meanwhile, or no longer a
// live chip on the board, is left alone. Empty for no chip. (A lightning bolt calls it when
// it reaches its target.)
std::function<void()> HeatUpLater(const std::shared_ptr<TM3Chip>& chip);

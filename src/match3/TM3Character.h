#pragma once
// A figure standing on a board tile instead of a chip. The player's character walks the
// level's route tile by tile whenever the next tile is open, and the chip of every tile it
// enters drops off the board; walking into another character's tile reports an encounter
// to the engine. Characters carry role-playing statistics and are drawn from their kind's
// animation frames. In the game, a few levels have a walker (an orc child, kind 1 of
// data/match3engine/characters.txt) and no other characters.

#include <array>
#include <cstdint>

class TM3CharacterData;
struct TM3CharAnim;
class TM3Game;
class TM3Level;
class TM3Tile;

class TM3Character {
  public:
    // A standing character of the kind with that id (null when no kind has it: the level
    // reader reports that).
    TM3Character(TM3Game* game, int kindId, int id);

    // ---- statistics ----
    void CountStats();
    void ResetMoves() { ActMoves = cechy[1]; }
    int CountAtackPower() const { return cechy[0]; }
    static int CountHealAddPower() { return 1; }
    static int CountGoldAddPower() { return 1; }
    static int CountMagicAddPower() { return 1; }
    static int CountMoveAddPower() { return 1; }
    float GetHpPer() const;
    float GetManaPer() const;
    void Hit(int n);
    void Heal(int n);
    void RiseMana(int n);
    void SetMaxHP(int n) { maxHp = n; }
    void SetHp(int n) { hp = n; }
    // Copies up to four traits.
    void SetC(const int* traits, int count);
    void SetData(int newMaxHp, int newHp, const std::array<int, 4>& traits);

    // ---- animation ----
    void SetAnim(const char* name);
    void GetStandardAnim();
    int GetActFrame() const;

    // ---- position ----
    float CountAtLevelPosX() const;
    float CountAtLevelPosY() const;
    // Updates the screen position; true when the tile-sized box there is wholly off the
    // 1024 x 768 screen.
    bool CountDrawPosition();
    void CountDirection();
    // Steps onto the route's next tile in that direction.
    void Move(int direction);

    void update();
    void draw();

    int id = 0;
    TM3Game* myM3Game = nullptr;
    TM3Level* myM3Level = nullptr;
    TM3CharacterData* cd = nullptr;
    const TM3CharAnim* actAnim = nullptr;
    float actAnimPer = 0;
    int actAnimFrame = 0;
    int actFrame = 0;
    int actDir = 0;  // 0 up, 1 left, 2 down, 3 right
    int state = 4;   // 0..3 walking that way, 4 standing
    int64_t moveTime = 0;
    float movePer = 0;
    std::array<int, 4> cechy{};  // attack, moves per turn, (unused), magic
    int hp = 0, maxHp = 1;
    int mana = 0, maxMana = 1;
    int ActMoves = 0;
    int r = 0, c = 0;
    TM3Tile* myTile = nullptr;
    float actDrawX = 0, actDrawY = 0;
    float scale = 1, alpha = 1;
    float adx = 0, ady = 0;
    int isPlayer = 0;
    int isMoving = 0;

  private:
    void _updateAnim();
    void _updateMove();
    void _updateState();
    int StepTime() const;
};

#pragma once
// A swap in progress: two chips slide into each other's cells, the swap is resolved
// (lines destroyed, long lines turned into power-up chips, a moved power-up chip fired)
// or, when nothing matches, the chips slide back. While the pair lives its chips belong
// to it: nothing else moves or destroys them.

#include <array>
#include <memory>

class TM3Chip;
class TM3Game;
class TM3Level;
class TM3Tile;

class TM3Pair {
  public:
    enum State : int { STATE_START = 0, STATE_CHECK = 1, STATE_BACK = 2 };

    // None when either tile has no chip or either chip has no kind.
    static std::unique_ptr<TM3Pair> Create(TM3Tile* a, TM3Tile* b);
    ~TM3Pair();
    TM3Pair(const TM3Pair&) = delete;
    TM3Pair& operator=(const TM3Pair&) = delete;

    void update();
    void draw();
    // Lets the chips go; the engine removes a destroyed pair after its update.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

    TM3Game* myM3Game = nullptr;
    TM3Level* myM3Level = nullptr;
    int state = STATE_START;
    int kolejnosc = 0;  // 1: the second chip is drawn first
    float per = 0;
    float p = 0;
    int bylo = 0;
    std::array<std::shared_ptr<TM3Chip>, 2> chips;
    std::array<TM3Tile*, 2> tile{nullptr, nullptr};
    struct Pos {
        float x = 0, y = 0;
    };
    std::array<Pos, 2> dim, dDim, actDim;

  private:
    TM3Pair() = default;
    void _update_START();
    void _update_CHECK();
    void _update_BACK();
    // Slides one step; true when the slide has rested one frame at its end.
    bool Slide();
    void Reverse();
    void SwitchChips();
    void SwitchChipsBack();
    // Fires the power-up chip now on the tile, if there is one; true when it fired.
    bool FireMovedPowerUp(TM3Tile* t);

    bool destroyed_ = false;
};

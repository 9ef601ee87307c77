#pragma once
// The autoplayer's hand on the keyboard or a game controller: it is given what to do (press
// this control, play this swap, take this power-up, aim at this cell, go on, go back) and
// does it one key or button a frame, as a player would: it reads where the focus and the
// board's cursor stand, steps toward its aim with the arrows or the pad's cross and stick,
// and presses. Keys go in as key events; the pad is a virtual game controller whose buttons
// the game reads through the controller layer.

#include <string>
#include <vector>

#include "game/CommandLine.h"
#include "ui/NavInput.h"

class TAppObj;
class TMainGame;
class TScreen;

class AutoPlayHand {
  public:
    explicit AutoPlayHand(CommandLine::Hand hand) : hand_(hand) {}
    ~AutoPlayHand();
    AutoPlayHand(const AutoPlayHand&) = delete;
    AutoPlayHand& operator=(const AutoPlayHand&) = delete;

    // Keys or pad (false: the mouse plays, and the hand is never used).
    bool Used() const { return hand_ != CommandLine::Hand::Mouse; }
    // The pad is plugged in once the program runs; false when the platform cannot make one.
    bool Plug();
    void Unplug();

    // A goal is under way (its keys are still coming).
    bool Busy() const { return kind_ != Goal::None || held_; }
    void Cancel();

    // Focus `control` of `owner` (a screen or pop-up) and press it.
    void Press(TScreen& owner, TAppObj& control);
    // One press of an action: go on (Enter, A), back (Escape, B), the menu (Escape, Start).
    void Act(Nav action);
    // The swap of (r1, c1) with its neighbour (r2, c2) on the game screen's board.
    void Swap(TMainGame& game, int r1, int c1, int r2, int c2);
    // Takes power-up `slot`, then, for a tool, brings it down on (row, col) (row < 0: none).
    void PowerUp(TMainGame& game, int slot, int row, int col);

    // After a frame: lets go of what was pressed or gives the next key toward the goal.
    // False, with why, when the goal cannot be reached.
    bool Step(std::string& error);

  private:
    enum class Goal { None, Press, Act, Swap, Slot, Aim };
    struct Dir {
        int dx, dy;
    };
    void Tap(Nav action);
    void TapDirection(int dx, int dy, bool stick);
    void TapKey(int key);
    void Release();
    bool StepPress(std::string& error);
    bool StepCursor(int row, int col, std::string& error, bool& there);
    // The first step on the shortest way over focus moves from `from` to `to`; false when
    // the arrows (or the pad's cross) cannot get there.
    bool FirstStep(TScreen& owner, int from, int to, Dir& dir) const;

    CommandLine::Hand hand_;
    bool plugged_ = false;
    Goal kind_ = Goal::None;
    TScreen* owner_ = nullptr;
    TAppObj* control_ = nullptr;
    Nav action_ = Nav::Activate;
    TMainGame* game_ = nullptr;
    int r1_ = 0, c1_ = 0, r2_ = 0, c2_ = 0;
    int slot_ = -1;
    int phase_ = 0;
    int waited_ = 0;
    // What is held down now and goes up on the next step.
    bool held_ = false;
    std::vector<int> heldKeys_, heldButtons_;
    std::vector<int> heldAxes_;
};

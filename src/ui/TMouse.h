#pragma once
// The one mouse state of the game, sampled once per frame so that every screen, widget
// and the board see the same position and clicks during a frame.

#include <memory>

class Image;
class TDim;

class TMouse {
  public:
    std::shared_ptr<Image> cur;  // custom cursor picture, set by its owner
    // Clicked since the previous sample; stays set for the whole frame unless cleared.
    int leftPressed = 0, rightPressed = 0, midPressed = 0;
    int leftHolded = 0, rightHolded = 0, midHolded = 0;
    int leftTime = 0, byloLeft = 0;  // always 0: nothing reads or writes them
    int isCustom = 0;
    // Position in game-area units (the 1024-wide play area, also in the wide layout).
    float x = 0, y = 0;
    float vx = 0, vy = 0;  // movement since the previous sample
    float z = 0, vz = 0;   // wheel position and its change

    // Forgets this frame's clicks and moves the pointer off screen until the next sample,
    // so a click a screen has used is not seen again by later code in the frame.
    void clear();
    // Draws `cur` instead of the system pointer.
    void Custom();
    void Normal();
    // Takes the frame's sample: position, the platform's read-and-clear hits, held
    // buttons and the wheel.
    void update();
    void draw();
    // Keys and pad stand in for the pointer where the game is played by pointing (the
    // board): the position follows the board's cursor while the board asks for it each
    // frame and the real pointer keeps still, and a key press is a click there (pressed and
    // held this frame, let go the next) or a hold.
    void Steer(float sx, float sy);
    bool Steered() const { return steered_; }
    void SteerClick();
    void SteerHold(bool held);
    int GetX() const { return static_cast<int>(x); }
    int GetY() const { return static_cast<int>(y); }
    // Hit tests with both edges included.
    int inDim(const TDim& dim) const;
    int inRect(float rx, float ry, float rw, float rh) const;

  private:
    bool steered_ = false;
    float steerX_ = 0, steerY_ = 0;
    float pointerX_ = 0, pointerY_ = 0;  // where the real pointer was when steering began
    bool steerHeld_ = false;
    bool steerAsked_ = false;  // Steer was called since the last sample
};

// The game's mouse.
extern TMouse Mouse;

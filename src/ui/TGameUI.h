#pragma once
// Widgets: objects with a size that can slide into or out of place, and (TUIObject) the
// mouse state machine every clickable widget shares, so a screen only asks a button
// whether it was pressed this frame.

#include <cstdint>

#include "ui/TAppObj.h"

class TGameUI : public TAppObj {
  public:
    // The home position becomes the current local position.
    virtual void Init();
    // One step of a running slide.
    void UpdateUIType();
    // Slides from one own size away in `direction` (0..7, clockwise from the upper left)
    // to the home position, starting `delay` ms of game time from now.
    void MoveIn(int direction, float speed, int delay);
    // Slides from the home position to one own size away in `direction`.
    void MoveOut(int direction, float speed, int delay);
    void SetWH(float nw, float nh) override;

    int w = 0, h = 0;
    float MoveInSpeed = 0;
    float MovePer = 0;
    int64_t DelayTime = 0;
    float Ax = 0, Ay = 0;
    float StandardX = 0, StandardY = 0;
    float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    int isMovingIn = 0;
    int JustMovedIn = 0;

  protected:
    void SetStandardPosition(float sx, float sy) override;

  private:
    void StartSlide(int direction, float speed, int delay, bool in);
};

class TUIObject : public TGameUI {
  public:
    void Clear();
    // The pointer is inside the hit box (computed position minus the handle, w x h).
    bool isOvered() const;
    virtual void UpdateUI() {}
    void Deactivate() { isActivated = 0; }
    void Activate() { isActivated = 1; }
    void SetHandle(int hx, int hy) {
        HandleX = hx;
        HandleY = hy;
    }
    void UpdateObjectType() override;
    void ClearButtons() override;
    // A widget that takes clicks now takes focus; activating it is a click.
    bool FocusBox(float& bx, float& by, float& bw, float& bh) const override;
    void FocusActivate() override;

    int HandleX = 0, HandleY = 0;
    int isAvailableForClicking = 0;
    int isOver = 0;
    int isPressed = 0;
    int isActivated = 1;
    int isHolded = 0;
};

/*
 * Gives widgets a home position and slides, and gives clickable widgets their press state. The
 * home position comes from Init or from the layout's XY through SetStandardPosition. MoveIn and
 * MoveOut prepare a slide away from or back to it, and UpdateUIType steps that slide on each
 * update with sine easing. TUIObject::UpdateObjectType runs the slide first, then sets isOver,
 * isHolded and isPressed from the shared Mouse or from the focus, and calls UpdateUI last so
 * subclasses see this frame's press.
 */
#include "ui/TGameUI.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundEvents.h"
#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "ui/Focus.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"

namespace {
// StartSlide scales each offset by the widget's size; for example, index 3 is (1, 0), one width to
// the right.
constexpr int kDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
}  // namespace

void TGameUI::Init() {
    StandardX = Dim.x;
    StandardY = Dim.y;
}

void TGameUI::SetWH(float nw, float nh) {
    w = static_cast<int>(nw);
    h = static_cast<int>(nh);
}

void TGameUI::SetStandardPosition(float sx, float sy) {
    StandardX = sx;
    StandardY = sy;
}

void TGameUI::StartSlide(int direction, float speed, int delay, bool in) {
    // Out-of-range directions are clamped: 9 becomes 7 and -2 becomes 0.
    const int d = std::clamp(direction, 0, 7);
    // DelayTime is an absolute game time; UpdateUIType does nothing until the clock reaches it.
    DelayTime = GameTimeNow() + delay;
    Ax = static_cast<float>(kDirections[d][0]);
    Ay = static_cast<float>(kDirections[d][1]);
    MoveInSpeed = speed;
    MovePer = 0;
    // For example, StandardX = 100, w = 50 and direction 3 put the far end at x = 150, with y
    // unchanged.
    const float awayX = StandardX + Ax * w, awayY = StandardY + Ay * h;
    StartX = in ? awayX : StandardX;
    StartY = in ? awayY : StandardY;
    EndX = in ? StandardX : awayX;
    EndY = in ? StandardY : awayY;
    // The widget jumps to the start at once, so it waits there during the delay.
    SetXY(StartX, StartY);
    // The flag is set for slides out as well; it marks any running slide.
    isMovingIn = 1;
}

void TGameUI::MoveIn(int direction, float speed, int delay) {
    StartSlide(direction, speed, delay, true);
}
void TGameUI::MoveOut(int direction, float speed, int delay) {
    StartSlide(direction, speed, delay, false);
}

void TGameUI::UpdateUIType() {
    // It is cleared on every call, so it stays set only for the one update on which a slide into
    // place ends.
    JustMovedIn = 0;
    if (!isMovingIn || GameTimeNow() < DelayTime) return;
    // Clamping with min makes MovePer reach exactly 1, so this test ends the slide one update
    // after the final position is set. For example, MovePer 0.5 gives sin 45° ≈ 0.71 of the way,
    // so the slide eases out.
    if (MovePer != 1) {
        MovePer = std::min(1.0f, MovePer + MoveInSpeed * Delta);
        const float s = std::sin(90.0f * MovePer * Curves::kDegToRad);
        SetXY(StartX + s * (EndX - StartX), StartY + s * (EndY - StartY));
        return;
    }
    isMovingIn = 0;
    // A slide out ends away from home, so it never sets JustMovedIn.
    if (EndX == StandardX && EndY == StandardY) JustMovedIn = 1;
}

void TUIObject::Clear() {
    isOver = 0;
    isHolded = 0;
    isPressed = 0;
}

void TUIObject::ClearButtons() {
    Clear();
    TAppObj::ClearButtons();
}

bool TUIObject::FocusBox(float& bx, float& by, float& bw, float& bh) const {
    // Faded out or fading: not a place to send the player.
    if (!isActivated || !isAvailableForClicking || w <= 0 || h <= 0 || Alpha < 0.5f) return false;
    // This is the same box that isOvered tests, shifted by the handle.
    bx = x - static_cast<float>(HandleX);
    by = y - static_cast<float>(HandleY);
    bw = static_cast<float>(w);
    bh = static_cast<float>(h);
    return true;
}

void TUIObject::FocusActivate() {
    // Clearing isHolded keeps a pending mouse hold from also producing a press. UpdateObjectType
    // clears isPressed on entry, so this press lasts only until the widget's next update.
    isPressed = 1;
    isHolded = 0;
    Sfx::Click();
}

bool TUIObject::isOvered() const {
    return Mouse.inRect(x - HandleX, y - HandleY, static_cast<float>(w), static_cast<float>(h)) != 0;
}

void TUIObject::UpdateObjectType() {
    // The flags for each frame are reset first, so isPressed is true for one update only.
    isPressed = 0;
    isOver = 0;
    UpdateUIType();
    if (isActivated && isAvailableForClicking) {
        if (isAlphaSensitive && Alpha < 1) {
            // A fading widget cannot be clicked.
            isHolded = 0;
            isPressed = 0;
        } else if (isHolded) {
            if (!Mouse.leftHolded) {
                isHolded = 0;
                // A hold becomes a press only if the button is released over the widget; releasing
                // elsewhere drops it.
                if (isOvered()) {
                    isPressed = 1;
                    Sfx::Click();
                }
            }
        } else {
            // Keys and pad light the focused widget as the pointer lights the one under it,
            // so what shows lit is what Enter presses.
            isOver = (NavInput::ShowsFocus() ? Focus::Current() == this : isOvered()) ? 1 : 0;
            // Only a press that starts over the widget holds it: dragging a pressed
            // button onto it and letting go is not a click.
            if (isOvered() && Mouse.leftHolded && Mouse.leftPressed) isHolded = 1;
        }
    }
    // UpdateUI also runs while the widget is deactivated or fading; isPressed is then 0.
    UpdateUI();
}

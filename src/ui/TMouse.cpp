#include "ui/TMouse.h"

#include "core/ScreenGeometry.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/VirtualScreen.h"
#include "platform/Window.h"
#include "ui/TDim.h"

TMouse Mouse;

namespace {
// The game area starts this far into the wide space.
constexpr float kWideShift = ScreenGeometry::kWideOffset;
}  // namespace

void TMouse::clear() {
    leftPressed = rightPressed = midPressed = 0;
    leftHolded = rightHolded = midHolded = 0;
    x = -1000;
    y = -1000;
}

void TMouse::Custom() {
    isCustom = 1;
    Window::ShowCursor(false);
}

void TMouse::Normal() {
    isCustom = 0;
    Window::ShowCursor(true);
}

void TMouse::Steer(float sx, float sy) {
    if (!steered_) {
        pointerX_ = VirtualScreen::VirtualMouseX();
        pointerY_ = VirtualScreen::VirtualMouseY();
    }
    steered_ = true;
    steerAsked_ = true;
    x = steerX_ = sx;
    y = steerY_ = sy;
}

void TMouse::SteerClick() {
    leftPressed = 1;
    leftHolded = 1;
}

void TMouse::SteerHold(bool held) {
    if (held && !steerHeld_) leftPressed = 1;
    steerHeld_ = held;
    leftHolded = held ? 1 : 0;
}

void TMouse::update() {
    const float oldX = x, oldY = y, oldZ = z;
    const float px = VirtualScreen::VirtualMouseX(), py = VirtualScreen::VirtualMouseY();
    // The real pointer moved, or the board no longer asks (a pop-up over it, another
    // screen): the pointer points again.
    if (steered_ && (px != pointerX_ || py != pointerY_ || !steerAsked_)) {
        steered_ = false;
        steerHeld_ = false;
    }
    steerAsked_ = false;
    x = steered_ ? steerX_ : px - (WideScreen ? kWideShift : 0);
    y = steered_ ? steerY_ : py;
    leftPressed = Input::MouseHit(1) > 0 ? 1 : 0;
    rightPressed = Input::MouseHit(2) > 0 ? 1 : 0;
    midPressed = Input::MouseHit(3) > 0 ? 1 : 0;
    leftHolded = Input::MouseDown(1) ? 1 : 0;
    rightHolded = Input::MouseDown(2) ? 1 : 0;
    midHolded = Input::MouseDown(3) ? 1 : 0;
    // A key's click is let go on the frame after its press; a hold lasts until let go.
    if (steered_ && steerHeld_) leftHolded = 1;
    z = static_cast<float>(Input::MouseWheel());
    vx = x - oldX;
    vy = y - oldY;
    vz = z - oldZ;
}

void TMouse::draw() {
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
    if (isCustom && cur) Graphics::DrawImage(*cur, x, y, 0);
}

int TMouse::inDim(const TDim& dim) const {
    return inRect(dim.x, dim.y, dim.w, dim.h);
}

int TMouse::inRect(float rx, float ry, float rw, float rh) const {
    return rx <= x && x <= rx + rw && ry <= y && y <= ry + rh ? 1 : 0;
}

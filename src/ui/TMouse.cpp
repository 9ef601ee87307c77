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

void TMouse::update() {
    const float oldX = x, oldY = y, oldZ = z;
    x = VirtualScreen::VirtualMouseX() - (WideScreen ? kWideShift : 0);
    y = VirtualScreen::VirtualMouseY();
    leftPressed = Input::MouseHit(1) > 0 ? 1 : 0;
    rightPressed = Input::MouseHit(2) > 0 ? 1 : 0;
    midPressed = Input::MouseHit(3) > 0 ? 1 : 0;
    leftHolded = Input::MouseDown(1) ? 1 : 0;
    rightHolded = Input::MouseDown(2) ? 1 : 0;
    midHolded = Input::MouseDown(3) ? 1 : 0;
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

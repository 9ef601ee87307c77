/*
 * Fits a fixed-size content area into the window as a letterbox. Compute derives the layout from
 * window and content sizes; FitVirtualScreen stores it with its mode in file globals and applies
 * it to the graphics viewport, the origin and the input's window-to-virtual scale, clearing the
 * borders first when asked. Refit, the origin setter and the mouse readers use the stored layout,
 * so they follow a FitVirtualScreen call.
 */
#include "platform/VirtualScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Window.h"

bool WideScreen = false;
int VirtualScreen::BorderR = 0;
int VirtualScreen::BorderG = 0;
int VirtualScreen::BorderB = 0;

namespace {
VirtualLayout gLayout;
int gMode = 0;
}  // namespace

VirtualLayout VirtualScreen::Compute(int windowW, int windowH, float width, float height, int flags) {
    VirtualLayout l;
    l.contentW = width;
    l.contentH = height;
    if (flags == VirtualFlags::Plain || windowW <= 0 || windowH <= 0 || width <= 0 || height <= 0) {
        l.virtualW = width;
        l.virtualH = height;
        l.viewW = static_cast<int>(std::ceil(width));
        l.viewH = static_cast<int>(std::ceil(height));
        return l;
    }
    // Largest scale at which both sides fit: a 1280x720 window and 640x480 content give 1.5, a
    // virtual area of about 853x480 and offsets of about 107 and 0.
    float scale = std::min(windowW / width, windowH / height);
    // With WholeScale that 1.5 drops to 1, giving a 1280x720 virtual area with offsets 320 and
    // 120; the scale is never below 1.
    if (flags & VirtualFlags::WholeScale) scale = std::max(1.0f, std::floor(scale));
    l.virtualW = windowW / scale;
    l.virtualH = windowH / scale;
    l.offsetX = (l.virtualW - width) * 0.5f;
    l.offsetY = (l.virtualH - height) * 0.5f;
    if (flags & VirtualFlags::WholeScale) {
        l.offsetX = std::floor(l.offsetX);
        l.offsetY = std::floor(l.offsetY);
    }
    // ClearBorders limits drawing to the content rectangle, its offsets truncated to whole units;
    // otherwise the viewport spans the whole virtual area, rounded up.
    if (flags & VirtualFlags::ClearBorders) {
        l.viewX = static_cast<int>(l.offsetX);
        l.viewY = static_cast<int>(l.offsetY);
        l.viewW = static_cast<int>(width);
        l.viewH = static_cast<int>(height);
    } else {
        l.viewW = static_cast<int>(std::ceil(l.virtualW));
        l.viewH = static_cast<int>(std::ceil(l.virtualH));
    }
    return l;
}

void VirtualScreen::FitVirtualScreen(float width, float height, int flags) {
    // A call whose flags are exactly ClearBorders keeps the stored mode instead of replacing it.
    if (flags != VirtualFlags::ClearBorders) gMode = flags;
    gLayout = Compute(Window::Width(), Window::Height(), width, height, gMode);
    Graphics::SetVirtualResolution(gLayout.virtualW, gLayout.virtualH);
    if (gMode & VirtualFlags::ClearBorders) {
        // The whole target is cleared in the border colour, then the clear colour goes back to
        // black.
        Graphics::SetClsColor(BorderR, BorderG, BorderB);
        Graphics::SetViewport(0, 0, Graphics::TargetWidth(), Graphics::TargetHeight());
        Graphics::Cls();
        Graphics::SetClsColor(0, 0, 0);
    }
    Graphics::SetViewport(gLayout.viewX, gLayout.viewY, gLayout.viewW, gLayout.viewH);
    Graphics::SetOrigin(gLayout.offsetX, gLayout.offsetY);
    if (Window::Width() > 0 && Window::Height() > 0)
        Input::SetWindowToVirtual(gLayout.virtualW / Window::Width(), gLayout.virtualH / Window::Height());
}

void VirtualScreen::Refit() {
    // Nothing is refitted before the first fit.
    if (gLayout.contentW <= 0 || gLayout.contentH <= 0) return;
    FitVirtualScreen(gLayout.contentW, gLayout.contentH, gMode);
}

void VirtualScreen::SetVirtualOrigin(float x, float y) {
    Graphics::SetOrigin(x + gLayout.offsetX, y + gLayout.offsetY);
}

float VirtualScreen::VirtualMouseX() {
    // Measured from the content's top-left corner rather than the virtual area's.
    return Input::MouseX() - gLayout.offsetX;
}
float VirtualScreen::VirtualMouseY() {
    return Input::MouseY() - gLayout.offsetY;
}
const VirtualLayout& VirtualScreen::Current() {
    return gLayout;
}

void VirtualScreen::Reset() {
    gLayout = VirtualLayout{};
    gMode = 0;
    WideScreen = false;
}
int VirtualScreen::Mode() {
    return gMode;
}

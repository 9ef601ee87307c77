#include "frame/OpenedGraphics.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "datafiles/Settings.h"
#include "platform/VirtualScreen.h"
#include "platform/Window.h"

namespace {
// A first window leaves room for the desktop's panels and the window's frame.
constexpr float kDesktopShareW = 0.9f, kDesktopShareH = 0.85f;
constexpr int kMinWindowW = 480, kMinWindowH = 270;
}  // namespace

OpenedGraphics::Plan OpenedGraphics::PlanFor(int fullScreen, int desktopW, int desktopH, int rememberedW,
                                             int rememberedH) {
    // Both ways the whole 1366-wide space is fitted in, with bars where the shapes differ.
    if (fullScreen == 1) return {desktopW, desktopH, true, WideWidth, WideHeight, 3, true};
    // Anything but 1 means a window.
    int w = 0, h = 0;
    if (rememberedW > 0 && rememberedH > 0) {
        w = rememberedW;
        h = rememberedH;
    } else {
        float scale = std::min(kDesktopShareW * static_cast<float>(desktopW) / WideWidth,
                               kDesktopShareH * static_cast<float>(desktopH) / WideHeight);
        // Above the game's own size, steps of a quarter keep the letters crisp.
        if (scale >= 1) scale = std::floor(scale * 4) / 4;
        w = static_cast<int>(std::lround(WideWidth * scale));
        h = static_cast<int>(std::lround(WideHeight * scale));
    }
    w = std::clamp(w, kMinWindowW, std::max(kMinWindowW, desktopW));
    h = std::clamp(h, kMinWindowH, std::max(kMinWindowH, desktopH));
    return {w, h, false, WideWidth, WideHeight, 3, true};
}

bool OpenedGraphics::ApplyGraphicsMode() {
    int dw = 0, dh = 0;
    Window::DesktopSize(dw, dh);
    Plan plan = PlanFor(Settings::FullScreen, dw, dh, Settings::WindowWidth, Settings::WindowHeight);
    int x = Window::kCentred, y = Window::kCentred;
    if (!plan.fullscreen && Settings::WindowWidth > 0 &&
        Window::OnSomeDisplay(Settings::WindowX, Settings::WindowY, plan.windowW, plan.windowH)) {
        x = Settings::WindowX;
        y = Settings::WindowY;
    }
    if (!Window::Open(plan.windowW, plan.windowH, plan.fullscreen, x, y)) {
        Log::Warning("Could not open a " + std::to_string(plan.windowW) + "x" + std::to_string(plan.windowH) +
                     (plan.fullscreen ? " full screen" : " window") + "; trying a 1024x768 window");
        plan = PlanFor(0, ScreenWidth, ScreenHeight, ScreenWidth, ScreenHeight);
        if (!Window::Open(plan.windowW, plan.windowH, false)) return false;
    }
    WideScreen = plan.wide;
    VirtualScreen::FitVirtualScreen(plan.fitW, plan.fitH, plan.fitFlags);
    return true;
}

void OpenedGraphics::SwitchFullScreen() {
    RememberWindowPlace();
    Settings::SetFullScreen(Settings::FullScreen == 1 ? 0 : 1);
    ApplyGraphicsMode();
}

void OpenedGraphics::RememberWindowPlace() {
    // A headless run has no desktop whose place is worth keeping.
    if (Window::IsHeadless() || Window::IsFullScreen()) return;
    int x = 0, y = 0, w = 0, h = 0;
    if (Window::Place(x, y, w, h)) Settings::RememberWindow(x, y, w, h);
}

#include "frame/OpenedGraphics.h"

#include "core/Log.h"
#include "datafiles/Settings.h"
#include "platform/VirtualScreen.h"
#include "platform/Window.h"

OpenedGraphics::Plan OpenedGraphics::PlanFor(int fullScreen, int desktopW, int desktopH) {
    if (fullScreen == 1) return {desktopW, desktopH, true, WideWidth, WideHeight, 3, true};
    // Anything but 1 means a window.
    if (desktopW < WideWidth) return {ScreenWidth, ScreenHeight, false, WideWidth, WideHeight, 3, true};
    return {WideWidth, WideHeight, false, ScreenWidth, ScreenHeight, 2, false};
}

bool OpenedGraphics::ApplyGraphicsMode() {
    int dw = 0, dh = 0;
    Window::DesktopSize(dw, dh);
    Plan plan = PlanFor(Settings::FullScreen, dw, dh);
    if (!Window::Open(plan.windowW, plan.windowH, plan.fullscreen)) {
        Log::Warning("Could not open a " + std::to_string(plan.windowW) + "x" + std::to_string(plan.windowH) +
                     (plan.fullscreen ? " full screen" : " window") + "; trying a 1024x768 window");
        plan = PlanFor(0, ScreenWidth, ScreenHeight);
        if (!Window::Open(plan.windowW, plan.windowH, false)) return false;
    }
    WideScreen = plan.wide;
    VirtualScreen::FitVirtualScreen(plan.fitW, plan.fitH, plan.fitFlags);
    return true;
}

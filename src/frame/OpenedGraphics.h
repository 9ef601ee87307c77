#pragma once
// The window's mode: full screen on the desktop, or a window sized to the desktop.

#include "core/ScreenGeometry.h"

class OpenedGraphics {
  public:
    static constexpr int ScreenWidth = ScreenGeometry::kWidth;
    static constexpr int ScreenHeight = ScreenGeometry::kHeight;
    static constexpr int WideWidth = ScreenGeometry::kWideWidth;
    static constexpr int WideHeight = ScreenGeometry::kWideHeight;

    static int GetScreenWidth() { return ScreenWidth; }
    static int GetScreenHeight() { return ScreenHeight; }

    // Opens the window or full screen from Settings::FullScreen; a window takes the place
    // and size it had last time when they still fit a display. A mode that fails to open
    // falls back to a 1024 x 768 window. False only when no window could be opened.
    static bool ApplyGraphicsMode();
    // Full screen on or off, saved at once and applied (the options, F11, Alt+Enter).
    static void SwitchFullScreen();
    // Keeps the window's place and size in the settings while it is a window (not saved).
    static void RememberWindowPlace();

    // What ApplyGraphicsMode would do on a desktop of this size (for tests and the
    // options screen): the window size, the fitted content and the flags. A window the
    // player sized before (rememberedW x rememberedH, 0 when none) keeps that size as far
    // as the desktop allows; a first window is 16:9, as large as fits the desktop well.
    struct Plan {
        int windowW, windowH;
        bool fullscreen;
        float fitW, fitH;
        int fitFlags;
        bool wide;
    };
    static Plan PlanFor(int fullScreen, int desktopW, int desktopH, int rememberedW = 0, int rememberedH = 0);
};

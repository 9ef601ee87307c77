#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/ScreenGeometry.h"
#include "datafiles/Settings.h"
#include "frame/OpenedGraphics.h"
#include "platform/Input.h"
#include "platform/VirtualScreen.h"
#include "platform/Window.h"
#include "ui/TMouse.h"

namespace {
struct FitCase {
    const char* what;
    int fullScreen, desktopW, desktopH, rememberedW, rememberedH;
    int windowW, windowH;
    float virtualW, virtualH, offsetX, offsetY;
    int viewX, viewY, viewW, viewH;
};

// Windows and full screen both show the whole 1366-wide space, letterboxed: the bars go
// where the window's shape differs from 16:9, and the game area is 171 units in.
TEST(VirtualScreen, GraphicsModesFitTheWideSpaceIntoEachDesktop) {
    const FitCase cases[] = {
        // A first window is 16:9 and fits the desktop; at the game's size or above it
        // grows by quarters only.
        {"window, 1920 desktop", 0, 1920, 1080, 0, 0, 1366, 768, 1366, 768, 0, 0, 0, 0, 1366, 768},
        {"window, 2560 desktop", 0, 2560, 1440, 0, 0, 2049, 1152, 1366, 768, 0, 0, 0, 0, 1366, 768},
        {"window, 1280x1024 desktop", 0, 1280, 1024, 0, 0, 1152, 648, 1366, 768.37f, 0, 0.18f, 0, 0, 1366,
         768},
        // The size the player gave it, letterboxed inside; never larger than the desktop.
        {"window sized 1000x800", 0, 1920, 1080, 1000, 800, 1000, 800, 1366, 1092.8f, 0, 162.4f, 0, 162, 1366,
         768},
        {"window sized past the desktop", 0, 1920, 1080, 5000, 5000, 1920, 1080, 1366, 768.38f, 0, 0.19f, 0,
         0, 1366, 768},
        {"full screen 1920x1080", 1, 1920, 1080, 1000, 800, 1920, 1080, 1366, 768.375f, 0, 0.1875f, 0, 0,
         1366, 768},
        // Any value but 1 is a window.
        {"bad value, 1920 desktop", 7, 1920, 1080, 0, 0, 1366, 768, 1366, 768, 0, 0, 0, 0, 1366, 768},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan =
            OpenedGraphics::PlanFor(c.fullScreen, c.desktopW, c.desktopH, c.rememberedW, c.rememberedH);
        EXPECT_EQ(plan.windowW, c.windowW);
        EXPECT_EQ(plan.windowH, c.windowH);
        EXPECT_TRUE(plan.wide);
        auto l = VirtualScreen::Compute(plan.windowW, plan.windowH, plan.fitW, plan.fitH, plan.fitFlags);
        EXPECT_NEAR(l.virtualW, c.virtualW, 0.01);
        EXPECT_NEAR(l.virtualH, c.virtualH, 0.01);
        EXPECT_NEAR(l.offsetX, c.offsetX, 0.01);
        EXPECT_NEAR(l.offsetY, c.offsetY, 0.01);
        EXPECT_EQ(l.viewX, c.viewX);
        EXPECT_EQ(l.viewY, c.viewY);
        EXPECT_EQ(l.viewW, c.viewW);
        EXPECT_EQ(l.viewH, c.viewH);
    }
}

// A click lands on the same spot of the game at any window size, after the player resizes
// the window and after full screen is switched off again.
TEST(VirtualScreen, TheMouseMapsRightAtEverySize) {
    setenv("LARKSPIRE_DESKTOP_SIZE", "1920x1080", 1);
    ASSERT_TRUE(Window::Init());
    Settings::ResetToDefaults();
    Settings::FullScreen = 0;
    // A pointer over the game area's point (gx, gy) must read as that point.
    const auto expectPointerAt = [](float gx, float gy) {
        const VirtualLayout& l = VirtualScreen::Current();
        const float scale = static_cast<float>(Window::Width()) / l.virtualW;
        const float wx = (l.offsetX + ScreenGeometry::kWideOffset + gx) * scale;
        const float wy = (l.offsetY + gy) * scale;
        Input::OnMouseMoveWindow(static_cast<int>(std::lround(wx)), static_cast<int>(std::lround(wy)));
        TMouse mouse;
        mouse.update();
        EXPECT_NEAR(mouse.x, gx, 1.5f) << Window::Width() << "x" << Window::Height();
        EXPECT_NEAR(mouse.y, gy, 1.5f) << Window::Width() << "x" << Window::Height();
    };
    const int sizes[][2] = {{1366, 768}, {800, 600}, {1600, 700}};
    for (const auto& size : sizes) {
        Settings::RememberWindow(0, 0, size[0], size[1]);
        ASSERT_TRUE(OpenedGraphics::ApplyGraphicsMode());
        EXPECT_EQ(Window::Width(), size[0]);
        EXPECT_EQ(Window::Height(), size[1]);
        expectPointerAt(512, 384);
        expectPointerAt(10, 700);
    }
    // The player drags the window's corner: the next events already map at the new size.
    ASSERT_TRUE(Window::Open(1000, 900, false));
    Window::PollEvents();
    EXPECT_EQ(Window::Width(), 1000);
    expectPointerAt(900, 40);
    // Full screen and back (F11 twice): the window comes back as it was, the mouse with it.
    OpenedGraphics::SwitchFullScreen();
    OpenedGraphics::SwitchFullScreen();
    EXPECT_EQ(Settings::FullScreen, 0);
    expectPointerAt(300, 500);
    Window::Shutdown();
    unsetenv("LARKSPIRE_DESKTOP_SIZE");
    VirtualScreen::Reset();
    Input::Reset();
    Settings::ResetToDefaults();
}

TEST(VirtualScreen, WholeScaleFloorsTheScaleAndTheOffsets) {
    auto l = VirtualScreen::Compute(1920, 1080, 800, 600, VirtualFlags::Letterbox | VirtualFlags::WholeScale);
    EXPECT_FLOAT_EQ(l.virtualW, 1920);
    EXPECT_FLOAT_EQ(l.virtualH, 1080);
    EXPECT_FLOAT_EQ(l.offsetX, 560);
    EXPECT_FLOAT_EQ(l.offsetY, 240);
    // A window smaller than the content never scales below 1.
    auto small = VirtualScreen::Compute(640, 480, 800, 600, VirtualFlags::WholeScale);
    EXPECT_FLOAT_EQ(small.virtualW, 640);
    EXPECT_FLOAT_EQ(small.offsetX, -80);
}

TEST(VirtualScreen, PlainModeIsTheContentItself) {
    auto l = VirtualScreen::Compute(1920, 1080, 1024.5f, 768, VirtualFlags::Plain);
    EXPECT_FLOAT_EQ(l.virtualW, 1024.5f);
    EXPECT_FLOAT_EQ(l.offsetX, 0);
    EXPECT_EQ(l.viewW, 1025);
}
}  // namespace

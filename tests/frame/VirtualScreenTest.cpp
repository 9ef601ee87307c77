#include <gtest/gtest.h>

#include "frame/OpenedGraphics.h"
#include "platform/VirtualScreen.h"

namespace {
struct FitCase {
    const char* what;
    int fullScreen, desktopW, desktopH;
    int windowW, windowH;
    bool wide;
    float virtualW, virtualH, offsetX, offsetY;
    int viewX, viewY, viewW, viewH;
};

TEST(VirtualScreen, GraphicsModesFitTheWideSpaceIntoEachDesktop) {
    const FitCase cases[] = {
        // A narrow desktop gets a 1024 x 768 window showing the whole 1366 width, with bars
        // above and below.
        {"window, 1280 desktop", 0, 1280, 1024, 1024, 768, true, 1366, 1024.5f, 0, 128.25f, 0, 128, 1366,
         768},
        // A wide desktop gets a 1366 x 768 window, unscaled, the game area 171 units in.
        {"window, 1920 desktop", 0, 1920, 1080, 1366, 768, false, 1366, 768, 171, 0, 0, 0, 1366, 768},
        {"full screen 1920x1080", 1, 1920, 1080, 1920, 1080, true, 1366, 768.375f, 0, 0.1875f, 0, 0, 1366,
         768},
        // Any value but 1 is a window.
        {"bad value, 1920 desktop", 7, 1920, 1080, 1366, 768, false, 1366, 768, 171, 0, 0, 0, 1366, 768},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = OpenedGraphics::PlanFor(c.fullScreen, c.desktopW, c.desktopH);
        EXPECT_EQ(plan.windowW, c.windowW);
        EXPECT_EQ(plan.windowH, c.windowH);
        EXPECT_EQ(plan.wide, c.wide);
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

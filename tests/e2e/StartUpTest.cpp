// Plays the real program from start-up to the main menu, headless, on a fixed-step clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/App.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "game/Game.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/VirtualScreen.h"
#include "support/HeadlessRun.h"
#include "support/TempDir.h"

namespace {
// Mean brightness (0..255) of the game area of the frame just drawn.
double MeanBrightness() {
    const auto& l = VirtualScreen::Current();
    std::vector<uint8_t> px;
    if (!Graphics::ReadPixels(static_cast<int>(l.offsetX), static_cast<int>(l.offsetY), 1366, 768, px))
        return -1;
    double sum = 0;
    for (size_t i = 0; i < px.size(); i += 4) sum += (px[i] + px[i + 1] + px[i + 2]) / 3.0;
    return sum / (px.size() / 4);
}

void Capture(const std::string& name) {
    const auto& l = VirtualScreen::Current();
    Graphics::SavePNG(std::string(LARKSPIRE_BINARY_DIR) + "/" + name, static_cast<int>(l.offsetX),
                      static_cast<int>(l.offsetY), 1366, 768);
}

TEST(StartUp, TheLoadingScreenFillsItsBarAndTheIrisOpensOnTheMainMenu) {
    TempDir user;
    App::Options options = HeadlessRun(user, 600);

    int halfBarFrame = 0, closedIrisFrame = 0, menuFrame = 0;
    double halfBarLight = -1, irisLight = -1, menuLight = -1;
    options.afterFrame = [&](int frame) {
        auto current = Control::CurrScreen();
        if (!halfBarFrame && current == Control::LoadingScreen() && Control::LoadProgress() >= 0.5f) {
            halfBarFrame = frame;
            halfBarLight = MeanBrightness();
            Capture("startup-half-bar.png");
        }
        if (!closedIrisFrame && current == Crosser() && Crosser()->CrossState == 1 &&
            Crosser()->Per < 0.05f) {
            closedIrisFrame = frame;
            irisLight = MeanBrightness();
            Capture("startup-closed-iris.png");
        }
        if (!menuFrame && current == Control::GetScreenByName("MainMenu")) {
            menuFrame = frame;
            menuLight = MeanBrightness();
            Capture("startup-menu.png");
            Control::Quit();
        }
    };
    const int code = Game::Run(options);
    ASSERT_EQ(code, 0);
    ASSERT_GT(halfBarFrame, 20);  // loading waits for the cover to fade
    EXPECT_GT(closedIrisFrame, halfBarFrame);
    EXPECT_GT(menuFrame, closedIrisFrame);
    EXPECT_GT(halfBarLight, 30);
    EXPECT_LT(irisLight, 10);  // the closed iris covers everything
    EXPECT_GT(menuLight, 30);
}

// The splash picture fades in from black, stays about three seconds and fades out before
// loading starts; a click while it is still fading in sends it back to black at once.
TEST(StartUp, TheSplashStaysItsTimeUnlessClickedAndThenHandsOverToLoading) {
    struct Case {
        const char* name;
        int clickAt;  // 0: no click
        int minHandOver, maxHandOver;
    };
    const Case cases[] = {
        {"left alone", 0, 195, 225},  // 3 s from the start (fade-in included), 20 out
        {"clicked while fading in", 5, 8, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir user;
        App::Options options = HeadlessRun(user, 400);
        options.splash = true;
        int handOver = 0;
        std::string firstScreen;
        double firstLight = -1, shownLight = -1;
        options.afterDraw = [&](int frame) {
            if (frame == 1) firstLight = MeanBrightness();
            if (frame == 60) {
                shownLight = MeanBrightness();
                if (!c.clickAt) Capture("startup-splash.png");
            }
        };
        options.afterFrame = [&](int frame) {
            auto current = Control::CurrScreen();
            if (frame == 1) firstScreen = current ? current->Name : "";
            if (frame == c.clickAt) {
                Input::OnMouseButton(1, true);
                Input::OnMouseButton(1, false);
            }
            if (!handOver && current == Control::LoadingScreen()) {
                handOver = frame;
                Control::Quit();
            }
        };
        ASSERT_EQ(Game::Run(options), 0);
        EXPECT_EQ(firstScreen, "Splash");
        EXPECT_GE(handOver, c.minHandOver);
        EXPECT_LE(handOver, c.maxHandOver);
        EXPECT_LT(firstLight, 15);  // it opens on black
        if (!c.clickAt) {
            EXPECT_GT(shownLight, 25);
        }
    }
}
}  // namespace

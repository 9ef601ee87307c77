// Clicks whose press and release both arrive between two frames (touchpads, scripted
// clicks) pushed through SDL's own event queue and the window's event pump, as the real
// program receives them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "frame/TScreen.h"
#include "match3/M3Boards.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/VirtualScreen.h"
#include "platform/Window.h"
#include "support/TempDir.h"
#include "ui/TMouse.h"
#include "ui/TUIImage.h"

namespace {
class QuickClicks : public testing::Test {
  protected:
    // The window shows the virtual screen 1:1, so window pixels are game units.
    static void SetUpTestSuite() {
        ASSERT_TRUE(Window::Open(1366, 768, false));
        Graphics::SetVirtualResolution(1366, 768);
    }
    static void TearDownTestSuite() { Window::Shutdown(); }

    void SetUp() override {
        WideScreen = false;
        VirtualScreen::Reset();
        Input::Reset();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Delta = 1;
        Clock::UseManual();
        ResetGameTime();
        Random::SeedAll(1);
    }
    void TearDown() override {
        Input::Reset();
        Mouse.clear();
        Clock::UseSystem();
        ResetGameTime();
    }

    static void PushButton(int x, int y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void PushFocus(bool gained) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    }
    // Press and release queued together: both reach the game in one frame's event pump.
    static void QuickClick(int x, int y) {
        PushButton(x, y, true);
        PushButton(x, y, false);
    }
};

TEST_F(QuickClicks, AButtonClicksOnceWhetherTheClickIsQuickSlowOrAfterTheWindowCameBack) {
    auto screen = std::make_shared<TScreen>();
    screen->Init(1, "Menu", false);
    auto button = std::make_shared<TUILightButton>();
    button->SetXY(100, 100);
    button->SetWH(50, 20);
    screen->AddObject(button);
    // One frame as the main loop runs it: the pump, the mouse sample, the screen.
    std::vector<int> presses;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Window::PollEvents();
            Mouse.update();
            screen->Update();
            presses.push_back(button->isPressed);
        }
    };
    auto clicks = [&] {
        int n = 0;
        for (int p : presses) n += p;
        presses.clear();
        return n;
    };

    frames(1);  // the button takes its place on the screen
    QuickClick(110, 110);
    frames(4);
    EXPECT_EQ(clicks(), 1) << "press and release in one frame";

    PushButton(110, 110, true);
    frames(3);
    PushButton(110, 110, false);
    frames(3);
    EXPECT_EQ(clicks(), 1) << "press and release frames apart";

    QuickClick(110, 110);
    QuickClick(110, 110);
    frames(4);
    EXPECT_EQ(clicks(), 1) << "two clicks inside one frame make one";

    QuickClick(400, 400);
    frames(4);
    EXPECT_EQ(clicks(), 0) << "outside the button";

    PushFocus(false);
    frames(3);
    EXPECT_TRUE(Input::AppSuspended());
    // The click that brings the window back arrives with the focus.
    PushFocus(true);
    QuickClick(110, 110);
    frames(4);
    EXPECT_FALSE(Input::AppSuspended());
    EXPECT_EQ(clicks(), 1) << "the click that gave the focus back";
}

TEST_F(QuickClicks, TwoQuickTapsOnNeighbouringChipsSwapThem) {
    TempDir dir;
    TM3Game& game = M3Boards::Game();
    game.SetMatchType(0);
    auto level = M3Boards::Load(dir.Path(), {"1 2 1 1", "3 4 5 6"});
    auto tile = [&](int r, int c) { return game.GetTileRC(r, c); };
    // Window pixels of a tile's centre (the window shows the virtual screen 1:1 here).
    auto tap = [&](TM3Tile* t) {
        t->CountDrawPosition();
        QuickClick(static_cast<int>(t->ActDrawX), static_cast<int>(t->actDrawY));
    };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Window::PollEvents();
            Mouse.update();
            Clock::Advance(17);
            GameTime();
            game.update();
            game.CONTROL_INTERFACE();
        }
    };
    TM3Chip* second = tile(0, 1)->GetMyChip();
    tap(tile(0, 1));
    frames(3);
    EXPECT_EQ(game.PickedTile(), tile(0, 1)) << "a quick tap selects";
    tap(tile(0, 0));
    frames(2);
    EXPECT_EQ(game.Pairs().size(), 1u) << "a quick tap on a neighbour swaps";
    frames(60);
    EXPECT_EQ(game.SwapsResolved(), 1);
    EXPECT_EQ(tile(0, 0)->GetMyChip(), second);
    game.SetLevel(nullptr);
}
}  // namespace

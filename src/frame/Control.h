#pragma once
// The main loop and the registry of screens, pop-ups and loading jobs.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/TDeltaTime.h"
#include "frame/TScreen.h"

class ImageFont;

class Control {
  public:
    // --- registry ---
    static std::vector<std::shared_ptr<TScreen>>& Screens();
    static std::vector<std::shared_ptr<TPopUp>>& PopUps();
    static std::vector<std::shared_ptr<TLoader>>& Loaders();
    static void AddScreen(std::shared_ptr<TScreen> screen);
    static void AddPopUp(std::shared_ptr<TPopUp> popUp);
    static void AddLoader(std::shared_ptr<TLoader> loader);
    // The first registered screen of that name, ignoring case; pop-ups are not searched.
    static std::shared_ptr<TScreen> GetScreenByName(std::string_view name);
    // Registered pop-ups by name, ignoring case.
    static std::shared_ptr<TPopUp> GetPopUpByName(std::string_view name);

    // The screen that shows while loading (not registered as a screen).
    static void SetLoadingScreen(std::shared_ptr<TScreen> screen);
    static std::shared_ptr<TScreen> LoadingScreen();
    // The start-up pictures before loading (not registered as a screen); it hands over to
    // the loading screen itself.
    static void SetSplashScreen(std::shared_ptr<TScreen> screen);
    static std::shared_ptr<TScreen> SplashScreen();

    // --- current screen ---
    static std::shared_ptr<TScreen> CurrScreen();
    // Leaves the current screen and prepares this one; part of a change, between frames.
    static void PrepareScreen(const std::shared_ptr<TScreen>& screen);
    // The three below are changes (see RequestChange).
    static void SetCurrScreen(const std::shared_ptr<TScreen>& screen);
    static void SetCurrScreenInstantly(const std::shared_ptr<TScreen>& screen);
    static void SetCurrPopUp(const std::shared_ptr<TPopUp>& popUp);
    // Start-up only: the screen the first frame shows.
    static void SetStartScreen(const std::shared_ptr<TScreen>& screen);

    // --- changes between frames ---
    // Screens and pop-ups are shown, hidden and switched only between frames, so nothing
    // leaves a list while a frame walks it. A change asked during a frame waits until the
    // next Step begins; one asked between frames runs at once, after those still waiting.
    // Changes asked while changes are applied run after them, in the order asked.
    static void RequestChange(std::function<void()> change);
    // The same for a change of the current screen.
    static void RequestScreenChange(std::function<void()> change);
    // Runs every waiting change, and the ones they ask for, in order.
    static void ApplyChanges();
    // The frame's update, draw and input run between these two; Step calls them, and tests
    // that drive a screen by hand do too.
    static void BeginFrame();
    static void EndFrame();
    static bool InFrame();
    static size_t PendingChanges();
    // True from a request to change the current screen, made during the frame, until it is
    // applied: the screen that asked to leave takes no more input.
    static bool ScreenChangeAsked();

    // --- loop ---
    // Loads the system font and the pause and loading texts (ends the program if missing).
    static void Setup();
    static void MainLoop();
    // One turn of the loop: the waiting changes, then update, draw, input. A frame not
    // drawn runs the same update and input and shows nothing. False once the program is
    // ending.
    static bool Step(bool draw = true);
    static void Update();
    static void Draw();
    static void Interface();
    static void FlipScreen();
    static void DrawDebugInfo() {}
    static void FrameTick();
    // Ticks the frame timer 100 times so a long set-up does not show up in Delta.
    static void FlushFrameTime();
    static void ShowLoadingText();
    static void ResetDrawState();
    static void SuspendLoop();
    // Writes the profiles, then the settings.
    static void SaveOnExit();
    // What reads the profiles when loading ends and writes them in SaveOnExit.
    static void SetProfileHooks(std::function<void()> load, std::function<void()> save);

    // Ends the loop after the current step.
    static void Quit();
    static bool IsQuitting();

    // --- loading ---
    static void BuildLoadQueue();
    // One item per call; true once everything (queue, profiles, sounds) is loaded.
    static bool LoadNext();
    static float LoadProgress();

    static TDeltaTime& FrameTimer();
    static std::shared_ptr<ImageFont> SystemFont();
    static const std::string& PauseText();
    static const std::string& LoadingText();

    // Forgets every screen and all state (tests start each run fresh).
    static void Reset();
};

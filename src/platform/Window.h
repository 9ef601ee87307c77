#pragma once
// The one window of the game and its renderer. The game draws into the virtual-screen
// texture (see Graphics); Present() scales it into the window and shows it.

#include <functional>
#include <string>

class Window {
  public:
    // Starts the platform (video, events, image decoders). False when no video driver works.
    static bool Init();
    static void Shutdown();

    // Where a window goes when no place is asked for: the middle of the desktop.
    static constexpr int kCentred = -0x7fffffff;
    // Opens or changes the window: fullscreen uses the desktop's own mode (no mode switch);
    // a window can be resized and moved by the player, and starts at (x, y) when given.
    // Returns whether the mode opened.
    static bool Open(int width, int height, bool fullscreen, int x = kCentred, int y = kCentred);
    static bool IsOpen();
    static void Close();
    static int Width();
    static int Height();
    static void DesktopSize(int& width, int& height);
    static bool IsFullScreen();
    // The window's place on the desktop and its size; false without a window.
    static bool Place(int& x, int& y, int& width, int& height);
    // True when enough of that rectangle lies on one of the displays to grab and move it.
    static bool OnSomeDisplay(int x, int y, int width, int height);

    static void SetTitle(const std::string& title);
    // Window icon from a PNG; false when it cannot be read.
    static bool SetIcon(const std::string& pngPath);
    static void ShowCursor(bool show);

    // Feeds pending window and input events to Input.
    static void PollEvents();
    // Sleeps until an event waits or the time is up (at once under the manual clock).
    static void WaitForEvent(int timeoutMs);
    // True once after the window's contents were lost and must be drawn again.
    static bool TakeExposed();
    // True once after the player resized or moved the window, or it changed mode.
    static bool TakeResized();
    static bool TakeMoved();

    // Shows the virtual screen in the window. Waits for the display when it has vsync,
    // otherwise sleeps so that frames come no faster than the frame limit.
    static void Present();
    // 0 turns the limit off (tests step frames as fast as they can).
    static void SetFrameLimit(int fps);
    // Called with each finished frame before it is shown (tests capture frames here).
    static void SetPresentHook(std::function<void()> hook);

    // A developer's line over every frame: frames per second, frame time, overdraw, draw
    // calls and texture switches of the previous frame.
    static void ToggleFrameStats();
    static bool ShowsFrameStats();

    // Name of the renderer in use ("software", "opengl", ...), "" without one.
    static std::string RendererName();
    // True when there is no real display to show things on (dummy or offscreen video).
    static bool IsHeadless();
};

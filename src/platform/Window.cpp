/*
 * Owns the game's single SDL window and renderer as file-level state, and passes platform events
 * on to Input, Gamepads and the virtual screen. Open calls Init when needed, creates the window
 * and renderer on its first call, and later calls only change the mode, size or place. PollEvents
 * runs each frame: it refreshes the window-to-virtual mouse scale, forwards events, and raises
 * flags that TakeResized, TakeMoved and TakeExposed each hand out once. Present finishes the
 * frame, copies the drawn target scaled into the window, shows it, and paces frames by sleeping
 * when there is no vsync.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/Clock.h"
#include "core/ScreenGeometry.h"
#include "platform/FileSystem.h"
#include "platform/Gamepads.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/VirtualScreen.h"

namespace {
SDL_Window* gWindow = nullptr;
SDL_Renderer* gRenderer = nullptr;
bool gVsync = false;
// The offscreen driver's GL surface is a pbuffer whose swap does nothing: without a finish
// the rasteriser's queued frames pile up in memory and are never drawn.
using GlFinish = void (*)();
GlFinish gFinishEachFrame = nullptr;
int gFrameLimit = 60;
uint64_t gLastPresent = 0;
std::function<void()> gPresentHook;
bool gInited = false;
bool gExposed = false;
bool gResized = false;
bool gMoved = false;
// Smaller than this, nothing on the screen can be read or hit.
constexpr int kMinWindowW = 480, kMinWindowH = 270;

struct FrameStatsLine {
    bool shown = false;
    uint64_t secondStart = 0, lastPresent = 0;
    int framesThisSecond = 0, fps = 0;
    double frameMs = 0;  // smoothed wall time between presents
};
FrameStatsLine gStatsLine;

// Keeps a moving average of the time between presents with weight 0.1: at 16 ms and a next gap of
// 26 ms it becomes 16 + (26 - 16) * 0.1 = 17. The first present only records its time. fps is the
// count of presents in each window of at least 1000 ms.
void MeasurePresent() {
    const uint64_t now = Clock::Milliseconds();
    auto& l = gStatsLine;
    if (l.lastPresent) l.frameMs += (static_cast<double>(now - l.lastPresent) - l.frameMs) * 0.1;
    l.lastPresent = now;
    l.framesThisSecond++;
    if (now - l.secondStart >= 1000) {
        l.fps = l.framesThisSecond;
        l.framesThisSecond = 0;
        l.secondStart = now;
    }
}

// Drawn at the top left of the window in the built-in font, leaving the drawing state as
// the game had it.
void DrawFrameStats() {
    const Graphics::FrameStats& f = Graphics::LastFrameStats();
    char text[160];
    std::snprintf(text, sizeof text, "%d fps  %.1f ms  overdraw %.2f  draws %d  switches %d", gStatsLine.fps,
                  gStatsLine.frameMs, f.Overdraw(), f.drawCalls, f.textureSwitches);
    // Every setting changed below is read here first and put back at the end, in the same set.
    int r, g, b, vx, vy, vw, vh;
    float ox, oy, sx, sy;
    Graphics::GetColor(r, g, b);
    Graphics::GetOrigin(ox, oy);
    Graphics::GetScale(sx, sy);
    Graphics::GetViewport(vx, vy, vw, vh);
    const float alpha = Graphics::GetAlpha(), rot = Graphics::GetRotation();
    const int blend = Graphics::GetBlend();
    auto font = Graphics::GetImageFont();
    Graphics::SetImageFont(nullptr);
    Graphics::SetOrigin(0, 0);
    Graphics::SetScale(0.5f, 0.5f);
    Graphics::SetRotation(0);
    // A full-target viewport keeps the line at the target's top left corner whatever viewport the
    // game had set.
    Graphics::SetViewport(0, 0, Graphics::TargetWidth(), Graphics::TargetHeight());
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(0.6f);
    Graphics::SetColor(0, 0, 0);
    // The box is sized for the half scale: half the text's width plus 8 by half its height plus 4,
    // with the text drawn at (4, 2), so it gets a margin of 4 on each side and 2 above and below.
    Graphics::DrawRect(0, 0, static_cast<float>(Graphics::TextWidth(text)) * 0.5f + 8,
                       static_cast<float>(Graphics::TextHeight()) * 0.5f + 4);
    Graphics::SetAlpha(1);
    Graphics::SetColor(255, 255, 0);
    Graphics::DrawText(text, 4, 2);
    Graphics::SetImageFont(font);
    Graphics::SetColor(r, g, b);
    Graphics::SetOrigin(ox, oy);
    Graphics::SetScale(sx, sy);
    Graphics::SetViewport(vx, vy, vw, vh);
    Graphics::SetAlpha(alpha);
    Graphics::SetRotation(rot);
    Graphics::SetBlend(blend);
}

// Turns SDL's buttons into Input's numbers: left 1, right 2, middle 3; any other button becomes 0.
int MapButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 3;
        default:
            return 0;
    }
}

// Virtual units per window pixel. For example, a virtual width of 1366 in a window 683 pixels wide
// gives 2 units per pixel. A zero-sized window leaves the previous scale in place rather than
// dividing by zero.
void UpdateMouseMapping() {
    if (!gWindow) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(gWindow, &w, &h);
    if (w > 0 && h > 0)
        Input::SetWindowToVirtual(Graphics::VirtualWidth() / w, Graphics::VirtualHeight() / h);
}
}  // namespace

bool Window::Init() {
    if (gInited) return true;
    // The hint is set only when the environment has not already chosen batching, so a value given
    // from outside wins.
    if (!SDL_getenv("SDL_RENDER_BATCHING")) SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Closing by the window manager or by SIGTERM must reach the game as a close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    gInited = true;
    return true;
}

// Close runs before the early return, so the renderer is detached from Graphics even if Init never
// succeeded, and it always runs before SDL_Quit.
void Window::Shutdown() {
    Close();
    if (!gInited) return;
    Gamepads::Shutdown();
    IMG_Quit();
    SDL_Quit();
    gInited = false;
}

bool Window::Open(int width, int height, bool fullscreen, int x, int y) {
    if (!gInited && !Init()) return false;
    // kCentred becomes SDL's centred position; any other value is used as a desktop coordinate.
    const int px = x == kCentred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : x;
    const int py = y == kCentred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : y;
    if (!gWindow) {
        // The window starts hidden and is shown only once a renderer is attached to Graphics.
        Uint32 flags =
            SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        gWindow = SDL_CreateWindow("", px, py, width, height, flags);
        if (!gWindow) return false;
        SDL_SetWindowMinimumSize(gWindow, kMinWindowW, kMinWindowH);
        // Tries an accelerated renderer with vsync first, then any renderer that can draw into
        // textures; without either, the new window is destroyed and Open fails.
        gRenderer = SDL_CreateRenderer(
            gWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (!gRenderer) gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_TARGETTEXTURE);
        if (!gRenderer) {
            SDL_DestroyWindow(gWindow);
            gWindow = nullptr;
            return false;
        }
        SDL_RendererInfo info;
        SDL_GetRendererInfo(gRenderer, &info);
        // Dummy and offscreen drivers accept the vsync flag but do not wait; only trust GL on X.
        const char* driver = SDL_GetCurrentVideoDriver();
        const bool realDisplay =
            driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
        // Only when this is true does Present skip its own sleep and rely on the display to pace
        // frames.
        gVsync = realDisplay && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        const bool gl = info.name && std::strncmp(info.name, "opengl", 6) == 0;
        // glFinish is looked up only for the offscreen driver when the renderer is OpenGL; Present
        // calls it after each swap.
        gFinishEachFrame = driver && std::strcmp(driver, "offscreen") == 0 && gl
                               ? reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"))
                               : nullptr;
        Graphics::AttachRenderer(gRenderer);
        SDL_ShowWindow(gWindow);
    } else {
        // A window that changes size keeps drawing through a scaled copy: not every driver
        // resizes what it draws into along with the window.
        Graphics::ForbidDirectDrawing();
        if (fullscreen) {
            // If going fullscreen fails, Open returns false with the window left as it was, and no
            // resize flag is raised.
            if (SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
        } else {
            // Leaves fullscreen first, so the size and place that follow apply to a normal window.
            SDL_SetWindowFullscreen(gWindow, 0);
            SDL_SetWindowSize(gWindow, width, height);
            SDL_SetWindowPosition(gWindow, px, py);
        }
    }
    // Both a new window and a changed one refresh the mouse scale and raise the resize flag, so
    // the next TakeResized reports the change.
    UpdateMouseMapping();
    gResized = true;
    return true;
}

bool Window::IsFullScreen() {
    return gWindow && (SDL_GetWindowFlags(gWindow) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Window::Place(int& x, int& y, int& width, int& height) {
    if (!gWindow) return false;
    SDL_GetWindowPosition(gWindow, &x, &y);
    SDL_GetWindowSize(gWindow, &width, &height);
    return true;
}

bool Window::OnSomeDisplay(int x, int y, int width, int height) {
    if (!gInited || width <= 0 || height <= 0) return false;
    // The top strip is where a window is grabbed: a good part of it must be on a display.
    constexpr int kGrab = 64;
    // The grab strip is the window's top 64 units, or the whole window if it is shorter.
    const SDL_Rect top{x, y, width, std::min(height, kGrab)};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds, common;
        // Uses a display's usable bounds and falls back to its full bounds; a display whose bounds
        // cannot be read at all is skipped.
        if (SDL_GetDisplayUsableBounds(i, &bounds) != 0 && SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        // At least min(width, 128) units of the strip must be on one display, and min(strip
        // height, 32) of its height. Example: an 800-wide window at x = -700 shows only 100 units
        // on a display that starts at 0, fewer than 128, so the check fails.
        if (SDL_IntersectRect(&top, &bounds, &common) && common.w >= std::min(width, 2 * kGrab) &&
            common.h >= std::min(top.h, kGrab / 2))
            return true;
    }
    return false;
}

// Reads and clears the flag, so each resize is reported to only one caller, only once.
bool Window::TakeResized() {
    const bool resized = gResized;
    gResized = false;
    return resized;
}

bool Window::TakeMoved() {
    const bool moved = gMoved;
    gMoved = false;
    return moved;
}

bool Window::IsOpen() {
    return gWindow != nullptr;
}

// The renderer goes before the window it belongs to. The glFinish pointer is dropped with it and
// is only set again when Open creates a new renderer.
void Window::Close() {
    if (gRenderer) {
        gFinishEachFrame = nullptr;
        Graphics::DetachRenderer();
        SDL_DestroyRenderer(gRenderer);
        gRenderer = nullptr;
    }
    if (gWindow) {
        SDL_DestroyWindow(gWindow);
        gWindow = nullptr;
    }
}

int Window::Width() {
    // 0 when no window is open.
    int w = 0, h = 0;
    if (gWindow) SDL_GetWindowSize(gWindow, &w, &h);
    return w;
}

int Window::Height() {
    int w = 0, h = 0;
    if (gWindow) SDL_GetWindowSize(gWindow, &w, &h);
    return h;
}

void Window::DesktopSize(int& width, int& height) {
    // Headless drivers have a fixed 1024 x 768 desktop; benches and tests may ask for another.
    if (const char* size = SDL_getenv("LARKSPIRE_DESKTOP_SIZE"); size && IsHeadless()) {
        if (std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0) return;
    }
    SDL_DisplayMode mode;
    // Display 0's desktop mode; before Init, or if the query fails, the game's own screen size is
    // used.
    if (gInited && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    } else {
        width = ScreenGeometry::kWidth;
        height = ScreenGeometry::kHeight;
    }
}

void Window::SetTitle(const std::string& title) {
    if (gWindow) SDL_SetWindowTitle(gWindow, title.c_str());
}

bool Window::SetIcon(const std::string& pngPath) {
    if (!gWindow) return false;
    SDL_Surface* icon = IMG_Load(FileSystem::Resolve(pngPath).c_str());
    if (!icon) return false;
    SDL_SetWindowIcon(gWindow, icon);
    SDL_FreeSurface(icon);
    return true;
}

void Window::ShowCursor(bool show) {
    if (gInited) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void Window::PollEvents() {
    if (!gInited) return;
    // The scale is refreshed before any event is read, so this frame's mouse events map at the
    // window's current size.
    UpdateMouseMapping();
    Input::BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Input::OnCloseRequest();
                break;
            case SDL_MOUSEMOTION:
                Input::OnMouseMoveWindow(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // A button event also sets the position, so a click with no motion before it still
                // lands where the pointer is.
                Input::OnMouseMoveWindow(e.button.x, e.button.y);
                Input::OnMouseButton(MapButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                // Only vertical wheel motion is forwarded.
                Input::OnMouseWheel(e.wheel.y);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                Input::OnKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::OnText(e.text.text);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERAXISMOTION:
                Gamepads::HandleEvent(e);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Input::OnFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Input::OnFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Input::OnMinimized(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Input::OnMinimized(false);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        Input::OnCloseRequest();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        gExposed = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // What is drawn no longer matches the window 1:1: through the scaled copy.
                        Graphics::ForbidDirectDrawing();
                        // Refitted before the events behind it, so every click maps at the new size.
                        VirtualScreen::Refit();
                        gResized = true;
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                        gMoved = true;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

void Window::WaitForEvent(int timeoutMs) {
    // Under the manual clock it returns at once, so stepped tests never block. Passing null leaves
    // any event waiting in the queue for PollEvents.
    if (!gInited || Clock::IsManual()) return;
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

bool Window::TakeExposed() {
    const bool exposed = gExposed;
    gExposed = false;
    return exposed;
}

void Window::Present() {
    MeasurePresent();
    // The stats line is drawn into the frame before it is finished, so the present hook sees it
    // too.
    if (gStatsLine.shown) DrawFrameStats();
    Graphics::FinishDrawing();
    if (gPresentHook) gPresentHook();
    if (gRenderer) {
        // Copying and presenting go to the window itself; the drawing target is restored after the
        // present so the next frame draws into it again.
        SDL_SetRenderTarget(gRenderer, nullptr);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(gRenderer, &ow, &oh);
        if (Graphics::Target()) {
            // The scaled copy covers the whole window, so the window needs no clear.
            SDL_RenderSetClipRect(gRenderer, nullptr);
            // Only the target's own width and height are copied, stretched over the whole window.
            SDL_Rect src{0, 0, Graphics::TargetWidth(), Graphics::TargetHeight()};
            SDL_RenderCopy(gRenderer, Graphics::Target(), &src, nullptr);
            Graphics::CountWindowFill(static_cast<double>(ow) * oh);
        }
        SDL_RenderPresent(gRenderer);
        if (gFinishEachFrame) gFinishEachFrame();
        // Frame statistics are closed with the window's pixel count, which is 0 if the output size
        // could not be read.
        Graphics::EndFrameStats(ow * oh);
        if (Graphics::Target()) SDL_SetRenderTarget(gRenderer, Graphics::Target());
    }
    // Never spin: without vsync, sleep to the frame limit.
    if (!gVsync && gFrameLimit > 0) {
        // Integer division: a limit of 60 gives 16 ms. If the last present was at 1000 and it is
        // now 1010, Present sleeps 6 ms. gLastPresent stays 0 until the first paced present, so
        // that present never sleeps.
        const uint64_t frameMs = 1000 / static_cast<uint64_t>(gFrameLimit);
        const uint64_t now = Clock::Milliseconds();
        const uint64_t due = gLastPresent + frameMs;
        if (gLastPresent != 0 && now < due) Clock::Sleep(static_cast<uint32_t>(due - now));
        gLastPresent = Clock::Milliseconds();
    }
}

void Window::ToggleFrameStats() {
    gStatsLine.shown = !gStatsLine.shown;
}
bool Window::ShowsFrameStats() {
    return gStatsLine.shown;
}

void Window::SetFrameLimit(int fps) {
    // Negative limits become 0, which turns pacing off.
    gFrameLimit = fps < 0 ? 0 : fps;
}
void Window::SetPresentHook(std::function<void()> hook) {
    gPresentHook = std::move(hook);
}

std::string Window::RendererName() {
    // An empty name when there is no renderer, when its info cannot be read, or when the info has
    // no name.
    if (!gRenderer) return {};
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(gRenderer, &info) != 0) return {};
    return info.name ? info.name : "";
}

bool Window::IsHeadless() {
    // Before Init the SDL_VIDEODRIVER variable decides, and an unset variable counts as headless.
    const char* driver = gInited ? SDL_GetCurrentVideoDriver() : SDL_getenv("SDL_VIDEODRIVER");
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

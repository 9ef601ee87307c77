/*
 * Keeps the program's screens, pop-ups and loaders in one shared state and runs each frame from
 * it. Screen and pop-up changes asked for during a frame wait in a queue that ApplyChanges runs
 * between frames; asked outside a frame, they run at once. Step applies that queue, then updates,
 * draws and hands input to the topmost pop-up or else the screen, and Quit ends the loop at any of
 * these points. At start-up, BuildLoadQueue orders the items, and LoadNext sets up one per call
 * before the profiles and sounds.
 */
#include "frame/Control.h"

#include <cmath>

#include "audio/GlobalSnd.h"
#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "core/ScreenGeometry.h"
#include "datafiles/DataProblem.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/Localization.h"
#include "datafiles/Settings.h"
#include "datafiles/TTxtFile.h"
#include "frame/DebugText.h"
#include "frame/FatalError.h"
#include "frame/OpenedGraphics.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/TextEncoding.h"
#include "platform/VirtualScreen.h"
#include "platform/Window.h"
#include "resources/TMyFont.h"
#include "ui/Focus.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"

namespace {
// Everything Control keeps; Reset replaces it whole, so every field starts over from its
// initializer.
struct ControlState {
    std::vector<std::shared_ptr<TScreen>> screens;
    std::vector<std::shared_ptr<TPopUp>> popUps;
    std::vector<std::shared_ptr<TLoader>> loaders;
    // What is still to be set up, and how many there were at first, so LoadProgress can tell the
    // share done.
    std::deque<std::shared_ptr<TScreen>> loadQueue;
    size_t loadCount = 0;
    std::shared_ptr<TScreen> current;
    std::shared_ptr<TScreen> loading;
    std::shared_ptr<TScreen> splash;
    TDeltaTime frameTimer{60};
    std::shared_ptr<ImageFont> systemFont;
    std::string pauseText, loadingText;
    bool quitting = false;
    // Changes waiting to run in order; a change may add more to the back while the queue is being
    // applied.
    std::deque<std::function<void()>> changes;
    // Set from BeginFrame to EndFrame; changes asked for meanwhile wait for the next ApplyChanges.
    bool inFrame = false;
    bool applying = false;
    // A screen change is waiting: Interface gives the leaving screen no input until ApplyChanges
    // clears this.
    bool screenChangeAsked = false;
    std::function<void()> loadProfiles, saveProfiles;
    // So the profiles are read only once, though LoadNext keeps being called while sounds still
    // load.
    bool profilesLoaded = false;
};

// Changes that keep asking for more changes would never let the next frame start.
constexpr int kMaxChangesAtOnce = 10000;
ControlState& Registry() {
    static ControlState state;
    return state;
}

bool AltDown() {
    return Input::KeyDown(Key::LeftAlt) || Input::KeyDown(Key::RightAlt);
}

bool AltF4() {
    return AltDown() && Input::KeyHit(Key::F4) > 0;
}

// F11 and Alt+Enter, on every screen. Enter is read only while Alt is held, so a plain
// Enter still reaches the screen.
bool FullScreenKeys() {
    const bool f11 = Input::KeyHit(Key::F11) > 0;
    const bool altEnter =
        AltDown() && (Input::KeyHit(Key::Return) > 0 || Input::KeyHit(Key::KeypadEnter) > 0);
    return f11 || altEnter;
}

// The window was moved or resized (the game already fits into it): its place is kept for
// the next start.
void FollowWindow() {
    // Both are called every time; joined with ||, the second call would be skipped whenever the
    // first was true.
    const bool resized = Window::TakeResized();
    const bool moved = Window::TakeMoved();
    if (resized || moved) OpenedGraphics::RememberWindowPlace();
}

// Text centred on the game area, the way the pause and loading messages are placed.
void DrawCentredText(const std::string& text) {
    // Integer halving: a 201-pixel text starts 100 left of kCentreX and ends 101 right of it, so
    // odd widths sit half a pixel right.
    const int w = Graphics::TextWidth(text), h = Graphics::TextHeight();
    Graphics::DrawText(text, static_cast<float>(ScreenGeometry::kCentreX - w / 2),
                       static_cast<float>(ScreenGeometry::kCentreY - h / 2));
}

// Opaque white, unscaled and unrotated, with the system font, so pause and loading text look the
// same whatever was drawn last.
void PlainTextState() {
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    Graphics::SetImageFont(Registry().systemFont);
}
}  // namespace

std::vector<std::shared_ptr<TScreen>>& Control::Screens() {
    return Registry().screens;
}
std::vector<std::shared_ptr<TPopUp>>& Control::PopUps() {
    return Registry().popUps;
}
std::vector<std::shared_ptr<TLoader>>& Control::Loaders() {
    return Registry().loaders;
}
void Control::AddScreen(std::shared_ptr<TScreen> screen) {
    Registry().screens.push_back(std::move(screen));
}
void Control::AddPopUp(std::shared_ptr<TPopUp> popUp) {
    Registry().popUps.push_back(std::move(popUp));
}
void Control::AddLoader(std::shared_ptr<TLoader> loader) {
    Registry().loaders.push_back(std::move(loader));
}

// Case is ignored, the first registered screen with the name wins, and null means none.
std::shared_ptr<TScreen> Control::GetScreenByName(std::string_view name) {
    for (auto& s : Registry().screens)
        if (TextEncoding::EqualsNoCase(s->Name, name)) return s;
    return nullptr;
}

std::shared_ptr<TPopUp> Control::GetPopUpByName(std::string_view name) {
    for (auto& p : Registry().popUps)
        if (TextEncoding::EqualsNoCase(p->Name, name)) return p;
    return nullptr;
}

void Control::SetLoadingScreen(std::shared_ptr<TScreen> screen) {
    Registry().loading = std::move(screen);
}
std::shared_ptr<TScreen> Control::LoadingScreen() {
    return Registry().loading;
}
void Control::SetSplashScreen(std::shared_ptr<TScreen> screen) {
    Registry().splash = std::move(screen);
}
std::shared_ptr<TScreen> Control::SplashScreen() {
    return Registry().splash;
}
std::shared_ptr<TScreen> Control::CurrScreen() {
    return Registry().current;
}

// Input is flushed so a press that chose the new screen does not act on it; the old screen leaves
// before the new one prepares and calculates, and a null screen only makes the current one leave.
void Control::PrepareScreen(const std::shared_ptr<TScreen>& screen) {
    Input::FlushKeys();
    Input::FlushMouse();
    if (screen) screen->ClearButtons();
    if (Registry().current) Registry().current->Leave();
    if (screen) {
        screen->Prepare();
        screen->Calculate();
    }
}

// Current is set only after PrepareScreen, so Leave is called on the old screen; within a frame
// the switch waits and the old screen gets no more input.
void Control::SetCurrScreen(const std::shared_ptr<TScreen>& screen) {
    RequestScreenChange([screen] {
        Input::FlushKeys();
        Input::FlushMouse();
        PrepareScreen(screen);
        Registry().current = screen;
    });
}

// Unlike SetCurrScreen, neither branch calls Leave or Prepare; inside a frame the switch still
// waits for ApplyChanges.
void Control::SetCurrScreenInstantly(const std::shared_ptr<TScreen>& screen) {
    // Changes themselves (a transition starting or ending) set the screen at once.
    if (!Registry().inFrame) {
        Registry().current = screen;
        return;
    }
    RequestScreenChange([screen] { Registry().current = screen; });
}

// The pop-up goes on whichever screen is current when the change runs, not when it was asked; with
// no screen it is dropped.
void Control::SetCurrPopUp(const std::shared_ptr<TPopUp>& popUp) {
    RequestChange([popUp] {
        if (Registry().current) Registry().current->ShowPopUpOnScreen(popUp);
    });
}

// Outside a frame this change runs at once, together with any already waiting.
void Control::RequestChange(std::function<void()> change) {
    auto& s = Registry();
    s.changes.push_back(std::move(change));
    if (!s.inFrame) ApplyChanges();
}

// Only a change asked inside a frame blocks input; outside one it has already run.
void Control::RequestScreenChange(std::function<void()> change) {
    if (Registry().inFrame) Registry().screenChangeAsked = true;
    RequestChange(std::move(change));
}

void Control::ApplyChanges() {
    auto& s = Registry();
    // A change that asks for another adds it to the list this loop is working through.
    if (s.applying) return;
    // The destructor clears the flag, so a change that throws does not leave ApplyChanges refusing
    // every later call.
    struct Applying {
        bool& flag;
        explicit Applying(bool& f) : flag(f) { flag = true; }
        ~Applying() { flag = false; }
    } applying(s.applying);
    int count = 0;
    while (!s.changes.empty()) {
        // Two changes that each ask for the other would loop forever; past the limit the rest of
        // the queue is thrown away and the frame goes on.
        if (++count > kMaxChangesAtOnce) {
            Log::Error("Screen changes keep asking for more changes; the rest are dropped");
            s.changes.clear();
            break;
        }
        // Taken off before it runs, so a change that adds more sees the queue without itself and
        // is never run twice.
        auto change = std::move(s.changes.front());
        s.changes.pop_front();
        change();
    }
    // Cleared once the queue is empty or dropped, so Interface gives input to the new screen next
    // frame.
    s.screenChangeAsked = false;
}

void Control::BeginFrame() {
    Registry().inFrame = true;
}

void Control::EndFrame() {
    Registry().inFrame = false;
}

bool Control::InFrame() {
    return Registry().inFrame;
}

size_t Control::PendingChanges() {
    return Registry().changes.size();
}

bool Control::ScreenChangeAsked() {
    return Registry().screenChangeAsked;
}

// Sets the screen directly, with no queue, Leave or Prepare; App uses it during start-up, before
// the loop.
void Control::SetStartScreen(const std::shared_ptr<TScreen>& screen) {
    Registry().current = screen;
}

// Without the font file, systemFont stays null and the built-in font stays in use; the pause and
// loading texts are the first line of their localized texts, trimmed.
void Control::Setup() {
    Registry().systemFont = GetFont(AppDirs::BaseDir() + "Gfx/font.ttf", 32);
    if (!Registry().systemFont)
        Log::Error("The system font could not be loaded; text uses the built-in font");
    else
        Graphics::SetBuiltinFont(Registry().systemFont);
    Focus::LoadRing();
    Registry().pauseText = TextEncoding::Trim(GetLine(Localization::Texts("Pause"), 1));
    Registry().loadingText = TextEncoding::Trim(GetLine(Localization::Texts("LoadingText"), 1));
}

void Control::MainLoop() {
    while (Step()) {
    }
}

// False once quitting is set, which is checked before the changes, after them (a change may quit)
// and after Update. With draw false, the frame updates and takes input but is not drawn, as App's
// drawFrame asks.
bool Control::Step(bool draw) {
    if (Registry().quitting) return false;
    // Between frames: what the last frame asked for.
    ApplyChanges();
    if (Registry().quitting) return false;
    BeginFrame();
    Update();
    // A frame that quit during Update neither draws nor takes input.
    if (!Registry().quitting) {
        if (draw) Draw();
        Interface();
    }
    EndFrame();
    return !Registry().quitting;
}

// Events are polled here, at the start of Update, so the input read later in the frame is current.
void Control::FrameTick() {
    Registry().frameTimer.Update();
    Delta = Registry().frameTimer.CurrDelta();
    Window::PollEvents();
}

// Ticks the frame timer and polls events a hundred times in a row; start-up and LoadNext call it
// after slow steps.
void Control::FlushFrameTime() {
    for (int i = 0; i < 100; ++i) FrameTick();
}

void Control::Update() {
    FrameTick();
    GlobalSnd::Update();
    Mouse.update();
    // Alt+Enter is the window's before Enter becomes a press on the screen.
    const bool switchScreen = FullScreenKeys();
    NavInput::Update();
    GameTime();
    // A suspended window waits in SuspendLoop until it returns; quitting from there ends the
    // update before the screen runs.
    if (Input::AppSuspended()) SuspendLoop();
    if (Registry().quitting) return;
    // Closing the window or pressing Alt+F4 saves profiles, window place and settings before
    // quitting.
    if (Input::AppTerminate() || AltF4()) {
        SaveOnExit();
        Quit();
        return;
    }
    if (switchScreen) OpenedGraphics::SwitchFullScreen();
    FollowWindow();
    if (Switches().cheats && Input::KeyHit(Key::F12)) Window::ToggleFrameStats();
    if (Registry().current) Registry().current->Update();
}

void Control::ResetDrawState() {
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(255, 255, 255);
}

// Pop-ups are drawn by the screen's own Draw; the focus marker is drawn for the topmost pop-up, if
// any, or else for the screen, matching the part that Interface gives input.
void Control::Draw() {
    // Whatever drawing draws at random comes from numbers of its own (see Random).
    const Random::DrawingScope drawing;
    Graphics::Cls();
    ResetDrawState();
    if (Registry().current) {
        TScreen& screen = *Registry().current;
        screen.Draw();
        TScreen* owner = screen.ShowedPopUps.empty() ? &screen : screen.ShowedPopUps.back().get();
        owner->DrawFocus();
    } else {
        Graphics::SetImageFont(Registry().systemFont);
        DrawOutlinedText("NO CURR SCREEN SET!", 10, 10, 0);
    }
    FlipScreen();
}

// While any pop-up is shown, only the topmost gets input, and none at all while it is locked or
// asked to hide; the screen beneath gets nothing.
void Control::Interface() {
    TScreen* screen = Registry().current.get();
    // A screen on its way out takes no more input.
    if (!screen || Registry().screenChangeAsked) return;
    if (!screen->ShowedPopUps.empty()) {
        TPopUp& top = *screen->ShowedPopUps.back();
        if (!top.isLocked && !top.HideAsked()) {
            top.Navigate();
            top.Interface();
        }
        return;
    }
    screen->Navigate();
    screen->Interface();
}

void Control::FlipScreen() {
    Graphics::SetColor(0, 0, 0);
    Graphics::SetScale(1, 1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(1);
    // The bottom row of the game area is always black.
    Graphics::DrawRect(-ScreenGeometry::kWideOffset, ScreenGeometry::kHeight - 1, ScreenGeometry::kWideWidth,
                       8);
    VirtualScreen::SetVirtualOrigin(WideScreen ? static_cast<float>(ScreenGeometry::kWideOffset) : 0.0f, 0);
    Window::Present();
}

// A whole frame holding only the loading text, drawn and shown outside Step.
void Control::ShowLoadingText() {
    Graphics::Cls();
    PlainTextState();
    DrawCentredText(Registry().loadingText);
    Window::Present();
}

void Control::SuspendLoop() {
    // The loading screen is not paused: Update goes on as if the window were active.
    if (Registry().current && Registry().current == Registry().loading) return;
    // The game pauses either way; the sounds only when the player wants quiet meanwhile.
    const bool mute = Settings::MuteInBackground != 0;
    if (mute) GlobalSnd::PauseAllSounds();
    // Nothing moves while paused: the text is drawn into both buffers of the window, and
    // again only when the window shows it anew; otherwise the loop sleeps until an event.
    for (int drawn = 0;;) {
        PauseGameTime();
        FrameTick();
        // Music played on goes on to its next track.
        if (!mute) GlobalSnd::Update();
        if (drawn < 2 || Window::TakeExposed()) {
            Graphics::Cls();
            PlainTextState();
            DrawCentredText(Registry().pauseText);
            Window::Present();
            ++drawn;
        }
        if (!Input::AppSuspended()) {
            if (mute) GlobalSnd::ResumeAllSounds();
            return;
        }
        if (Input::AppTerminate() || AltF4()) {
            SaveOnExit();
            Quit();
            return;
        }
        Window::WaitForEvent(250);
    }
}

// Profiles first, then window place, then settings; used by each way of closing and by
// App::Restart.
void Control::SaveOnExit() {
    if (Registry().saveProfiles) Registry().saveProfiles();
    OpenedGraphics::RememberWindowPlace();
    Settings::Save();
}

void Control::SetProfileHooks(std::function<void()> load, std::function<void()> save) {
    Registry().loadProfiles = std::move(load);
    Registry().saveProfiles = std::move(save);
}

void Control::Quit() {
    Registry().quitting = true;
}
bool Control::IsQuitting() {
    return Registry().quitting;
}

// Set-up order: screens in registration order, then loaders, then pop-ups. The loading screen is
// set up at once, as App makes it the start screen.
void Control::BuildLoadQueue() {
    auto& s = Registry();
    s.loadQueue.assign(s.screens.begin(), s.screens.end());
    for (auto& l : s.loaders) s.loadQueue.push_back(l);
    for (auto& p : s.popUps) s.loadQueue.push_back(p);
    s.loadCount = s.loadQueue.size();
    if (s.loading) s.loading->Setup();
}

// False while work remains: one queued item per call, then the profiles once, then sounds until
// LoadSingleSound reports none left. True only after that, once any data-problem notice has been
// shown.
bool Control::LoadNext() {
    auto& s = Registry();
    if (!s.loadQueue.empty()) {
        auto item = s.loadQueue.front();
        s.loadQueue.pop_front();
        Log::Info("Setting Up '" + item->Name + "'...");
        item->Setup();
        FlushFrameTime();
        return false;
    }
    if (!s.profilesLoaded) {
        // The profiles name screens and levels, so they are read once everything is set up.
        s.profilesLoaded = true;
        if (s.loadProfiles) s.loadProfiles();
        FlushFrameTime();
    }
    if (!GlobalSnd::LoadSingleSound()) return false;
    // Problems in the game's own data are told to the player once, when loading is done;
    // the log has every one of them with its file and line.
    if (const std::string notice = DataProblemLog::TakeNotice(); !notice.empty())
        MessageBox::Show("Larkspire", notice);
    return true;
}

// Counts queued items only: 40 items with 10 left gives 0.75. Profiles and sounds add nothing, so
// it reads 1 while they still load; an empty list also gives 1.
float Control::LoadProgress() {
    const auto& s = Registry();
    if (s.loadCount == 0) return 1.0f;
    return 1.0f - static_cast<float>(s.loadQueue.size()) / static_cast<float>(s.loadCount);
}

TDeltaTime& Control::FrameTimer() {
    return Registry().frameTimer;
}
std::shared_ptr<ImageFont> Control::SystemFont() {
    return Registry().systemFont;
}
const std::string& Control::PauseText() {
    return Registry().pauseText;
}
const std::string& Control::LoadingText() {
    return Registry().loadingText;
}

// Drops every registered screen, queued change and hook, and clears quitting, so a new Run can
// loop again.
void Control::Reset() {
    Registry() = ControlState{};
}

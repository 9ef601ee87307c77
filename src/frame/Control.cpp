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
#include "datafiles/Settings.h"
#include "datafiles/TTxtFile.h"
#include "frame/DebugText.h"
#include "frame/FatalError.h"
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
#include "ui/TMouse.h"

namespace {
struct ControlState {
    std::vector<std::shared_ptr<TScreen>> screens;
    std::vector<std::shared_ptr<TPopUp>> popUps;
    std::vector<std::shared_ptr<TLoader>> loaders;
    std::deque<std::shared_ptr<TScreen>> loadQueue;
    size_t loadCount = 0;
    std::shared_ptr<TScreen> current;
    std::shared_ptr<TScreen> loading;
    std::shared_ptr<TScreen> splash;
    TDeltaTime frameTimer{60};
    std::shared_ptr<ImageFont> systemFont;
    std::string pauseText, loadingText;
    bool quitting = false;
    std::deque<std::function<void()>> changes;
    bool inFrame = false;
    bool applying = false;
    bool screenChangeAsked = false;
    std::function<void()> loadProfiles, saveProfiles;
    bool profilesLoaded = false;
};

// Changes that keep asking for more changes would never let the next frame start.
constexpr int kMaxChangesAtOnce = 10000;
ControlState& S() {
    static ControlState state;
    return state;
}

bool AltF4() {
    return (Input::KeyDown(Key::LeftAlt) || Input::KeyDown(Key::RightAlt)) && Input::KeyHit(Key::F4) > 0;
}

// Text centred on the game area, the way the pause and loading messages are placed.
void DrawCentredText(const std::string& text) {
    const int w = Graphics::TextWidth(text), h = Graphics::TextHeight();
    Graphics::DrawText(text, static_cast<float>(ScreenGeometry::kCentreX - w / 2),
                       static_cast<float>(ScreenGeometry::kCentreY - h / 2));
}

void PlainTextState() {
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    Graphics::SetImageFont(S().systemFont);
}
}  // namespace

std::vector<std::shared_ptr<TScreen>>& Control::Screens() {
    return S().screens;
}
std::vector<std::shared_ptr<TPopUp>>& Control::PopUps() {
    return S().popUps;
}
std::vector<std::shared_ptr<TLoader>>& Control::Loaders() {
    return S().loaders;
}
void Control::AddScreen(std::shared_ptr<TScreen> screen) {
    S().screens.push_back(std::move(screen));
}
void Control::AddPopUp(std::shared_ptr<TPopUp> popUp) {
    S().popUps.push_back(std::move(popUp));
}
void Control::AddLoader(std::shared_ptr<TLoader> loader) {
    S().loaders.push_back(std::move(loader));
}

std::shared_ptr<TScreen> Control::GetScreenByName(std::string_view name) {
    for (auto& s : S().screens)
        if (TextEncoding::EqualsNoCase(s->Name, name)) return s;
    return nullptr;
}

std::shared_ptr<TPopUp> Control::GetPopUpByName(std::string_view name) {
    for (auto& p : S().popUps)
        if (TextEncoding::EqualsNoCase(p->Name, name)) return p;
    return nullptr;
}

void Control::SetLoadingScreen(std::shared_ptr<TScreen> screen) {
    S().loading = std::move(screen);
}
std::shared_ptr<TScreen> Control::LoadingScreen() {
    return S().loading;
}
void Control::SetSplashScreen(std::shared_ptr<TScreen> screen) {
    S().splash = std::move(screen);
}
std::shared_ptr<TScreen> Control::SplashScreen() {
    return S().splash;
}
std::shared_ptr<TScreen> Control::CurrScreen() {
    return S().current;
}

void Control::PrepareScreen(const std::shared_ptr<TScreen>& screen) {
    Input::FlushKeys();
    Input::FlushMouse();
    if (screen) screen->ClearButtons();
    if (S().current) S().current->Leave();
    if (screen) {
        screen->Prepare();
        screen->Calculate();
    }
}

void Control::SetCurrScreen(const std::shared_ptr<TScreen>& screen) {
    RequestScreenChange([screen] {
        Input::FlushKeys();
        Input::FlushMouse();
        PrepareScreen(screen);
        S().current = screen;
    });
}

void Control::SetCurrScreenInstantly(const std::shared_ptr<TScreen>& screen) {
    // Changes themselves (a transition starting or ending) set the screen at once.
    if (!S().inFrame) {
        S().current = screen;
        return;
    }
    RequestScreenChange([screen] { S().current = screen; });
}

void Control::SetCurrPopUp(const std::shared_ptr<TPopUp>& popUp) {
    RequestChange([popUp] {
        if (S().current) S().current->ShowPopUpOnScreen(popUp);
    });
}

void Control::RequestChange(std::function<void()> change) {
    auto& s = S();
    s.changes.push_back(std::move(change));
    if (!s.inFrame) ApplyChanges();
}

void Control::RequestScreenChange(std::function<void()> change) {
    if (S().inFrame) S().screenChangeAsked = true;
    RequestChange(std::move(change));
}

void Control::ApplyChanges() {
    auto& s = S();
    // A change that asks for another adds it to the list this loop is working through.
    if (s.applying) return;
    struct Applying {
        bool& flag;
        explicit Applying(bool& f) : flag(f) { flag = true; }
        ~Applying() { flag = false; }
    } applying(s.applying);
    int count = 0;
    while (!s.changes.empty()) {
        if (++count > kMaxChangesAtOnce) {
            Log::Error("Screen changes keep asking for more changes; the rest are dropped");
            s.changes.clear();
            break;
        }
        auto change = std::move(s.changes.front());
        s.changes.pop_front();
        change();
    }
    s.screenChangeAsked = false;
}

void Control::BeginFrame() {
    S().inFrame = true;
}

void Control::EndFrame() {
    S().inFrame = false;
}

bool Control::InFrame() {
    return S().inFrame;
}

size_t Control::PendingChanges() {
    return S().changes.size();
}

bool Control::ScreenChangeAsked() {
    return S().screenChangeAsked;
}

void Control::SetStartScreen(const std::shared_ptr<TScreen>& screen) {
    S().current = screen;
}

void Control::Setup() {
    S().systemFont = GetFont(AppDirs::BaseDir() + "Gfx/font.ttf", 32);
    if (!S().systemFont)
        Log::Error("The system font could not be loaded; text uses the built-in font");
    else
        Graphics::SetBuiltinFont(S().systemFont);
    const std::string lang = "Local/" + AppDirs::Language() + "/";
    S().pauseText = TextEncoding::Trim(RequiredDataText(lang + "Txt/Pause.txt"));
    S().loadingText = TextEncoding::Trim(RequiredDataText(lang + "Txt/LoadingText.txt"));
}

void Control::MainLoop() {
    while (Step()) {
    }
}

bool Control::Step(bool draw) {
    if (S().quitting) return false;
    // Between frames: what the last frame asked for.
    ApplyChanges();
    if (S().quitting) return false;
    BeginFrame();
    Update();
    if (!S().quitting) {
        if (draw) Draw();
        Interface();
    }
    EndFrame();
    return !S().quitting;
}

void Control::FrameTick() {
    S().frameTimer.Update();
    Delta = S().frameTimer.CurrDelta();
    Window::PollEvents();
}

void Control::FlushFrameTime() {
    for (int i = 0; i < 100; ++i) FrameTick();
}

void Control::Update() {
    FrameTick();
    GlobalSnd::Update();
    Mouse.update();
    GameTime();
    if (Input::AppSuspended()) SuspendLoop();
    if (S().quitting) return;
    if (Input::AppTerminate() || AltF4()) {
        SaveOnExit();
        Quit();
        return;
    }
    if (Switches().cheats && Input::KeyHit(Key::F12)) Window::ToggleFrameStats();
    if (S().current) S().current->Update();
}

void Control::ResetDrawState() {
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(255, 255, 255);
}

void Control::Draw() {
    // Whatever drawing draws at random comes from numbers of its own (see Random).
    const Random::DrawingScope drawing;
    Graphics::Cls();
    ResetDrawState();
    if (S().current) {
        S().current->Draw();
    } else {
        Graphics::SetImageFont(S().systemFont);
        DrawOutlinedText("NO CURR SCREEN SET!", 10, 10, 0);
    }
    FlipScreen();
}

void Control::Interface() {
    TScreen* screen = S().current.get();
    // A screen on its way out takes no more input.
    if (!screen || S().screenChangeAsked) return;
    if (!screen->ShowedPopUps.empty()) {
        TPopUp& top = *screen->ShowedPopUps.back();
        if (!top.isLocked && !top.HideAsked()) top.Interface();
        return;
    }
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

void Control::ShowLoadingText() {
    Graphics::Cls();
    PlainTextState();
    DrawCentredText(S().loadingText);
    Window::Present();
}

void Control::SuspendLoop() {
    if (S().current && S().current == S().loading) return;
    GlobalSnd::PauseAllSounds();
    // Nothing moves while paused: the text is drawn into both buffers of the window, and
    // again only when the window shows it anew; otherwise the loop sleeps until an event.
    for (int drawn = 0;;) {
        PauseGameTime();
        FrameTick();
        if (drawn < 2 || Window::TakeExposed()) {
            Graphics::Cls();
            PlainTextState();
            DrawCentredText(S().pauseText);
            Window::Present();
            ++drawn;
        }
        if (!Input::AppSuspended()) {
            GlobalSnd::ResumeAllSounds();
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

void Control::SaveOnExit() {
    if (S().saveProfiles) S().saveProfiles();
    Settings::Save();
}

void Control::SetProfileHooks(std::function<void()> load, std::function<void()> save) {
    S().loadProfiles = std::move(load);
    S().saveProfiles = std::move(save);
}

void Control::Quit() {
    S().quitting = true;
}
bool Control::IsQuitting() {
    return S().quitting;
}

void Control::BuildLoadQueue() {
    auto& s = S();
    s.loadQueue.assign(s.screens.begin(), s.screens.end());
    for (auto& l : s.loaders) s.loadQueue.push_back(l);
    for (auto& p : s.popUps) s.loadQueue.push_back(p);
    s.loadCount = s.loadQueue.size();
    if (s.loading) s.loading->Setup();
}

bool Control::LoadNext() {
    auto& s = S();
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

float Control::LoadProgress() {
    const auto& s = S();
    if (s.loadCount == 0) return 1.0f;
    return 1.0f - static_cast<float>(s.loadQueue.size()) / static_cast<float>(s.loadCount);
}

TDeltaTime& Control::FrameTimer() {
    return S().frameTimer;
}
std::shared_ptr<ImageFont> Control::SystemFont() {
    return S().systemFont;
}
const std::string& Control::PauseText() {
    return S().pauseText;
}
const std::string& Control::LoadingText() {
    return S().loadingText;
}

void Control::Reset() {
    S() = ControlState{};
}

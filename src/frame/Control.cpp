#include "frame/Control.h"

#include <cmath>
#include <cstdio>

#include "datafiles/TTxtFile.h"
#include "frame/AppHooks.h"
#include "frame/DebugText.h"
#include "frame/DevSwitches.h"
#include "frame/FatalError.h"
#include "frame/FrameStep.h"
#include "frame/GameClock.h"
#include "frame/VirtualScreen.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"
#include "platform/TextEncoding.h"
#include "platform/Window.h"
#include "resources/TMyFont.h"

namespace {
struct ControlState {
    std::vector<std::shared_ptr<TScreen>> screens;
    std::vector<std::shared_ptr<TPopUp>> popUps;
    std::vector<std::shared_ptr<TLoader>> loaders;
    std::deque<std::shared_ptr<TScreen>> loadQueue;
    size_t loadCount = 0;
    bool profilesLoaded = false;
    std::shared_ptr<TScreen> current;
    std::shared_ptr<TScreen> loading;
    TDeltaTime frameTimer{60};
    std::shared_ptr<ImageFont> systemFont;
    std::string pauseText, loadingText;
    bool quitting = false;
};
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
    Graphics::DrawText(text, static_cast<float>(512 - w / 2), static_cast<float>(384 - h / 2));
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
    Input::FlushKeys();
    Input::FlushMouse();
    PrepareScreen(screen);
    SetCurrScreenInstantly(screen);
}

void Control::SetCurrScreenInstantly(const std::shared_ptr<TScreen>& screen) {
    S().current = screen;
}

void Control::SetCurrPopUp(const std::shared_ptr<TPopUp>& popUp) {
    if (S().current) S().current->ShowPopUpOnScreen(popUp);
}

void Control::SetStartScreen(const std::shared_ptr<TScreen>& screen) {
    S().current = screen;
}

void Control::Setup() {
    S().systemFont = GetFont(AppDirs::BaseDir() + "Gfx/font.ttf", 32);
    if (!S().systemFont)
        std::fprintf(stderr, "The system font could not be loaded; text uses the built-in font\n");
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

bool Control::Step() {
    if (S().quitting) return false;
    Update();
    if (S().quitting) return false;
    Draw();
    Interface();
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
    if (Hooks().soundUpdate) Hooks().soundUpdate();
    if (Hooks().mouseUpdate) Hooks().mouseUpdate();
    GameTime();
    if (Input::AppSuspended()) SuspendLoop();
    if (S().quitting) return;
    if (Input::AppTerminate() || AltF4()) {
        SaveOnExit();
        Quit();
        return;
    }
    if (Switches().cheats && Input::KeyHit(Key::F3)) Window::ToggleFrameStats();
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
    auto& screen = S().current;
    if (!screen) return;
    if (!screen->ShowedPopUps.empty()) {
        auto top = screen->ShowedPopUps.back();
        if (!top->isLocked) top->Interface();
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
    Graphics::DrawRect(-171, 767, 1366, 8);
    VirtualScreen::SetVirtualOrigin(WideScreen ? 171.0f : 0.0f, 0);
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
    if (Hooks().pauseAllSounds) Hooks().pauseAllSounds();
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
            if (Hooks().resumeAllSounds) Hooks().resumeAllSounds();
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
    if (Hooks().saveProfiles) Hooks().saveProfiles();
    if (Hooks().saveOptions) Hooks().saveOptions();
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
    s.profilesLoaded = false;
    if (s.loading) s.loading->Setup();
}

bool Control::LoadNext() {
    auto& s = S();
    if (!s.loadQueue.empty()) {
        auto item = s.loadQueue.front();
        s.loadQueue.pop_front();
        DebugPrint("Setting Up '" + item->Name + "'...");
        item->Setup();
        FlushFrameTime();
        return false;
    }
    if (!s.profilesLoaded) {
        if (Hooks().loadProfiles) Hooks().loadProfiles();
        s.profilesLoaded = true;
        return false;
    }
    return Hooks().loadSingleSound ? Hooks().loadSingleSound() : true;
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

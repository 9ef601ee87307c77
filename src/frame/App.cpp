#include "frame/App.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "core/Clock.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "datafiles/DataProblem.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/Localization.h"
#include "datafiles/Settings.h"
#include "frame/Control.h"
#include "frame/DebugText.h"
#include "frame/FatalError.h"
#include "frame/OpenedGraphics.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Gamepads.h"
#include "platform/Input.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/TextEncoding.h"
#include "platform/Window.h"
#include "ui/NavInput.h"

namespace {
const char* kTitle = "Larkspire";
int gExitCode = 0;
bool gRestart = false;

// The player's language: the one saved in the settings, chosen from the desktop's the first
// time; a language asked for on the command line holds for this run only.
void ChooseLanguage(const std::string& forThisRun) {
    const std::vector<std::string> available = Localization::Available();
    if (Settings::Language.empty() ||
        std::find(available.begin(), available.end(), Settings::Language) == available.end()) {
        Settings::SetLanguage(
            Localization::FromLocale([](const char* name) { return std::getenv(name); }, available));
    }
    Localization::Use(forThisRun.empty() ? Settings::Language : forThisRun);
}

// Per-user folders are created private to the user; without one the game runs unsaved.
void PrepareUserDir() {
    const std::string& dir = AppDirs::UserDir();
    bool ok = !dir.empty() && FileSystem::CreateFolder(dir) && FileSystem::CreateFolder(dir + "Data") &&
              FileSystem::CreateFolder(dir + "Profiles");
    if (!ok) {
        Log::Error("No per-user folder can be written; settings and progress will not be saved");
        AppDirs::SetUserDir("");
    }
}

void InstanceLimit(InstanceLock& lock) {
    const std::string path = AppDirs::BaseDir() + "Instances.txt";
    if (!FileSystem::Exists(path)) return;
    auto text = FileSystem::ReadText(path);
    const std::string value = text ? TextEncoding::Trim(*text) : std::string();
    char* end = nullptr;
    const long n = std::strtol(value.c_str(), &end, 10);
    // An unreadable or non-positive limit would lock everyone out; it is ignored instead.
    if (value.empty() || *end != '\0' || n < 1) return;
    if (!lock.Acquire(AppDirs::UserDir(), static_cast<int>(std::min(n, 64L))))
        throw FatalError(Localization::Message(Msg::AlreadyRunning));
}

int Loop(const App::Options& options) {
    int frame = 0;
    double clockDebt = 0;
    // A drawn frame is handed over just before it is shown, while it can be read back.
    if (options.afterDraw) Window::SetPresentHook([&options, &frame] { options.afterDraw(frame + 1); });
    while (!Control::IsQuitting()) {
        if (options.fixedStep) {
            clockDebt += 1000.0 / 60.0;
            const auto whole = static_cast<uint64_t>(clockDebt);
            Clock::Advance(whole);
            clockDebt -= static_cast<double>(whole);
        }
        const int number = frame + 1;
        if (!Control::Step(!options.drawFrame || options.drawFrame(number))) break;
        ++frame;
        if (options.afterFrame) options.afterFrame(frame);
        if (options.maxFrames > 0 && frame >= options.maxFrames) break;
    }
    return frame;
}

int RunGame(const App::Options& options, const App::Parts& parts) {
    // Start-up, in order: globals and screens, user folder and settings, language, instance
    // limit, title, tuning variables, start screen, random seed, sound, window, icon,
    // tuning values, load queue, loop.
    DataProblemLog::Forget();  // the notice after loading speaks of this run only
    AppDirs::Discover();
    if (!options.baseDir.empty()) AppDirs::SetBaseDir(options.baseDir);
    if (!options.userDir.empty()) AppDirs::SetUserDir(options.userDir);
    Switches() = DevSwitches::Detect(AppDirs::ProgramDir());
    Control::FrameTimer().SetFPS(60);
    if (parts.createScreens) parts.createScreens();
    Control::SetProfileHooks(parts.loadProfiles, parts.saveProfiles);

    Log::SetVerbose(true);
    // The settings come first: they name the language, and the language names every text.
    PrepareUserDir();
    Settings::Load();
    ChooseLanguage(options.language);
    InstanceLock lock;
    InstanceLimit(lock);
    const auto appName = FileSystem::ReadText(Localization::LocalPath("appname.txt"));
    const std::string title = appName ? TextEncoding::Trim(*appName) : std::string();
    // Text classes may name fonts per language, so they are read once the language is known.
    if (parts.loadResources) parts.loadResources();

    GlobalVars::RegisterTuningVars();
    Control::SetStartScreen(Control::LoadingScreen());
    Random::SeedAll(options.seed ? *options.seed : Clock::Milliseconds());

    if (parts.openAudio) parts.openAudio();
    if (!OpenedGraphics::ApplyGraphicsMode()) throw FatalError(Localization::Message(Msg::NoWindow));
    Log::Info("Renderer: " + Window::RendererName());
    Window::SetTitle(title.empty() ? kTitle : title);
    if (!Window::SetIcon(AppDirs::BaseDir() + "gfx/icon.png"))
        Log::Error("TEXTURE FILE NOT FOUND: " + AppDirs::BaseDir() + "gfx/icon.png");
    // A player's own pad mappings may sit beside the settings.
    if (!Gamepads::Init(AppDirs::UserDir() + "gamecontrollerdb.txt"))
        Log::Info("No game controllers: the platform has no controller support");

    if (!GlobalVars::LoadGlobalVars(AppDirs::BaseDir() + "Data/GlobalVars.txt"))
        throw FatalError(
            Localization::Message(Msg::DataFileMissing, {AppDirs::BaseDir() + "Data/GlobalVars.txt"}));

    Control::BuildLoadQueue();

    Control::Setup();
    if (auto splash = Control::SplashScreen(); splash && options.splash && !Switches().noSplash) {
        splash->Setup();
        Control::SetStartScreen(splash);
    }
    // Developer modes: a background alone before the game, or one story and nothing else.
    if (!Switches().testBackground.empty() && parts.previewBackground)
        parts.previewBackground(Switches().testBackground);
    if (!Switches().playStoryOnly.empty() && parts.playStoryOnly &&
        !parts.playStoryOnly(Switches().playStoryOnly))
        Log::Error("PlayStoryOnly.txt names neither INTRO nor OUTRO; the game starts as usual");
    Control::FlushFrameTime();
    const uint64_t loopStart = Clock::Milliseconds();
    const int frames = Loop(options);
    if (options.afterDraw) Window::SetPresentHook({});
    const uint64_t loopMs = Clock::Milliseconds() - loopStart;
    if (loopMs > 0)
        Log::Info("Ran " + std::to_string(frames) + " frames in " + std::to_string(loopMs) + " ms (" +
                  std::to_string(frames * 1000 / static_cast<int64_t>(loopMs)) + " per second)");
    return gExitCode;
}
}  // namespace

int App::Run(const Options& options, const Parts& parts) {
    // A run inside another program (the tests) leaves the folders as it found them.
    const std::string savedBase = AppDirs::BaseDir(), savedUser = AppDirs::UserDir(),
                      savedLanguage = AppDirs::Language();
    if (options.fixedStep) {
        Clock::UseManual();
        Window::SetFrameLimit(0);
    }
    ResetGameTime();
    gExitCode = 0;
    gRestart = false;
    Control::Reset();
    Input::Reset();
    NavInput::Reset();
    int code = 0;
    try {
        if (!Window::Init()) throw FatalError(Localization::Message(Msg::NoVideo));
        code = RunGame(options, parts);
    } catch (const FatalError& e) {
        MessageBox::Show(kTitle, e.what());
        code = 1;
    }
    if (parts.closeAudio) parts.closeAudio();
    Window::Shutdown();
    if (options.fixedStep) Clock::UseSystem();
    AppDirs::SetBaseDir(savedBase);
    AppDirs::SetUserDir(savedUser);
    AppDirs::SetLanguage(savedLanguage);
    return code;
}

void App::Restart() {
    gRestart = true;
    Control::SaveOnExit();
    Control::Quit();
}

bool App::RestartAsked() {
    return gRestart;
}

void App::Exit(int code) {
    gExitCode = code;
    Control::Quit();
}

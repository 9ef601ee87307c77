// What a frame of the real program costs, screen by screen: the game runs on the fixed
// step (a manual clock, no frame limit) through its own start-up, loading screen and
// transition to the main menu; the bench then holds the menu, slides a pop-up in and out
// over it, opens level 1-1 on the game screen, holds it at rest, then lets the autoplayer's
// chooser play on (the frames with chips falling, with their particles, are counted), and
// prints per screen:
//   CPU ms per frame of the whole process (every thread: SDL's and the GL rasteriser's),
//   wall ms per frame and of the slowest frame, overdraw (pixels written / window pixels), draw calls and
//   texture switches per frame, and the peak resident memory while the screen ran.
// Then, in real time (the system clock, 60 frames a second), when the first frame was
// shown and when the main menu took its first click, counted from the process' start.
//
//   frame_bench [frames] [renderer...] [--window WxH] [--whole-frames] [--backgrounds]
//
// --whole-frames draws pictures' clear margins too, for comparison; --backgrounds measures
// only the backgrounds, each drawn alone.
//
// renderer: opengl (SDL_VIDEODRIVER=offscreen, OpenGL on whatever the machine has,
// llvmpipe without a graphics card) or software (SDL_VIDEODRIVER=dummy). Both by default,
// each in a child process of its own. The machine's other work shows in the figures: run
// it twice and compare.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "BackgroundFrames.h"
#include "BenchRenderer.h"

#include "core/RandomStream.h"
#include "frame/App.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "frame/TOlympPopUp.h"
#include "game/Game.h"
#include "match3/TM3Game.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "play/M3MoveChooser.h"
#include "play/TMainGame.h"

namespace {
using Clock = std::chrono::steady_clock;

double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);  // every thread of the process
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Peak resident memory since the last reset, in MiB (VmHWM; the reset goes through
// /proc/self/clear_refs, so each screen reports its own peak).
double PeakRssMiB() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}
void ResetPeakRss() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

// Seconds since the process started, from the kernel's own start stamp.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat"), up("/proc/uptime");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream rest(s.substr(s.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    double uptime = 0;
    up >> uptime;
    return uptime - std::atof(field.c_str()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Phase {
    std::string name;
    int frames = 0;
    double cpu = 0, wall = 0, worst = 0, pixels = 0, draws = 0, switches = 0, peakRss = 0;
    double cpuMark = 0;
    Clock::time_point wallMark;

    void Start(const std::string& n) {
        name = n;
        frames = 0;
        cpu = wall = worst = pixels = draws = switches = 0;
        ResetPeakRss();
        Mark();
    }
    // A frame measured: its time is the time since the last mark, so work the bench does
    // between frames (choosing the next move) is left out when it marks after it.
    void Count() {
        const Graphics::FrameStats& s = Graphics::LastFrameStats();
        frames++;
        pixels += s.Overdraw();
        draws += s.drawCalls;
        switches += s.textureSwitches;
        const double frameWall = std::chrono::duration<double, std::milli>(Clock::now() - wallMark).count();
        cpu += CpuMs() - cpuMark;
        wall += frameWall;
        worst = std::max(worst, frameWall);
        Mark();
    }
    void Mark() {
        cpuMark = CpuMs();
        wallMark = Clock::now();
    }
    void Stop() { peakRss = PeakRssMiB(); }
    void Print(const std::string& renderer) const {
        const double n = frames > 0 ? frames : 1;
        std::printf("%-9s %-22s %6d %9.2f %9.2f %9.2f %9.2f %8.1f %9.1f %9.1f\n", renderer.c_str(),
                    name.c_str(), frames, cpu / n, wall / n, worst, pixels / n, draws / n, switches / n,
                    peakRss);
    }
};

struct Args {
    int frames = 300;
    int windowW = 1366, windowH = 768;
    std::vector<std::string> renderers;
    bool backgroundsOnly = false;
};

// The renderer, and no sound: the bench measures frames.
void PickRendererQuiet(const std::string& which) {
    PickRenderer(which);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The headless drivers' desktop takes the size the bench models, and the game opens a
// window on it (their full screen keeps to their own 1024 x 768 desktop).
void UseWindowSize(const Args& a) {
    const std::string size = std::to_string(a.windowW) + "x" + std::to_string(a.windowH);
    setenv("LARKSPIRE_DESKTOP_SIZE", size.c_str(), 1);
}

std::string MakeUserDir() {
    char pattern[] = "/tmp/frame-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) return {};
    std::filesystem::create_directories(std::string(dir) + "/Data");
    std::ofstream(std::string(dir) + "/Data/Settings.txt") << "FullScreen = 0\nMusicOn = 1\nSoundOn = 1\n"
                                                              "SoundVolume = 0.7\nMusicVolume = 0.7\n"
                                                              "TutorialOn = 1\n";
    return std::string(dir) + "/";
}

// The screens on the fixed step.
void RunScreens(const Args& a, const std::string& renderer) {
    const std::string user = MakeUserDir();
    App::Options options;
    options.fixedStep = true;
    options.seed = 1;
    options.userDir = user;
    options.baseDir = std::string(LARKSPIRE_SOURCE_DIR) + "/Game/";
    options.maxFrames = 100000;

    enum class Stage {
        Loading,
        Transition,
        MenuWarmUp,
        Menu,
        PopUp,
        GameOpening,
        GameRest,
        GameCascade,
        Done
    };
    Stage stage = Stage::Loading;
    Phase phase;
    std::vector<Phase> done;
    int warm = 0;
    std::shared_ptr<TOlympPopUp> popUp;
    M3MoveChooser chooser;
    chooser.Seed(1);
    std::vector<M3MouseStep> script;
    auto next = [&](const std::string& name) {
        phase.Stop();
        done.push_back(phase);
        phase.Start(name);
    };
    phase.Start("loading screen*");
    options.afterFrame = [&](int) {
        auto current = Control::CurrScreen();
        switch (stage) {
            case Stage::Loading:
                phase.Count();
                if (current != Control::LoadingScreen()) {
                    next("transition");
                    stage = Stage::Transition;
                }
                break;
            case Stage::Transition:
                phase.Count();
                if (current != Crosser()) {
                    phase.Stop();
                    done.push_back(phase);
                    stage = Stage::MenuWarmUp;
                }
                break;
            case Stage::MenuWarmUp:
                if (++warm == 60) {
                    phase.Start("main menu");
                    stage = Stage::Menu;
                }
                break;
            case Stage::Menu:
                phase.Count();
                if (phase.frames == a.frames) {
                    popUp = std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName("Options"));
                    if (popUp) popUp->GoShow();
                    next("pop-up sliding on menu");
                    stage = Stage::PopUp;
                }
                break;
            case Stage::PopUp:
                phase.Count();
                // In and out again for the whole run: the pop-up is always on the move.
                if (popUp && popUp->PopUpStatus == 2) popUp->GoHide();
                if (popUp && popUp->Screen && popUp->Screen->ShowedPopUps.empty()) popUp->GoShow();
                if (phase.frames == a.frames) {
                    phase.Stop();
                    done.push_back(phase);
                    if (popUp) popUp->Hide();
                    stage = Stage::GameOpening;
                    warm = 0;
                }
                break;
            case Stage::GameOpening: {
                // A level opened as the autoplayer opens one, left to settle after its fly-in.
                auto* game = dynamic_cast<TMainGame*>(Control::GetScreenByName(TMainGame::kName).get());
                if (!game) {
                    stage = Stage::Done;
                    Control::Quit();
                    break;
                }
                if (warm == 0 && current && current == Control::GetScreenByName("MainMenu") &&
                    current->ShowedPopUps.empty()) {
                    Random::SeedAll(1);
                    if (!game->StartLevel(1, 1)) {
                        stage = Stage::Done;
                        Control::Quit();
                        break;
                    }
                    warm = 1;
                } else if (warm > 0 && current.get() == game && game->State() == GameState::Normal &&
                           ++warm == 60) {
                    phase.Start("game screen at rest");
                    stage = Stage::GameRest;
                }
                break;
            }
            case Stage::GameRest:
                phase.Count();
                if (phase.frames == a.frames) {
                    next("game screen, cascade");
                    stage = Stage::GameCascade;
                }
                break;
            case Stage::GameCascade: {
                // The chooser plays on and on. Only frames with chips falling count, each
                // from the end of the bench's work after the frame before: the chooser's
                // search is not a frame's cost.
                auto* game = dynamic_cast<TMainGame*>(Control::GetScreenByName(TMainGame::kName).get());
                if (game && game->Engine().ChipsAreMoving()) phase.Count();
                if (!script.empty()) {
                    M3MoveChooser::Give(script.front());
                    script.erase(script.begin());
                } else if (game && game->State() == GameState::Normal && game->Engine().isBoardAtRest()) {
                    script = chooser.Choose(game->Engine());
                }
                phase.Mark();
                if (phase.frames == a.frames || !game || game->State() != GameState::Normal) {
                    phase.Stop();
                    done.push_back(phase);
                    stage = Stage::Done;
                    Control::Quit();
                }
                break;
            }
            case Stage::Done:
                break;
        }
    };
    Game::Run(options);
    for (const Phase& p : done) p.Print(renderer);
    std::error_code ec;
    if (!user.empty()) std::filesystem::remove_all(user, ec);
}

// Each background alone on the same window, as its screen draws it under the board and
// panels: what a background costs a frame by itself.
void RunBackgrounds(const Args& a, const std::string& renderer) {
    if (!OpenForBackgrounds(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/")) return;
    for (const std::string& folder : BackgroundFolders()) {
        Phase phase;
        bool measuring = false;
        std::vector<double> drawMs;
        const bool ok = RunBackground(
            folder, 60 + a.frames,
            [&](int i) {
                // A second of warm-up first: the emitters fill their pools.
                if (i == 59) {
                    phase.Start("background " + folder);
                    measuring = true;
                } else if (measuring) {
                    phase.Count();
                }
            },
            &drawMs);
        if (!ok) continue;
        phase.Stop();
        phase.Print(renderer);
        // The background's own work on the game's thread, over the measured frames.
        double sum = 0, worst = 0;
        for (size_t i = 60; i < drawMs.size(); ++i) sum += drawMs[i], worst = std::max(worst, drawMs[i]);
        const double n = drawMs.size() > 60 ? static_cast<double>(drawMs.size() - 60) : 1;
        std::printf("%-9s %-22s objects' update and draw calls: %.2f ms/f, worst %.2f\n", renderer.c_str(),
                    ("background " + folder).c_str(), sum / n, worst);
    }
    Window::Shutdown();
}

// Start-up in real time: the first frame shown, the loading bar starting and full, the
// transition starting, and the first frame on which the main menu takes a click (it is
// current and no transition runs).
void RunStartUp(const std::string& renderer) {
    const std::string user = MakeUserDir();
    App::Options options;
    options.seed = 1;
    options.userDir = user;
    options.baseDir = std::string(LARKSPIRE_SOURCE_DIR) + "/Game/";
    options.maxFrames = 6000;
    double first = -1, barStarts = -1, barFull = -1, transition = -1, menu = -1;
    options.afterFrame = [&](int frame) {
        const double now = SecondsSinceProcessStart();
        if (frame == 1) first = now;
        auto current = Control::CurrScreen();
        if (barStarts < 0 && Control::LoadProgress() > 0) barStarts = now;
        if (barFull < 0 && Control::LoadProgress() >= 1) barFull = now;
        if (transition < 0 && current == Crosser()) transition = now;
        if (current && current == Control::GetScreenByName("MainMenu")) {
            menu = now;
            Control::Quit();
        }
    };
    Game::Run(options);
    std::printf(
        "%-9s start-up (s): first frame %.2f, bar starts %.2f, bar full %.2f, transition %.2f, "
        "menu takes clicks %.2f; peak RSS %.1f MiB\n",
        renderer.c_str(), first, barStarts, barFull, transition, menu, PeakRssMiB());
    std::error_code ec;
    if (!user.empty()) std::filesystem::remove_all(user, ec);
}

// Each measurement in a fresh process: a renderer cannot be changed once SDL has started,
// and start-up is only start-up once.
int InChild(const std::function<void()>& work) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        work();
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
}  // namespace

int main(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        if (s == "--backgrounds") {
            a.backgroundsOnly = true;
        } else if (s == "--whole-frames") {
            Graphics::SetTrimClearMargins(false);
        } else if (s == "--window" && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &a.windowW, &a.windowH);
        } else if (s == "opengl" || s == "software") {
            a.renderers.push_back(s);
        } else if (std::atoi(s.c_str()) > 0) {
            a.frames = std::atoi(s.c_str());
        } else {
            std::fprintf(stderr,
                         "usage: frame_bench [frames] [opengl|software ...] [--window WxH] [--whole-frames] "
                         "[--backgrounds]\n");
            return 2;
        }
    }
    if (a.renderers.empty()) a.renderers = {"opengl", "software"};
    if (!getenv("XDG_RUNTIME_DIR")) setenv("XDG_RUNTIME_DIR", "/tmp", 1);

    std::printf(
        "opengl: a %dx%d window; software: the dummy driver's 1024x768 window, the 1366x768 screen "
        "scaled into it (a window of its own size crashes SDL's software renderer there)\n"
        "%d measured frames a screen, fixed step; %ld cores\n",
        a.windowW, a.windowH, a.frames, sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("%-9s %-22s %6s %9s %9s %9s %9s %8s %9s %9s\n", "renderer", "screen", "frames", "cpu ms/f",
                "wall ms/f", "worst ms", "overdraw", "draws/f", "switch/f", "peak MiB");
    int failed = 0;
    for (const std::string& r : a.renderers) {
        if (a.backgroundsOnly) break;
        failed |= InChild([&] {
            PickRendererQuiet(r);
            if (r == "opengl") UseWindowSize(a);
            RunScreens(a, r);
        });
    }
    for (const std::string& r : a.renderers)
        failed |= InChild([&] {
            PickRendererQuiet(r);
            if (r == "opengl") UseWindowSize(a);
            RunBackgrounds(a, r);
        });
    if (a.backgroundsOnly) return failed;
    std::printf("* the loading screen's frames include the loading work itself\n");
    for (const std::string& r : a.renderers)
        failed |= InChild([&] {
            PickRendererQuiet(r);
            if (r == "opengl") UseWindowSize(a);
            RunStartUp(r);
        });
    return failed;
}

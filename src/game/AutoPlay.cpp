// The autoplayer's frame loop: how it plugs into the program, runs it, and on each frame
// reads what shows and hands the frame to the part that plays it (AutoPlayLevels.cpp,
// AutoPlayCampaign.cpp); AutoPlayShots.cpp pictures the path and AutoPlayReport.cpp tells it.
#include "game/AutoPlay.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <random>

#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "frame/TOlympPopUp.h"
#include "game/Game.h"
#include "play/TMainGame.h"
#include "ui/TGameUI.h"

namespace fs = std::filesystem;

namespace {
// Where everything of an object tree is and how much it shows, folded into one number: a
// pop-up whose number stays the same has stopped moving in.
double Placement(const TAppObj& o) {
    double sum = o.x * 31.0 + o.y * 17.0 + o.Alpha * 7.0 + (o.isEnabled ? 1 : 0);
    for (const auto& child : o.Objects)
        if (child) sum += Placement(*child);
    return sum;
}

std::string FreshUserDir() {
    std::random_device device;
    std::error_code ec;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path dir = fs::temp_directory_path(ec) / ("larkspire-autoplay-" + std::to_string(device()));
        if (fs::create_directory(dir, ec)) return dir.string() + "/";
    }
    return {};
}
}  // namespace

AutoPlay::AutoPlay(const CommandLine& line, std::FILE* out) : line_(line), out_(out) {}

AutoPlay::~AutoPlay() = default;

std::shared_ptr<TPopUp> AutoPlay::TopPopUp() {
    auto screen = Control::CurrScreen();
    if (!screen || screen->ShowedPopUps.empty()) return nullptr;
    return screen->ShowedPopUps.back();
}

bool AutoPlay::NamedAs(const std::shared_ptr<TPopUp>& popUp, const char* name) {
    if (!popUp) return false;
    const std::string a = popUp->Name;
    const std::string b = name;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void AutoPlay::Attach(App::Options& options) {
    ApplyFrameOptions(line_, options);
    if (!options.seed) options.seed = static_cast<uint64_t>(line_.firstSeed);
    chooser_.Seed(static_cast<uint64_t>(line_.firstSeed));
    // A shot's frame is always drawn; fast runs draw nothing else unless asked to.
    const int every = line_.drawEvery;
    const bool fast = line_.fast;
    options.drawFrame = [this, every, fast](int frame) {
        if (frame == shotFrame_) return true;
        for (const auto& shot : extraShots_)
            if (shot.first == frame) return true;
        return every > 0 ? frame % every == 0 : !fast;
    };
    auto after = options.afterFrame;
    options.afterFrame = [this, after](int frame) {
        if (after) after(frame);
        AfterFrame(frame);
    };
    options.afterDraw = [this](int frame) { AfterDraw(frame); };
}

int AutoPlay::Run(App::Options options) {
    std::string ownUser;
    if (!line_.profileDir.empty()) options.userDir = line_.profileDir;
    // The campaign goes on from the player's own profile; single levels never touch it.
    if (options.userDir.empty() && !line_.campaign) {
        ownUser = FreshUserDir();
        options.userDir = ownUser;
    }
    Attach(options);
    PrintHeader();
    int frames = 0;
    auto counted = options.afterFrame;
    options.afterFrame = [&frames, counted](int frame) {
        frames = frame;
        counted(frame);
    };
    const auto start = std::chrono::steady_clock::now();
    const int appCode = Game::Run(options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ownUser.empty()) {
        std::error_code ec;
        fs::remove_all(ownUser, ec);
    }
    PrintClosing(frames, seconds);
    if (appCode == 2) return 2;
    return ExitCode();
}

TMainGame* AutoPlay::Screen() const {
    return dynamic_cast<TMainGame*>(Control::GetScreenByName(TMainGame::kName).get());
}

void AutoPlay::Enter(Phase phase) {
    phase_ = phase;
    phaseFrames_ = 0;
}

bool AutoPlay::Waited(int frames, const std::string& what) {
    if (phaseFrames_ <= frames) return false;
    Stop(what + " did not come within " + std::to_string(frames) + " frames");
    return true;
}

void AutoPlay::Stop(const std::string& why) {
    if (stopped_) return;
    stopped_ = true;
    if (inLevel_) Finish(false, why);
    std::fprintf(stderr, "autoplay stopped: %s\n", why.c_str());
    Enter(Phase::Done);
    App::Exit(1);
}

// Nothing is on its way in or out: no crossing, no change waiting, no pop-up moving.
bool AutoPlay::Settled() const {
    if (Control::CurrScreen() == Crosser() || Control::ScreenChangeAsked() || Control::PendingChanges() > 0)
        return false;
    auto top = TopPopUp();
    if (!top) return true;
    if (top->HideAsked()) return false;
    auto* sliding = dynamic_cast<TOlympPopUp*>(top.get());
    if (sliding && sliding->PopUpStatus != 2) return false;
    return stillFrames_ >= kStillFrames;
}

void AutoPlay::AfterFrame(int frame) {
    frame_ = frame;
    ++phaseFrames_;
    // How long the pop-up on top has kept still.
    auto top = TopPopUp();
    const double placement = top ? Placement(*top) : 0.0;
    stillFrames_ = top.get() == stillPopUp_ && placement == stillPlacement_ ? stillFrames_ + 1 : 0;
    topFrames_ = top.get() == stillPopUp_ ? topFrames_ + 1 : 0;
    stillPopUp_ = top.get();
    stillPlacement_ = placement;
    if (phase_ == Phase::Start) {
        if (!Prepare()) {
            Enter(Phase::Done);
            return;
        }
        if (!hand_.Plug()) {
            Stop("no virtual game controller could be plugged in");
            return;
        }
        Enter(line_.campaign ? Phase::Navigating : Phase::Menu);
    }
    Watch(frame);
    if (hand_.Busy()) {
        // The hand gives one key or button a frame; nothing is decided meanwhile.
        if (phase_ == Phase::Playing) Play();
        StepHand();
        return;
    }
    if (!script_.empty()) {
        // Input is given one step a frame; nothing is decided meanwhile.
        if (phase_ == Phase::Playing) Play();
        if (!script_.empty()) {
            M3MoveChooser::Give(script_.front());
            script_.erase(script_.begin());
        }
        return;
    }
    if (PassDialog()) return;
    switch (phase_) {
        case Phase::Start:
        case Phase::Done:
            break;
        case Phase::Menu: {
            auto menu = Control::GetScreenByName("MainMenu");
            if (Control::CurrScreen() == menu && menu && Settled()) {
                OpenNext();
            } else {
                Waited(kWaitFrames * 2, "the main menu");
            }
            break;
        }
        case Phase::Entering:
            Begin();
            break;
        case Phase::Playing:
            Play();
            break;
        case Phase::Ending:
            End();
            break;
        case Phase::Onward:
            if (Settled() && !TopPopUp())
                OpenNext();
            else
                Waited(kWaitFrames, "the screen after the summary");
            break;
        case Phase::Leaving:
            Leave();
            break;
        case Phase::Navigating:
            Navigate();
            break;
    }
    if (!script_.empty()) {
        M3MoveChooser::Give(script_.front());
        script_.erase(script_.begin());
    }
    if (hand_.Busy()) StepHand();
}

void AutoPlay::StepHand() {
    std::string error;
    if (!hand_.Step(error)) {
        hand_.Cancel();
        Stop(error);
    }
}

bool AutoPlay::Click(TScreen& screen, const char* button) {
    auto* widget = dynamic_cast<TUIObject*>(screen.FindObject(button));
    if (!widget) {
        Stop(screen.Name + " has no " + button);
        return false;
    }
    // A button still sliding or fading in is not clicked yet.
    if (widget->isMovingIn || !widget->isActivated || (widget->isAlphaSensitive && widget->Alpha < 1))
        return false;
    if (hand_.Used()) {
        hand_.Press(screen, *widget);
        return true;
    }
    // Its centre, as the widget's own hit test places it.
    const float x = widget->x - static_cast<float>(widget->HandleX) + static_cast<float>(widget->w) / 2;
    const float y = widget->y - static_cast<float>(widget->HandleY) + static_cast<float>(widget->h) / 2;
    script_ = {{x, y, false, false}, {x, y, true, false}, {x, y, false, true}};
    return true;
}

#include "game/AutoPlay.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cinttypes>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "campaign/dialogs/TDialogsPopUp.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/shop/TAuroraEffect.h"
#include "campaign/shop/TUpgradeBuyWindow.h"
#include "campaign/shop/TUpgradeScreen.h"
#include "campaign/story/TStory.h"
#include "campaign/tutorial/TTutorialPopUp.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "core/ScreenGeometry.h"
#include "datafiles/GlobalVars.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "frame/TOlympPopUp.h"
#include "game/Game.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/VirtualScreen.h"
#include "play/M3AutoPlayer.h"
#include "play/M3PowerUpChooser.h"
#include "play/TMainGame.h"
#include "play/TPowerUpObj.h"
#include "ui/TGameUI.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace fs = std::filesystem;

namespace {
// A screen or pop-up that takes longer than this to come is not coming.
constexpr int kWaitFrames = 60 * 60;
// Frames a settled pop-up is left alone before its button is clicked.
constexpr int kPopUpRest = 20;
// The summary is read, as a player would, once its stars and values have come in: its
// button is pressed and its shot taken only then.
constexpr int kSummaryRest = 150;
// Frames a dialog line stays up before the autoplayer clicks on.
constexpr int kDialogReadFrames = 12;
// Frames a pop-up keeps still before it counts as settled.
constexpr int kStillFrames = 3;
// The mid-level shot is taken as this many swaps have gone ahead.
constexpr int kMidShotMoves = 3;

bool SamePath(const fs::path& inner, const fs::path& outer) {
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(inner, ec), b = fs::weakly_canonical(outer, ec);
    const std::string as = a.generic_string() + "/", bs = b.generic_string() + "/";
    return as.rfind(bs, 0) == 0;
}

std::shared_ptr<TPopUp> TopPopUp() {
    auto screen = Control::CurrScreen();
    if (!screen || screen->ShowedPopUps.empty()) return nullptr;
    return screen->ShowedPopUps.back();
}

// Where everything of an object tree is and how much it shows, folded into one number: a
// pop-up whose number stays the same has stopped moving in.
double Placement(const TAppObj& o) {
    double sum = o.x * 31.0 + o.y * 17.0 + o.Alpha * 7.0 + (o.isEnabled ? 1 : 0);
    for (const auto& child : o.Objects)
        if (child) sum += Placement(*child);
    return sum;
}

bool NamedAs(const std::shared_ptr<TPopUp>& popUp, const char* name) {
    if (!popUp) return false;
    const std::string a = popUp->Name;
    const std::string b = name;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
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

// ---------------------------------------------------------------- the player

AutoPlay::AutoPlay(const CommandLine& line, std::FILE* out) : line_(line), out_(out) {}

AutoPlay::~AutoPlay() = default;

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
    if (out_)
        std::fprintf(out_, "%-8s %-5s %-6s %7s %6s %6s %6s %7s %9s %16s %5s %5s %5s %4s\n", "level", "seed",
                     "result", "frames", "moves", "revs", "shuf", "score", "coins", "trace", "stars", "secs",
                     "limit", "pups");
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
    const int won = WonLevels();
    const int failed = static_cast<int>(rows_.size()) - won + Unplayed();
    if (out_) {
        if (line_.campaign) {
            std::string path;
            for (const std::string& name : path_) path += (path.empty() ? "" : " > ") + name;
            std::fprintf(out_, "screens: %s\n", path.c_str());
            if (!stoppedAt_.empty()) std::fprintf(out_, "campaign stopped: %s\n", stoppedAt_.c_str());
            if (finished_) std::fprintf(out_, "campaign finished: the outro and the credits came\n");
        }
        std::fprintf(out_, "%d frames in %.1f s of real time (%.0f a second)\n", frames, seconds,
                     seconds > 0 ? frames / seconds : 0.0);
        std::fprintf(out_, "%d passed, %d failed\n", won, failed);
        std::fflush(out_);
    }
    if (appCode == 2) return 2;
    return ExitCode();
}

int AutoPlay::WonLevels() const {
    int won = 0;
    for (const AutoPlayRow& r : rows_) won += r.won ? 1 : 0;
    return won;
}

int AutoPlay::Unplayed() const {
    // The campaign plays what it can reach; it counts what it played.
    if (line_.campaign) return 0;
    if (runs_.empty())
        return line_.lastLevel >= line_.firstLevel && line_.firstLevel > 0
                   ? (line_.lastLevel - line_.firstLevel + 1) * line_.seeds
                   : 0;
    return static_cast<int>(runs_.size() - rows_.size());
}

int AutoPlay::ExitCode() const {
    if (line_.campaign) {
        if (stopped_) return 1;
    } else if (runs_.empty() || Unplayed() > 0) {
        return 1;
    }
    for (const AutoPlayRow& r : rows_)
        if (!r.won) return 1;
    return 0;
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

// ---------------------------------------------------------------- frames

bool AutoPlay::Prepare() {
    // The folder checks need the game's folders, known once the program runs.
    if (!line_.shotsDir.empty()) {
        if (SamePath(line_.shotsDir, AppDirs::BaseDir())) {
            std::fprintf(stderr, "autoplay: shots may not go inside the game's data folder %s\n",
                         AppDirs::BaseDir().c_str());
            App::Exit(2);
            return false;
        }
        std::error_code ec;
        fs::create_directories(line_.shotsDir, ec);
        if (!fs::is_directory(line_.shotsDir)) {
            std::fprintf(stderr, "autoplay: the shots folder %s cannot be made\n", line_.shotsDir.c_str());
            App::Exit(2);
            return false;
        }
        shotsPath_ = (fs::path(line_.shotsDir) / "").string();
    }
    if (line_.campaign) return true;
    int first = line_.firstLevel, last = line_.lastLevel;
    if (first == 0) {
        first = 1;
        last = 0;
        while (fs::exists(LevelFilePath(line_.stage, last + 1))) ++last;
        if (last == 0) {
            std::fprintf(stderr, "autoplay: stage %d has no levels\n", line_.stage);
            App::Exit(2);
            return false;
        }
    }
    for (int level = first; level <= last; ++level)
        for (int seed = line_.firstSeed; seed < line_.firstSeed + line_.seeds; ++seed)
            runs_.push_back({level, seed});
    return true;
}

// The fixed step's frames last 17, 17 and 16 ms in turn; a level started on the same
// frame of that beat plays the same whatever came before it.
bool AutoPlay::OnTheBeat() const {
    return frame_ % 3 == 0;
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
        Enter(line_.campaign ? Phase::Navigating : Phase::Menu);
    }
    Watch(frame);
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
}

void AutoPlay::OpenNext() {
    if (next_ >= runs_.size()) {
        // The menu's shot is the last of the path.
        if (shotWanted_ || shotFrame_ >= 0) return;
        Enter(Phase::Done);
        App::Exit(ExitCode());
        return;
    }
    TMainGame* game = Screen();
    if (!game) {
        Stop("there is no game screen");
        return;
    }
    if (!OnTheBeat()) return;
    const Planned& run = runs_[next_];
    Random::SeedAll(static_cast<uint64_t>(run.seed));
    chooser_.Seed(static_cast<uint64_t>(run.seed));
    row_ = AutoPlayRow{};
    row_.stage = line_.stage;
    row_.level = run.level;
    row_.seed = run.seed;
    inLevel_ = true;
    if (!game->StartLevel(line_.stage, run.level)) {
        Finish(false, "the level did not open");
        ++next_;
        return;  // still on the menu: the next run opens from there
    }
    lastLevel_ = nullptr;
    sawBegin_ = false;
    Enter(Phase::Entering);
}

void AutoPlay::Begin() {
    TMainGame* game = Screen();
    if (!game || Control::CurrScreen().get() != game) {
        Waited(kWaitFrames, "the game screen");
        return;
    }
    if (game->State() == GameState::Begin) sawBegin_ = true;
    const bool fresh = game->Level() && (sawBegin_ || game->Level() != lastLevel_);
    if (!fresh || game->State() != GameState::Normal || game->Mode() != 0 || !Settled()) {
        Waited(kWaitFrames, "the level's play");
        return;
    }
    row_.traceHash = M3AutoPlayer::TraceStart();
    row_.frames = 0;
    restFrames_ = 0;
    midShotTaken_ = false;
    Enter(Phase::Playing);
}

void AutoPlay::Play() {
    TMainGame* game = Screen();
    if (!game || !game->Level()) {
        Stop("the level went away");
        return;
    }
    TM3Game& engine = game->Engine();
    ++row_.frames;
    M3AutoPlayer::MixTrace(row_.traceHash, M3AutoPlayer::HashBoard(*game->Level()));
    const GameState state = game->State();
    if (state == GameState::Win) {
        script_.clear();
        Finish(true, "");
        Enter(Phase::Ending);
        return;
    }
    if (state == GameState::Lose || state == GameState::NoMoreMovesLose) {
        script_.clear();
        Finish(false, state == GameState::Lose ? "time ran out" : "no more moves after reshuffling");
        Enter(Phase::Ending);
        return;
    }
    if (row_.frames > kFrameBudget) {
        script_.clear();
        Finish(false, "did not end within " + std::to_string(kFrameBudget) + " frames");
        Enter(Phase::Leaving);
        return;
    }
    if (!midShotTaken_ && engine.SwapsResolved() >= kMidShotMoves) {
        midShotTaken_ = true;
        midShotWanted_ = true;
    }
    restFrames_ = engine.isBoardAtRest() ? restFrames_ + 1 : 0;
    if (!script_.empty() || state != GameState::Normal || TopPopUp() || !Settled()) return;
    if (ClickTipAway()) return;
    if (restFrames_ < 2 || game->Mode() != 0) return;
    script_ = PowerUpSteps(*game);
    if (script_.empty()) script_ = chooser_.Choose(engine);
}

// A tip is on its way (waiting to show, or fading in): a player reads it before going on.
bool AutoPlay::TipComing() const {
    auto tutorial = TTutorialPopUp::Find();
    return tutorial && tutorial->CurrTip && !tutorial->CurrTip->FullyShown() && !tutorial->CurrTip->isHiding;
}

// A tip's band, once fully shown, is clicked away as a player would, away from the board.
bool AutoPlay::ClickTipAway() {
    auto tutorial = TTutorialPopUp::Find();
    if (!tutorial || !tutorial->CurrTip || !tutorial->CurrTip->FullyShown()) return false;
    script_ = {{kTipClickX, kTipClickY, false, false},
               {kTipClickX, kTipClickY, true, false},
               {kTipClickX, kTipClickY, false, true}};
    return true;
}

// The first charged slot worth using: a power is taken at once, a tool is taken and
// brought down where it clears the most.
std::vector<M3MouseStep> AutoPlay::PowerUpSteps(TMainGame& game) {
    for (int slot = 0; slot < PowerUpBank::kSlots; ++slot) {
        const TPowerUpObj* p = game.PowerUp(slot);
        if (!p || !game.PowerUpCharged(slot) || !game.PowerUpsClickable()) continue;
        const bool tool =
            slot == TMainGame::PU_HAMMER || slot == TMainGame::PU_POTION || slot == TMainGame::PU_BOOK;
        TM3Tile* target = tool ? M3PowerUpChooser::BestTile(game.Engine(), slot) : nullptr;
        if (tool && !target) continue;
        const float sx = p->x + p->w * 0.5f, sy = p->y + p->h * 0.5f;
        // The first use of each power-up in a run is pictured: charged, in use, after.
        if (!shotsPath_.empty() && !powerUpShot_[static_cast<size_t>(slot)]) {
            powerUpShot_[static_cast<size_t>(slot)] = true;
            const std::string base = "MainGame" + LevelSuffix() + "-powerup" + std::to_string(slot + 1);
            extraShots_.push_back({frame_ + 1, base + "-charged"});
            extraShots_.push_back({frame_ + (tool ? 4 : 20), base + "-in-use"});
            extraShots_.push_back({frame_ + 120, base + "-after"});
        }
        std::vector<M3MouseStep> steps = {
            {sx, sy, false, false}, {sx, sy, true, false}, {sx, sy, false, true}};
        if (target) {
            target->CountDrawPosition();
            const float tx = target->ActDrawX, ty = target->actDrawY;
            for (const M3MouseStep& step :
                 {M3MouseStep{tx, ty, false, false}, M3MouseStep{tx, ty, true, false},
                  M3MouseStep{tx, ty, false, true}})
                steps.push_back(step);
        }
        return steps;
    }
    return {};
}

void AutoPlay::Finish(bool won, const std::string& why) {
    if (!inLevel_) return;
    inLevel_ = false;
    row_.won = won;
    row_.why = why;
    if (TMainGame* game = Screen(); game && game->Level()) {
        const TM3Level& level = *game->Level();
        TM3Game& engine = game->Engine();
        row_.moves = engine.SwapsResolved();
        row_.reversals = engine.SwapsReversed();
        row_.reshuffles = game->Reshuffles();
        row_.score = level.Score;
        row_.coins = level.Cash;
        row_.totalCoins = level.TotalCoins;
        row_.stars = game->GetStars();
        row_.seconds = level.Seconds;
        row_.maxSeconds = level.MaxSeconds;
        row_.powerUps = game->PowerUpsUsed();
        lastLevel_ = game->Level();
    }
    rows_.push_back(row_);
    if (out_) {
        const AutoPlayRow& r = row_;
        std::fprintf(out_,
                     "%d-%-6d %-5d %-6s %7d %6d %6d %6d %7d %4d/%-4d %016" PRIx64 " %5d %5d %5d %4d%s%s\n",
                     r.stage, r.level, r.seed, r.won ? "won" : "lost", r.frames, r.moves, r.reversals,
                     r.reshuffles, r.score, r.coins, r.totalCoins, r.traceHash, r.stars, r.seconds,
                     r.maxSeconds, r.powerUps, r.why.empty() ? "" : "  ", r.why.c_str());
        std::fflush(out_);
    }
}

void AutoPlay::End() {
    const bool won = !rows_.empty() && rows_.back().won;
    const char* name = won ? "LevelSummary" : "Lose";
    auto top = TopPopUp();
    if (!NamedAs(top, name) || !Settled()) {
        Waited(kWaitFrames, std::string("the ") + name + " pop-up");
        return;
    }
    if (phaseFrames_ < kPopUpRest || (won && topFrames_ < kSummaryRest)) return;
    if (line_.campaign) {
        // On through the summary; a lost level is tried again, up to three times.
        losses_ = won ? 0 : losses_ + 1;
        if (losses_ >= 3) {
            Stop("level " + std::to_string(rows_.back().stage) + "-" + std::to_string(rows_.back().level) +
                 " was lost three times in a row");
            return;
        }
        if (Click(*top, won ? "ButtonOk" : "ButtonReplay"))
            Enter(Phase::Navigating);
        else
            Waited(kWaitFrames, std::string("the ") + name + " pop-up's button");
        return;
    }
    if (won) {
        // The summary has one way on: the campaign leads from there, and the next run opens
        // from wherever it led.
        if (!Click(*top, "ButtonOk")) {
            Waited(kWaitFrames, "the LevelSummary pop-up's ButtonOk");
            return;
        }
        ++next_;
        Enter(Phase::Onward);
        return;
    }
    const Planned& done = runs_[next_];
    const Planned* following = next_ + 1 < runs_.size() ? &runs_[next_ + 1] : nullptr;
    const char* button = "ButtonMenu";
    if (following && following->level == done.level) button = "ButtonReplay";
    const bool toMenu = std::string(button) == "ButtonMenu";
    if (!toMenu && !OnTheBeat()) return;
    if (!toMenu) {
        // The button opens the next run: its numbers start here.
        Random::SeedAll(static_cast<uint64_t>(following->seed));
        chooser_.Seed(static_cast<uint64_t>(following->seed));
    }
    if (!Click(*top, button)) {
        Waited(kWaitFrames, std::string("the ") + name + " pop-up's " + button);
        return;
    }
    ++next_;
    if (toMenu) {
        Enter(Phase::Menu);
        return;
    }
    row_ = AutoPlayRow{};
    row_.stage = line_.stage;
    row_.level = following->level;
    row_.seed = following->seed;
    inLevel_ = true;
    sawBegin_ = false;
    Enter(Phase::Entering);
}

void AutoPlay::Leave() {
    // A level that ran out of frames is left through the in-game menu, as a player would.
    auto top = TopPopUp();
    if (!NamedAs(top, "InGameMenu")) {
        if (phaseFrames_ % 30 == 1) {
            Input::OnKey(static_cast<int>(Key::Escape), true);
            Input::OnKey(static_cast<int>(Key::Escape), false);
        }
        Waited(kWaitFrames, "the in-game menu");
        return;
    }
    if (!Settled() || phaseFrames_ < kPopUpRest) return;
    if (!Click(*top, "Menu")) {
        Waited(kWaitFrames, "the in-game menu's Menu button");
        return;
    }
    ++next_;
    Enter(Phase::Menu);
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
    // Its centre, as the widget's own hit test places it.
    const float x = widget->x - static_cast<float>(widget->HandleX) + static_cast<float>(widget->w) / 2;
    const float y = widget->y - static_cast<float>(widget->HandleY) + static_cast<float>(widget->h) / 2;
    script_ = {{x, y, false, false}, {x, y, true, false}, {x, y, false, true}};
    return true;
}

// ---------------------------------------------------------------- shots

std::string AutoPlay::LevelSuffix() const {
    if (!inLevel_ && phase_ != Phase::Ending && phase_ != Phase::Leaving) return {};
    // Appended piece by piece: GCC 12 warns falsely on a chain of + starting at a literal.
    std::string s;
    s += '-';
    s += std::to_string(row_.stage);
    s += '-';
    s += std::to_string(row_.level);
    if (line_.seeds > 1 || line_.firstSeed != 1) {
        s += "-s";
        s += std::to_string(row_.seed);
    }
    return s;
}

void AutoPlay::Watch(int frame) {
    // What shows: the screen, or the pop-up on top of it.
    std::string showing;
    auto screen = Control::CurrScreen();
    if (screen && screen != Crosser()) showing = screen->Name;
    if (auto top = TopPopUp()) showing = top->Name;
    if (showing != showing_) {
        showing_ = showing;
        shotWanted_ = !showing.empty() && !shotsPath_.empty();
        if (!showing.empty()) NoteScreen(showing);
    }
    if (shotsPath_.empty()) return;
    if (midShotWanted_ && shotFrame_ < 0) {
        midShotWanted_ = false;
        shotFrame_ = frame + 1;
        shotName_ = "MainGame" + LevelSuffix() + "-play";
        return;
    }
    // Every tip once, when its band is fully up.
    if (auto tutorial = TTutorialPopUp::Find();
        tutorial && tutorial->CurrTip && tutorial->CurrTip->FullyShown()) {
        const int id = tutorial->CurrTip->id;
        if (std::find(tipsShot_.begin(), tipsShot_.end(), id) == tipsShot_.end()) {
            tipsShot_.push_back(id);
            extraShots_.push_back({frame + 1, showing_ + LevelSuffix() + "-tip" + std::to_string(id)});
        }
    }
    // Every scene of a story once it has faded in and its line has come up.
    if (auto* story = dynamic_cast<TStory*>(screen.get()); story && !TopPopUp() && shotFrame_ < 0) {
        const std::string key = story->Name + "-" + std::to_string(story->SceneNumber());
        if (story->Fade == 0 && story->StoryText && story->StoryText->GetA() >= 1 && key != storyShot_) {
            storyShot_ = key;
            shotWanted_ = false;
            shotFrame_ = frame + 1;
            shotName_ = story->Name + "-scene-" + std::to_string(story->SceneNumber());
            return;
        }
    }
    WatchChant(frame);
    const bool reading = showing_ == "LevelSummary" && topFrames_ < kSummaryRest - 1;
    if (shotWanted_ && shotFrame_ < 0 && Settled() && !reading) {
        shotWanted_ = false;
        shotFrame_ = frame + 1;
        shotName_ = showing_ + LevelSuffix();
    }
}

void AutoPlay::WatchChant(int frame) {
    // Each purchase's chant once, halfway through, with the notes in the air.
    auto shop = std::dynamic_pointer_cast<TUpgradeScreen>(Control::CurrScreen());
    if (!shop || !shop->AuroraEffect || !shop->AuroraEffect->isPlaying() || TopPopUp()) return;
    const TAuroraEffect& chant = *shop->AuroraEffect;
    if (chant.WaitTime == chantShot_ || chant.WaitTime - GameTimeNow() > Tuning::AuroraChantTime / 2) return;
    chantShot_ = chant.WaitTime;
    extraShots_.push_back(
        {frame + 1, "UpgradeScreen" + LevelSuffix() + "-chant-" + std::to_string(chant.UpgradeId)});
}

void AutoPlay::AfterDraw(int frame) {
    for (size_t i = 0; i < extraShots_.size();) {
        if (extraShots_[i].first != frame) {
            ++i;
            continue;
        }
        SaveShot(extraShots_[i].second);
        extraShots_.erase(extraShots_.begin() + static_cast<long>(i));
    }
    if (frame != shotFrame_) return;
    shotFrame_ = -1;
    SaveShot(shotName_);
}

void AutoPlay::SaveShot(const std::string& name) {
    char order[16];
    std::snprintf(order, sizeof order, "%04d-", static_cast<int>(shots_.size()) + 1);
    const std::string file = order + name + ".png";
    const auto& area = VirtualScreen::Current();
    if (Graphics::SavePNG(shotsPath_ + file, static_cast<int>(area.offsetX), static_cast<int>(area.offsetY),
                          ScreenGeometry::kWideWidth, ScreenGeometry::kHeight))
        shots_.push_back(file);
    else
        std::fprintf(stderr, "autoplay: the shot %s could not be written\n", (shotsPath_ + file).c_str());
}

// ---------------------------------------------------------------- the campaign

void AutoPlay::NoteScreen(const std::string& name) {
    if (!line_.campaign || name == "LoadingScreen") return;
    if (path_.empty() || path_.back() != name) path_.push_back(name);
}

void AutoPlay::EndCampaign(const std::string& why) {
    stoppedAt_ = why;
    // As a player closing the window: everything is saved.
    Control::SaveOnExit();
    Enter(Phase::Done);
    App::Exit(ExitCode());
}

void AutoPlay::Navigate() {
    auto screen = Control::CurrScreen();
    if (!screen || !Settled()) {
        Waited(kWaitFrames * 2, "the next screen");
        return;
    }
    if (screen.get() != clickedOn_) clickedOn_ = nullptr;
    if (!TopPopUp() && (TipComing() || ClickTipAway())) return;
    if (auto top = TopPopUp()) {
        NavigatePopUp(*top);
        return;
    }
    NavigateScreen(*screen);
}

void AutoPlay::ExpectLevel() {
    TMainGame* game = Screen();
    row_ = AutoPlayRow{};
    row_.stage = game->Stage();
    row_.level = game->LevelNumber();
    row_.seed = line_.firstSeed;
    inLevel_ = true;
    sawBegin_ = true;
    Enter(Phase::Entering);
}

void AutoPlay::NavigateScreen(TScreen& screen) {
    const std::string& name = screen.Name;
    if (TMainGame* game = Screen(); game == &screen) {
        // A level that has not been played yet on this visit.
        if (game->Level() && game->Level() != lastLevel_)
            ExpectLevel();
        else
            Waited(kWaitFrames, "the next level or screen");
        return;
    }
    if (auto* shop = dynamic_cast<TUpgradeScreen*>(&screen); shop && Shop(*shop)) return;
    if (auto* story = dynamic_cast<TStory*>(&screen)) {
        // A story is watched to its end, as a first-time player would.
        if (!story->Ended()) Waited(kWaitFrames * 3, "the end of " + name);
        return;
    }
    const bool resting = name == "MainMenu" || name == "MapScreen" || name == "UpgradeScreen";
    if (resting && line_.campaignLevels > 0 && WonLevels() >= line_.campaignLevels) {
        EndCampaign("");
        return;
    }
    if (resting && clickedOn_ == &screen) {
        // Play was pressed and nothing came: the next level cannot be played yet.
        if (++clickedFrames_ > 120) {
            std::string where = "the next level cannot be played from " + name;
            if (const TProfile* profile = CurrProfile(); profile && name == "MapScreen")
                where = "level " + std::to_string(profile->CurrStageID) + "-" +
                        std::to_string(profile->CurrLevelId) + " cannot be played from the map";
            else if (profile && name == "UpgradeScreen")
                where = "level " + std::to_string(profile->CurrStageID) + "-" +
                        std::to_string(profile->CurrLevelId + 1) + " cannot be played from the shop";
            if (name == "MapScreen" || name == "UpgradeScreen")
                EndCampaign(where + " (it does not exist yet)");
            else
                Stop(where);
        }
        return;
    }
    const char* button = name == "MainMenu" ? "ButtonPlay" : resting ? "PlayButton" : nullptr;
    if (button) {
        if (phaseFrames_ < kPopUpRest) return;
        if (Click(screen, button)) {
            clickedOn_ = &screen;
            clickedFrames_ = 0;
            Enter(Phase::Navigating);
        }
        return;
    }
    if (name == "Credits" && path_.size() >= 2 && path_[path_.size() - 2] == "Outro") {
        // The outro led here: the campaign is over, as far as a player can go.
        finished_ = true;
        EndCampaign("");
        return;
    }
    if (name == "Credits") {
        // Any click leaves the credits.
        script_ = {{512, 384, false, false}, {512, 384, true, false}, {512, 384, false, true}};
        Enter(Phase::Navigating);
        return;
    }
    // Stories and dialogs go on by themselves; a skip button is pressed when there is one.
    for (const char* skip : {"SkipButton", "Skip"}) {
        if (dynamic_cast<TUIObject*>(screen.FindObject(skip))) {
            if (phaseFrames_ >= kPopUpRest && Click(screen, skip)) Enter(Phase::Navigating);
            return;
        }
    }
    Waited(kWaitFrames * 3, "the screen after " + name);
}

void AutoPlay::NavigatePopUp(TPopUp& popUp) {
    if (phaseFrames_ < kPopUpRest) return;
    const std::string& name = popUp.Name;
    const char* button = nullptr;
    if (name == "PickMode")
        button = "Relaxed";
    else if (name == "LevelSummary")
        button = "ButtonOk";
    else if (name == "Lose")
        button = "ButtonReplay";
    else if (name == "InGameMenu")
        button = "Resume";
    else if (name == "YesOrNo" || name == "Options")
        button = "Ok";
    else if (name == "Scores" || name == "Profiles" || name == "EnterName")
        button = "OK";
    if (!button) {
        Stop("the campaign does not know what to do on the " + name + " pop-up");
        return;
    }
    if (Click(popUp, button)) Enter(Phase::Navigating);
}

// ---------------------------------------------------------------- dialogs

bool AutoPlay::PassDialog() {
    auto top = TopPopUp();
    auto* dialogs = dynamic_cast<TDialogsPopUp*>(top.get());
    if (!dialogs || !dialogs->CurrDialog) return false;
    // Whatever waits under the dialog starts counting again once it has closed.
    phaseFrames_ = 0;
    if (showing_ == TDialogsPopUp::kName) shotWanted_ = false;
    if (dialogs->CurrDialog->id != dialogSeen_) {
        dialogSeen_ = dialogs->CurrDialog->id;
        if (out_ && line_.campaign)
            std::fprintf(out_, "dialog %d %s\n", dialogSeen_, dialogs->CurrDialog->ShowCondition.c_str());
    }
    if (!dialogs->WaitingForClick()) {
        dialogFrames_ = 0;
        return true;
    }
    // One picture of each dialog, once two characters stand and a line is up.
    const int id = dialogs->CurrDialog->id;
    if (!shotsPath_.empty() && dialogs->LeftChar && dialogs->RightChar && id != dialogShot_ &&
        shotFrame_ < 0) {
        dialogShot_ = id;
        shotFrame_ = frame_ + 1;
        std::string name = "Dialogs-";
        name += std::to_string(id);
        if (const TProfile* profile = CurrProfile()) {
            name += "-stage";
            name += std::to_string(profile->CurrStageID);
        }
        shotName_ = name;
    }
    // A player reads the line, then clicks beside the clouds, away from the skip button.
    if (++dialogFrames_ < kDialogReadFrames || shotFrame_ >= 0) return true;
    dialogFrames_ = 0;
    script_ = {{512, 600, false, false}, {512, 600, true, false}, {512, 600, false, true}};
    M3MoveChooser::Give(script_.front());
    script_.erase(script_.begin());
    return true;
}

// ---------------------------------------------------------------- the shop

bool AutoPlay::Shop(TUpgradeScreen& shop) {
    TProfile* profile = CurrProfile();
    // Play has been pressed: the visit is over.
    if (!profile || clickedOn_ == &shop) return false;
    if (!inShop_) {
        inShop_ = true;
        shopGold_ = profile->Cash;
        shopBought_.clear();
    }
    // Building, announcing or sliding the Play panel back: wait.
    if (shop.isBusy() || shop.isMapInfoTextVisible() || (shop.PlayPanel && shop.PlayPanel->isMovingIn)) {
        if (phaseFrames_ > kWaitFrames) Stop("the shop stayed busy");
        return true;
    }
    TUpgradeBuyWindow* window = shop.BuyWindow.get();
    if (window && window->isShown()) {
        if (!window->isFullyShown() || !script_.empty()) return true;
        shopClicks_ = 0;
        if (window->canPay() && window->CurrUpgrade) {
            shopBought_.push_back(window->CurrUpgrade->id);
            ClickWidget(window->BuyButton);
        } else {
            ClickWidget(window->CancelButton);
        }
        return true;
    }
    if (!script_.empty() || phaseFrames_ < kPopUpRest) return true;
    // The cheapest upgrade the shop offers now (A and B first: it offers nothing else
    // before them) that the gold pays for.
    TUpgradeBuyButton* best = nullptr;
    for (auto& b : shop.Buttons)
        if (b && b->Enabled && b->dAlpha > 0 && b->Spark && b->Obj && b->isBuyAble() &&
            (!best || b->Obj->price < best->Obj->price))
            best = b.get();
    if (best) {
        // A spark that never opens its window would hold the campaign here for ever.
        if (++shopClicks_ > 20) {
            Stop("the shop's spark " + std::to_string(best->index + 1) + " does not open its window");
            return true;
        }
        const float x = static_cast<float>(best->Spark->GetX()), y = static_cast<float>(best->Spark->GetY());
        script_ = {{x, y, false, false}, {x, y, true, false}, {x, y, false, true}};
        phaseFrames_ = 0;
        return true;
    }
    if (profile->isLevelLast() && !shop.isUpgraded()) {
        EndCampaign("the shop cannot build every upgrade of stage " + std::to_string(profile->CurrStageID) +
                    " with the gold left (" + std::to_string(profile->Cash) + ")");
        return true;
    }
    // Nothing more to buy: the visit is reported and Play goes on.
    if (inShop_) {
        inShop_ = false;
        if (out_) {
            std::string bought;
            for (int id : shopBought_) bought += (bought.empty() ? "" : ",") + std::to_string(id);
            std::fprintf(out_, "shop %d-%d gold %d -> %d bought %s\n", profile->CurrStageID,
                         profile->CurrLevelId, shopGold_, profile->Cash,
                         bought.empty() ? "-" : bought.c_str());
        }
    }
    return false;
}

void AutoPlay::ClickWidget(const TUIObject* widget) {
    if (!widget) return;
    const float x = widget->x - static_cast<float>(widget->HandleX) + static_cast<float>(widget->w) / 2;
    const float y = widget->y - static_cast<float>(widget->HandleY) + static_cast<float>(widget->h) / 2;
    script_ = {{x, y, false, false}, {x, y, true, false}, {x, y, false, true}};
}

// The level runner: opens each planned level and seed from the menu, waits for its play,
// chooses moves and power-ups, and sees the win or the loss through its pop-up.
#include "game/AutoPlay.h"

#include <filesystem>

#include "campaign/profiles/ProfileList.h"
#include "campaign/tutorial/TTutorialPopUp.h"
#include "core/RandomStream.h"
#include "frame/Control.h"
#include "game/Game.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "play/M3AutoPlayer.h"
#include "play/M3PowerUpChooser.h"
#include "play/TMainGame.h"
#include "play/TPowerUpObj.h"

namespace fs = std::filesystem;

bool AutoPlay::Prepare() {
    // The same check the command line makes before the program starts, for players started
    // without it (tests); the folders are known once the program runs.
    std::string error;
    if (!CheckAutoPlayTargets(line_, error)) {
        std::fprintf(stderr, "autoplay: %s\n", error.c_str());
        App::Exit(2);
        return false;
    }
    if (!line_.shotsDir.empty()) shotsPath_ = (fs::path(line_.shotsDir) / "").string();
    if (line_.campaign) return true;
    if (Quick()) {
        for (int seed = line_.firstSeed; seed < line_.firstSeed + line_.seeds; ++seed)
            runs_.push_back({0, seed});
        return true;
    }
    const int first = line_.firstLevel == 0 ? 1 : line_.firstLevel;
    const int last = line_.firstLevel == 0 ? LevelsOfStage(line_.stage) : line_.lastLevel;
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
    quickMoves_ = 0;
    if (Quick() && !OpenQuickRun(*game, run.seed)) {
        Finish(false, "the run did not open");
        ++next_;
        return;
    }
    if (line_.resume) {
        if (!OpenResumed(*game)) return;
    } else if (!Quick() && !game->StartLevel(line_.stage, run.level)) {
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
    if (!fresh || game->State() != GameState::Normal || game->Mode() != 0 || !Settled() || !ResumeBeat()) {
        Waited(kWaitFrames, "the level's play");
        return;
    }
    row_.traceHash = M3AutoPlayer::TraceStart();
    row_.frames = 0;
    restFrames_ = 0;
    if (resumed_) {
        // On from the frame the first run left at: that frame is in the trace already.
        row_.traceHash = note_.trace;
        row_.frames = note_.frames;
        restFrames_ = note_.restFrames;
        skipFirstMix_ = true;
        resumed_ = false;
        // This frame is the one the first run left on: its move is chosen now.
        midShotTaken_ = false;
        Enter(Phase::Playing);
        Play();
        return;
    }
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
    if (!skipFirstMix_) {
        ++row_.frames;
        M3AutoPlayer::MixTrace(row_.traceHash, M3AutoPlayer::HashBoard(*game->Level()));
    }
    skipFirstMix_ = false;
    const GameState state = game->State();
    if (state == GameState::Win) {
        script_.clear();
        hand_.Cancel();
        Finish(true, "");
        Enter(Phase::Ending);
        return;
    }
    if (Quick() && (state == GameState::Lose || state == GameState::NoMoreMovesLose)) {
        script_.clear();
        FinishQuick("the run ended against its rules");
        Enter(Phase::Ending);
        return;
    }
    if (state == GameState::Lose || state == GameState::NoMoreMovesLose) {
        script_.clear();
        hand_.Cancel();
        Finish(false, state == GameState::Lose ? "time ran out" : "no more moves after reshuffling");
        Enter(Phase::Ending);
        return;
    }
    const int budget = Quick() ? kQuickFrameBudget : kFrameBudget;
    if (row_.frames > budget) {
        script_.clear();
        hand_.Cancel();
        Finish(false, "did not end within " + std::to_string(budget) + " frames");
        Enter(Phase::Leaving);
        return;
    }
    if (!midShotTaken_ && engine.SwapsResolved() >= kMidShotMoves) {
        midShotTaken_ = true;
        midShotWanted_ = true;
    }
    restFrames_ = engine.isBoardAtRest() ? restFrames_ + 1 : 0;
    if (InputBusy() || state != GameState::Normal || TopPopUp() || !Settled()) return;
    if (ClickTipAway()) return;
    if (restFrames_ < 2 || game->Mode() != 0) return;
    if (QuitHere(*game)) return;
    script_ = PowerUpSteps(*game);
    if (!script_.empty() || hand_.Busy()) return;
    if (!hand_.Used() || engine.MatchType != 0) {
        script_ = chooser_.Choose(engine);
        if (!script_.empty()) ++quickMoves_;
    } else if (const auto move = chooser_.ChooseMove(engine)) {
        hand_.Swap(*game, move->r1, move->c1, move->r2, move->c2);
        ++quickMoves_;
    }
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
    if (hand_.Used()) {
        // Any key sends a tip away, as a click does.
        hand_.Act(Nav::Activate);
        return true;
    }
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
        if (hand_.Used()) {
            hand_.PowerUp(game, slot, target ? target->r : -1, target ? target->c : -1);
            return {};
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

std::string AutoPlay::NotePath() {
    return AppDirs::UserDir() + "Data/AutoPlayResume.txt";
}

bool AutoPlay::QuitHere(TMainGame& game) {
    if (line_.quitAfterMoves <= 0 || game.Engine().SwapsResolved() < line_.quitAfterMoves || !game.Calm())
        return false;
    const Note n{row_.stage, row_.level,  row_.seed,      row_.frames,
                 frame_ % 3, restFrames_, row_.traceHash, chooser_.GetState()};
    char text[256];
    std::snprintf(text, sizeof text, "%d %d %d %d %d %d %016llx %016llx %016llx\n", n.stage, n.level, n.seed,
                  n.frames, n.beat, n.restFrames, static_cast<unsigned long long>(n.trace),
                  static_cast<unsigned long long>(n.chooser.s0),
                  static_cast<unsigned long long>(n.chooser.s1));
    if (!FileSystem::WriteText(NotePath(), text)) {
        Stop("the note for --resume could not be written to " + NotePath());
        return true;
    }
    row_.left = true;
    Finish(false, "left after " + std::to_string(game.Engine().SwapsResolved()) + " moves");
    Enter(Phase::Done);
    // As the window's close button: the game saves the level on its way out.
    Input::OnCloseRequest();
    return true;
}

bool AutoPlay::OpenResumed(TMainGame& game) {
    const TProfile* profile = CurrProfile();
    const auto text = FileSystem::ReadText(NotePath());
    Note n;
    unsigned long long trace = 0, c0 = 0, c1 = 0;
    const bool read =
        text && std::sscanf(text->c_str(), "%d %d %d %d %d %d %llx %llx %llx", &n.stage, &n.level, &n.seed,
                            &n.frames, &n.beat, &n.restFrames, &trace, &c0, &c1) == 9;
    n.trace = trace;
    n.chooser = {c0, c1};
    const Planned& run = runs_[next_];
    if (!profile || !profile->InProgress || profile->InProgress->stage != line_.stage ||
        profile->InProgress->level != run.level || !read || n.stage != line_.stage || n.level != run.level ||
        n.seed != run.seed || !chooser_.SetState(n.chooser)) {
        Stop("no level " + std::to_string(line_.stage) + "-" + std::to_string(run.level) + " with seed " +
             std::to_string(run.seed) + " was left in " + AppDirs::UserDir());
        return false;
    }
    if (!game.StartResumed(*profile->InProgress)) {
        Stop("the level left in " + AppDirs::UserDir() + " could not go on");
        return false;
    }
    note_ = n;
    resumed_ = true;
    return true;
}

// A resumed level's first move falls on the beat its first run's next move fell on.
bool AutoPlay::ResumeBeat() const {
    return !resumed_ || frame_ % 3 == note_.beat;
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
    if (Quick()) FillQuickRow(row_);
    rows_.push_back(row_);
    PrintRow(row_);
}

void AutoPlay::End() {
    const bool won = !rows_.empty() && rows_.back().won;
    const char* name = Quick() ? "QuickSummary" : won ? "LevelSummary" : "Lose";
    auto top = TopPopUp();
    if (!NamedAs(top, name) || !Settled()) {
        Waited(kWaitFrames, std::string("the ") + name + " pop-up");
        return;
    }
    if (phaseFrames_ < kPopUpRest || (won && topFrames_ < kSummaryRest)) return;
    if (Quick()) {
        if (!Click(*top, "ButtonMenu")) {
            Waited(kWaitFrames, "the QuickSummary pop-up's ButtonMenu");
            return;
        }
        ++next_;
        Enter(Phase::Menu);
        return;
    }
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
            if (hand_.Used()) {
                hand_.Act(Nav::Menu);
            } else {
                Input::OnKey(static_cast<int>(Key::Escape), true);
                Input::OnKey(static_cast<int>(Key::Escape), false);
            }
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

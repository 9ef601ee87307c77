// The level runner: opens each planned level and seed from the menu, waits for its play,
// chooses moves and power-ups, and sees the win or the loss through its pop-up.
#include "game/AutoPlay.h"

#include <filesystem>

#include "campaign/tutorial/TTutorialPopUp.h"
#include "core/RandomStream.h"
#include "frame/Control.h"
#include "game/Game.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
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
    if (!Quick() && !game->StartLevel(line_.stage, run.level)) {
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
    if (Quick() && (state == GameState::Lose || state == GameState::NoMoreMovesLose)) {
        script_.clear();
        FinishQuick("the run ended against its rules");
        Enter(Phase::Ending);
        return;
    }
    if (state == GameState::Lose || state == GameState::NoMoreMovesLose) {
        script_.clear();
        Finish(false, state == GameState::Lose ? "time ran out" : "no more moves after reshuffling");
        Enter(Phase::Ending);
        return;
    }
    const int budget = Quick() ? kQuickFrameBudget : kFrameBudget;
    if (row_.frames > budget) {
        script_.clear();
        Finish(false, "did not end within " + std::to_string(budget) + " frames");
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
    if (script_.empty()) {
        script_ = chooser_.Choose(engine);
        if (!script_.empty()) ++quickMoves_;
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

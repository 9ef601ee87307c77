// The game screen's part in putting a level aside and going on with it: what it keeps of
// a level left in the middle, and how a saved level takes over again. A resumed level
// flies in like any other and then waits, clock and all, for the player's hand: the first
// movement of the mouse or press of a button sets its clocks and random streams going from
// where they stopped, so the level goes on exactly as it would have.
#include <algorithm>

#include "core/GameClock.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "datafiles/Localization.h"
#include "frame/TCrosser.h"
#include "match3/TM3Level.h"
#include "match3/TSwapHint.h"
#include "platform/MessageBox.h"
#include "play/TCaption.h"
#include "play/TMainGame.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"

std::function<void(std::optional<LevelInProgress>)>& TMainGame::OnLevelLeft() {
    static std::function<void(std::optional<LevelInProgress>)> hook;
    return hook;
}

std::optional<LevelInProgress> TMainGame::TakeProgress() {
    // A quick-play board is made for its run and never kept.
    if (run_) return std::nullopt;
    // A resumed level not yet touched is still what was saved.
    if (resume_) return resume_;
    if (!level_ || engine_.level != level_ ||
        (state_ != GameState::Normal && state_ != GameState::NoMoreMoves))
        return std::nullopt;
    // What still flies lands now: coins pay, collected chips charge their slots, a
    // shuffle's chips take their new kinds.
    fly_.ReleaseFlyObjects();
    LevelInProgress p;
    p.stage = stage_;
    p.level = levelNumber_;
    p.board = M3SavedBoard::Capture(*level_, engine_);
    p.gameplay = Random::Gameplay().GetState();
    p.cosmetic = Random::CosmeticUpdates().GetState();
    p.reshuffles = reshuffles_;
    p.uselessShuffles = uselessShuffles_;
    p.calmFrames = calmFrames_;
    p.powerUpsUsed = powerUpsUsed_;
    for (int slot = 0; slot < PowerUpBank::kSlots; ++slot)
        p.charges[static_cast<size_t>(slot)] = bank_.Charge(slot);
    const int64_t now = GameTimeNow();
    auto left = [now](int64_t at) { return static_cast<int>(std::clamp<int64_t>(at - now, 0, 3600 * 1000)); };
    p.msToSecond = left(nextSecond_);
    p.msToHint = left(hintTime_);
    p.msToLights = left(nextLightTime_);
    return p;
}

bool TMainGame::ResumeLevel(const LevelInProgress& saved) {
    EnsureEngine();
    auto lvl = TM3Level::Create(LevelFilePath(saved.stage, saved.level), engine_);
    std::string why;
    if (!lvl || !lvl->isValid() || lvl->tiles.empty())
        why = "its level file cannot be played";
    else
        why = saved.board.ApplyTo(*lvl, engine_);
    if (!why.empty()) {
        const std::string name = std::to_string(saved.stage) + "-" + std::to_string(saved.level);
        Log::Error("The unfinished level " + name + " cannot go on: " + why);
        MessageBox::Show("Larkspire", Localization::Message(Msg::LevelInProgressDamaged, {name}));
        return false;
    }
    pending_ = std::move(lvl);
    pendingStage_ = saved.stage;
    pendingNumber_ = saved.level;
    pendingResume_ = saved;
    pendingRun_ = nullptr;
    return true;
}

bool TMainGame::StartResumed(const LevelInProgress& saved) {
    if (!ResumeLevel(saved)) return false;
    auto self = std::static_pointer_cast<TMainGame>(shared_from_this());
    CrossToScreen(self, [self] { self->AdoptPending(); });
    return true;
}

// On entering: the counters and charges the level had.
void TMainGame::PrepareResumedCharges() {
    if (!resume_) return;
    for (int slot = 0; slot < PowerUpBank::kSlots; ++slot)
        bank_.SetCharge(slot, resume_->charges[static_cast<size_t>(slot)]);
}

void TMainGame::PrepareResumedCounters() {
    if (!resume_) return;
    reshuffles_ = resume_->reshuffles;
    uselessShuffles_ = resume_->uselessShuffles;
    calmFrames_ = resume_->calmFrames;
    powerUpsUsed_ = resume_->powerUpsUsed;
    engine_.SetSwapCounts(resume_->board.swapsResolved, resume_->board.swapsReversed);
}

bool TMainGame::HeldForHand() {
    if (!resume_) return false;
    // Any hand will do: the pointer moving or pressing, a key or a pad's button or stick.
    if (Mouse.vx == 0 && Mouse.vy == 0 && !Mouse.leftPressed && !Mouse.rightPressed && !NavInput::AnyPress())
        return true;
    const int64_t now = GameTimeNow();
    nextSecond_ = now + resume_->msToSecond;
    hintTime_ = now + resume_->msToHint;
    nextLightTime_ = now + resume_->msToLights;
    Random::Gameplay().SetState(resume_->gameplay);
    Random::CosmeticUpdates().SetState(resume_->cosmetic);
    resume_.reset();
    return false;
}

bool TMainGame::Calm() const {
    return level_ && engine_.level == level_ && state_ == GameState::Normal && mode_ == MODE_NORMAL &&
           !resume_ && engine_.isBoardAtRest() && engine_.Pairs().empty() && engine_.Drops().empty() &&
           engine_.UnclearedTiles() > 0 && fly_.AllFinished() && pieces_.BoltCount() == 0 &&
           Captions().empty() && !currHint_;
}

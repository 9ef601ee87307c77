// The game screen's update step: the phases of a level, time, hints, light waves,
// reshuffles, and everything on the board that lives for a while (debris, bolts, ghosts,
// drops, the hint), advanced here and only drawn by the drawing step.
#include <algorithm>
#include <cmath>

#include "audio/SoundEvents.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/Localization.h"
#include "datafiles/Settings.h"
#include "effects/ParticleRecipes.h"
#include "frame/Control.h"
#include "frame/TOlympPopUp.h"
#include "match3/M3ChipRandomizer.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "match3/TSwapHint.h"
#include "platform/Input.h"
#include "play/TCaption.h"
#include "play/TMainGame.h"
#include "ui/TUIImage.h"
#include "ui/TUIStar.h"
#include "ui/TUIText.h"

namespace {
constexpr float kTimeBarH = 304;
// Frames in a row the board must be at rest before it is judged to have no move: a cell
// emptied by a match is refilled on the frame after.
constexpr int kCalmFramesForNoMoves = 2;
}  // namespace

void TMainGame::OnUpdate() {
    if (!level_ || !engine_.level) return;
    UpdateTexts();
    frameA_ = Approach(frameA_, dFrameA_, 0.05f, -1);
    switch (state_) {
        case GameState::Begin:
            UpdateState_BEGIN();
            break;
        case GameState::Normal:
            UpdateState_NORMAL();
            break;
        case GameState::Win:
            UpdateState_WIN();
            break;
        case GameState::Lose:
        case GameState::NoMoreMovesLose:
            UpdateState_LOSE();
            break;
        case GameState::NoMoreMoves:
            if (GameTimeNow() > noMoreMovesTime_) state_ = GameState::Normal;
            break;
    }
    UpdateBoardLife(GameTimeNow());
    fly_.Update();
}

void TMainGame::UpdateTexts() {
    if (ScoreText)
        ScoreText->SetText(Localization::Number(static_cast<int64_t>(carriedScore_) + level_->Score));
    if (GoldText)
        GoldText->SetText(Localization::Number(level_->Cash) + "/" +
                          Localization::Number(level_->TotalCoins));
    if (PlayTimeText)
        PlayTimeText->SetText(run_ && run_->Timed() ? TimeText(run_->SecondsLeft()) : GetTotalTimeString());
}

// The stars on the upper panel show what the level would earn now, once the panel is in.
void TMainGame::UpdateStars() {
    if (run_) return;  // a run has no stars: its boards have no time limit of their own
    if (UpperPanel && UpperPanel->isMovingIn) return;
    const int n = GetStars();
    for (int i = 0; i < 3; ++i) {
        if (!stars_[i]) continue;
        if (i < n && !stars_[i]->isEnabled)
            stars_[i]->Show();
        else if (i >= n && stars_[i]->isEnabled)
            stars_[i]->Hide();
    }
}

// ---------------------------------------------------------------- phases

void TMainGame::UpdateState_BEGIN() {
    if (!FlightsOver()) return;
    dFrameA_ = 1;
    if (!renewing_) PanelsIn();
    renewing_ = false;
    state_ = GameState::Normal;
    // Seconds count from the first moment the board can be played.
    nextSecond_ = GameTimeNow() + 1000;
    UpdateStars();
    if (OnLevelBegun() && !run_) OnLevelBegun()();
}

void TMainGame::UpdateState_NORMAL() {
    if (HeldForHand()) return;
    if (TutorialUpdate()) TutorialUpdate()();
    // Before the board reads the pointer: a key's click lands in this frame.
    UpdateKeys();
    engine_.update();
    const int64_t now = GameTimeNow();
    if (now > nextLightTime_) {
        // The light waves flash across the whole board: not for a player who asked for calm.
        if (!Settings::ReducedMotion) ShowLights();
        nextLightTime_ = now + Random::Cosmetic().Int(1, 5) * 2000 + 15000;
    }
    CheckNoMoves();
    if (state_ != GameState::Normal) return;
    UpdateMode();
    // A level won in this frame stops its clock: a win and a timed loss never meet.
    if (state_ != GameState::Normal) return;
    UpdateTime();
    if (state_ != GameState::Normal) return;
    UpdateHint();
    UpdateStars();
    if (Switches().cheats) Cheats();
}

void TMainGame::CheckNoMoves() {
    calmFrames_ = engine_.isBoardAtRest() && engine_.Pairs().empty() && engine_.Drops().empty() &&
                          !engine_.ChipsAreMoving()
                      ? calmFrames_ + 1
                      : 0;
    // A caption on show finishes first: the no-moves words never overlap another.
    if (calmFrames_ >= kCalmFramesForNoMoves) NoteSettledMove();
    if (mode_ != MODE_NORMAL || calmFrames_ < kCalmFramesForNoMoves || !Captions().empty()) return;
    if (engine_.isAnyMoveAvailable()) {
        uselessShuffles_ = 0;
        return;
    }
    // Still calm and won: the win check below takes it.
    if (engine_.UnclearedTiles() == 0) return;
    if (uselessShuffles_ >= kUselessShufflesToLose) {
        // Against the clock a stuck board is swapped for a new one; the clock decides.
        if (run_ && run_->Timed()) {
            RenewBoard(false);
            return;
        }
        LOSE_NO_MORE_MOVES();
        return;
    }
    NoMoreMoves();
}

void TMainGame::UpdateMode() {
    if (mode_ == 5) {
        // The shuffle ends when its chips are back.
        if (fly_.Count() == 0) {
            mode_ = 0;
            calmFrames_ = 0;
        }
        return;
    }
    if (mode_ != MODE_NORMAL) {
        UpdateToolMode();
        return;
    }
    engine_.CONTROL_INTERFACE();
    if (pieces_.DebrisGone() && !engine_.ChipsAreMoving() && engine_.UnclearedTiles() == 0) {
        if (run_)
            RenewBoard(true);
        else
            WIN();
    }
}

void TMainGame::UpdateTime() {
    const int64_t now = GameTimeNow();
    if (now > nextSecond_) {
        const bool out =
            run_ ? run_->Timed() && run_->SecondsLeft() <= 0 : level_->Seconds >= level_->MaxSeconds;
        if (timedPlay_ && out) {
            LOSE();
            return;
        }
        nextSecond_ = now + 1000;
        level_->AddSecond();
        if (run_) run_->OnSecond();
    }
    UpdateTimeLine();
}

void TMainGame::UpdateTimeLine() {
    const int64_t now = GameTimeNow();
    const float r = static_cast<float>(std::max<int64_t>(0, nextSecond_ - now));
    float e = 0;
    if (run_ && run_->Timed()) {
        // The bar shows what is left of the run's clock.
        const float m = static_cast<float>(std::max(1, run_->SecondsAtStart())) * 1000;
        e = std::clamp((run_->SecondsLeft() * 1000.0f - (1000 - std::min(1000.0f, r))) / m, 0.0f, 1.0f);
    } else {
        const float m = static_cast<float>(std::max(1, level_->MaxSeconds)) * 1000;
        e = std::max(0.0f, 1 - (r + level_->Seconds * 1000.0f) / m);
    }
    timeLineCurrPer_ = Approach(timeLineCurrPer_, e, 0.001f, -1);
    if (!timedPlay_ || !TimeLine) return;
    const float h = std::round(kTimeBarH * timeLineCurrPer_), cut = kTimeBarH - h;
    TimeLine->SetRect(24, h, 0, cut, 24, h);
    TimeLine->SetXY(TimeLine->GetX(), timeLineY_ + cut);
    // Sparkles rise along what is left of the bar and glint at its top.
    if (now > timeLinePart_ && timeLinePackage_) {
        timeLinePart_ = now + Random::Cosmetic().Int(50, 100);
        TimeBarSparkles(24, static_cast<int>(kTimeBarH) - 4, static_cast<int>(cut), timeLinePackage_.get());
    }
}

// Drawn with the bar, in the coordinates of its whole picture, so they slide with its panel.
void TMainGame::DrawTimeLineSparks() const {
    if (!timeLinePackage_ || !TimeLine) return;
    timeLinePackage_->Ax = TimeLine->x;
    timeLinePackage_->Ay = TimeLine->y - (TimeLine->GetY() - timeLineY_);
    timeLinePackage_->draw();
}

namespace {
// How long a hint stays before the next automatic one may come.
constexpr int64_t kHintOnShowMs = 6000;
}  // namespace

int64_t TMainGame::HintDelayMs(int delaySeconds, bool afterAHint) {
    if (delaySeconds <= 0) return 0;
    return delaySeconds * int64_t{1000} + (afterAHint ? kHintOnShowMs : 0);
}

void TMainGame::UpdateHint() {
    // Hints off: no arrows come by themselves (a board without moves is still reshuffled).
    if (Settings::HintDelay <= 0) return;
    // The hint shows a swap; chain and group play have none to show.
    if (engine_.MatchType != 0) return;
    if (GameTimeNow() > hintTime_) ShowHint();
}

void TMainGame::ShowHint() {
    hintTime_ = GameTimeNow() + HintDelayMs(Settings::HintDelay, true);
    currHint_ = engine_.GetSwapHint();
}

bool TMainGame::AskHint() {
    if (!level_ || state_ != GameState::Normal || mode_ != MODE_NORMAL || currHint_) return false;
    ShowHint();
    if (!currHint_) return false;
    if (timedPlay_)
        level_->Seconds = std::min(level_->Seconds + kHintCostSeconds, std::max(0, level_->MaxSeconds));
    return true;
}

void TMainGame::ShowReds(int durationMs) {
    engine_.LightUpTiles(durationMs);
}

void TMainGame::ShowLights() {
    engine_.LightUpBoard();
}

void TMainGame::NoMoreMoves() {
    noMoreMovesTime_ = GameTimeNow() + 2500;
    ShowNoMovesCaption();
    Sfx::NoMoreMoves();
    ++reshuffles_;
    ++uselessShuffles_;
    Shuffle();
}

void TMainGame::Shuffle() {
    HideHint();
    std::string ids;
    for (const TM3ChipData* cd : level_->availableChips) ids += std::to_string(cd->id) + " ";
    const auto fill = M3ChipRandomizer::RandomizeArray(level_->rows, level_->cols, ids);
    mode_ = 5;
    for (auto& t : level_->tiles) {
        const auto& chip = t->chip;
        if (!chip || !chip->cd || chip->cd->isPowerUp()) continue;
        const bool free = t->obstacles.empty() || (t->obstacles.size() == 1 && t->obstacles[0]->Typ == 1);
        if (!free) continue;
        const size_t cell = static_cast<size_t>(t->r) * level_->cols + t->c;
        if (cell >= fill.ids.size()) continue;
        FlyOutAndFlyIn(chip, fill.ids[cell], Random::Gameplay().Int(0, 1000));
    }
    calmFrames_ = 0;
}

void TMainGame::WIN() {
    Sfx::LevelWon();
    mode_ = 0;
    dFrameA_ = 0;
    engine_.ClearPairs();
    HideHint();
    state_ = GameState::Win;
    ShowWinCaption();
    Sfx::WinMusic();
    std::vector<TM3Tile*> tiles;
    const auto cells = BoardCells(tiles);
    const int pattern = Random::Cosmetic().Int(1, FlightPatterns::kFlyAwayCount);
    LaunchFlights(FlightPatterns::FlyAway(pattern, cells, Random::Cosmetic()));
    PanelsOut();
}

void TMainGame::CheatWin() {
    level_->Cash = level_->TotalCoins;
    WIN();
}

void TMainGame::LOSE() {
    Sfx::LevelLost();
    ShowLoseCaption();
    BeginLoss(GameState::Lose, 1);
}

// Lost because no move was left; the board falls away without the time's-up caption.
void TMainGame::LOSE_NO_MORE_MOVES() {
    Sfx::NoMoreMoves();
    BeginLoss(GameState::NoMoreMovesLose, 2);
}

void TMainGame::BeginLoss(GameState state, int kind) {
    mode_ = 0;
    engine_.ClearPairs();
    HideHint();
    dFrameA_ = 0;
    state_ = state;
    loseKind_ = kind;
    if (run_) run_->OnEnd(carriedScore_ + level_->Score, kind);
    Sfx::LoseMusic();
    std::vector<TM3Tile*> tiles;
    const auto cells = BoardCells(tiles);
    LaunchFlights(FlightPatterns::FallAway(cells, Random::Cosmetic()));
}

void TMainGame::UpdateState_WIN() {
    if (popUpShown_ || !FlightsOver()) return;
    popUpShown_ = true;
    if (auto summary = Control::GetPopUpByName("LevelSummary")) summary->Show();
}

void TMainGame::UpdateState_LOSE() {
    if (popUpShown_ || !FlightsOver()) return;
    popUpShown_ = true;
    auto popUp = Control::GetPopUpByName(run_ ? run_->EndPopUp() : std::string("Lose"));
    if (!popUp) return;
    if (auto sliding = std::dynamic_pointer_cast<TOlympPopUp>(popUp))
        sliding->GoShow();
    else
        popUp->Show();
}

void TMainGame::Cheats() {
    if (Input::KeyHit(Key::W)) {
        CheatWin();
    } else if (Input::KeyHit(Key::L)) {
        LOSE();
    } else if (Input::KeyHit(Key::X)) {
        ShowReds(2000);
    } else if (Input::KeyHit(Key::J)) {
        ShowLights();
    } else if (Input::KeyHit(Key::U)) {
        if (OnCheatNextLevel()) OnCheatNextLevel()();
    }
    // F1..F6 fill their slot.
    for (int slot = 0; slot < PowerUpBank::kSlots; ++slot)
        if (Input::KeyHit(Key::F1 + slot) && bank_.Available(slot) && !bank_.Full(slot)) {
            bank_.SetCharge(slot, PowerUpBank::Need(slot) - 1);
            AddPowerUpCollect(slot);
        }
    engine_.CHEATS();
}

// ---------------------------------------------------------------- what lives on the board

void TMainGame::UpdateBoardLife(int64_t now) {
    pieces_.Update(now, this);
    if (currHint_ && currHint_->Update()) currHint_.reset();
    UpdateCaptions();
}

void TMainGame::DrawBoardLife() const {
    if (currHint_) currHint_->Draw();
    pieces_.DrawOnBoard();
}

// Over the panels: the amulet's bolts start at its slot.
void TMainGame::DrawBolts() const {
    pieces_.DrawOverPanels();
}

// The game screen with a run of boards made while playing (quick play): starting the run,
// one board following another, and the run's end.
#include "audio/SoundEvents.h"
#include "core/RandomStream.h"
#include "frame/TCrosser.h"
#include "match3/TM3Level.h"
#include "play/TMainGame.h"
#include "ui/TUIText.h"

bool TMainGame::StartRun(std::shared_ptr<BoardRun> run) {
    if (!run) return false;
    EnsureEngine();
    engine_.SetMatchType(run->MatchType());
    auto board = run->NextBoard(engine_);
    // The board on show, if any, stays the engine's until the crossing takes it away.
    engine_.SetLevel(level_);
    if (!board) return false;
    pending_ = std::move(board);
    pendingStage_ = run->Land();
    pendingNumber_ = run->Board();
    pendingRun_ = std::move(run);
    pendingResume_.reset();
    auto self = std::static_pointer_cast<TMainGame>(shared_from_this());
    CrossToScreen(self, [self] { self->AdoptPending(); });
    return true;
}

void TMainGame::RenewBoard(bool cleared) {
    carriedScore_ += level_->Score;
    level_->Score = 0;
    if (cleared) {
        run_->OnBoardCleared(carriedScore_);
        Sfx::LevelWon();
    }
    engine_.ClearPairs();
    HideHint();
    // What still flies belongs to the cleared board: coins pay and charges land now,
    // while the board they came from is still the engine's.
    fly_.ReleaseFlyObjects();
    currHint_.reset();
    pieces_.Clear();
    auto next = run_->NextBoard(engine_);
    if (!next) {
        engine_.SetLevel(level_);
        EndRun(3);
        return;
    }
    level_ = std::move(next);
    levelNumber_ = run_->Board();
    engine_.SetLevel(level_);
    engine_.LoadNeeded();
    level_->CenterLevelCenterAt(kBoardX, kBoardY);
    mode_ = MODE_NORMAL;
    uselessShuffles_ = calmFrames_ = movedChips_ = 0;
    if (LevelText) LevelText->SetText(std::to_string(stage_) + " - " + std::to_string(levelNumber_) + " ");
    renewing_ = true;
    state_ = GameState::Begin;
    engine_.Calculate();
    std::vector<TM3Tile*> tiles;
    const auto cells = BoardCells(tiles);
    const int pattern = Random::Cosmetic().Int(1, FlightPatterns::kFlyInCount);
    LaunchFlights(FlightPatterns::FlyIn(pattern, cells, Random::Cosmetic()));
}

void TMainGame::EndRun(int why) {
    if (state_ == GameState::Lose || state_ == GameState::NoMoreMovesLose) return;
    if (why == 1) {
        LOSE();
        return;
    }
    if (why == 2) {
        LOSE_NO_MORE_MOVES();
        return;
    }
    Sfx::LevelWon();
    BeginLoss(GameState::Lose, why);
}

void TMainGame::NoteSettledMove() {
    if (movedChips_ == 0) return;
    if (run_) run_->OnMoveSettled(movedChips_);
    movedChips_ = 0;
}

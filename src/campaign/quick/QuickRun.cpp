/*
 * Implements the BoardRun interface for quick play. The constructor normalizes the setup, and
 * Start hands a new run to the game screen. The run becomes Current only if the screen accepts it.
 * The game screen then asks NextBoard for each board and calls the On... hooks, which update the
 * clock, the counters and the result. Once an end reason is set, later ends are ignored.
 */
#include "campaign/quick/QuickRun.h"

#include <algorithm>

#include "match3/BoardGenerator.h"
#include "match3/TM3Level.h"
#include "play/TMainGame.h"

QuickRun::QuickRun(const QuickRunSetup& setup) : setup_(setup) {
    setup_.land = std::clamp(setup_.land, 1, 5);
    setup_.matchType = std::clamp(setup_.matchType, 0, 2);
    setup_.open[0] = true;  // the first slot is everyone's
}

std::shared_ptr<QuickRun>& QuickRun::Current() {
    static std::shared_ptr<QuickRun> run;
    return run;
}

bool QuickRun::Start(const QuickRunSetup& setup) {
    auto game = TMainGame::Find();
    if (!game) return false;
    auto run = std::make_shared<QuickRun>(setup);
    // A failed start leaves the previous run as Current.
    if (!game->StartRun(run)) return false;
    Current() = run;
    return true;
}

int QuickRun::DifficultyOf(int board) const {
    const int rise = setup_.mode == QuickMode::Trial ? kTrialRise : kEndlessRise;
    // Board 1 gets no rise. Example: land 3, trial, board 4 gives 2 * 15 + 2 * 3 = 36, capped at
    // kMaxDifficulty.
    const int d = (setup_.land - 1) * kDifficultyPerLand + rise * std::max(0, board - 1);
    return std::min(d, BoardGenerator::kMaxDifficulty);
}

uint64_t QuickRun::SeedOf(int board) const {
    // Far apart for neighbouring seeds, so two runs never share their boards.
    return setup_.seed * 1000003u + static_cast<uint64_t>(board) * 7727u +
           static_cast<uint64_t>(setup_.mode == QuickMode::Trial ? 0 : 500000u);
}

std::shared_ptr<TM3Level> QuickRun::NextBoard(TM3Game& engine) {
    if (Ended()) return nullptr;
    if (setup_.maxBoards > 0 && board_ >= setup_.maxBoards) return nullptr;
    auto level = BoardGenerator::Make(engine, DifficultyOf(board_ + 1), SeedOf(board_ + 1), setup_.matchType);
    // board_ advances only when a level was made, so a failed attempt is retried later with the
    // same difficulty and seed.
    if (level) ++board_;
    return level;
}

void QuickRun::OnSecond() {
    if (Timed()) tenthsLeft_ = std::max(0, tenthsLeft_ - 10);
}

void QuickRun::GiveTime(int tenths) {
    // The clock never goes above kTrialSeconds * 10 = 1800 tenths.
    if (Timed()) tenthsLeft_ = std::min(kTrialSeconds * 10, tenthsLeft_ + tenths);
}

void QuickRun::OnLayerCleared() {
    // The post-increment pays only the first kLayersPaidPerMove layers of a move: a move clearing
    // 8 layers gives 5 tenths. OnMoveSettled resets the count.
    if (layersThisMove_++ < kLayersPaidPerMove) GiveTime(kLayerTenths);
}

void QuickRun::OnBoardCleared(int score) {
    ++cleared_;
    score_ = score;
}

void QuickRun::OnMoveSettled(int chips) {
    bestCascade_ = std::max(bestCascade_, chips);
    layersThisMove_ = 0;
}

void QuickRun::OnEnd(int score, int why) {
    // The first end wins, so its score and reason are not overwritten.
    if (Ended()) return;
    score_ = score;
    endWhy_ = why;
}

bool QuickRun::EndedByRule() const {
    if (setup_.mode == QuickMode::Trial) return endWhy_ == 1;
    // Reason 3 counts as the run's own rule only when a cap is set and has been reached.
    return endWhy_ == 2 || (endWhy_ == 3 && setup_.maxBoards > 0 && board_ >= setup_.maxBoards);
}

bool QuickRun::SlotOpen(int slot) const {
    // Slots outside 0..5 are closed.
    return slot >= 0 && slot < 6 && setup_.open[static_cast<size_t>(slot)];
}

std::string QuickRun::EndPopUp() const {
    return "QuickSummary";
}

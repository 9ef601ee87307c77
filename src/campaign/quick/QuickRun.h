#pragma once
// The rules of a quick-play run, on boards made while playing:
// - Time Trial: three minutes on the clock; every layer cleared and every board power-up
//   made gives time back (never more than the clock started with); a cleared board is
//   followed by the next at once; the run ends when the clock runs out.
// - Endless: no clock; boards follow each other, each a little harder; the run ends when
//   three reshuffles in a row leave no move (the game screen's own rule), or at a cap of
//   boards when one is set (the autoplayer's measuring runs).
// The land sets where the difficulty starts; the same seed gives the same boards.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "play/BoardRun.h"

enum class QuickMode { Trial = 0, Endless = 1 };

struct QuickRunSetup {
    QuickMode mode = QuickMode::Trial;
    int land = 1;       // 1..5
    int matchType = 0;  // 0 swap, 1 chain, 2 group
    uint64_t seed = 1;
    int maxBoards = 0;  // 0: no cap
    std::array<bool, 6> open = {true, false, false, false, false, false};
};

class QuickRun : public BoardRun {
  public:
    static constexpr int kTrialSeconds = 180;
    // Time given back, in tenths of a second: a tenth for each layer (chain and group play
    // clear many at once), three seconds for each board power-up.
    static constexpr int kLayerTenths = 1;
    static constexpr int kPowerUpTenths = 30;
    // Layers paid for in one move, cascades included: a chain over every chip of a kind
    // would otherwise keep the clock full.
    static constexpr int kLayersPaidPerMove = 5;
    // Where each land starts, and how much each board adds, on the generator's scale.
    static constexpr int kDifficultyPerLand = 15;
    static constexpr int kTrialRise = 2;
    static constexpr int kEndlessRise = 3;

    explicit QuickRun(const QuickRunSetup& setup);

    // The run being played or last played (null before the first).
    static std::shared_ptr<QuickRun>& Current();
    // A new run on the game screen: its first board is made and the screen crossed to;
    // false when no board could be made.
    static bool Start(const QuickRunSetup& setup);

    const QuickRunSetup& Setup() const { return setup_; }
    QuickMode Mode() const { return setup_.mode; }
    // The difficulty and seed of the n-th board (1-based).
    int DifficultyOf(int board) const;
    uint64_t SeedOf(int board) const;
    static const char* ModeName(QuickMode mode) { return mode == QuickMode::Trial ? "trial" : "endless"; }

    // ---- the results ----
    int BoardsCleared() const { return cleared_; }
    int BestCascade() const { return bestCascade_; }
    int Score() const { return score_; }
    bool Ended() const { return endWhy_ != 0; }
    int EndWhy() const { return endWhy_; }
    // Ended by the run's own rule: the clock in a trial; no move or the cap when endless.
    bool EndedByRule() const;

    // ---- BoardRun ----
    std::shared_ptr<TM3Level> NextBoard(TM3Game& engine) override;
    int Board() const override { return board_; }
    int Land() const override { return setup_.land; }
    int MatchType() const override { return setup_.matchType; }
    bool Timed() const override { return setup_.mode == QuickMode::Trial; }
    int SecondsLeft() const override { return (tenthsLeft_ + 9) / 10; }
    int SecondsAtStart() const override { return kTrialSeconds; }
    void OnSecond() override;
    void OnLayerCleared() override;
    void OnPowerUpMade() override { GiveTime(kPowerUpTenths); }
    void OnBoardCleared(int score) override;
    void OnMoveSettled(int chips) override;
    void OnEnd(int score, int why) override;
    std::array<int, 6>& Charges() override { return charges_; }
    bool SlotOpen(int slot) const override;
    std::string EndPopUp() const override;

  private:
    void GiveTime(int tenths);

    QuickRunSetup setup_;
    int board_ = 0;
    int cleared_ = 0;
    int tenthsLeft_ = kTrialSeconds * 10;
    int bestCascade_ = 0;
    int layersThisMove_ = 0;
    int score_ = 0;
    int endWhy_ = 0;
    std::array<int, 6> charges_{};
};

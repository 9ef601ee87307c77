#pragma once
// A run of boards made while playing (quick play), as the game screen is told about it.
// With a run, a cleared board is followed at once by the run's next board instead of the
// win, the clock is the run's, and the end (the clock out, no move left, the last board)
// shows the run's own pop-up. The rules themselves live with the run.

#include <array>
#include <memory>
#include <string>

class TM3Game;
class TM3Level;

class BoardRun {
  public:
    virtual ~BoardRun() = default;

    // The next board, made and checked in the engine; null when the run has no more.
    virtual std::shared_ptr<TM3Level> NextBoard(TM3Game& engine) = 0;
    // Boards begun so far (the one in play included).
    virtual int Board() const = 0;
    // The stage whose look and music the run has.
    virtual int Land() const = 0;
    // 0 swap, 1 chain, 2 group play.
    virtual int MatchType() const = 0;

    // The clock: a timed run ends when no second is left.
    virtual bool Timed() const = 0;
    virtual int SecondsLeft() const = 0;
    virtual int SecondsAtStart() const = 0;
    // One second has passed in play.
    virtual void OnSecond() = 0;

    // What happened on the board.
    virtual void OnLayerCleared() = 0;
    virtual void OnPowerUpMade() = 0;
    // A board was cleared with this score; `chips` is the best cascade in it.
    virtual void OnBoardCleared(int score) = 0;
    // One move settled having cleared this many chips.
    virtual void OnMoveSettled(int chips) = 0;
    // The run is over: the screen's whole score, and why (1 the clock, 2 no move, 3 the
    // run's last board). The run keeps them for its summary.
    virtual void OnEnd(int score, int why) = 0;

    // The power-up charges of the run, and which slots are open.
    virtual std::array<int, 6>& Charges() = 0;
    virtual bool SlotOpen(int slot) const = 0;
    // The pop-up shown when the run is over.
    virtual std::string EndPopUp() const = 0;
};

#pragma once
// Plays a level through the real board engine with no screen: a fixed frame step, seeded
// random streams, and mouse input injected as a player's hand would give it. Used to
// prove that shipped levels can be won and to measure the engine. The same seed gives
// the same game, frame for frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/TM3Host.h"
#include "play/BoardPieces.h"
#include "play/LevelInProgress.h"
#include "play/M3MoveChooser.h"

class TM3Game;
class TM3Level;

struct M3PlayResult {
    bool won = false;
    bool loaded = false;
    std::string why;  // why the run stopped when it was not won
    int frames = 0;
    int moves = 0;      // swaps that went ahead
    int reversals = 0;  // swaps that slid back
    int reshuffles = 0;
    int score = 0;
    int coins = 0, totalCoins = 0;
    uint64_t traceHash = 0;
};

class M3AutoPlayer : public TM3Host {
  public:
    // The engine must have its definitions loaded; it is handed each level in turn.
    explicit M3AutoPlayer(TM3Game& engine);
    ~M3AutoPlayer() override;

    // Loads the level file and resets the clock, the streams and the mouse.
    bool Load(const std::string& levelPath, uint64_t seed);
    // Plays until won, stuck or out of frames.
    M3PlayResult Play(int frameBudget);

    // A game stopped between two moves, to be taken up by another player.
    struct Pause {
        LevelInProgress level;
        int frames = 0, restFrames = 0, frameMsRemainder = 0, reshuffles = 0, shufflesInARow = 0;
        uint64_t trace = 0;
        RandomStream::State chooser;
    };
    // Plays until at least `moves` swaps have gone ahead and the next move is due with
    // no bolt on its way to a chip and no chip falling off the board (debris and ghosts
    // only show; debris holds back a win, but the last layer's own outlasts it); false
    // when the game ended first.
    bool PlayUntilPause(int moves, int frameBudget);
    Pause TakePause() const;
    // Loads the level file and lays the paused game over it; Play then goes on as the
    // paused player would have.
    bool Resume(const std::string& levelPath, const Pause& pause);
    // One frame: input, engine update and control, ghosts, debris, bolts and drops; then
    // the drawing when it is on.
    void Frame();
    // Draws the board and its pieces after each frame, as the game screen would. Off by
    // default; the game plays the same either way.
    void SetDrawing(bool on) { drawing_ = on; }
    void Draw() const;
    // As the game screen judges it: the board cleared, nothing falling, and the debris
    // of the last crush gone.
    bool isWon() const;
    // The board, chip states and counters folded into one number.
    uint64_t BoardHash() const;
    // The same for any level, and the trace that folds one such number a frame: equal
    // traces, equal games.
    static uint64_t HashBoard(const TM3Level& level);
    static uint64_t TraceStart();
    static void MixTrace(uint64_t& trace, uint64_t boardHash);
    const TM3Level* Level() const { return level_.get(); }
    const BoardPieces& Pieces() const { return pieces_; }

    // ---- the screen's part of the board ----
    // The board's sounds, debris, bolts and coins, as the game screen has them.
    void OnEvent(const M3Event& event) override;
    void AddScore(int points, float x, float y) override;
    void AddGhost(std::unique_ptr<TM3ChipFantom> ghost) override;
    void DropChip(const std::shared_ptr<TM3Chip>& chip, float x, float y) override;

  private:
    void ChooseMove();
    bool Reshuffle();

    TM3Game& engine_;
    std::shared_ptr<TM3Level> level_;
    BoardPieces pieces_;
    std::vector<M3MouseStep> script_;  // input still to give, one step per frame
    M3MoveChooser chooser_;
    int frames_ = 0;
    // Frames in a row the board has been at rest; a cell emptied by a match is refilled on
    // the frame after, so a move is chosen only after two.
    int restFrames_ = 0;
    int frameMsRemainder_ = 0;
    int reshuffles_ = 0;
    int shufflesInARow_ = 0;
    bool stuck_ = false;
    bool drawing_ = false;
    uint64_t trace_ = 0;
};

#pragma once
// The autoplayer's strategy: picks the best swap on the engine's board and turns it into
// the mouse steps a hand would make, in game-area units. The headless player and the
// player on the real game screen share it, so both play the same way.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/RandomStream.h"

class TM3Game;
struct M3Move;

// One frame of mouse input: the pointer at (x, y), then the left button pressed and/or
// released.
struct M3MouseStep {
    float x = 0, y = 0;
    bool press = false, release = false;
};

class M3MoveChooser {
  public:
    // Ties between equally good swaps are broken from numbers of the chooser's own.
    void Seed(uint64_t seed);
    // The best move in the engine's play kind. Swap: three steps, one a frame: press on
    // one chip, move onto the other, release there. Chain: press on a chip, move over each
    // other chip of its kind, release. Group: point at the group, then click. Empty when
    // the board has no move.
    std::vector<M3MouseStep> Choose(TM3Game& engine);
    std::vector<M3MouseStep> ChooseSwap(TM3Game& engine);
    // The swap ChooseSwap makes, as a move: the chip taken first is (r1, c1), never a
    // power-up chip when the other is not (taking one fires it). Empty when there is none.
    std::optional<M3Move> ChooseMove(TM3Game& engine);
    // Where its numbers stand, so a game left and taken up again chooses as it would have.
    RandomStream::State GetState() const { return choice_.GetState(); }
    bool SetState(RandomStream::State state) { return choice_.SetState(state); }
    std::vector<M3MouseStep> ChooseChain(TM3Game& engine);
    std::vector<M3MouseStep> ChooseGroup(TM3Game& engine);
    // What a swap is worth: the chips it matches, 10 more for each of them on a layer
    // still to clear; 25 for one with a power-up chip.
    static int MoveValue(TM3Game& engine, int r1, int c1, int r2, int c2);
    // Hands one step to the input, as the window's events would.
    static void Give(const M3MouseStep& step);

  private:
    RandomStream choice_;
};

#pragma once
// A board put aside in the middle of a level: what each cell holds (its tile layers, its
// chip and where the chip sits in it, its obstacles, its lock), where the characters
// stand, and the level's counters. It is laid over the level freshly read from its file,
// which gives everything that never changes in play (holes, creators, the route, the
// chip kinds that fall). A chip still moving is kept as resting in its cell and a chip
// on its way out as gone: the board always knows which cell each chip belongs to.

#include <cstdint>
#include <string>
#include <vector>

class TM3Game;
class TM3Level;

struct M3SavedBoard {
    // As large as a level file may make a board.
    static constexpr int kMaxSide = 128;
    // Far more than any cell or level carries; a save beyond them is damaged.
    static constexpr int kMaxObstacles = 16;
    static constexpr int kMaxCharacters = 64;

    struct Cell {
        int base = 0, upper = 0;        // tile kinds of the two layers, 0 for none
        int chip = 0;                   // chip kind, 0 for none
        uint32_t chipX = 0, chipY = 0;  // the chip's offset in its cell, as float bits
        int locked = 0;
        std::vector<int> obstacles;  // bottom first
        bool operator==(const Cell&) const = default;
    };
    struct Character {
        int r = 0, c = 0, dir = 0, hp = 0, mana = 0, moves = 0;
        bool operator==(const Character&) const = default;
    };

    int rows = 0, cols = 0;
    std::vector<Cell> cells;  // row-major
    std::vector<Character> characters;
    int score = 0, cash = 0, totalCoins = 0, seconds = 0;
    int swapsResolved = 0, swapsReversed = 0;

    bool operator==(const M3SavedBoard&) const = default;

    static M3SavedBoard Capture(const TM3Level& level, const TM3Game& engine);
    // Lays the saved state over `level`, just read from its file for `engine`. Returns ""
    // when done, else what does not fit (another shape, a hole that holds something, a
    // kind the engine does not know); the level is then left half changed and must not be
    // played.
    std::string ApplyTo(TM3Level& level, TM3Game& engine) const;
};

#pragma once
// Fills a board with random chip kinds that form no line of three: each cell avoids
// repeating the two cells above it or the two to its left. Draws are bounded: after a
// fixed number of rejected draws a cell takes a kind from those still allowed, and only
// when none is allowed (fewer than three kinds) does it keep a kind that makes a line.

#include <string_view>
#include <vector>

class RandomStream;

class M3ChipRandomizer {
  public:
    struct Result {
        std::vector<int> ids;  // rows x cols, row-major
        int gaveUp = 0;        // cells that had to accept a line
    };

    // ids: chip-kind ids separated by spaces; a repeated id is drawn more often.
    static Result RandomizeArray(int rows, int cols, std::string_view ids, RandomStream& rnd);
    // The same with the gameplay stream.
    static Result RandomizeArray(int rows, int cols, std::string_view ids);

    // Rejected draws per cell before choosing among the allowed kinds.
    static constexpr int kMaxDraws = 16;
};

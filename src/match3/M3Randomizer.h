#pragma once
// Random board shapes: four wandering walks, one from each side, stamp 3 x 3 blocks of
// tiles; creators go on row 0 and under every open sky. Levels come from files; this
// makes stress boards and tries out shapes.

#include <string>
#include <vector>

class RandomStream;

struct TRandTile {
    int id = 0;       // 1 a tile, 0 a hole
    int creator = 0;  // 1 a chip creator
    std::string toString() const { return id ? "#" : "_"; }
};

using TRandBoard = std::vector<std::vector<TRandTile>>;  // [row][column]

class M3Randomizer {
  public:
    static TRandBoard CreateM3Random_Level(int rows, int cols, RandomStream& rnd);
    static TRandBoard CreateM3Random_Level(int rows, int cols);
    // One vertical band per column whose start and height drift from column to column.
    static TRandBoard CreateM3Random_Verticals(int rows, int cols, RandomStream& rnd);
    static TRandBoard CreateM3Random_EmptyArray(int rows, int cols);
    static void CreateM3Random_Creators(TRandBoard& board);
    // Above the top or beside the grid counts as empty; below the bottom does not.
    static bool TileIsEmpty(const TRandBoard& board, int r, int c);
};

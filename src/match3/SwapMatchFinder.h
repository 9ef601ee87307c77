#pragma once
// Line matches: the tiles that form a line of three or more through one tile, in either
// direction or both (L, T and cross shapes through the tile).

#include <vector>

class TM3Game;
class TM3Tile;

class SwapMatchFinder {
  public:
    // The start tile, then the vertical line's tiles, then the horizontal line's, nearest
    // first; empty when neither line reaches three. Each arm looks at most 10 cells.
    static std::vector<TM3Tile*> FindMatches(const TM3Game* engine, TM3Tile* tile);
    // Same kind, no existence checks.
    static bool isTileMatch(const TM3Tile& a, const TM3Tile& b);

    static constexpr int kArm = 10;
};

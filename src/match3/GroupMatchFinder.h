#pragma once
// Connected groups for the group control mode: the chips of one kind joined edge to edge
// with the chip on a tile. Visited tiles are marked in their FinderInt, which every tile
// clears on its own update, so a second search in the same frame finds nothing new.

#include <vector>

class TM3Chip;
class TM3Tile;

class GroupMatchFinder {
  public:
    // The group of the tile's resting chip, start chip first; empty below three chips.
    static std::vector<TM3Chip*> FindMatches(TM3Tile* tile);
};

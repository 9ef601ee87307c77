/*
 * Finds the tiles that line up with a given tile's chip. FindMatches walks up to kArm tiles in
 * each of the four directions, stopping at a hole, an empty cell, a chip the engine does not
 * match, or a non-match obstacle. Up and down feed one list and left and right the other. A
 * direction pair counts only if, together, it gives at least two matching neighbours.
 */
#include "match3/SwapMatchFinder.h"

#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"

bool SwapMatchFinder::isTileMatch(const TM3Tile& a, const TM3Tile& b) {
    return a.chip->cd->id == b.chip->cd->id;
}

std::vector<TM3Tile*> SwapMatchFinder::FindMatches(const TM3Game* engine, TM3Tile* tile) {
    std::vector<TM3Tile*> result;
    if (!engine || !tile || !tile->chip || !engine->level) return result;
    const TM3Level& level = *engine->level;
    std::vector<TM3Tile*> vertical, horizontal;
    static constexpr int kDirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // up, down, left, right
    for (int d = 0; d < 4; ++d) {
        // Directions 0 and 1 (up, down) collect into the vertical list; 2 and 3 into the
        // horizontal one.
        auto& list = d < 2 ? vertical : horizontal;
        for (int k = 1; k <= kArm; ++k) {
            TM3Tile* t = level.GetTileByPosition(tile->r + kDirs[d][0] * k, tile->c + kDirs[d][1] * k);
            // An obstacle that keeps its chip out of matches ends the line.
            if (!t || !t->chip || !engine->isChipMatch(t->chip.get(), tile->chip.get()) ||
                t->isNonMatchObstacled())
                break;
            list.push_back(t);
        }
    }
    // One match above and one below makes two, a line of three with the start tile, so it is kept.
    // A single match on an axis is dropped.
    if (vertical.size() < 2) vertical.clear();
    if (horizontal.size() < 2) horizontal.clear();
    if (vertical.empty() && horizontal.empty()) return result;
    result.reserve(1 + vertical.size() + horizontal.size());
    result.push_back(tile);
    result.insert(result.end(), vertical.begin(), vertical.end());
    result.insert(result.end(), horizontal.begin(), horizontal.end());
    return result;
}

/*
 * Collects, breadth first, the chips of the start chip's kind joined edge to edge with it, moving
 * only through resting chips on tiles that carry no non-match obstacle. Tiles are marked in
 * FinderInt the moment they are offered.
 */
#include "match3/GroupMatchFinder.h"

#include <deque>

#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Tile.h"

std::vector<TM3Chip*> GroupMatchFinder::FindMatches(TM3Tile* tile) {
    std::vector<TM3Chip*> result;
    // Empty when there is no tile or chip, when the chip is not resting, or when it has no cd.
    if (!tile || !tile->chip || !tile->chip->isDoingNothing() || !tile->chip->cd) return result;
    const int kind = tile->chip->cd->id;
    std::deque<TM3Tile*> queue;
    auto offer = [&](const TM3Tile* from) {
        static constexpr int kDirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& d : kDirs) {
            TM3Tile* n = from->GetTileNeighbor(d[0], d[1]);
            if (!n || n->FinderInt || !n->chip || !n->chip->isDoingNothing() || n->isNonMatchObstacled())
                continue;
            n->FinderInt = 1;  // marked when offered, so a chip of another kind is looked at once
            queue.push_back(n);
        }
    };
    tile->FinderInt = 1;
    result.push_back(tile->chip.get());
    offer(tile);
    while (!queue.empty()) {
        TM3Tile* t = queue.front();
        queue.pop_front();
        // A chip of another kind is dropped here but stays marked, so it is never offered again.
        if (!t->chip->cd || t->chip->cd->id != kind) continue;
        result.push_back(t->chip.get());
        offer(t);
    }
    // Below three chips the result is cleared, but the marks stay set.
    if (result.size() < 3) result.clear();
    return result;
}

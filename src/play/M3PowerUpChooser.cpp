#include "play/M3PowerUpChooser.h"

#include <algorithm>
#include <map>
#include <vector>

#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"

namespace {
// Steps left on the cell's base layer.
int StepsLeft(const TM3Tile& tile) {
    int n = 0;
    for (const TM3TileData* td = tile.td[0]; td && td->younger && n < 16; td = td->younger) ++n;
    return n;
}
}  // namespace

int M3PowerUpChooser::HammerWorth(const TM3Tile& tile) {
    if (!tile.isHere()) return 0;
    const int left = StepsLeft(tile);
    // A blow on an obstacle only takes the obstacle: worth one step when something is
    // left to clear under it.
    if (!tile.obstacles.empty()) return left > 0 ? 1 : 0;
    return std::min(left, tile.chip ? 2 : 1);
}

TM3Tile* M3PowerUpChooser::BestTile(TM3Game& engine, int slot) {
    if (!engine.level) return nullptr;
    TM3Tile* best = nullptr;
    int bestWorth = 0;
    if (slot == 5) {
        // The book: the kind with the most chips standing on cells still to clear; ties go
        // to the kind seen first, row by row.
        std::map<int, int> worth;
        std::map<int, TM3Tile*> where;
        std::vector<int> order;
        for (const auto& t : engine.level->tiles) {
            const TM3Chip* c = t->chip.get();
            if (!c || !c->cd || !t->obstacles.empty() || !c->isFree() || c->cd->isPowerUp()) continue;
            if (!where[c->cd->id]) {
                where[c->cd->id] = t.get();
                order.push_back(c->cd->id);
            }
            worth[c->cd->id] += 1 + StepsLeft(*t);
        }
        for (int kind : order)
            if (worth[kind] > bestWorth) {
                bestWorth = worth[kind];
                best = where[kind];
            }
        return best;
    }
    for (const auto& t : engine.level->tiles) {
        if (!t->isHere()) continue;
        int w = 0;
        if (slot == 1) {
            for (TM3Tile* n : engine.GetCrossTiles(t->r, t->c, 1)) w += HammerWorth(*n);
        } else {
            w = HammerWorth(*t);
        }
        if (w > bestWorth) {
            bestWorth = w;
            best = t.get();
        }
    }
    return best;
}

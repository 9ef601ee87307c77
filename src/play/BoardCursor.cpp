/*
 * Holds a row and column in the engine's grid and moves it only onto cells whose tile is present.
 * A row of -1 means there is no cell. HasTile checks the bounds before reading a tile, so cells
 * off the board and holes are both treated as having no tile.
 */
#include "play/BoardCursor.h"

#include <cstdlib>
#include <limits>

#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"

namespace {
bool HasTile(const TM3Game& engine, int r, int c) {
    const TM3Tile* t = engine.isPositionProper(r, c) ? engine.GetTileRC(r, c) : nullptr;
    return t && t->isHere();
}
}  // namespace

void BoardCursor::Reset(const TM3Game& engine) {
    row_ = col_ = -1;
    if (!engine.level) return;
    const int rows = engine.level->rows, cols = engine.level->cols;
    // Picks the tile nearest the middle by row plus column distance. Because the comparison is
    // strict, the first cell in row order wins a tie. On an 8 by 8 board the middle is (4, 4). If
    // no cell has a tile, the cursor stays at -1.
    const int midR = rows / 2, midC = cols / 2;
    int best = std::numeric_limits<int>::max();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int d = std::abs(r - midR) + std::abs(c - midC);
            if (d < best && HasTile(engine, r, c)) {
                best = d;
                row_ = r;
                col_ = c;
            }
        }
}

bool BoardCursor::Move(const TM3Game& engine, int dx, int dy) {
    if (row_ < 0 || (dx == 0 && dy == 0)) return false;
    // Walks in steps of (dx, dy) until it leaves the board. Example: from (2, 3) with dx 1, a hole
    // at (2, 4) is passed over and the cursor lands on (2, 5).
    for (int r = row_ + dy, c = col_ + dx; engine.isPositionProper(r, c); r += dy, c += dx) {
        if (HasTile(engine, r, c)) {
            row_ = r;
            col_ = c;
            return true;
        }
    }
    return false;
}

bool BoardCursor::StepToNeighbour(const TM3Game& engine, int dx, int dy) {
    if (row_ < 0 || !HasTile(engine, row_ + dy, col_ + dx)) return false;
    row_ += dy;
    col_ += dx;
    return true;
}

TM3Tile* BoardCursor::Tile(const TM3Game& engine) const {
    return row_ >= 0 && engine.isPositionProper(row_, col_) ? engine.GetTileRC(row_, col_) : nullptr;
}

bool BoardCursor::Centre(const TM3Game& engine, float& x, float& y) const {
    TM3Tile* t = Tile(engine);
    if (!t) return false;
    // The draw position is recomputed first, so the centre follows a tile that is still moving.
    t->CountDrawPosition();
    x = t->ActDrawX;
    y = t->actDrawY;
    return true;
}

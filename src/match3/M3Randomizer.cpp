/*
 * Generates random board shapes as grids of tile/hole flags. CreateM3Random_Level starts from an
 * all-hole grid and runs four random walks, each starting near a different edge. Every cell a walk
 * visits turns the 3 x 3 block around it into tiles. CreateM3Random_Verticals instead fills one
 * contiguous, drifting run per column. Both finish with CreateM3Random_Creators, which reads the
 * final shape through TileIsEmpty, so the creator pass has to come last.
 */
#include "match3/M3Randomizer.h"

#include <algorithm>

#include "core/RandomStream.h"

TRandBoard M3Randomizer::CreateM3Random_EmptyArray(int rows, int cols) {
    // Negative sizes clamp to 0, giving either no rows or rows with no columns.
    return TRandBoard(std::max(rows, 0), std::vector<TRandTile>(std::max(cols, 0)));
}

TRandBoard M3Randomizer::CreateM3Random_Level(int rows, int cols) {
    return CreateM3Random_Level(rows, cols, Random::Gameplay());
}

TRandBoard M3Randomizer::CreateM3Random_Level(int rows, int cols, RandomStream& rnd) {
    TRandBoard b = CreateM3Random_EmptyArray(rows, cols);
    if (rows <= 0 || cols <= 0) return b;
    static constexpr int kDirs[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (int walk = 0; walk < 4; ++walk) {
        int r = 0, c = 0;
        switch (walk) {
            case 0:
                // Walk 0 starts in the bottom two rows, walk 1 in the top two, walk 2 in the right
                // two columns and walk 3 in the left two. The max and min keep each range valid on
                // a one-row or one-column board.
                c = rnd.Int(0, cols - 1), r = rnd.Int(std::max(rows - 2, 0), rows - 1);
                break;
            case 1:
                c = rnd.Int(0, cols - 1), r = rnd.Int(0, std::min(1, rows - 1));
                break;
            case 2:
                c = rnd.Int(std::max(cols - 2, 0), cols - 1), r = rnd.Int(0, rows - 1);
                break;
            default:
                c = rnd.Int(0, std::min(1, cols - 1)), r = rnd.Int(0, rows - 1);
                break;
        }
        // Each walk takes 2 * (rows + cols) steps, so an 8 x 8 board gets 32 steps per walk.
        // Clamping makes a step into an edge stay put, or slide along the edge for a diagonal
        // step.
        for (int step = 0; step < 2 * (rows + cols); ++step) {
            const auto& d = kDirs[rnd.Int(0, 7)];
            r = std::clamp(r + d[0], 0, rows - 1);
            c = std::clamp(c + d[1], 0, cols - 1);
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if (r + dr >= 0 && r + dr < rows && c + dc >= 0 && c + dc < cols)
                        b[r + dr][c + dc].id = 1;
        }
    }
    CreateM3Random_Creators(b);
    return b;
}

bool M3Randomizer::TileIsEmpty(const TRandBoard& b, int r, int c) {
    if (r < 0 || c < 0 || (!b.empty() && c >= static_cast<int>(b[0].size()))) return true;
    if (r >= static_cast<int>(b.size())) return false;
    return b[r][c].id == 0;
}

void M3Randomizer::CreateM3Random_Creators(TRandBoard& b) {
    for (int r = 0; r < static_cast<int>(b.size()); ++r)
        for (int c = 0; c < static_cast<int>(b[r].size()); ++c) {
            TRandTile& t = b[r][c];
            if (!t.id) continue;
            // A tile becomes a creator on row 0, or when the three cells diagonally above,
            // directly above and diagonally above on the other side are all empty. Off-grid
            // columns count as empty, so an edge tile only needs its in-grid cells above to be
            // holes. Holes are skipped and keep their creator value.
            t.creator = r == 0 || (TileIsEmpty(b, r - 1, c - 1) && TileIsEmpty(b, r - 1, c) &&
                                   TileIsEmpty(b, r - 1, c + 1));
        }
}

TRandBoard M3Randomizer::CreateM3Random_Verticals(int rows, int cols, RandomStream& rnd) {
    TRandBoard b = CreateM3Random_EmptyArray(rows, cols);
    // Boards with fewer than three rows stay all holes, because the height range below needs rows
    // - 1 >= 2.
    if (rows < 3 || cols <= 0) return b;
    // Example with rows 9: minHeight falls in 3..9 and the starting height in min(minHeight,
    // 8)..8.
    const int minHeight = rnd.Int(rows / 3, rows);
    int height = rnd.Int(std::min(minHeight, rows - 1), rows - 1);
    int start = rnd.Int(0, rows - 2);
    for (int c = 0; c < cols; ++c) {
        height = std::clamp(height + rnd.Int(-1, 1), 2, rows - 1);
        start = std::clamp(start + rnd.Int(-1, 1), 0, rows - 2);
        // The run is cut at the bottom edge. For example, with rows 9, start 7 and height 5, only
        // rows 7 and 8 become tiles.
        for (int r = start; r < std::min(rows, start + height); ++r) b[r][c].id = 1;
    }
    CreateM3Random_Creators(b);
    return b;
}

// Which tiles the power-up commands reach: the cross and the square of a bomb at the board's
// edges and around holes and empty tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "M3Boards.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "support/TempDir.h"

namespace {
using Cells = std::set<std::pair<int, int>>;

Cells Of(const std::vector<TM3Tile*>& tiles) {
    Cells cells;
    for (const TM3Tile* t : tiles) cells.insert({t->r, t->c});
    return cells;
}

TEST(M3Reach, CrossesAndBoxesStopAtTheEdgesAndSkipHolesAndEmptyTiles) {
    TempDir dir;
    // Row 1 has a hole at column 1 and an empty tile at column 3.
    auto level = M3Boards::Load(dir.Path(), {"1 2 3 4 5", "2 . 4 _ 1", "3 4 5 1 2", "4 5 1 2 3"});
    ASSERT_TRUE(level);
    TM3Game& game = M3Boards::Game();
    struct Case {
        const char* what;
        bool box;
        int r, c, n;
        Cells expected;
    };
    const Case cases[] = {
        {"cross at the top-left corner", false, 0, 0, 1, {{0, 0}, {1, 0}, {0, 1}}},
        {"cross beside a hole and an empty tile", false, 1, 2, 1, {{1, 2}, {0, 2}, {2, 2}}},
        {"long cross along the edge", false, 3, 4, 2, {{3, 4}, {2, 4}, {1, 4}, {3, 3}, {3, 2}}},
        {"bomb square at the bottom-right corner", true, 3, 4, 1, {{2, 3}, {2, 4}, {3, 3}, {3, 4}}},
        {"bomb square around the hole",
         true,
         1,
         1,
         1,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        const auto& got = c.box ? game.GetBoxTiles(c.r, c.c, c.n) : game.GetCrossTiles(c.r, c.c, c.n);
        EXPECT_EQ(Of(got), c.expected) << c.what;
        // Every tile is listed once.
        EXPECT_EQ(got.size(), c.expected.size()) << c.what;
    }
    game.SetLevel(nullptr);
}
}  // namespace

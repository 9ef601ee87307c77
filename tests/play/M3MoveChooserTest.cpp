// The autoplayer's choice of swap on small boards, and the mouse steps that make it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "match3/M3Boards.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "play/M3MoveChooser.h"
#include "support/TempDir.h"

namespace {
using Cell = std::pair<int, int>;

// The cell whose centre a step points at, or (-1, -1).
Cell CellAt(TM3Game& game, const M3MouseStep& step) {
    const TM3Level& level = *game.level;
    for (const auto& t : level.tiles) {
        t->CountDrawPosition();
        if (t->ActDrawX == step.x && t->actDrawY == step.y) return {t->r, t->c};
    }
    return {-1, -1};
}

std::vector<int> Kinds(const TM3Game& game) {
    std::vector<int> kinds;
    for (const auto& t : game.level->tiles) kinds.push_back(t->chip && t->chip->cd ? t->chip->cd->id : 0);
    return kinds;
}
}  // namespace

TEST(M3MoveChooser, TakesTheSwapWorthMostAndDragsOntoAPowerUp) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        Cell drop;            // where the drag must end, or (-1, -1) for either cell
        std::set<Cell> swap;  // the two cells, when only one swap is best
    };
    const Case cases[] = {
        // Five in a line beats the two swaps that make three.
        {"longest line", {"1 1 2 1 1 4", "3 4 1 5 6 3"}, {-1, -1}, {{0, 2}, {1, 2}}},
        // Grabbing the power-up would fire it: the other chip is dragged onto it.
        {"power-up", {"+ 1 2 3", "4 5 6 4"}, {0, 0}, {}},
    };
    TempDir dir;
    TM3Game& game = M3Boards::Game();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M3Boards::Load(dir.Path(), c.board);
        const std::vector<int> before = Kinds(game);
        M3MoveChooser chooser;
        chooser.Seed(1);
        const std::vector<M3MouseStep> steps = chooser.Choose(game);
        EXPECT_EQ(Kinds(game), before);  // trying swaps leaves the board as it was
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_TRUE(steps[0].press && !steps[0].release);
        EXPECT_TRUE(!steps[1].press && !steps[1].release);
        EXPECT_TRUE(!steps[2].press && steps[2].release);
        const Cell grab = CellAt(game, steps[0]), drop = CellAt(game, steps[2]);
        EXPECT_EQ(CellAt(game, steps[1]), drop);  // moved onto the other chip before letting go
        EXPECT_EQ(std::abs(grab.first - drop.first) + std::abs(grab.second - drop.second), 1);
        if (!c.swap.empty()) {
            EXPECT_EQ((std::set<Cell>{grab, drop}), c.swap);
        }
        if (c.drop.first >= 0) {
            EXPECT_EQ(drop, c.drop);
        }
    }
    M3Boards::Load(dir.Path(), {"1 2 3 4", "5 6 1 2"});
    M3MoveChooser chooser;
    EXPECT_TRUE(chooser.Choose(game).empty());
}

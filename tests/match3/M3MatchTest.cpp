// Line and group matches, and the move test measured against the real swap resolution.
#include <gtest/gtest.h>

#include <algorithm>

#include "M3Boards.h"
#include "core/RandomStream.h"
#include "match3/GroupMatchFinder.h"
#include "match3/SwapMatchFinder.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "match3/TSwapHint.h"
#include "support/TempDir.h"

namespace {
using Rows = std::vector<std::string>;

struct Cell {
    int r, c;
    bool operator==(const Cell&) const = default;
};

std::vector<Cell> Cells(const std::vector<TM3Tile*>& tiles) {
    std::vector<Cell> out;
    for (const TM3Tile* t : tiles) out.push_back({t->r, t->c});
    return out;
}

// The swap as the board resolves it: exchange, look for a line at both cells, put back.
// A moved power-up fires whatever the lines.
bool ResolvesAsMove(TM3Game& game, int r1, int c1, int r2, int c2) {
    TM3Tile* a = game.GetTileRC(r1, c1);
    TM3Tile* b = game.GetTileRC(r2, c2);
    if (!a || !b || !a->chip || !b->chip || !a->obstacles.empty() || !b->obstacles.empty()) return false;
    if (a->chip->cd->isPowerUp() || b->chip->cd->isPowerUp()) return true;
    auto ca = a->chip, cb = b->chip;
    a->SetChip(cb);
    b->SetChip(ca);
    const bool line =
        !SwapMatchFinder::FindMatches(&game, a).empty() || !SwapMatchFinder::FindMatches(&game, b).empty();
    a->SetChip(ca);
    b->SetChip(cb);
    return line;
}

std::vector<M3Move> ResolvedMoves(TM3Game& game) {
    std::vector<M3Move> moves;
    const TM3Level& lvl = *game.level;
    for (int r = 0; r < lvl.rows; ++r)
        for (int c = 0; c < lvl.cols; ++c) {
            if (ResolvesAsMove(game, r, c, r, c + 1)) moves.push_back({r, c, r, c + 1});
            if (ResolvesAsMove(game, r, c, r + 1, c)) moves.push_back({r, c, r + 1, c});
        }
    return moves;
}

struct M3MatchTest : ::testing::Test {
    TempDir dir;
    TM3Game& game = M3Boards::Game();
};

TEST_F(M3MatchTest, LineThroughTheStartTile) {
    struct Case {
        Rows board;
        Cell start;
        std::vector<Cell> expect;
    };
    const Case cases[] = {
        {{"1 1 1 2"}, {0, 0}, {{0, 0}, {0, 1}, {0, 2}}},
        {{"1 1 2 1"}, {0, 0}, {}},
        // An L: the start, the vertical arm, then the horizontal arm, nearest first.
        {{"1 1 1", "1 2 3", "1 3 2"}, {0, 0}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        // A T with the start in the middle of the bar.
        {{"2 1 2", "1 1 1", "3 1 3"}, {1, 1}, {{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}}},
        {{"1 1 1n 2"}, {0, 0}, {}},                        // a non-matching chain ends the line
        {{"1 1 1c 2"}, {0, 0}, {{0, 0}, {0, 1}, {0, 2}}},  // a plain chest does not
        {{"1 1 1k 2"}, {0, 0}, {{0, 0}, {0, 1}, {0, 2}}},  // nor a plain chain
        {{"1 1 . 1 1"}, {0, 0}, {}},                       // holes end lines
        {{"+ + + 1"}, {0, 1}, {{0, 1}, {0, 0}, {0, 2}}},   // power-ups match each other
        {{"1 1 1 1 1 1 1 1 1 1 1 1"},
         {0, 0},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {0, 10}}},
    };
    for (const Case& c : cases) {
        M3Boards::Load(dir.Path(), c.board);
        EXPECT_EQ(Cells(game.GetMatchedTiles(game.GetTileRC(c.start.r, c.start.c))), c.expect) << c.board[0];
    }
    EXPECT_TRUE(SwapMatchFinder::FindMatches(&game, nullptr).empty());
    M3Boards::Load(dir.Path(), {"_ 1 1"});
    EXPECT_TRUE(game.GetMatchedTiles(game.GetTileRC(0, 0)).empty());
}

// Cases where a literal reading of the move test disagrees with what the swap does.
TEST_F(M3MatchTest, MoveTestAgreesWithTheResolution) {
    struct Case {
        Rows board;
        std::vector<M3Move> moves;
    };
    const Case cases[] = {
        // The moved chip lands in the middle of three.
        {{"1 2 1", "3 1 4"}, {{0, 1, 1, 1}}},
        // A horizontal swap within the last row, a vertical one within the last column.
        {{"3 1 5", "4 1 6", "1 5 2"}, {{2, 0, 2, 1}}},
        {{"3 4 1", "1 1 5", "5 6 2"}, {{0, 2, 1, 2}}},
        // The third cell under a plain chest still makes the line.
        {{"1 2 1c 1c"}, {{0, 0, 0, 1}}},
        // Under a chain that keeps its chip out of lines it does not.
        {{"1 2 1n 1n"}, {}},
        // A cell with an obstacle never swaps.
        {{"1k 2 1 1"}, {}},
        // A moved power-up always goes off.
        {{"+ 2 3"}, {{0, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        M3Boards::Load(dir.Path(), c.board);
        EXPECT_EQ(game.GetPossibleMoves(), c.moves) << c.board[0];
        EXPECT_EQ(game.GetPossibleMoves(), ResolvedMoves(game)) << c.board[0];
        EXPECT_EQ(game.isAnyMoveAvailable_SWAP(), c.moves.empty() ? 0 : 1);
    }
    // The literal test only sees lines running away from the moved chip.
    M3Boards::Load(dir.Path(), {"1 1 2 1"});
    EXPECT_EQ(game.CheckIfSwapPossible(game.GetTileRC(0, 0)), 0);
    M3Boards::Load(dir.Path(), {"1 1 1c"});
    EXPECT_EQ(game.CheckIfSwapPossible(game.GetTileRC(0, 0)), 0);  // it stops at chests
    M3Boards::Load(dir.Path(), {"1 1 1"});
    EXPECT_EQ(game.CheckIfSwapPossible(game.GetTileRC(0, 0)), 1);
}

// Random boards with holes and obstacles: the move list is exactly the swaps that resolve.
TEST_F(M3MatchTest, MoveListMatchesFullResolutionOnRandomBoards) {
    RandomStream rnd(77);
    const char* marks[] = {"", "", "", "", "", "n", "k", "c", "C"};
    for (int round = 0; round < 150; ++round) {
        const int rows = rnd.Int(1, 7), cols = rnd.Int(1, 7), kinds = rnd.Int(2, 4);
        Rows board;
        for (int r = 0; r < rows; ++r) {
            std::string row;
            for (int c = 0; c < cols; ++c) {
                const int roll = rnd.Int(0, 19);
                std::string cell = roll == 0   ? "."
                                   : roll == 1 ? "_"
                                   : roll == 2 ? "+"
                                               : std::to_string(rnd.Int(1, kinds));
                if (cell != "." && cell != "_") cell += marks[rnd.Int(0, 8)];
                row += (c ? " " : "") + cell;
            }
            board.push_back(row);
        }
        M3Boards::Load(dir.Path(), board);
        ASSERT_EQ(game.GetPossibleMoves(), ResolvedMoves(game)) << "round " << round;
    }
}

TEST_F(M3MatchTest, SwapChipsTempLeavesTheBoard) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 2 1", "3 1 4"});
    TM3Chip* before = game.GetTileRC(0, 1)->chip.get();
    EXPECT_EQ(Cells(game.SwapChipsTemp(1, 1, 0, 1)), (std::vector<Cell>{{0, 1}, {0, 0}, {0, 2}}));
    EXPECT_EQ(game.GetTileRC(0, 1)->chip.get(), before);
    EXPECT_EQ(before->myTile, game.GetTileRC(0, 1));
    EXPECT_TRUE(game.SwapChipsTemp(0, 0, 0, 5).empty());
}

TEST_F(M3MatchTest, HintPicksOneOfTheMoves) {
    M3Boards::Load(dir.Path(), {"1 2 1", "3 1 4"});
    auto hint = game.GetSwapHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->Chip1.lock(), game.GetTileRC(0, 1)->chip);
    EXPECT_EQ(hint->Chip2.lock(), game.GetTileRC(1, 1)->chip);
    M3Boards::Load(dir.Path(), {"1 2", "3 4"});
    EXPECT_EQ(game.GetSwapHint(), nullptr);
}

TEST_F(M3MatchTest, GroupFinder) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 1 2 1", "2 1 2 1", "1 1n 3 3"});
    auto group = GroupMatchFinder::FindMatches(game.GetTileRC(0, 0));
    // (2,1) is chained out of matches; (2,0) is not joined to the group without it.
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0], game.GetTileRC(0, 0)->chip.get());
    // The marks stay until the tiles update: a second search finds nothing.
    EXPECT_TRUE(GroupMatchFinder::FindMatches(game.GetTileRC(0, 0)).empty());
    for (auto& t : lvl->tiles) t->update();
    EXPECT_EQ(GroupMatchFinder::FindMatches(game.GetTileRC(0, 1)).size(), 3u);
    for (auto& t : lvl->tiles) t->update();
    EXPECT_TRUE(GroupMatchFinder::FindMatches(game.GetTileRC(0, 3)).empty());  // a pair is no group
    for (auto& t : lvl->tiles) t->update();
    game.GetTileRC(1, 1)->chip->SetState(TM3Chip::STATE_FALL);  // a moving chip is left out
    EXPECT_TRUE(GroupMatchFinder::FindMatches(game.GetTileRC(0, 0)).empty());
}

TEST_F(M3MatchTest, ChipSelections) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 2 1k", "1 _ 3"});
    const TM3ChipData* one = game.GetChipDataById(1);
    const auto& a = game.GetAllChipsOfType(one, 0);
    EXPECT_EQ(a.size(), 2u);
    const auto& b = game.GetAllChipsOfType(one, 1);
    EXPECT_EQ(&a, &b);  // the same list, refilled
    EXPECT_EQ(b.size(), 3u);
    EXPECT_EQ(game.CountAllChips(), 5);
    EXPECT_EQ(game.isChipOnBoard(3), game.GetTileRC(1, 2));
    EXPECT_EQ(game.isChipOnBoard(6), nullptr);
    Random::Gameplay().Seed(5);
    auto picked = game.GetRandomChipsList(10);
    EXPECT_EQ(picked.size(), 4u);  // every chip not under an obstacle, each once
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(std::unique(picked.begin(), picked.end()), picked.end());
}
}  // namespace

namespace {
// The no-moves check follows the control mode: in chain play chips need not touch, in
// group play they must.
TEST_F(M3MatchTest, NoMovesCheckFollowsTheControlMode) {
    struct Case {
        Rows board;
        int swap, chain, group;
    };
    const Case cases[] = {
        {{"1 2 1", "2 3 4"}, 0, 0, 0},
        {{"1 2 1", "3 1 4"}, 1, 1, 0},
        {{"1 1 2", "1 3 4"}, 0, 1, 1},
        {{"1 1 2", "1n 3 4"}, 0, 0, 0},
    };
    TM3Game& game = M3Boards::Game();
    TempDir dir;
    for (const Case& c : cases) {
        M3Boards::Load(dir.Path(), c.board);
        const int mode = game.MatchType;
        for (auto [type, expect] : {std::pair{0, c.swap}, {1, c.chain}, {2, c.group}}) {
            game.MatchType = type;
            EXPECT_EQ(game.isAnyMoveAvailable(), expect)
                << c.board[0] << " / " << c.board[1] << " mode " << type;
        }
        game.MatchType = mode;
    }
}
}  // namespace

// The board's cursor: it starts on the middle cell, steps over holes to the next cell with
// a tile, stops at the edges, and a picked chip's step goes to the next cell only.
#include <gtest/gtest.h>

#include <string>

#include "match3/M3Boards.h"
#include "match3/TM3Game.h"
#include "play/BoardCursor.h"
#include "support/TempDir.h"

TEST(BoardCursor, StartsInTheMiddleJumpsHolesAndStopsAtTheEdges) {
    TempDir dir;
    // Row 1 has a hole in the middle column; the corners are holes.
    auto level = M3Boards::Load(dir.Path(), {". 1 2 3 .", "1 2 . 4 5", "3 4 5 6 1", ". 6 1 2 ."});
    TM3Game& engine = M3Boards::Game();
    BoardCursor cursor;
    cursor.Reset(engine);
    EXPECT_EQ(cursor.Row(), 2) << "the middle (row 2, col 2) has a tile";
    EXPECT_EQ(cursor.Col(), 2);
    struct Case {
        int r, c, dx, dy;
        bool moves;
        int toR, toC;
    };
    const Case cases[] = {
        {2, 2, 0, -1, true, 0, 2},   // up: over the hole at row 1 to row 0
        {1, 1, 1, 0, true, 1, 3},    // right: over the hole at col 2
        {0, 1, -1, 0, false, 0, 1},  // left: only a hole before the edge
        {3, 3, 0, 1, false, 3, 3},   // down: the edge
        {2, 0, 0, 1, false, 2, 0},   // down: a hole, then the edge
    };
    for (const Case& k : cases) {
        cursor.Place(k.r, k.c);
        EXPECT_EQ(cursor.Move(engine, k.dx, k.dy), k.moves) << k.r << "," << k.c;
        EXPECT_EQ(cursor.Row(), k.toR) << k.r << "," << k.c;
        EXPECT_EQ(cursor.Col(), k.toC) << k.r << "," << k.c;
    }
    // A picked chip never swaps across a hole.
    cursor.Place(1, 1);
    EXPECT_FALSE(cursor.StepToNeighbour(engine, 1, 0));
    EXPECT_EQ(cursor.Col(), 1);
    EXPECT_TRUE(cursor.StepToNeighbour(engine, -1, 0));
    EXPECT_EQ(cursor.Col(), 0);
    engine.SetLevel(nullptr);
}

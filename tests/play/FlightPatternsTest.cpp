// The flights the board's tiles take when a level begins, is won or is lost.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/RandomStream.h"
#include "play/FlightPatterns.h"

namespace {
// A 4 x 5 board with two holes, cells 60 apart around the board's centre.
std::vector<FlightCell> Board() {
    std::vector<FlightCell> cells;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            if ((r == 1 && c == 2) || (r == 3 && c == 0)) continue;
            cells.push_back({r, c, 392.0f + 60 * c, 314.0f + 60 * r});
        }
    return cells;
}

using Cell = std::pair<int, int>;

std::map<Cell, PlannedFlight> ByCell(const std::vector<FlightCell>& cells,
                                     const std::vector<PlannedFlight>& fs) {
    std::map<Cell, PlannedFlight> out;
    for (const auto& f : fs) out[{cells[f.cell].r, cells[f.cell].c}] = f;
    return out;
}

TEST(FlightPatterns, EveryFlyInBringsEachTileOnceOntoItsOwnCellFadingInAndGrowing) {
    const auto cells = Board();
    for (int pattern = 1; pattern <= FlightPatterns::kFlyInCount; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        RandomStream rnd(pattern);
        const auto flights = FlightPatterns::FlyIn(pattern, cells, rnd);
        ASSERT_EQ(flights.size(), cells.size());
        std::set<int> seen;
        for (const auto& f : flights) {
            ASSERT_GE(f.cell, 0);
            ASSERT_LT(f.cell, static_cast<int>(cells.size()));
            EXPECT_TRUE(seen.insert(f.cell).second) << "cell " << f.cell << " flies twice";
            EXPECT_FLOAT_EQ(f.x2, cells[f.cell].x);
            EXPECT_FLOAT_EQ(f.y2, cells[f.cell].y);
            // It starts somewhere else: off the board, so the board builds up.
            EXPECT_TRUE(f.x1 != f.x2 || f.y1 != f.y2);
            EXPECT_EQ(f.startA, 0);
            EXPECT_EQ(f.endA, 1);
            EXPECT_EQ(f.startS, 0);
            EXPECT_EQ(f.endS, 1);
            EXPECT_FALSE(f.keep);
            EXPECT_GT(f.lifeMs, 0);
        }
    }
}

TEST(FlightPatterns, FlyInDelaysGrowInEachPatternsOwnOrder) {
    const auto cells = Board();
    RandomStream rnd(7);
    {
        // 1: column by column, top to bottom, 15 ms a tile.
        const auto f = ByCell(cells, FlightPatterns::FlyIn(1, cells, rnd));
        EXPECT_EQ(f.at({0, 0}).delayMs, 0);
        EXPECT_EQ(f.at({1, 0}).delayMs, 15);
        EXPECT_EQ(f.at({2, 0}).delayMs, 30);
        EXPECT_EQ(f.at({0, 1}).delayMs, 45);  // (3, 0) is a hole
        EXPECT_EQ(f.at({0, 0}).x1, 1500);
    }
    {
        // 2: rows from the bottom up, left to right, 10 ms a tile, from straight above.
        const auto f = ByCell(cells, FlightPatterns::FlyIn(2, cells, rnd));
        EXPECT_EQ(f.at({3, 1}).delayMs, 0);
        EXPECT_EQ(f.at({3, 2}).delayMs, 10);
        EXPECT_EQ(f.at({2, 0}).delayMs, 40);
        EXPECT_FLOAT_EQ(f.at({2, 0}).x1, f.at({2, 0}).x2);
        EXPECT_FLOAT_EQ(f.at({2, 0}).y1, f.at({2, 0}).y2 - 768);
    }
    {
        // 3: 250 ms a row from the bottom, each tile up to 250 ms later still.
        const auto f = ByCell(cells, FlightPatterns::FlyIn(3, cells, rnd));
        for (const auto& [cell, flight] : f) {
            const int row = 3 - cell.first;
            EXPECT_GE(flight.delayMs, 250 * row);
            EXPECT_LE(flight.delayMs, 250 * row + 250);
        }
    }
    {
        // 4: 75 ms a row from the bottom, the rows coming from alternate sides.
        const auto f = ByCell(cells, FlightPatterns::FlyIn(4, cells, rnd));
        EXPECT_EQ(f.at({3, 4}).delayMs, 0);
        EXPECT_EQ(f.at({2, 4}).delayMs, 75);
        EXPECT_EQ(f.at({0, 4}).delayMs, 225);
        EXPECT_GT(f.at({3, 1}).x1, 1024);
        EXPECT_LT(f.at({2, 1}).x1, 0);
        EXPECT_GT(f.at({1, 1}).x1, 1024);
    }
    {
        // 5: 75 ms a column from the left, the columns coming from below and above in turn.
        const auto f = ByCell(cells, FlightPatterns::FlyIn(5, cells, rnd));
        EXPECT_EQ(f.at({0, 0}).delayMs, 0);
        EXPECT_EQ(f.at({3, 1}).delayMs, 75);
        EXPECT_EQ(f.at({0, 4}).delayMs, 300);
        EXPECT_GT(f.at({0, 0}).y1, 768);
        EXPECT_LT(f.at({0, 1}).y1, 0);
    }
}

TEST(FlightPatterns, FlyAwaysAndTheFallLeaveFromEachCellFadingTippingAndStaying) {
    const auto cells = Board();
    for (int pattern = 0; pattern <= FlightPatterns::kFlyAwayCount; ++pattern) {
        SCOPED_TRACE(pattern == 0 ? std::string("the fall") : "pattern " + std::to_string(pattern));
        RandomStream rnd(3);
        const auto flights = pattern == 0 ? FlightPatterns::FallAway(cells, rnd)
                                          : FlightPatterns::FlyAway(pattern, cells, rnd);
        ASSERT_EQ(flights.size(), cells.size());
        std::set<int> seen;
        int last = -1;
        for (const auto& f : flights) {
            EXPECT_TRUE(seen.insert(f.cell).second);
            EXPECT_FLOAT_EQ(f.x1, cells[f.cell].x);
            EXPECT_FLOAT_EQ(f.y1, cells[f.cell].y);
            EXPECT_EQ(f.startA, 1);
            EXPECT_EQ(f.endA, 0);
            EXPECT_EQ(f.endRot, -90);
            EXPECT_EQ(f.lifeMs, 2000);
            EXPECT_TRUE(f.keep);
            // Launched in order, each a little after the one before.
            EXPECT_GT(f.delayMs, last);
            last = f.delayMs;
        }
        EXPECT_EQ(flights.front().delayMs, pattern == 0 ? 100 : 1100);
        EXPECT_EQ(FlightPatterns::LongestMs(flights), last + 2000);
    }
}

// With reduced motion every flight stays on its cell and only fades, on the flight's own
// timing, so the board is ready (or gone) at the same moment.
TEST(FlightPatterns, InPlaceFlightsStayOnTheirCellsAndKeepTheirTiming) {
    const auto cells = Board();
    std::vector<std::pair<std::string, std::vector<PlannedFlight>>> plans;
    for (int p = 1; p <= FlightPatterns::kFlyInCount; ++p) {
        RandomStream rnd(p);
        plans.emplace_back("fly-in " + std::to_string(p), FlightPatterns::FlyIn(p, cells, rnd));
    }
    for (int p = 1; p <= FlightPatterns::kFlyAwayCount; ++p) {
        RandomStream rnd(p);
        plans.emplace_back("fly-away " + std::to_string(p), FlightPatterns::FlyAway(p, cells, rnd));
    }
    RandomStream rnd(9);
    plans.emplace_back("the fall", FlightPatterns::FallAway(cells, rnd));
    for (const auto& [name, flights] : plans) {
        SCOPED_TRACE(name);
        std::vector<PlannedFlight> still;
        for (const PlannedFlight& f : flights) {
            const PlannedFlight s = FlightPatterns::InPlace(f, cells[f.cell]);
            for (float x : {s.x1, s.x2, s.mx1, s.mx2}) EXPECT_FLOAT_EQ(x, cells[f.cell].x);
            for (float y : {s.y1, s.y2, s.my1, s.my2}) EXPECT_FLOAT_EQ(y, cells[f.cell].y);
            EXPECT_EQ(s.startRot, 0);
            EXPECT_EQ(s.endRot, 0);
            EXPECT_EQ(s.startS, 1);
            EXPECT_EQ(s.endS, 1);
            EXPECT_EQ(s.startA, f.startA);
            EXPECT_EQ(s.endA, f.endA);
            EXPECT_EQ(s.delayMs, f.delayMs);
            EXPECT_EQ(s.lifeMs, f.lifeMs);
            EXPECT_EQ(s.keep, f.keep);
            still.push_back(s);
        }
        EXPECT_EQ(FlightPatterns::LongestMs(still), FlightPatterns::LongestMs(flights));
    }
}

TEST(FlightPatterns, AnEmptyBoardPlansNothing) {
    RandomStream rnd(1);
    EXPECT_TRUE(FlightPatterns::FlyIn(3, {}, rnd).empty());
    EXPECT_TRUE(FlightPatterns::FlyAway(1, {}, rnd).empty());
    EXPECT_EQ(FlightPatterns::LongestMs({}), 0);
}
}  // namespace

// Random boards: no ready-made lines, the same seed gives the same board, and too few
// kinds end within a bounded number of draws instead of spinning on the clock.
#include <gtest/gtest.h>

#include <map>

#include "core/RandomStream.h"
#include "match3/M3ChipRandomizer.h"
#include "match3/M3Randomizer.h"

namespace {
bool HasLine(const std::vector<int>& a, int rows, int cols) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int k = a[r * cols + c];
            if (c + 2 < cols && a[r * cols + c + 1] == k && a[r * cols + c + 2] == k) return true;
            if (r + 2 < rows && a[(r + 1) * cols + c] == k && a[(r + 2) * cols + c] == k) return true;
        }
    return false;
}

TEST(M3ChipRandomizer, NoLineOfThreeOverManySeedsAndSizes) {
    for (const char* ids : {"1 2 3", "1 2 3 4 5 6", "1 1 1 1 2 3"}) {
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            RandomStream rnd(seed);
            const int rows = rnd.Int(1, 20), cols = rnd.Int(1, 20);
            const auto res = M3ChipRandomizer::RandomizeArray(rows, cols, ids, rnd);
            ASSERT_EQ(res.ids.size(), static_cast<size_t>(rows * cols));
            EXPECT_EQ(res.gaveUp, 0);
            EXPECT_FALSE(HasLine(res.ids, rows, cols)) << ids << " seed " << seed;
        }
    }
}

TEST(M3ChipRandomizer, SameSeedSameBoard) {
    RandomStream a(42), b(42), c(43);
    const auto x = M3ChipRandomizer::RandomizeArray(9, 9, "1 2 3 4 5 6", a).ids;
    EXPECT_EQ(x, M3ChipRandomizer::RandomizeArray(9, 9, "1 2 3 4 5 6", b).ids);
    EXPECT_NE(x, M3ChipRandomizer::RandomizeArray(9, 9, "1 2 3 4 5 6", c).ids);
}

TEST(M3ChipRandomizer, TooFewKindsGivesUpWithinTheBound) {
    RandomStream rnd(3);
    // One kind: every cell after the first two of a row or column must accept a line.
    const auto one = M3ChipRandomizer::RandomizeArray(4, 4, "5", rnd);
    EXPECT_EQ(one.ids, std::vector<int>(16, 5));
    EXPECT_EQ(one.gaveUp, 12);
    // Two kinds can be forced into a corner; the board still comes back whole.
    const auto two = M3ChipRandomizer::RandomizeArray(20, 20, "1 2", rnd);
    EXPECT_EQ(two.ids.size(), 400u);
    // Nothing to draw from: an empty board, not a hang.
    const auto none = M3ChipRandomizer::RandomizeArray(3, 3, "", rnd);
    EXPECT_EQ(none.ids, std::vector<int>(9, 0));
    EXPECT_TRUE(M3ChipRandomizer::RandomizeArray(0, 5, "1 2 3", rnd).ids.empty());
}

TEST(M3ChipRandomizer, RepeatedIdsAreDrawnMoreOften) {
    RandomStream rnd(9);
    std::map<int, int> count;
    for (int i = 0; i < 200; ++i)
        for (int id : M3ChipRandomizer::RandomizeArray(1, 1, "1 1 2 3", rnd).ids) ++count[id];
    // Expected 100 / 50 / 50 for a single cell, which has nothing to avoid.
    EXPECT_GT(count[1], 75);
    EXPECT_LT(count[2], 75);
    EXPECT_LT(count[3], 75);
}

TEST(M3Randomizer, ShapesHaveCreatorsUnderOpenSky) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        RandomStream rnd(seed);
        const int rows = rnd.Int(3, 14), cols = rnd.Int(3, 14);
        const TRandBoard b = M3Randomizer::CreateM3Random_Level(rows, cols, rnd);
        ASSERT_EQ(static_cast<int>(b.size()), rows);
        int tiles = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const TRandTile& t = b[r][c];
                tiles += t.id;
                const bool open = M3Randomizer::TileIsEmpty(b, r - 1, c - 1) &&
                                  M3Randomizer::TileIsEmpty(b, r - 1, c) &&
                                  M3Randomizer::TileIsEmpty(b, r - 1, c + 1);
                EXPECT_EQ(t.creator, t.id && (r == 0 || open) ? 1 : 0) << r << "," << c;
            }
        EXPECT_GT(tiles, 0);
    }
    TRandBoard tiny = M3Randomizer::CreateM3Random_EmptyArray(2, 2);
    EXPECT_TRUE(M3Randomizer::TileIsEmpty(tiny, -1, 0));
    EXPECT_TRUE(M3Randomizer::TileIsEmpty(tiny, 0, 2));
    EXPECT_FALSE(M3Randomizer::TileIsEmpty(tiny, 2, 0));  // below the bottom is not sky
    EXPECT_EQ((TRandTile{1, 0}.toString()), "#");
}
}  // namespace

// The random streams: what a drawn frame draws never shifts the numbers the updates draw.
#include <gtest/gtest.h>

#include <vector>

#include "core/RandomStream.h"

namespace {
std::vector<uint32_t> Next(int n) {
    std::vector<uint32_t> v;
    for (int i = 0; i < n; ++i) v.push_back(Random::Cosmetic().NextU32());
    return v;
}
}  // namespace

TEST(RandomStreams, DrawingDrawsFromItsOwnStreamAndLeavesTheUpdatesAlone) {
    // The same updates, with and without frames drawn in between (nested scopes too).
    Random::SeedAll(42);
    const std::vector<uint32_t> plain = Next(6);
    const uint32_t gameplay = Random::Gameplay().NextU32();

    Random::SeedAll(42);
    std::vector<uint32_t> drawn = Next(2);
    uint32_t inDrawing = 0;
    {
        const Random::DrawingScope outer;
        EXPECT_TRUE(Random::Drawing());
        inDrawing = Random::Cosmetic().NextU32();
        {
            const Random::DrawingScope inner;
            Random::Cosmetic().Int(0, 100);
        }
        EXPECT_TRUE(Random::Drawing());  // the inner scope ends, the frame is still drawn
        Random::Cosmetic().Float();
    }
    EXPECT_FALSE(Random::Drawing());
    for (uint32_t v : Next(4)) drawn.push_back(v);
    EXPECT_EQ(drawn, plain);
    EXPECT_EQ(Random::Gameplay().NextU32(), gameplay);

    // The drawing stream is seeded too, and is not the update stream.
    Random::SeedAll(42);
    const Random::DrawingScope again;
    EXPECT_EQ(Random::Cosmetic().NextU32(), inDrawing);
    EXPECT_NE(inDrawing, plain[0]);
}

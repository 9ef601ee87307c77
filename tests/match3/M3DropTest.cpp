// Chips falling off the board: the hop, the bounces, the fade, and the chip freed once.
#include <gtest/gtest.h>

#include <memory>

#include "core/FrameStep.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Drop.h"
#include "match3/TM3Host.h"

namespace {
constexpr int64_t kFrameMs = 16;

struct SparkCounter : TM3Host {
    void DropSpark(float, float, int) override { ++sparks; }
    int sparks = 0;
};
}  // namespace

TEST(M3Drop, FallsBouncesFadesAndFreesItsChipOnce) {
    TM3ChipData kind;
    auto chip = std::make_shared<TM3Chip>();
    chip->cd = &kind;
    std::weak_ptr<TM3Chip> watch = chip;
    SparkCounter host;
    TM3DropList list;
    Delta = 1.0f;
    list.Add(chip, 300, 700, &host, 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_LT(list.at(0).y, 700);  // updated once at once: it hops up

    int bounces = 0;
    int64_t now = 0;
    for (; now < 60000 && !list.empty(); now += kFrameMs) {
        const float before = list.at(0).speed;
        list.Update(now, &host);
        if (list.empty()) break;
        if (before > 0 && list.at(0).speed < 0) {
            ++bounces;
            // Half the speed back up each bounce.
            EXPECT_NEAR(-list.at(0).speed, before * 0.5f, 0.5f);
        }
        EXPECT_NE(chip->cd, nullptr);  // the chip is kept until the drop ends
    }
    EXPECT_TRUE(list.empty());
    EXPECT_GE(bounces, 2);
    EXPECT_GT(host.sparks, 0);
    EXPECT_EQ(chip->cd, nullptr);     // freed
    EXPECT_EQ(watch.use_count(), 1);  // and let go

    // Nothing left to touch the chip again.
    chip->cd = &kind;
    list.Update(now + kFrameMs, &host);
    EXPECT_EQ(chip->cd, &kind);
}

TEST(M3Drop, AChipFreedElsewhereEndsTheDropWithoutBeingTouched) {
    TM3ChipData kind;
    auto chip = std::make_shared<TM3Chip>();
    chip->cd = &kind;
    TM3DropList list;
    Delta = 1.0f;
    list.Add(chip, 300, 100, nullptr, 0);
    list.Add(nullptr, 0, 0, nullptr, 0);
    ASSERT_EQ(list.size(), 1u);
    chip->Free();
    chip->alpha = 0.25f;
    list.Update(kFrameMs, nullptr);
    EXPECT_TRUE(list.empty());
    EXPECT_FLOAT_EQ(chip->alpha, 0.25f);
    EXPECT_EQ(chip.use_count(), 1);
}

// Board debris and lightning bolts: lives, removal while the list is walked, bolt shape
// and the target chip's heat.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/FrameStep.h"
#include "effects/BoardEffects.h"
#include "effects/TLightningBolt.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"

namespace {
constexpr int64_t kFrameMs = 16;

// Runs the list at 60 Hz from `start` until it is empty; returns the time it emptied.
int64_t RunUntilEmpty(BoardEffects& list, int64_t start, int64_t limit) {
    Delta = 1.0f;
    for (int64_t now = start; now < limit; now += kFrameMs) {
        list.Update(now);
        if (list.empty()) return now;
    }
    return -1;
}
}  // namespace

TEST(BoardEffects, EveryBreakLivesItsLifeAndThenLeavesTheList) {
    struct Case {
        const char* name;
        void (*make)(BoardEffects&);
        size_t pieces;
        int maxDelayMs;
    };
    const Case cases[] = {
        {"chest", [](BoardEffects& l) { l.ObstacleBroken(3, 100, 100, 0); }, 3, 100},
        {"chain", [](BoardEffects& l) { l.ObstacleBroken(1, 100, 100, 0); }, 4, 50},
        {"mirrored chain", [](BoardEffects& l) { l.ObstacleBroken(2, 100, 100, 0); }, 4, 50},
        {"tile", [](BoardEffects& l) { l.CrushTile(2, 100, 100, 0); }, 16, 0},
        {"unknown obstacle", [](BoardEffects& l) { l.ObstacleBroken(7, 100, 100, 0); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardEffects list;
        c.make(list);
        ASSERT_EQ(list.size(), c.pieces);
        if (c.pieces == 0) continue;
        const int64_t emptied = RunUntilEmpty(list, 0, 5000);
        EXPECT_GE(emptied, 1500);
        EXPECT_LE(emptied, 1500 + c.maxDelayMs + 3 * kFrameMs);
    }
}

TEST(BoardEffects, PiecesEndingOnDifferentFramesAreSweptSafely) {
    // Links with staggered delays end one after another while the list is walked; the
    // list only ever shrinks and a finished piece is never drawn again.
    BoardEffects list;
    list.ChainBreak(0, 0, 0);
    list.CrushTile(3, 0, 0, 40);
    size_t last = list.size();
    bool sawPartial = false;
    Delta = 1.0f;
    for (int64_t now = 0; now < 4000 && !list.empty(); now += 5) {
        list.Update(now);
        EXPECT_LE(list.size(), last);
        if (list.size() > 0 && list.size() < 20) sawPartial = true;
        last = list.size();
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_LT(list.at(i).per, 1.0f + 1e-6f);
        }
    }
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(sawPartial);
}

TEST(BoardEffects, AWaitingPieceStaysStillAndOpaqueThenFadesAtTheEnd) {
    BoardEffects list;
    list.ChestPiece(0, 50, 60, 100, 1500, 1, 0);
    Delta = 1.0f;
    for (int64_t now = 0; now < 100; now += kFrameMs) {
        list.Update(now);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_FLOAT_EQ(list.at(0).x, 50);
        EXPECT_FLOAT_EQ(list.at(0).y, 60);
        EXPECT_FLOAT_EQ(list.at(0).alpha, 1);
    }
    list.Update(100);  // starts moving now
    list.Update(200);
    EXPECT_NE(list.at(0).x, 50);
    list.Update(100 + 1400);
    EXPECT_LT(list.at(0).alpha, 0.5f);
    list.Update(100 + 1500);
    EXPECT_EQ(list.size(), 1u);  // drawn once more at the end of its life
    list.Update(100 + 1516);
    EXPECT_TRUE(list.empty());
}

TEST(LightningBolt, SegmentCountFollowsTheLengthAndTheBoltEndsOnTarget) {
    const struct {
        float length;
        size_t segments;
    } cases[] = {{95, 10}, {5, 1}, {0, 1}, {300, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        TLightningBolt bolt(10, 20, 10 + c.length, 20, 0.3f, 0, 220, 220, 750, {}, 0);
        ASSERT_EQ(bolt.Lines().size(), c.segments);
        EXPECT_FLOAT_EQ(bolt.Lines().back().x2, std::trunc(10 + c.length));
        EXPECT_FLOAT_EQ(bolt.Lines().back().y2, 20);
        EXPECT_FLOAT_EQ(bolt.Lines().front().x1, 10);
    }
}

TEST(LightningBolt, HeatsItsChipOnlyOnceGrownAndNeverAFreedOne) {
    TM3ChipData kind;
    Delta = 1.0f;
    for (bool freed : {false, true}) {
        SCOPED_TRACE(freed);
        auto chip = std::make_shared<TM3Chip>();
        chip->cd = &kind;
        // 95 px: 10 segments, grown after one frame of 10 segments.
        TLightningBolt bolt(0, 0, 95, 0, 0.2f, 255, 255, 0, 1000, HeatUpLater(chip), 0);
        if (freed) chip->Free();
        int frames = 0;
        int64_t now = 1;
        bool done = false;
        for (; frames < 200 && !done; ++frames, now += kFrameMs) {
            done = bolt.Update(now);
            if (frames == 0) {
                EXPECT_EQ(chip->dHeat, freed ? 0.0f : 1.0f);
            }
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(chip->dHeat, freed ? 0.0f : 1.0f);
        // It fades only after its life of 1000 ms.
        EXPECT_GE(now, 1000);
        EXPECT_LE(now, 1000 + 4 * kFrameMs);
    }
}

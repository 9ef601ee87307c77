// The board cycle on small boards: swaps that slide back, line sizes and the power-up
// chips they make, the rest event, and chain play from scripted mouse input.
#include <gtest/gtest.h>

#include "M3Boards.h"
#include "M3EventRecorder.h"
#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/Input.h"
#include "support/TempDir.h"
#include "ui/TMouse.h"

namespace {
using Rows = std::vector<std::string>;

struct Mouse60 {
    // Puts the pointer on a tile's centre in game-area units.
    static void To(TM3Tile* t, bool held) {
        Input::OnMouseMoveVirtual(0, 0);
        Mouse.update();
        const float ox = Mouse.x, oy = Mouse.y;
        t->CountDrawPosition();
        Input::OnMouseMoveVirtual(t->ActDrawX - ox, t->actDrawY - oy);
        Input::OnMouseButton(1, held);
    }
};

class M3CycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::UseManual();
        ResetGameTime();
        Random::SeedAll(1);
        Input::OnMouseButton(1, false);
        Input::OnMouseMoveVirtual(-5000, -5000);
        Mouse.update();
        game().SetMatchType(0);
        game().SetHost(&host_);
    }
    void TearDown() override {
        game().SetHost(nullptr);
        game().SetMatchType(0);
        game().SetLevel(nullptr);
    }
    TM3Game& game() { return M3Boards::Game(); }
    TM3Level& Load(const Rows& rows) {
        level_ = M3Boards::Load(dir_.Path(), rows);
        return *level_;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Mouse.update();
            Clock::Advance(17);
            GameTime();
            Delta = 1;
            game().update();
            game().CONTROL_INTERFACE();
        }
    }
    TM3Tile* T(int r, int c) { return game().GetTileRC(r, c); }
    int Kind(int r, int c) {
        TM3Chip* chip = T(r, c)->chip.get();
        return chip && chip->cd ? chip->cd->id : 0;
    }

    TempDir dir_;
    std::shared_ptr<TM3Level> level_;
    M3EventRecorder host_;
};
}  // namespace

TEST_F(M3CycleTest, ASwapWithoutALineSlidesBackAndLeavesTheBoardAsItWas) {
    Load({"1 2 3", "4 5 6"});
    TM3Chip* a = T(0, 0)->GetMyChip();
    TM3Chip* b = T(0, 1)->GetMyChip();
    game().SwapTiles(T(0, 0), T(0, 1));
    EXPECT_EQ(game().EventFlags().SwapPerformed, 1);
    Frames(60);
    EXPECT_TRUE(game().Pairs().empty());
    EXPECT_EQ(T(0, 0)->GetMyChip(), a);
    EXPECT_EQ(T(0, 1)->GetMyChip(), b);
    EXPECT_EQ(a->myTile, T(0, 0));
    EXPECT_EQ(b->myTile, T(0, 1));
    EXPECT_EQ(a->_pair, nullptr);
    EXPECT_EQ(game().SwapsReversed(), 1);
    EXPECT_EQ(game().SwapsResolved(), 0);
    EXPECT_EQ(level_->Score, 0);
    EXPECT_EQ(host_.Trace(), "SwapReversed");
}

TEST_F(M3CycleTest, ASwapTellsItsHostWhatHappenedInOrder) {
    // The 1 below completes "1 1 1" in row 1; the 5 above then falls one cell and lands.
    Load({"5 _ _", "1 1 2", "3 4 1", "6 3 4"});
    game().SwapTiles(T(1, 2), T(2, 2));
    Frames(90);
    EXPECT_EQ(host_.Trace(),
              "SwapMatched"
              " ChipDestroyed TileCrushed CoinLaunched"
              " ChipDestroyed TileCrushed CoinLaunched"
              " ChipDestroyed TileCrushed CoinLaunched"
              " ChipLanded");
    const M3Event& swap = host_.events.front();
    EXPECT_EQ(swap.value, 3);  // cells matched
    EXPECT_EQ(std::pair(swap.r, swap.c), std::pair(1, 2));
    // Each destruction is told on its own cell, where the screen shows it.
    T(1, 1)->CountDrawPosition();
    const M3Event& second = host_.events[4];
    EXPECT_EQ(std::pair(second.r, second.c), std::pair(1, 1));
    EXPECT_FLOAT_EQ(second.x, T(1, 1)->ActDrawX);
    EXPECT_FLOAT_EQ(second.y, T(1, 1)->actDrawY);
    EXPECT_EQ(second.value, TM3Chip::DESTROY_PLAIN);
    const M3Event& landed = host_.events.back();
    EXPECT_EQ(std::pair(landed.r, landed.c), std::pair(1, 0));
    EXPECT_EQ(landed.id, 5);
}

TEST_F(M3CycleTest, LineSizeDecidesWhatTheSwappedCellBecomes) {
    // Row 0 holds the line with one gap; the chip below the gap completes it.
    struct Case {
        std::string top;
        int gap;
        int expect;  // kind left on the gap cell; 0: destroyed
    };
    const Case cases[] = {
        {"1 1 2 3 4 5 6 3 4", 2, 0},    // 3
        {"1 1 2 1 4 5 6 3 4", 2, 0},    // 4
        {"1 1 2 1 1 5 6 3 4", 2, 101},  // 5: cross
        {"1 1 2 1 1 1 6 3 4", 2, 102},  // 6: lightning
        {"1 1 1 2 1 1 1 3 4", 3, 103},  // 7: bomb
        {"1 1 1 2 1 1 1 1 4", 3, 101},  // 8: cross again
        {"1 1 1 1 2 1 1 1 1", 4, 0},    // 9: a plain line
    };
    for (const Case& k : cases) {
        std::string below;
        for (int c = 0; c < 9; ++c)
            below += (c ? " " : "") + std::string(c == k.gap ? "1" : c % 2 ? "5" : "6");
        Load({k.top, below, "3 4 3 4 3 4 3 4 3"});
        host_.events.clear();
        game().SwapTiles(T(0, k.gap), T(1, k.gap));
        Frames(120);
        EXPECT_EQ(Kind(0, k.gap), k.expect) << k.top;
        EXPECT_EQ(host_.Count(M3EventKind::PowerUpCreated), k.expect ? 1 : 0) << k.top;
        for (const M3Event& e : host_.events) {
            if (e.kind != M3EventKind::PowerUpCreated) continue;
            EXPECT_EQ(e.id, k.expect) << k.top;
        }
        // The rest of the line is gone, destroyed or spiralled into the new chip.
        EXPECT_EQ(T(0, 0)->chip, nullptr) << k.top;
    }
}

TEST_F(M3CycleTest, ASwapThatMovesAPowerUpFiresItWithoutALine) {
    Load({"3 + 4 5", "6 3 5 4", "4 5 6 3"});
    game().SwapTiles(T(0, 0), T(0, 1));
    Frames(120);
    // The cross went off at its new cell and took its neighbours with it.
    EXPECT_EQ(T(0, 0)->chip, nullptr);
    EXPECT_EQ(T(1, 0)->chip, nullptr);
    EXPECT_EQ(T(0, 1)->chip, nullptr);
    EXPECT_NE(T(0, 2)->chip, nullptr);
    EXPECT_EQ(game().SwapsResolved(), 1);
    EXPECT_EQ(host_.Count(M3EventKind::CrossFired), 1);
    EXPECT_EQ(host_.Count(M3EventKind::SwapMatched), 0);
}

TEST_F(M3CycleTest, PowerUpsTellWhereTheyWentOff) {
    // Row 0 has chips at columns 1 and 3 only: the lightning's bolts end on its own cell
    // (nothing to its left) and on column 3.
    Load({"_ 1 _ 2 _", "3 4 5 6 3", "4 5 6 3 4"});
    game().Lightning(*T(0, 1));
    ASSERT_EQ(host_.Trace(), "LightningFired TileCrushed CoinLaunched LightningBolt LightningBolt");
    for (auto [r, c] : {std::pair{0, 1}, {0, 3}}) T(r, c)->CountDrawPosition();
    const M3Event& left = host_.events[3];
    const M3Event& right = host_.events[4];
    EXPECT_FLOAT_EQ(left.x, T(0, 1)->ActDrawX);
    EXPECT_FLOAT_EQ(left.toX, T(0, 1)->ActDrawX);
    EXPECT_FLOAT_EQ(right.toX, T(0, 3)->ActDrawX);
    EXPECT_FLOAT_EQ(right.toY, T(0, 3)->actDrawY);
    // Cross and bomb are told first, on their cell, before what they destroy.
    const std::pair<void (TM3Game::*)(TM3Tile&), M3EventKind> fires[] = {
        {&TM3Game::Cross, M3EventKind::CrossFired}, {&TM3Game::Bomb, M3EventKind::BombFired}};
    for (const auto& [fire, kind] : fires) {
        host_.events.clear();
        (game().*fire)(*T(1, 2));
        ASSERT_FALSE(host_.events.empty());
        EXPECT_EQ(host_.events[0].kind, kind);
        EXPECT_EQ(std::pair(host_.events[0].r, host_.events[0].c), std::pair(1, 2));
    }
}

TEST_F(M3CycleTest, TheBoardComesToRestInExactlyOneFrame) {
    Load({"_ _ _ _", "1 2 1 1", "3 1 4 5", "4 5 6 3"});
    game().SwapTiles(T(1, 1), T(2, 1));
    int rests = 0, frames = 0;
    for (; frames < 200; ++frames) {
        Frames(1);
        rests += game().EventFlags().NothingHappeningStarts;
    }
    EXPECT_EQ(rests, 1);
    EXPECT_TRUE(game().isBoardAtRest());
}

TEST_F(M3CycleTest, ADragSwapsOnlyPastTheMinimumMove) {
    Load({"1 2 1 1", "3 4 5 6"});
    Mouse60::To(T(0, 1), true);
    Frames(1);
    // A short drag (less than the minimum move) picks but does not swap.
    Input::OnMouseMoveVirtual(Mouse.x - 10, Mouse.y);
    Frames(1);
    EXPECT_TRUE(game().Pairs().empty());
    Mouse60::To(T(0, 0), true);
    Frames(1);
    EXPECT_EQ(game().Pairs().size(), 1u);
    Input::OnMouseButton(1, false);
    Frames(60);
    EXPECT_EQ(game().SwapsResolved(), 1);
    EXPECT_EQ(game().CountDistance(0, 0, 25, 25), 4);
    EXPECT_EQ(game().CountDistance(0, 0, -25, 3), 0);
    EXPECT_EQ(game().CountDistance(0, 0, 3, 25), 3);
}

TEST_F(M3CycleTest, ChainModeMatchesThreeOrMoreOnRelease) {
    for (int length : {2, 3}) {
        Load({"1 2 1 3 1", "4 5 6 4 5"});
        game().SetMatchType(1);
        const int cells[] = {0, 2, 4};  // same kind, not neighbours
        for (int i = 0; i < length; ++i) {
            Mouse60::To(T(0, cells[i]), true);
            Frames(1);
        }
        EXPECT_EQ(game().Chain().size(), static_cast<size_t>(length));
        Input::OnMouseButton(1, false);
        Frames(40);
        EXPECT_EQ(T(0, 0)->chip == nullptr, length == 3) << length;
        game().SetMatchType(0);
    }
}

TEST_F(M3CycleTest, LandingChipsMatchOnlyInSwapMode) {
    for (int mode : {0, 2}) {
        // The 2 drops onto the row and makes "2 2 2" as it lands.
        Load({"_ 2 _", "2 _ 2", "3 4 5"});
        game().SetMatchType(mode);
        Frames(60);
        const bool gone = T(1, 1)->chip == nullptr && T(1, 0)->chip == nullptr;
        EXPECT_EQ(gone, mode == 0) << mode;
        game().SetMatchType(0);
    }
}

TEST_F(M3CycleTest, ChipsOfASlidingPairCannotBeDestroyedByAnythingElse) {
    Load({"1 2 3 4", "5 6 1 2", "3 4 5 6"});
    TM3Chip* a = T(0, 0)->GetMyChip();
    TM3Chip* b = T(0, 1)->GetMyChip();
    game().SwapTiles(T(0, 0), T(0, 1));
    Frames(2);
    ASSERT_FALSE(game().Pairs().empty());
    // Blasts that reach the pair while it slides: direct destruction and a cross beneath.
    a->Destroy(0, 0);
    b->Destroy(0, 0);
    game().Cross(*T(1, 0));
    Frames(120);
    EXPECT_TRUE(game().Pairs().empty());
    // Both slid back whole and are still on the board (wherever the blast let them fall).
    for (TM3Chip* chip : {a, b}) {
        EXPECT_FALSE(chip->isDestroyed());
        ASSERT_NE(chip->myTile, nullptr);
        EXPECT_EQ(chip->myTile->GetMyChip(), chip);
    }
}

// Layers, obstacles and chips: what a match does to a cell, and the chip's own steps
// (falling, landing, destruction, animation) with a fixed frame step and a manual clock.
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
#include "support/TempDir.h"

namespace {
// Records what the board asks of its screen and every event it tells, in order.
struct RecordingHost : M3EventRecorder {
    int score = 0, dropped = 0, collected = 0;
    bool collect = false;
    void AddScore(int points, float, float) override { score += points; }
    bool CollectChip(const std::shared_ptr<TM3Chip>&, float, float) override {
        collected += collect;
        return collect;
    }
    void DropChip(const std::shared_ptr<TM3Chip>&, float, float) override { ++dropped; }
    int coins() const { return Count(M3EventKind::CoinLaunched); }
};

struct M3TileChipTest : ::testing::Test {
    TempDir dir;
    TM3Game& game = M3Boards::Game();
    RecordingHost host;
    void SetUp() override {
        Clock::UseManual(1000);
        ResetGameTime();
        GameTime();
        Delta = 1;
        game.SetHost(&host);
        game.ResetEvents();
    }
    void TearDown() override {
        game.SetHost(nullptr);
        Clock::UseSystem();
    }
    static void Advance(int ms) {
        Clock::Advance(ms);
        GameTime();
    }
    // One frame of every chip, bottom row first, as the board cycle orders them.
    void StepChips(const TM3Level& lvl, int frames = 1) {
        for (int f = 0; f < frames; ++f) {
            Advance(17);
            for (int r = lvl.rows - 1; r >= 0; --r)
                for (int c = 0; c < lvl.cols; ++c)
                    if (auto chip = lvl.GetTileByPosition(r, c)->chip) chip->update();
        }
    }
    static int Id(const TM3TileData* td) { return td ? td->id : 0; }
};

TEST_F(M3TileChipTest, MatchAtMeStepsOneLayer) {
    struct Case {
        std::string cell;
        int base, upper, coins;
    };
    const Case cases[] = {
        {"1/2", 1, 0, 1},  // one layer: now floor, one coin
        {"1/3", 2, 0, 1},  // two layers: one step at a time
        {"1/1", 1, 0, 0},  // floor never goes away
    };
    for (const Case& c : cases) {
        M3Boards::Load(dir.Path(), {c.cell});
        host.events.clear();
        TM3Tile* t = game.GetTileRC(0, 0);
        t->MatchAtMe();
        EXPECT_EQ(Id(t->td[0]), c.base) << c.cell;
        EXPECT_EQ(Id(t->td[1]), c.upper) << c.cell;
        EXPECT_EQ(host.coins(), c.coins) << c.cell;
    }
    // An upper layer with no younger kind is stripped without a coin; the base waits.
    auto lvl = M3Boards::Load(dir.Path(), {"1"});
    TM3Tile* t = game.GetTileRC(0, 0);
    t->SetTilesData("3|4");
    host.events.clear();
    t->MatchAtMe();
    EXPECT_EQ(Id(t->td[0]), 3);
    EXPECT_EQ(t->td[1], nullptr);
    EXPECT_EQ(host.coins(), 0);
}

TEST_F(M3TileChipTest, ObstaclesTakeTheHit) {
    auto lvl = M3Boards::Load(dir.Path(), {"1k 2"});
    TM3Tile* t = game.GetTileRC(0, 0);
    auto chip = t->chip;
    // Two chains (obstacle 2) drop to one chain (obstacle 1) and the chip stays.
    chip->Destroy(0, TM3Chip::DESTROY_PLAIN);
    StepChips(*lvl);
    EXPECT_EQ(t->chip, chip);
    EXPECT_EQ(chip->state, TM3Chip::STATE_NOTHING);
    ASSERT_EQ(t->obstacles.size(), 1u);
    EXPECT_EQ(t->obstacles[0]->id, 1);
    EXPECT_EQ(game.EventFlags().ObstacleRemove, 1);
    EXPECT_EQ(Id(t->td[0]), 2);  // the layer under it is untouched
    // A hammer blow on an obstacle also only takes the obstacle.
    t->MatchWithDestroy();
    EXPECT_TRUE(t->obstacles.empty());
    EXPECT_EQ(t->chip, chip);
    EXPECT_EQ(chip->state, TM3Chip::STATE_NOTHING);
    // Each broken obstacle is told with its id and type, top first.
    ASSERT_EQ(host.Count(M3EventKind::ObstacleBroken), 2);
    EXPECT_EQ(host.events[0].id, 2);
    EXPECT_EQ(host.events[1].id, 1);
    EXPECT_EQ(host.events[1].r, 0);
}

TEST_F(M3TileChipTest, AMatchNextToAChestOpensIt) {
    auto lvl = M3Boards::Load(dir.Path(), {"2 1c 1 1", "3 4 5 6"});
    TM3Tile* chest = game.GetTileRC(0, 1);
    game.GetTileRC(0, 0)->MatchAtMe();
    EXPECT_TRUE(chest->obstacles.empty());
    // Opened, the chest's cell is checked at once: its chip now makes a line of three.
    EXPECT_EQ(chest->chip->state, TM3Chip::STATE_WAIT_FOR_DESTROY);
    EXPECT_EQ(game.GetTileRC(0, 3)->chip->state, TM3Chip::STATE_WAIT_FOR_DESTROY);
}

// Kept as designed: a hammer or potion on a chip steps the layer at once and again when
// the chip it destroyed is crushed.
TEST_F(M3TileChipTest, HammerOnAChipStepsTheLayerTwice) {
    auto lvl = M3Boards::Load(dir.Path(), {"1/3 2"});
    TM3Tile* t = game.GetTileRC(0, 0);
    t->MatchWithDestroy();
    EXPECT_EQ(Id(t->td[0]), 2);
    StepChips(*lvl);
    EXPECT_EQ(Id(t->td[0]), 1);
    EXPECT_EQ(host.coins(), 2);
}

TEST_F(M3TileChipTest, PlainDestructionScoresAndLeavesTheCell) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 2"});
    TM3Tile* t = game.GetTileRC(0, 0);
    auto chip = t->chip;
    chip->Destroy(100, TM3Chip::DESTROY_PLAIN);
    chip->Destroy(0, TM3Chip::DESTROY_BOMB);  // a second order changes nothing
    EXPECT_EQ(chip->destroyType, TM3Chip::DESTROY_PLAIN);
    StepChips(*lvl);  // 17 ms: still waiting
    EXPECT_EQ(chip->state, TM3Chip::STATE_WAIT_FOR_DESTROY);
    StepChips(*lvl, 5);  // 102 ms: the wait is over and the layer is crushed
    EXPECT_EQ(chip->state, TM3Chip::STATE_DESTROY);
    StepChips(*lvl);
    EXPECT_EQ(t->chip, nullptr);
    EXPECT_EQ(chip->myTile, nullptr);
    EXPECT_EQ(host.score, 10);
    EXPECT_EQ(host.dropped, 1);
    EXPECT_EQ(Id(t->td[0]), 1);
    EXPECT_EQ(host.Count(M3EventKind::TileCrushed), 1);
    // A collected chip flies to its slot instead of dropping, for the same score.
    host.collect = true;
    game.GetTileRC(0, 1)->chip->Destroy(0, 0);
    StepChips(*lvl, 2);
    EXPECT_EQ(game.GetTileRC(0, 1)->chip, nullptr);
    EXPECT_EQ(host.collected, 1);
    EXPECT_EQ(host.dropped, 1);
    EXPECT_EQ(host.score, 20);
}

TEST_F(M3TileChipTest, ASwappingChipCannotBeDestroyed) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 2"});
    TM3Chip* chip = game.GetTileRC(0, 0)->chip.get();
    chip->_pair = reinterpret_cast<TM3Pair*>(chip);  // any non-null pair marks it
    chip->Destroy(0, 0);
    EXPECT_EQ(chip->state, TM3Chip::STATE_NOTHING);
    chip->_pair = nullptr;
}

TEST_F(M3TileChipTest, FallingLandingAndRefill) {
    auto lvl = M3Boards::Load(dir.Path(), {"1", "_", "_"});
    TM3Tile* top = game.GetTileRC(0, 0);
    auto chip = top->chip;
    chip->Fall();
    EXPECT_EQ(top->chip, nullptr);
    EXPECT_EQ(game.GetTileRC(1, 0)->chip, chip);  // it changes cells as it starts
    EXPECT_FLOAT_EQ(chip->ady, -60);
    int frames = 0;
    while (!chip->update() && frames < 100) ++frames;
    // 60 px at 10 px a frame, and the step that passes the centre ends the fall.
    EXPECT_EQ(frames + 1, 7);
    chip->StopFall();
    EXPECT_EQ(chip->state, TM3Chip::STATE_LAND);
    for (int i = 0; i < 60 && chip->state == TM3Chip::STATE_LAND; ++i) chip->update();
    EXPECT_EQ(chip->state, TM3Chip::STATE_NOTHING);
    EXPECT_FLOAT_EQ(chip->ady, 0);
    // Slow fall accelerates only when side falls are off.
    const int side = game.isSideFallAvailable, slow = game.isSlowFallAvailable;
    game.isSlowFallAvailable = 1;
    chip->Fall();
    chip->update();
    EXPECT_FLOAT_EQ(chip->ady, -60 + game.speedFallChip);
    game.isSideFallAvailable = 0;
    game.GetTileRC(2, 0)->chip->state = TM3Chip::STATE_NOTHING;
    chip->update();
    EXPECT_FLOAT_EQ(chip->ady, -60 + game.speedFallChip);  // starts from rest
    game.isSideFallAvailable = side;
    game.isSlowFallAvailable = slow;
    // A creator refills its empty cell with a chip one cell up, invisible and falling.
    top->isCreator = 1;
    Random::Gameplay().Seed(1);
    top->update();
    ASSERT_NE(top->chip, nullptr);
    EXPECT_FLOAT_EQ(top->chip->ady, -60);
    EXPECT_FLOAT_EQ(top->chip->alpha, 0);
    EXPECT_EQ(top->chip->state, TM3Chip::STATE_FALL);
    EXPECT_LE(top->chip->cd->id, 6);
}

TEST_F(M3TileChipTest, CellQueries) {
    auto lvl = M3Boards::Load(dir.Path(), {"_ _k 1", "1c . 2"});
    EXPECT_EQ(game.GetTileRC(0, 0)->isFreeToChipFall(), 1);
    EXPECT_EQ(game.GetTileRC(0, 1)->isFreeToChipFall(), 0);  // an obstacle takes no falling chip
    EXPECT_EQ(game.GetTileRC(0, 2)->isFreeToChipFall(), 0);
    EXPECT_EQ(game.GetTileRC(1, 1)->isFreeToChipFall(), 0);  // a hole
    EXPECT_EQ(game.GetTileRC(1, 0)->isObstacledByChest(), 1);
    EXPECT_EQ(game.GetTileRC(1, 0)->isChestObstacleTop(), 1);
    EXPECT_EQ(game.GetTileRC(1, 0)->isAvailableForPick(), 0);
    EXPECT_EQ(game.GetTileRC(1, 0)->isFreeToSwapChip(), 0);
    EXPECT_EQ(game.GetTileRC(1, 2)->isFreeToSwapChip(), 1);
    game.GetTileRC(1, 2)->SetLocked(1);
    EXPECT_EQ(game.GetTileRC(1, 2)->isAvailableForPick(), 0);
    game.GetTileRC(1, 2)->chip->SetState(TM3Chip::STATE_FALL);
    EXPECT_EQ(game.GetTileRC(1, 2)->isChipMoving(), 1);
    EXPECT_EQ(game.GetTileRC(1, 2)->PrintState(), "TILE: 0  - CHIP: FALL  ADY: 0.00000000  CHIP ID: 2");
}

TEST_F(M3TileChipTest, AnimationsHandBackToTheStandardOne) {
    TM3ChipData kind;
    kind.anims = {{1, {0, 1}, {100, 100}}, {2, {2}, {50}}};
    kind.standardAnim = 1;
    auto chip = std::make_shared<TM3Chip>();
    chip->SetChipData(&kind);
    chip->update();  // starts the standard animation
    EXPECT_EQ(chip->actAnim, &kind.anims[0]);
    chip->PlayAnim(2, 0);
    EXPECT_EQ(chip->actFrame, 2);
    Advance(60);
    chip->update();  // past its one frame: it ends
    EXPECT_EQ(chip->actAnim, nullptr);
    chip->update();
    EXPECT_EQ(chip->actAnim, &kind.anims[0]);
    EXPECT_EQ(chip->actFrame, 0);
    Advance(101);
    chip->update();
    EXPECT_EQ(chip->actFrame, 1);
    TM3ChipData still;
    auto plain = std::make_shared<TM3Chip>();
    plain->SetChipData(&still);
    plain->update();
    EXPECT_EQ(plain->actFrame, 0);
    EXPECT_EQ(plain->actAnim, nullptr);
}

TEST_F(M3TileChipTest, SmallBombSparesItsTarget) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 2 3", "4 5 6", "1 2 3"});
    TM3Tile* mid = game.GetTileRC(1, 1);
    mid->FireSmallBombHere();
    ASSERT_EQ(host.Trace(), "SmallBombFired");
    EXPECT_EQ(host.events[0].id, 5);  // the spared chip
    EXPECT_EQ(host.events[0].r, 1);
    EXPECT_EQ(mid->chip->state, TM3Chip::STATE_NOTHING);
    EXPECT_EQ(mid->chip->MyPower, 1);
    for (auto [r, c] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}})
        EXPECT_EQ(game.GetTileRC(r, c)->chip->state, TM3Chip::STATE_WAIT_FOR_DESTROY);
    EXPECT_EQ(game.GetTileRC(0, 0)->chip->state, TM3Chip::STATE_NOTHING);
}
}  // namespace

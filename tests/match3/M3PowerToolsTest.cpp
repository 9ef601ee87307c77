// What the player's tools and powers do to small boards: the hammer's blow, the potion's
// cross, the book's spell on one kind, the chips the amulet and the shield go for, and the
// board bomb's delays. A tool aimed at nothing acts on nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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
#include "match3/TM3Pair.h"
#include "match3/TM3Tile.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "support/TempDir.h"

namespace {
struct DropCounter : M3EventRecorder {
    int dropped = 0;
    void DropChip(const std::shared_ptr<TM3Chip>&, float, float) override { ++dropped; }
};

struct M3PowerToolsTest : ::testing::Test {
    TempDir dir;
    TM3Game& game = M3Boards::Game();
    DropCounter host;
    void SetUp() override {
        Clock::UseManual(1000);
        ResetGameTime();
        GameTime();
        Delta = 1;
        Random::SeedAll(7);
        game.SetHost(&host);
    }
    void TearDown() override {
        game.SetHost(nullptr);
        Clock::UseSystem();
    }
    // What became of each cell, row by row: "x" a chip marked to go, "o" an obstacle
    // still there, "." a hole, else the base layer's id (a chip left alone adds nothing).
    std::string Picture(const TM3Level& lvl) const {
        std::string out;
        for (int r = 0; r < lvl.rows; ++r) {
            if (r) out += " | ";
            for (int c = 0; c < lvl.cols; ++c) {
                const TM3Tile* t = lvl.GetTileByPosition(r, c);
                if (c) out += ' ';
                if (!t->isHere()) {
                    out += '.';
                    continue;
                }
                out += std::to_string(t->td[0]->id);
                if (!t->obstacles.empty()) out += 'o';
                if (t->chip && t->chip->isDestroyed()) out += 'x';
            }
        }
        return out;
    }
};

TEST_F(M3PowerToolsTest, HammerAndPotionClearWhatTheyHit) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int tool;  // 0 hammer, 1 potion
        int r, c;
        const char* after;
    };
    // Two-layer tiles are id 3; a blow on a chip steps the layer at once (and again when
    // the chip is crushed, which these pictures do not reach).
    const Case cases[] = {
        {"hammer on a chip", {"1/3 2/3", "3/3 4/3"}, 0, 0, 0, "2x 3 | 3 3"},
        {"hammer on a chained chip takes only the chain", {"1n/3 2/3"}, 0, 0, 0, "3 3"},
        {"hammer on an empty tile steps its layer", {"_/3 2/3"}, 0, 0, 0, "2 3"},
        {"potion in the middle: the cross, not the corners",
         {"1/3 2/3 3/3", "4/3 5/3 6/3", "1/3 2/3 3/3"},
         1,
         1,
         1,
         "3 2x 3 | 2x 2x 2x | 3 2x 3"},
        {"potion in a corner", {"1/3 2/3 3/3", "4/3 5/3 6/3"}, 1, 0, 0, "2x 2x 3 | 2x 3 3"},
        {"potion next to a hole and a double chain",
         {"1/3 . 3/3", "4k/3 5/3 6/3"},
         1,
         0,
         0,
         "2x . 3 | 3o 3 3"},
    };
    for (const Case& k : cases) {
        auto lvl = M3Boards::Load(dir.Path(), k.board);
        TM3Tile* t = game.GetTileRC(k.r, k.c);
        const bool acted = k.tool == 0 ? game.HammerStrike(t) : game.PotionSplash(t);
        EXPECT_TRUE(acted) << k.what;
        EXPECT_EQ(Picture(*lvl), k.after) << k.what;
    }
}

TEST_F(M3PowerToolsTest, AToolAimedAtNothingDoesNothing) {
    auto lvl = M3Boards::Load(dir.Path(), {"1/3 . 2/3", "_/3 3/3 4/3"});
    const std::string before = Picture(*lvl);
    TM3Tile* hole = game.GetTileRC(0, 1);
    TM3Tile* empty = game.GetTileRC(1, 0);
    EXPECT_FALSE(game.HammerStrike(nullptr));
    EXPECT_FALSE(game.HammerStrike(hole));
    EXPECT_FALSE(game.PotionSplash(nullptr));
    EXPECT_FALSE(game.PotionSplash(hole));
    EXPECT_EQ(game.BookSpell(nullptr), 0);
    EXPECT_EQ(game.BookSpell(hole), 0);
    EXPECT_EQ(game.BookSpell(empty), 0);  // the book needs a chip to name a kind
    EXPECT_EQ(Picture(*lvl), before);
    EXPECT_EQ(host.dropped, 0);
}

TEST_F(M3PowerToolsTest, TheBookDropsEveryFreeChipOfTheKindButThoseUnderObstacles) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 2 1", "1n 3 1", "4 1 5"});
    TM3Tile* chained = game.GetTileRC(1, 0);
    auto busy = game.GetTileRC(2, 1)->chip;
    busy->Destroy(500, TM3Chip::DESTROY_PLAIN);  // already going: left to its own end
    EXPECT_EQ(game.BookSpell(game.GetTileRC(0, 0)), 3);
    EXPECT_EQ(host.dropped, 3);
    for (auto [r, c] : {std::pair{0, 0}, {0, 2}, {1, 2}}) EXPECT_FALSE(game.GetTileRC(r, c)->chip) << r << c;
    ASSERT_TRUE(chained->chip);
    EXPECT_EQ(chained->chip->cd->id, 1);
    EXPECT_EQ(game.GetTileRC(2, 1)->chip, busy);
    // The layers stay: the book clears chips, not tiles.
    EXPECT_EQ(game.GetTileRC(0, 0)->td[0]->id, 2);
}

TEST_F(M3PowerToolsTest, PowersGoForDistinctChipsThatNoObstacleHolds) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 2 3 4", "5n 6 1 2", "3 4c 5 6", "1 2 _ 4"});
    // 16 cells: one empty, two under obstacles, 13 free chips.
    const auto amulet = game.PowerTargets(TM3Game::kAmuletChips);
    const auto shield = game.PowerTargets(TM3Game::kShieldBombs);
    const auto all = game.PowerTargets(100);
    EXPECT_EQ(amulet.size(), 12u);
    EXPECT_EQ(shield.size(), 5u);
    EXPECT_EQ(all.size(), 13u);
    for (const auto* list : {&amulet, &shield, &all}) {
        std::set<const TM3Tile*> seen(list->begin(), list->end());
        EXPECT_EQ(seen.size(), list->size());
        for (const TM3Tile* t : *list) {
            EXPECT_TRUE(t->chip);
            EXPECT_TRUE(t->obstacles.empty());
        }
    }
}

TEST_F(M3PowerToolsTest, AHeatedChipInASwapWaitsForTheSwapToEnd) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 2 3"});
    auto chip = game.GetTileRC(0, 0)->chip;
    chip->HeatUp();
    auto pair = TM3Pair::Create(game.GetTileRC(0, 0), game.GetTileRC(0, 1));
    ASSERT_EQ(chip->_pair, pair.get());
    for (int i = 0; i < 80; ++i) chip->update();
    EXPECT_EQ(game.GetTileRC(0, 0)->chip, chip);
    EXPECT_EQ(host.dropped, 0);
    pair.reset();
    ASSERT_FALSE(chip->_pair);
    for (int i = 0; i < 5; ++i) chip->update();
    EXPECT_FALSE(game.GetTileRC(0, 0)->chip);
    EXPECT_EQ(host.dropped, 1);
}

// Kept as designed: the board bomb's rings go after 100 ms (inner) or 200 ms (outer).
TEST_F(M3PowerToolsTest, BombRingsGoAfterOneOrTwoHundredMilliseconds) {
    std::vector<std::string> rows(7, "1 2 3 4 5 6 1");
    auto lvl = M3Boards::Load(dir.Path(), rows);
    const int64_t now = GameTimeNow();
    game.Bomb(*game.GetTileRC(3, 3));
    std::set<int64_t> delays;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            const TM3Tile* t = game.GetTileRC(r, c);
            if ((r == 3 && c == 3) || !t->chip || !t->chip->isDestroyed()) continue;
            delays.insert(t->chip->waitTime - now);
        }
    EXPECT_EQ(delays, (std::set<int64_t>{100, 200}));
}
TEST_F(M3PowerToolsTest, DeveloperKeysTurnTheChipUnderTheMouse) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 2 _", "3 4 5"});
    TM3Tile* tile = lvl->GetTileByPosition(0, 0);
    ASSERT_TRUE(tile->chip);
    const auto& kinds = game.chipsList;
    ASSERT_FALSE(kinds.empty());
    TM3Tile* under = nullptr;  // the tile under the mouse
    auto press = [this, &under](int key) {
        Input::OnKey(key, true);
        Input::OnKey(key, false);
        game.CheatOnTile(under);
    };
    Input::Reset();
    // Nothing under the mouse, or a tile without a chip: the keys do nothing.
    press(Key::N);
    under = lvl->GetTileByPosition(0, 2);
    press(Key::N);
    EXPECT_EQ(tile->chip->cd->id, 1);
    // N walks through every kind and comes round to the first again.
    under = tile;
    std::vector<int> seen;
    for (size_t i = 0; i < kinds.size(); ++i) {
        press(Key::N);
        seen.push_back(tile->chip->cd->id);
    }
    EXPECT_EQ(seen.back(), 1);
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), kinds.size());
    // 1, 2, 3 fade it into the board's power-ups.
    for (int k = 0; k < 3; ++k) {
        press(Key::Num1 + k);
        ASSERT_TRUE(tile->chip->NextCD);
        EXPECT_EQ(tile->chip->NextCD->id, 101 + k);
    }
    Input::Reset();
}
}  // namespace

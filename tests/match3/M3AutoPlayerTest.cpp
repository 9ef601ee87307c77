// The headless player on the shipped stage-1 levels: every level is won with every seed,
// a game replays exactly from its seed, and drawing it changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "match3/TM3Character.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "play/M3AutoPlayer.h"
#include "support/DrawingSurface.h"

namespace {
constexpr int kStage1Levels = 14;
// Generous: a level that takes longer than this is being played badly or cannot be won.
constexpr int kFrameBudget = 60 * 60 * 5;

const std::string kGame = std::string(LARKSPIRE_SOURCE_DIR) + "/Game/";

TM3Game& ShippedEngine() {
    static TM3Game game;
    static const DataProblems problems = game.LoadDefinitions(kGame + "data/Match3Engine/");
    for (const auto& p : problems) ADD_FAILURE() << p;
    return game;
}

std::string Stage1Level(int n) {
    return kGame + "data/levels/stage-1/Level-" + std::to_string(n) + ".txt";
}

M3PlayResult PlayOnce(int level, uint64_t seed) {
    M3AutoPlayer player(ShippedEngine());
    EXPECT_TRUE(player.Load(Stage1Level(level), seed)) << Stage1Level(level);
    return player.Play(kFrameBudget);
}
}  // namespace

TEST(M3AutoPlayer, WinsEveryStage1LevelWithSeveralSeeds) {
    for (int level = 1; level <= kStage1Levels; ++level)
        for (uint64_t seed : {1u, 2u, 3u}) {
            const M3PlayResult r = PlayOnce(level, seed);
            EXPECT_TRUE(r.won) << "level " << level << " seed " << seed << ": " << r.why << " after "
                               << r.frames << " frames, " << r.moves << " moves";
            // The player only makes moves the move test accepts, so none may slide back.
            EXPECT_EQ(r.reversals, 0) << "level " << level << " seed " << seed;
            if (r.won) {
                // Every coin of the level is paid by the time the last layer goes.
                EXPECT_EQ(r.coins, r.totalCoins) << "level " << level << " seed " << seed;
            }
        }
}

TEST(M3AutoPlayer, TheWalkerLevelIsWonAndItsWalkerReachesTheEndOfItsRoute) {
    // Stage 4, level 6: an orc child walks a route through the board, waiting at frost,
    // and knocks off the chip of every square it enters.
    const std::string path = kGame + "data/levels/stage-4/Level-6.txt";
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        M3AutoPlayer player(ShippedEngine());
        ASSERT_TRUE(player.Load(path, seed));
        const TM3Character* walker = player.Level()->GetPlayerCharacter();
        ASSERT_NE(walker, nullptr);
        ASSERT_NE(walker->cd, nullptr) << "the walker's kind is not in the shipped definitions";
        ASSERT_NE(player.Level()->GetRouteEndTile(), nullptr);
        const M3PlayResult r = player.Play(kFrameBudget);
        EXPECT_TRUE(r.won) << r.why << " after " << r.frames << " frames, " << r.moves << " moves";
        EXPECT_EQ(walker->myTile, player.Level()->GetRouteEndTile());
        // The chips it knocked off have fallen away.
        EXPECT_TRUE(ShippedEngine().Drops().empty());
    }
}

TEST(M3AutoPlayer, TheSameSeedReplaysExactlyAndAnotherSeedDiffers) {
    const M3PlayResult a = PlayOnce(3, 7), b = PlayOnce(3, 7), c = PlayOnce(3, 8);
    EXPECT_EQ(a.traceHash, b.traceHash);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.score, b.score);
    EXPECT_NE(a.traceHash, c.traceHash);
}

TEST(M3AutoPlayer, TheWinWaitsForTheDebrisOfTheLastCrush) {
    M3AutoPlayer player(ShippedEngine());
    ASSERT_TRUE(player.Load(Stage1Level(1), 5));
    const TM3Game& engine = ShippedEngine();
    int cleared = -1;
    M3PlayResult r;
    for (int f = 0; f < kFrameBudget && !r.won; f = r.frames) {
        r = player.Play(f + 1);
        if (cleared < 0 && engine.UnclearedTiles() == 0) {
            cleared = r.frames;
            // The last layer has just crushed: its shards are still flying.
            EXPECT_FALSE(player.Pieces().Effects().empty());
            EXPECT_FALSE(r.won);
        }
    }
    ASSERT_TRUE(r.won);
    EXPECT_TRUE(player.Pieces().Effects().empty());
    // A shard lives 1.5 s, about 90 frames.
    EXPECT_GE(r.frames - cleared, 85);
}

using M3AutoPlayerDrawing = DrawingSurface<>;

TEST_F(M3AutoPlayerDrawing, DrawingEveryFramePlaysTheSameGame) {
    // A short level with obstacles: debris, ghosts and drops all live and are drawn.
    M3PlayResult runs[2];
    for (bool drawing : {false, true}) {
        M3AutoPlayer player(ShippedEngine());
        ASSERT_TRUE(player.Load(Stage1Level(13), 2));
        player.SetDrawing(drawing);
        runs[drawing] = player.Play(kFrameBudget);
    }
    ASSERT_TRUE(runs[0].won);
    EXPECT_EQ(runs[1].traceHash, runs[0].traceHash);
    EXPECT_EQ(runs[1].frames, runs[0].frames);
}

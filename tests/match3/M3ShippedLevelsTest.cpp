// Every level as shipped: it loads and validates, starts with no line standing and at least
// one move, offers six chip kinds or more, and draws. The drawings are saved beside the test
// program (levelshot-stageS-N.png) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "match3/SwapMatchFinder.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Window.h"
#include "support/DrawingSurface.h"

namespace {
constexpr int kStages = 5;
constexpr int kLevelsOfStage[kStages] = {14, 20, 21, 22, 23};

TM3Game& ShippedGame() {
    static TM3Game game;
    static const DataProblems problems = game.LoadDefinitions(AppDirs::BaseDir() + "data/Match3Engine/");
    for (const auto& p : problems) ADD_FAILURE() << p;
    return game;
}

// The board as the game screen draws it: tiles, border, chips, obstacles.
void DrawBoard(TM3Game& game) {
    TM3Level& lvl = *game.level;
    for (auto& t : lvl.tiles) t->draw();
    for (auto& t : lvl.tiles) t->DrawFrame();
    for (auto& t : lvl.tiles)
        if (t->chip) t->chip->draw();
    for (auto& t : lvl.tiles) t->drawObstacles();
}

TEST(M3ShippedLevels, EveryLevelIsPlayableFromTheStart) {
    TM3Game& game = ShippedGame();
    int coins = 0;
    for (int s = 1; s <= kStages; ++s)
        for (int n = 1; n <= kLevelsOfStage[s - 1]; ++n) {
            SCOPED_TRACE("stage-" + std::to_string(s) + "/Level-" + std::to_string(n));
            auto lvl = TM3Level::Create(LevelFilePath(s, n), game);
            for (const auto& p : lvl->Problems()) ADD_FAILURE() << p;
            game.SetLevel(lvl);
            EXPECT_GE(lvl->CountDistinctKinds(), 6);
            EXPECT_GE(game.isAnyMoveAvailable_SWAP(), 1);
            for (auto& t : lvl->tiles) {
                // A walker stands on its start instead of a chip.
                EXPECT_EQ(t->isHere(), t->chip != nullptr || t->character != nullptr)
                    << "every tile starts with a chip or a walker, holes with neither";
                EXPECT_TRUE(SwapMatchFinder::FindMatches(&game, t.get()).empty())
                    << "a line stands at (" << t->r << ", " << t->c << ")";
            }
            // Grey is only cleared by a line over it: every tile has room for a line of three.
            for (auto& t : lvl->tiles) {
                if (!t->isHere()) continue;
                auto span = [&](int dr, int dc) {
                    int k = 1;
                    while (lvl->isTileHere(t->r + dr * k, t->c + dc * k)) ++k;
                    return k - 1;
                };
                EXPECT_TRUE(span(0, -1) + span(0, 1) >= 2 || span(-1, 0) + span(1, 0) >= 2)
                    << t->r << "," << t->c;
            }
            // Every column segment is fed from a creator at its top.
            for (auto& t : lvl->tiles) {
                if (t->isHere() && !lvl->isTileHere(t->r - 1, t->c)) {
                    EXPECT_EQ(t->isCreator, 1) << t->r << "," << t->c;
                }
            }
            // The board with its rim fits between the panels of the game screen.
            EXPECT_LE(lvl->GetLevelWidth(), 600);
            EXPECT_LE(lvl->GetLevelHeight(), 600);
            if (s == 1) coins += lvl->TotalCoins;
        }
    // A stage holds exactly its levels: the campaign would walk into a stray one.
    for (int s = 1; s <= kStages; ++s)
        EXPECT_FALSE(std::filesystem::exists(LevelFilePath(s, kLevelsOfStage[s - 1] + 1))) << s;
    EXPECT_GE(coins, 620 + 60);  // stage 1 pays for its five upgrades with gold to spare
}

class M3LevelShots : public DrawingSurface<> {};

TEST_F(M3LevelShots, EveryLevelDraws) {
    TM3Game& game = ShippedGame();
    game.LoadSharedImages();
    ASSERT_NE(game.boardBorder, nullptr);
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    for (int s = 1; s <= kStages; ++s)
        for (int n = 1; n <= kLevelsOfStage[s - 1]; ++n) {
            SCOPED_TRACE("stage-" + std::to_string(s) + "/Level-" + std::to_string(n));
            auto lvl = TM3Level::Create(LevelFilePath(s, n), game);
            game.SetLevel(lvl);
            game.LoadNeeded();
            lvl->CenterLevelCenterAt(512, 404);
            ResetDrawingSurface();
            Graphics::SetBlend(Blend::Solid);
            Graphics::SetAlpha(1);
            Graphics::SetColor(46, 70, 52);  // a forest green, like the stage's backdrop
            Graphics::DrawRect(0, 0, 1366, 768);
            Graphics::SetOrigin(171, 0);  // the 1024-wide game area inside the wide space
            DrawBoard(game);
            Graphics::SetOrigin(0, 0);
            // A tile centre is covered by a chip; a hole shows the backdrop; the rim is gold.
            std::vector<uint8_t> px;
            for (auto& t : lvl->tiles) {
                ASSERT_TRUE(Graphics::ReadPixels(171 + static_cast<int>(t->ActDrawX) - 20,
                                                 static_cast<int>(t->actDrawY), 1, 1, px));
                const bool backdrop = px[0] == 46 && px[1] == 70 && px[2] == 52;
                EXPECT_EQ(backdrop, !t->isHere()) << t->r << "," << t->c;
            }
            const std::string out =
                (folder / ("levelshot-stage" + std::to_string(s) + "-" + std::to_string(n) + ".png"))
                    .string();
            EXPECT_TRUE(Graphics::SavePNG(out, 0, 0, 1366, 768));
        }
}
}  // namespace

// Board characters on a small level with a route: placement from the level's keys, the
// player's walk along the route, what stops it, the encounter and the camera lock.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "M3Boards.h"
#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "match3/TM3Character.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {
constexpr int kKind = 9;      // the character kind the fixture adds to the engine
constexpr int kStepMs = 170;  // its time per step: ten frames

class M3CharacterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::UseManual();
        ResetGameTime();
        GameTime();
        Random::SeedAll(1);
        Log::SetQuiet(true);
        if (!game().GetCharDataById(kKind)) {
            auto cd = std::make_unique<TM3CharacterData>();
            cd->id = kKind;
            cd->moveTime = kStepMs;
            cd->myM3Game = &game();
            game().charsList.push_back(std::move(cd));
        }
    }
    void TearDown() override {
        game().SetLevel(nullptr);
        Log::SetQuiet(false);
        Clock::UseSystem();
        ResetGameTime();
    }
    static TM3Game& game() { return M3Boards::Game(); }

    // Three rows of six; the route runs along the middle row from (1, 1) to (1, 4). `row1`
    // may replace the middle row's descriptors; `characters` is the characters block.
    std::shared_ptr<TM3Level> Load(
        const std::string& characters,
        const std::string& row1 = R"("2 1", "2 2 0 2", "2 3 0 1", "2 1 0 1", "2 2 0 3", "2 3")") {
        const std::string text =
            "level {\n\tdata {\n\t\tavailableChips = \"1 2 3 4\"\n\t\tsize = 3, 6\n\t}\n\ttile {\n"
            "\t\trow0 = \"2 1\", \"2 2\", \"2 3\", \"2 4\", \"2 1\", \"2 2\"\n"
            "\t\trow1 = " +
            row1 +
            "\n"
            "\t\trow2 = \"2 3\", \"2 4\", \"2 1\", \"2 2\", \"2 3\", \"2 4\"\n\t}\n" +
            characters + "}\n";
        const std::string path = dir_.Path() + "L" + std::to_string(n_++) + ".txt";
        std::ofstream(path, std::ios::binary) << text;
        FileSystem::ClearCache();
        auto level = TM3Level::Create(path, game());
        EXPECT_TRUE(level->isValid()) << (level->Problems().empty() ? "" : level->Problems()[0].ToString());
        game().SetLevel(level);
        return level;
    }
    static std::string Player(const std::string& position = "0, 0") {
        return "\t\tchar1 {\n\t\t\tid = 1\n\t\t\tcharData = 9\n\t\t\thp = 5\n\t\t\tmaxHp = 8\n\t\t\tmaxMana "
               "= 3\n"
               "\t\t\tposition = " +
               position + "\n\t\t\tc0 = 4\n\t\t\tc1 = 2\n\t\t\tc3 = 2\n\t\t\tisPlayer = 1\n\t\t}\n";
    }
    static std::string Other(int k, const std::string& position) {
        return "\t\tchar" + std::to_string(k) + " {\n\t\t\tid = " + std::to_string(k) +
               "\n\t\t\tcharData = 9\n\t\t\tposition = " + position + "\n\t\t}\n";
    }
    static std::string Block(int count, const std::string& body) {
        return "\tcharacters {\n\t\ti = " + std::to_string(count) + "\n" + body + "\t}\n";
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Clock::Advance(17);
            GameTime();
            Delta = 1;
            game().update();
        }
    }

    TempDir dir_;
    int n_ = 0;
};

TEST_F(M3CharacterTest, CharactersArePlacedFromTheLevelKeys) {
    auto level = Load(Block(3, Player() + Other(2, "1, 3") + Other(3, "0, 4")));
    // The unplaced stranger left the level; the unplaced player starts on the route.
    ASSERT_EQ(level->characters.size(), 2u);
    TM3Character* player = level->GetPlayerCharacter();
    TM3Character* other = level->GetFirstNPCCharacter();
    ASSERT_TRUE(player && other);
    EXPECT_EQ(player->myTile, level->GetRouteStartTile());
    EXPECT_EQ((std::pair{player->r, player->c}), (std::pair{1, 1}));
    EXPECT_EQ(other->myTile, level->GetTileByPosition(1, 3));
    // Standing on a tile takes its chip away without a drop.
    EXPECT_EQ(level->GetTileByPosition(1, 1)->chip, nullptr);
    EXPECT_EQ(level->GetTileByPosition(1, 3)->chip, nullptr);
    EXPECT_TRUE(game().Drops().empty());
    // The statistics: mana from magic, moves from the second trait, a full heal changes nothing.
    EXPECT_EQ(player->maxMana, 30);
    EXPECT_EQ(player->ActMoves, 2);
    EXPECT_EQ(player->CountAtackPower(), 4);
    player->Heal(10);
    EXPECT_EQ(player->hp, 8);
    player->Heal(1);
    EXPECT_EQ(player->hp, 8);
    player->Hit(20);
    EXPECT_EQ(player->hp, 0);

    // A second player is refused.
    auto second = std::make_unique<TM3Character>(&game(), kKind, 7);
    second->isPlayer = 1;
    level->PutCharacter(std::move(second));
    EXPECT_EQ(level->characters.size(), 2u);
}

TEST_F(M3CharacterTest, ThePlayerWalksTheRouteDroppingChipsAndMeetsTheOther) {
    auto level = Load(Block(2, Player() + Other(2, "1, 3")));
    TM3Character* player = level->GetPlayerCharacter();
    TM3Character* other = level->GetFirstNPCCharacter();
    ASSERT_TRUE(player && other);
    game().CenterLockAtCharacter(player);

    // The first step: onto (1, 2), whose chip drops off the board; the figure slides over.
    Frames(1);
    EXPECT_EQ(player->myTile, level->GetTileByPosition(1, 2));
    EXPECT_EQ(player->actDir, 3);
    EXPECT_EQ(level->GetTileByPosition(1, 2)->chip, nullptr);
    EXPECT_EQ(game().Drops().size(), 1u);
    EXPECT_EQ(level->GetTileByPosition(1, 1)->character, nullptr);
    Frames(4);
    EXPECT_LT(player->adx, 0);  // still on its way in from the left
    // The camera keeps the walker's board position in the middle of the screen.
    // (centred at the start of the frame, before that frame's slide of 6 units).
    EXPECT_NEAR(level->mx + player->CountAtLevelPosX(), 512, 6.1);

    // The second step walks into the other character: an encounter, and the step goes on.
    bool met = false;
    for (int i = 0; i < 30 && player->myTile != level->GetTileByPosition(1, 3); ++i) {
        Frames(1);
        met = met || game().EventFlags().EnemyEncounter == other;
    }
    EXPECT_TRUE(met);
    EXPECT_EQ(player->myTile, level->GetTileByPosition(1, 3));

    // At the route's end it stops for good.
    Frames(80);
    EXPECT_EQ(player->myTile, level->GetRouteEndTile());
    EXPECT_EQ(player->state, 4);
    EXPECT_EQ(player->adx, 0);
}

TEST_F(M3CharacterTest, AKnockedOffChipFallsOffTheScreenAndEnds) {
    auto level = Load(Block(1, Player()));
    Frames(1);
    ASSERT_EQ(game().Drops().size(), 1u);
    const float startY = game().Drops().at(0).y;
    Frames(10);
    // The board's own frame moves it: no screen has to.
    ASSERT_EQ(game().Drops().size(), 1u);
    EXPECT_NE(game().Drops().at(0).y, startY);
    // Up, down past the screen's foot, a few bounces and a fade: gone within seconds, so
    // the screen's wait for a calm board ends.
    int frames = 0;
    while (!game().Drops().empty() && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(game().Drops().empty()) << "still falling after " << frames << " frames";
}

TEST_F(M3CharacterTest, AnObstacleOrAnUpperLayerStopsThePlayerUntilCleared) {
    const char* rows[] = {
        R"("2 1", "2 2 0 2", "2 3 1 1", "2 1 0 1", "2 2 0 3", "2 3")",    // a chain on the next tile
        R"("2 1", "2 2 0 2", "2|3 3 0 1", "2 1 0 1", "2 2 0 3", "2 3")",  // an upper layer on it
    };
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        auto level = Load(Block(1, Player()), row);
        TM3Character* player = level->GetPlayerCharacter();
        ASSERT_NE(player, nullptr);
        Frames(30);
        EXPECT_EQ(player->myTile, level->GetRouteStartTile());
        TM3Tile* next = level->GetTileByPosition(1, 2);
        next->obstacles.clear();
        next->td[1] = nullptr;
        Frames(1);
        EXPECT_EQ(player->myTile, next);
    }
}

TEST_F(M3CharacterTest, ThePlayerWaitsForABusyChipToComeToRest) {
    auto level = Load(Block(1, Player()));
    TM3Character* player = level->GetPlayerCharacter();
    ASSERT_NE(player, nullptr);
    TM3Tile* next = level->GetTileByPosition(1, 2);
    // A chip in the middle of a swap is not knocked off halfway: the walker waits.
    game().SwapTiles(next, level->GetTileByPosition(0, 2));
    ASSERT_FALSE(game().Pairs().empty());
    Frames(1);
    EXPECT_EQ(player->myTile, level->GetRouteStartTile());
    EXPECT_TRUE(game().Drops().empty());
    bool swapOverWhenItStepped = false;
    for (int i = 0; i < 300 && player->myTile != next; ++i) {
        Frames(1);
        swapOverWhenItStepped = game().Pairs().empty();
    }
    EXPECT_EQ(player->myTile, next);
    EXPECT_TRUE(swapOverWhenItStepped);
}

TEST_F(M3CharacterTest, ACharacterOfNoKnownKindIsReportedAndTheLevelStillLoads) {
    Log::Clear();
    auto level = Load(Block(1, "\t\tchar1 {\n\t\t\tcharData = 44\n\t\t\tposition = 2, 2\n\t\t}\n"));
    ASSERT_EQ(level->characters.size(), 1u);
    EXPECT_EQ(level->characters[0]->cd, nullptr);
    EXPECT_TRUE(Log::Has(LogLevel::Warning, "NO CHAR: 44"));
    Frames(5);  // a kindless character stands and draws nothing
    level->DeleteCharacter(level->characters[0].get());
    EXPECT_TRUE(level->characters.empty());
    EXPECT_EQ(level->GetTileByPosition(2, 2)->character, nullptr);
}
}  // namespace

// Level files: descriptors, coins, border pieces, the route, centring, and the files that
// must be refused rather than played.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "M3Boards.h"
#include "core/Log.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "match3/TRCMFile.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {
struct M3LevelTest : ::testing::Test {
    TempDir dir;
    std::shared_ptr<TM3Level> FromText(const std::string& text) {
        static int n = 0;
        const std::string path = dir.Path() + "L" + std::to_string(n++) + ".txt";
        std::ofstream(path, std::ios::binary) << text;
        FileSystem::ClearCache();
        return TM3Level::Create(path, M3Boards::Game());
    }
    static std::string Level(const std::string& data, const std::string& rows,
                             const std::string& extra = "") {
        return "level {\n\tdata {\n" + data + "\t}\n\ttile {\n" + rows + "\t}\n" + extra + "}\n";
    }
};

TEST_F(M3LevelTest, DescriptorsAndDefaults) {
    auto lvl = FromText(Level("\t\tavailableChips = \"1 2 3\"\n\t\tsize = 2, 3\n",
                              "\t\trow0 = \"2|4 3 2 1 0\", \"0\", \"1\"\n"
                              "\t\trow1 = \"3 5 1|0|2 0 1\", \"2 0\", \"2 1 0 0 0 extra\"\n"));
    ASSERT_TRUE(lvl->isValid()) << lvl->Problems()[0];
    EXPECT_EQ(lvl->MaxSeconds, 420);  // no time given
    TM3Tile* t = lvl->GetTileByPosition(0, 0);
    EXPECT_EQ(t->td[0]->id, 2);
    EXPECT_EQ(t->td[1]->id, 4);
    ASSERT_NE(t->chip, nullptr);
    EXPECT_EQ(t->chip->cd->id, 3);
    EXPECT_EQ(t->chip->myTile, t);
    ASSERT_EQ(t->obstacles.size(), 1u);
    EXPECT_EQ(t->obstacles[0]->id, 2);
    EXPECT_EQ(t->trace, 1);
    EXPECT_EQ(t->locked, 0);
    // "0" is a hole that still has its tile object.
    EXPECT_EQ(lvl->isTileHere(0, 1), 0);
    EXPECT_NE(lvl->GetTileByPosition(0, 1), nullptr);
    EXPECT_EQ(lvl->GetTileByPosition(0, 3), nullptr);
    EXPECT_EQ(lvl->isTileHere(-1, 0), 0);
    EXPECT_EQ(lvl->GetTileByPosition(0, 2)->chip, nullptr);  // a bare layer id
    // Obstacle pieces of 0 are skipped; the top of the stack is the last one.
    const auto& obst = lvl->GetTileByPosition(1, 0)->obstacles;
    ASSERT_EQ(obst.size(), 2u);
    EXPECT_EQ(obst.back()->id, 2);
    EXPECT_EQ(lvl->GetTileByPosition(1, 0)->locked, 1);
    // Coins: base kind - 1 for every cell with a base layer; upper layers do not count.
    EXPECT_EQ(lvl->TotalCoins, 1 + 0 + 2 + 1 + 1);
    EXPECT_EQ(lvl->GetAvailablesString(), "1 2 3");
}

TEST_F(M3LevelTest, TimeZeroMeansDefault) {
    auto lvl =
        FromText(Level("\t\tavailableChips = \"1 2 3\"\n\t\tsize = 1, 1\n\t\ttime = 0\n\t\tscore = 15\n",
                       "\t\trow0 = \"1 1\"\n"));
    EXPECT_EQ(lvl->MaxSeconds, 420);
    EXPECT_EQ(lvl->Score, 15);
    EXPECT_EQ(lvl->TotalCoins, 0);  // all floor
}

// D24: files that cannot be played are refused with the reason and the line.
TEST_F(M3LevelTest, InvalidLevelsAreRefused) {
    Log::SetQuiet(true);
    const std::string ok = "\t\trow0 = \"2 1\", \"2 2\"\n";
    struct Case {
        std::string text;
        std::string words;
    };
    const Case cases[] = {
        {"", "empty"},
        {Level("\t\tavailableChips = \"1 2 3\"\n", ok), "size"},
        {Level("\t\tavailableChips = \"1 2 9\"\n\t\tsize = 1, 2\n", ok), ":3: availableChips: chip kind 9"},
        {Level("\t\tavailableChips = \"1 1 2\"\n\t\tsize = 1, 2\n", ok), "at least 3 different"},
        {Level("\t\tavailableChips = \"1 2 3\"\n\t\tsize = 1, 2\n", ok,
               "\tcreators {\n\t\ti = 1\n\t\tc1 = 3, 0\n\t}\n"),
         ":11: creator c1 at row 3, column 0 lies outside the grid"},
        {Level("\t\tavailableChips = \"1 2 3\"\n\t\tsize = 1, 2\n", "\t\trow0 = \"0\", \"2 2\"\n",
               "\tcreators {\n\t\ti = 1\n\t\tc1 = 0, 0\n\t}\n"),
         "creator c1 at row 0, column 0 stands on a hole"},
        {Level("\t\tavailableChips = \"1 2 3\"\n\t\tsize = 1, 2\n", "\t\trow0 = \"2 77\", \"2 2\"\n"),
         ":7: row 0, column 0 \"2 77\": chip kind 77 is not defined"},
        {Level("\t\tavailableChips = \"1 2 3\"\n\t\tsize = 1, 2\n", "\t\trow0 = \"0 3\", \"2|3|4 2\"\n"),
         "a chip on a hole"},
        {Level("\t\tavailableChips = \"1 2 3\"\n\t\tsize = 1, 2\n", "\t\trow0 = \"0 3\", \"2|3|4 2\"\n"),
         "row 0, column 1 \"2|3|4 2\": at most two tile layers"},
        {Level("\t\tavailableChips = \"1 2 3\"\n\t\tsize = 1, 2\n", "\t\trow0 = \"0\", \"0\"\n"),
         "only holes"},
        {"level {\n\tdata {\n\t\tsize = 1, 1\n\t}\n", "braces do not balance"},
    };
    for (const Case& c : cases) {
        auto lvl = FromText(c.text);
        EXPECT_FALSE(lvl->isValid()) << c.words;
        EXPECT_TRUE(Mentions(lvl->Problems(), c.words))
            << c.words << " in " << (lvl->Problems().empty() ? DataProblem{} : lvl->Problems()[0]);
    }
    auto missing = TM3Level::Create(dir.Path() + "nothing.txt", M3Boards::Game());
    EXPECT_FALSE(missing->isValid());
    EXPECT_EQ(missing->rows, 0);
    Log::SetQuiet(false);
}

TEST_F(M3LevelTest, BorderPieces) {
    auto lvl = M3Boards::Load(dir.Path(), {". . .", ". 1 .", ". . ."});
    EXPECT_EQ(lvl->GetTileByPosition(1, 1)->Frame, (std::vector<int>{9, 10, 13, 14, 16, 19, 20, 23}));
    // Two tiles side by side: the shared edge has no pieces, the outer corners have.
    auto pair = M3Boards::Load(dir.Path(), {"1 2"});
    EXPECT_EQ(pair->GetTileByPosition(0, 0)->Frame, (std::vector<int>{4, 6, 10, 16, 19, 23}));
    EXPECT_EQ(pair->GetTileByPosition(0, 1)->Frame, (std::vector<int>{0, 2, 9, 13, 14, 20}));
    // A hole in a 3 x 3 board: its four neighbours get the straight inner edges, its
    // diagonal neighbours the inner corners that join them.
    auto ring = M3Boards::Load(dir.Path(), {"1 2 3", "4 . 5", "6 1 2"});
    const auto& top = ring->GetTileByPosition(0, 1)->Frame;       // hole below it
    EXPECT_NE(std::find(top.begin(), top.end(), 18), top.end());  // joins the tile down-left
    EXPECT_NE(std::find(top.begin(), top.end(), 22), top.end());  // and down-right
    EXPECT_TRUE(ring->GetTileByPosition(1, 1)->Frame.empty());
}

TEST_F(M3LevelTest, RouteTakesUpLeftDownRightAndStopsAtADeadEnd) {
    // Start at (1,1); its route neighbours are up (0,1) and right (1,2): up wins. The walk
    // then goes left to (0,0) and dead-ends there before reaching the end tile.
    auto lvl = FromText(Level("\t\tavailableChips = \"1 2 3\"\n\t\tsize = 2, 3\n",
                              "\t\trow0 = \"2 1 0 1\", \"2 2 0 1\", \"2 3\"\n"
                              "\t\trow1 = \"2 3\", \"2 1 0 2\", \"2 2 0 3\"\n"));
    TM3Tile* start = lvl->GetTileByPosition(1, 1);
    EXPECT_EQ(start->traceN, 1);
    EXPECT_EQ(start->nextTile, lvl->GetTileByPosition(0, 1));
    EXPECT_EQ(lvl->GetTileByPosition(0, 1)->nextTile, lvl->GetTileByPosition(0, 0));
    EXPECT_EQ(lvl->GetTileByPosition(0, 0)->traceN, 3);
    EXPECT_EQ(lvl->GetTileByPosition(0, 0)->nextTile, nullptr);
    EXPECT_EQ(lvl->GetTileByPosition(1, 2)->traceN, 0);
    // No start mark: no route at all.
    auto plain = M3Boards::Load(dir.Path(), {"1 2", "3 4"});
    for (const auto& t : plain->tiles) {
        EXPECT_EQ(t->traceN, 0);
    }
}

TEST_F(M3LevelTest, CentringPutsTheGridCentreOnThePoint) {
    auto lvl = M3Boards::Load(dir.Path(), {"1 2 3 4", "2 3 4 1", "3 4 1 2"});  // 3 x 4 at 60 px
    lvl->CenterLevelCenterAt(512, 404);
    EXPECT_FLOAT_EQ(lvl->mx, 512 - 120 + 30);
    EXPECT_FLOAT_EQ(lvl->my, 404 - 90 + 30);
    TM3Tile* t = lvl->GetTileByPosition(2, 3);
    t->CountDrawPosition();
    EXPECT_FLOAT_EQ(t->ActDrawX, 512 + 90);
    EXPECT_FLOAT_EQ(t->actDrawY, 404 + 60);
    lvl->CenterAtTile(*t);
    t->CountDrawPosition();
    EXPECT_FLOAT_EQ(t->ActDrawX, 512);
    EXPECT_FLOAT_EQ(t->actDrawY, 384);
}
}  // namespace

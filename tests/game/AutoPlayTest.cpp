// The autoplayer on the real program: a short level played on the game screen from the
// menu to its summary pop-up, the same game with every frame drawn and with none, and the
// shots of the path it took.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/AutoPlay.h"
#include "support/HeadlessRun.h"
#include "support/TempDir.h"

namespace {
// A short stage-1 level: it reshuffles none, makes power-ups and pays every coin.
constexpr int kStage = 1, kLevel = 3;

CommandLine OneLevel(int drawEvery, const std::string& shots = {}) {
    CommandLine line;
    line.autoplay = true;
    line.stage = kStage;
    line.firstLevel = line.lastLevel = kLevel;
    line.fast = true;
    line.drawEvery = drawEvery;
    line.shotsDir = shots;
    return line;
}

std::vector<std::string> Files(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST(AutoPlay, WinsAShortLevelOnTheGameScreenAndLeavesThroughItsPopUp) {
    TempDir user, shots;
    AutoPlay player(OneLevel(0, shots.Path() + "path"), nullptr);
    EXPECT_EQ(player.Run(HeadlessRun(user, 60 * 60 * 20)), 0);
    ASSERT_EQ(player.Rows().size(), 1u);
    const AutoPlayRow& row = player.Rows()[0];
    EXPECT_TRUE(row.won) << row.why;
    EXPECT_GT(row.moves, 0);
    EXPECT_EQ(row.reversals, 0);
    EXPECT_EQ(row.coins, row.totalCoins);
    EXPECT_GE(row.stars, 1);
    EXPECT_GE(row.powerUps, 4);  // every slot open outside the campaign
    // The path reads in order: loading, menu, the level, its play, each power-up the
    // first time it is used (charged, in use, after), its summary, and the screen the
    // summary's Ok leads to.
    std::vector<std::string> expected = {"0001-LoadingScreen.png", "0002-MainMenu.png",
                                         "0003-MainGame-1-3.png", "0004-MainGame-1-3-play.png"};
    for (int slot : {1, 3, 4, 5})
        for (const char* when : {"charged", "in-use", "after"}) {
            char name[64];
            std::snprintf(name, sizeof name, "%04d-MainGame-1-3-powerup%d-%s.png",
                          static_cast<int>(expected.size()) + 1, slot, when);
            expected.push_back(name);
        }
    expected.push_back("0017-LevelSummary-1-3.png");
    expected.push_back("0018-UpgradeScreen.png");
    EXPECT_EQ(player.Shots(), expected);
    EXPECT_EQ(Files(shots.Path() + "path"), expected);
}

TEST(AutoPlay, DrawnFramesOrNoneGiveTheSameGame) {
    // Every 13th frame is drawn (a drawn frame costs a tenth of a second here): a prime,
    // so the drawn frames fall on every step of the clock's beat and of the clicks.
    AutoPlayRow rows[2];
    for (int drawEvery : {0, 13}) {
        TempDir user;
        AutoPlay player(OneLevel(drawEvery), nullptr);
        EXPECT_EQ(player.Run(HeadlessRun(user, 60 * 60 * 20)), 0);
        ASSERT_EQ(player.Rows().size(), 1u);
        rows[drawEvery > 0] = player.Rows()[0];
    }
    EXPECT_TRUE(rows[0].won);
    EXPECT_EQ(rows[1].traceHash, rows[0].traceHash);
    EXPECT_EQ(rows[1].frames, rows[0].frames);
    EXPECT_EQ(rows[1].score, rows[0].score);
}

TEST(AutoPlay, AnEndlessRunPlaysBoardAfterBoardToItsCap) {
    // Chain play: it clears boards quickly, so the run reaches its cap of two boards, each
    // made by the game and renewed on the same screen. (The same seed giving the same row
    // from run to run of the program is tests/game/quick-twice.sh.)
    CommandLine line;
    line.autoplay = true;
    line.quick = "endless";
    line.kind = 1;
    line.maxBoards = 2;
    line.fast = true;
    TempDir user;
    AutoPlay player(line, nullptr);
    EXPECT_EQ(player.Run(HeadlessRun(user, 60 * 60 * 20)), 0);
    ASSERT_EQ(player.Rows().size(), 1u);
    const AutoPlayRow& row = player.Rows()[0];
    EXPECT_TRUE(row.won) << row.why;
    EXPECT_EQ(row.level, 2);  // boards cleared
    EXPECT_GT(row.score, 0);
    EXPECT_GT(row.moves, 0);
}

// The board generator: it lays the same chips the level tools laid for shipped levels, its
// quick-play boards are reproducible and pass the engine's checks at every difficulty, and
// they grow harder as the difficulty does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "match3/BoardGenerator.h"
#include "match3/LevelRandom.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "platform/AppDirs.h"

namespace {
// The function-local statics load the shipped definitions once, on the first call. The loop sits
// outside them, so each call reports the stored problems again as failures.
TM3Game& ShippedEngine() {
    static TM3Game game;
    static const DataProblems problems = game.LoadDefinitions(AppDirs::BaseDir() + "data/Match3Engine/");
    for (const auto& p : problems) ADD_FAILURE() << p;
    return game;
}

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, which the
// callers assert against.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Takes the number after "time = " in a level's text, so "time = 260" gives 260. A text without
// that key gives 0, and std::stoi throws if no digits follow.
int TimeOf(const std::string& levelText) {
    const auto at = levelText.find("time = ");
    return at == std::string::npos ? 0 : std::stoi(levelText.substr(at + 7));
}

// Splits a compact map at '|': "12|34" gives {"12", "34"}, and an empty string gives no rows.
std::vector<std::string> Rows(const std::string& s) {
    std::vector<std::string> rows;
    std::stringstream in(s);
    std::string row;
    while (std::getline(in, row, '|')) rows.push_back(row);
    return rows;
}
}  // namespace

// These numbers tie LevelRandom to the tools' sequence for seed 1003. Changing the algorithm or
// its seeding would change the chips of every shipped board.
TEST(LevelRandom, DrawsWhatTheLevelToolsDraw) {
    // Numbers the tools' generator gives for seed 1003 (stage 1, level 3).
    LevelRandom raw(1003);
    EXPECT_EQ(raw.Next32(), 2136065134u);
    EXPECT_EQ(raw.Next32(), 2400165260u);
    EXPECT_EQ(raw.Next32(), 1546147258u);
    LevelRandom pick(1003);
    std::vector<int> picks;
    // Each Pick draws one element of the list. A fresh generator with the same seed must give
    // exactly this sequence.
    for (int i = 0; i < 10; ++i) picks.push_back(pick.Pick({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(picks, (std::vector<int>{4, 5, 3, 2, 6, 4, 4, 5, 4, 4}));
    // An empty list yields 0 rather than failing.
    EXPECT_EQ(LevelRandom(0).Pick({}), 0);
}

TEST(BoardGenerator, LaysTheShippedLevelsChips) {
    // Shipped levels from their maps as the stage scripts draw them: plain, with chests,
    // with frost and chains, with a walker's route, and with the easy kinds.
    struct Case {
        int stage, level;
        uint64_t seed;
        // Each map is one character per cell with rows split by '|'; an empty string means the
        // level has no map of that kind.
        const char *tiles, *obst, *frost, *route;
        bool easy;
    };
    const Case cases[] = {
        {1, 3, 1003, "1222221|2222222|2223322|2233222|2222222|1222221", "", "", "", false},
        {4, 9, 4009,
         "122222221|222222222|224222422|222333222|222343222|222333222|224222422|222222222|122222221",
         "---------|---------|---------|--c---c--|---------|--c---c--|---------|---------|---------", "", "",
         false},
        {4, 10, 4019,
         "222....222|242....242|242....242|2422222242|2222442222|2222442222|2233333322|2222222222|1222222221",
         "----------|----------|----------|----------|-b------b-|----------|---c--c---|----------|----------",
         "-f------f-|----------|----------|----------|----ff----|----------|----------|----------|----------",
         "", false},
        {4, 6, 4005, "12222221|22222222|22244222|22244222|22222222|22244222|22244222|12222221", "",
         "--------|--------|---ff---|---ff---|--------|--------|---ff---|--------",
         "--------|--------|--------|--------|srrr----|---r----|---r----|---rrrre", false},
        {4, 8, 4008,
         "12221.1221|22422.2422|24442.4442|22422.2422|22222.2222|22222.2222|22322.2322|1222121221", "", "",
         "", true},
    };
    // Each case rebuilds a level's maps, takes the time from the shipped file and lays chips from
    // its seed. The resulting text must equal the shipped file byte for byte.
    for (const Case& k : cases) {
        SCOPED_TRACE("stage " + std::to_string(k.stage) + " level " + std::to_string(k.level));
        const std::string shipped = ReadFile(LevelFilePath(k.stage, k.level));
        ASSERT_FALSE(shipped.empty());
        BoardMaps maps;
        maps.tiles = Rows(k.tiles);
        maps.obst = Rows(k.obst);
        maps.frost = Rows(k.frost);
        maps.route = Rows(k.route);
        if (k.easy) maps.kinds = BoardGenerator::EasyKinds();
        maps.time = TimeOf(shipped);
        // CheckMaps returns "" for maps it accepts and a reason otherwise.
        ASSERT_EQ(BoardGenerator::CheckMaps(maps), "");
        const BoardChips chips = BoardGenerator::MakeChips(maps, k.seed);
        ASSERT_FALSE(chips.empty());
        EXPECT_EQ(BoardGenerator::LevelText(maps, chips), shipped);
    }
}

// Each bad map must give a reason containing the expected phrase: rows of different lengths, an
// unknown tile letter, an obstacle on a hole, a 2x2 board, or a board of holes only.
TEST(BoardGenerator, RefusesMapsTheGameCannotPlay) {
    struct Case {
        const char *tiles, *obst, *why;
    };
    const Case cases[] = {
        {"222|22", "", "not all of one length"},
        {"222|2x2|222", "", "unknown tile"},
        {"2.2|222|222", "-a-|---|---", "obstacle on a hole"},
        {"22|22", "", "never be in a line"},
        {"...|...|...", "", "only holes"},
    };
    for (const Case& k : cases) {
        BoardMaps maps;
        maps.tiles = Rows(k.tiles);
        maps.obst = Rows(k.obst);
        EXPECT_NE(BoardGenerator::CheckMaps(maps).find(k.why), std::string::npos) << k.tiles;
    }
}

// Difficulties run 0, 10, ... up to kMaxDifficulty, each with three seeds. The same seed must give
// the same text, and the level must load, pass EngineCheck and fit within 600 by 600.
TEST(BoardGenerator, QuickBoardsAreReproducibleAndPassTheEngine) {
    TM3Game& game = ShippedEngine();
    for (int d = 0; d <= BoardGenerator::kMaxDifficulty; d += 10)
        for (uint64_t seed : {1u, 2u, 77u}) {
            SCOPED_TRACE("difficulty " + std::to_string(d) + " seed " + std::to_string(seed));
            const std::string text = BoardGenerator::MakeLevelText(d, seed);
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(BoardGenerator::MakeLevelText(d, seed), text);
            auto level = BoardGenerator::Make(game, d, seed);
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(BoardGenerator::EngineCheck(game), "");
            EXPECT_LE(level->GetLevelWidth(), 600);
            EXPECT_LE(level->GetLevelHeight(), 600);
        }
    // Clears the level so the shared static engine holds none afterwards.
    game.SetLevel(nullptr);
    // Two seeds at the same difficulty must give different boards.
    EXPECT_NE(BoardGenerator::MakeLevelText(30, 1), BoardGenerator::MakeLevelText(30, 2));
}

TEST(BoardGenerator, HarderBoardsHoldMoreToClear) {
    // Over a handful of seeds: more layers, more obstacles and frost as the number grows.
    auto weight = [](int d) {
        int total = 0;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            const BoardMaps m = BoardGenerator::MapsFor(d, seed);
            total += BoardGenerator::Coins(m);
            for (size_t r = 0; r < m.tiles.size(); ++r)
                for (size_t c = 0; c < m.tiles[r].size(); ++c)
                    total += (m.obst[r][c] != '-') + (m.frost[r][c] == 'f');
        }
        return total;
    };
    // The totals must rise strictly from 0 to 30, 60 and 100.
    EXPECT_LT(weight(0), weight(30));
    EXPECT_LT(weight(30), weight(60));
    EXPECT_LT(weight(60), weight(100));
}

TEST(BoardGenerator, ReadsTheToolsRecipes) {
    BoardGenerator::Recipe recipe;
    std::string error;
    ASSERT_TRUE(BoardGenerator::ReadRecipe("# level 1\nseed 1003\ntime 260\nkinds 1 2 3\ntiles 222|222\n",
                                           recipe, error))
        << error;
    EXPECT_EQ(recipe.seed, 1003u);
    EXPECT_EQ(recipe.maps.time, 260);
    EXPECT_EQ(recipe.maps.kinds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(recipe.maps.tiles, (std::vector<std::string>{"222", "222"}));
    // Refused: a non-numeric seed, a negative time, a non-numeric kind, the unknown keyword
    // "colour", and "difficulty 400".
    for (const char* bad : {"seed x\n", "time -4\n", "kinds 1 two\n", "colour red\n", "difficulty 400\n"}) {
        BoardGenerator::Recipe r;
        EXPECT_FALSE(BoardGenerator::ReadRecipe(bad, r, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos);
    }
}

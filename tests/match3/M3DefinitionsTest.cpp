// Board definitions: the shipped files load clean, and a broken definition is reported by
// file and name instead of stalling a board.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Log.h"
#include "match3/TM3Game.h"
#include "match3/TRCMFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {

// The shipped definitions must report no problems; each one is added as a separate non-fatal
// failure, so the checks below still run.
TEST(M3Definitions, ShippedFilesLoadClean) {
    TM3Game game;
    const auto problems = game.LoadDefinitions(AppDirs::BaseDir() + "data/Match3Engine/");
    for (const auto& p : problems) ADD_FAILURE() << p;
    // The shipped settings give 60 by 60 cells and match type 0, the swap mode the cycle tests use
    // by default.
    EXPECT_EQ(game.tileW, 60);
    EXPECT_EQ(game.tileH, 60);
    EXPECT_EQ(game.MatchType, 0);
    // Kinds 101, 102 and 103 are the power-ups a line of five, six or seven creates; every kind
    // needs exactly one picture that loads at cell width.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103}) {
        const TM3ChipData* cd = game.GetChipDataById(id);
        ASSERT_NE(cd, nullptr) << id;
        ASSERT_EQ(cd->gfx.size(), 1u);
        // The picture exists and is the size of a cell.
        ASSERT_NE(cd->gfx[0]->GetImage(), nullptr) << id;
        EXPECT_EQ(cd->gfx[0]->w, 60) << id;
    }
    // The younger chain of every tile kind ends at bare floor or nothing.
    EXPECT_EQ(game.GetTileDataById(3)->younger, game.GetTileDataById(2));
    EXPECT_EQ(game.GetTileDataById(2)->younger, game.GetTileDataById(1));
    EXPECT_EQ(game.GetTileDataById(1)->younger, nullptr);
    // Obstacles wear down the same way: 2 lowers to 1, and kind 3 is a chest.
    EXPECT_EQ(game.GetObstacleById(2)->LowerObstacle, game.GetObstacleById(1));
    EXPECT_EQ(game.GetObstacleById(3)->Typ, M3ObstacleType::Chest);
}

// Both the group and the key are spelled here in a case the other files do not use; the value 2
// must still be read.
TEST(M3Definitions, MatchTypeFoundWhateverTheCaseOfTheGroup) {
    TempDir dir;
    std::ofstream(dir.Path() + "settings.txt") << "SETTINGS {\n\tmatchtype = 2\n}\n";
    TM3Game game;
    game.LoadM3Settings(dir.Path() + "settings.txt");
    EXPECT_EQ(game.MatchType, 2);
}

// Each broken definition is named in the problems; the engine never gets to play it.
TEST(M3Definitions, BrokenDefinitionsAreReported) {
    const std::string defs = std::string(LARKSPIRE_TEST_DIR) + "/fixtures/match3/defs/";
    struct Case {
        const char* file;
        const char* text;
        const char* words;
    };
    // Each case names the file to replace, its new text, and words the problems must contain: a
    // zero fall speed, a missing speedLandAcc, a match type of 5, a tile chain that loops 1 to 2
    // to 1, a YoungerTile with no kind, chips lacking power-up 101, a chip without gfx, and an
    // obstacle lowering to itself.
    const Case cases[] = {
        {"settings.txt",
         "settings {\n\tsize = 60, 60\n\tspeedFallChip = 0\n\tspeedLandAcc = 1\n\tMinMove = 9, 9\n}\n",
         "speedFallChip"},
        {"settings.txt", "settings {\n\tsize = 60, 60\n\tspeedFallChip = 9\n\tMinMove = 9, 9\n}\n",
         "speedLandAcc"},
        {"settings.txt",
         "settings {\n\tsize = 60, 60\n\tspeedFallChip = 9\n\tspeedLandAcc = 1\n\tMinMove = 9, "
         "9\n\tmatchType = 5\n}\n",
         "matchType"},
        {"tiles.txt",
         "tiles {\n\ti = 2\n\ttile1 {\n\t\tid = 1\n\t\tgfx = \"a.png\"\n\t\tYoungerTile = 2\n\t}\n"
         "\ttile2 {\n\t\tid = 2\n\t\tgfx = \"a.png\"\n\t\tYoungerTile = 1\n\t}\n}\n",
         "tile1 (id 1): the YoungerTile chain never ends"},
        {"tiles.txt",
         "tiles {\n\ti = 1\n\ttile1 {\n\t\tid = 2\n\t\tgfx = \"a.png\"\n\t\tYoungerTile = 7\n\t}\n}\n",
         "YoungerTile 7 names no tile kind"},
        {"chips.txt", "chips {\n\ti = 1\n\tchip1 {\n\t\tid = 1\n\t\tgfx = \"a.png\"\n\t}\n}\n",
         "power-up chip kind 101 is not defined"},
        {"chips.txt", "chips {\n\ti = 1\n\tchip1 {\n\t\tid = 4\n\t}\n}\n", "chip1 (id 4): no picture"},
        {"obstacles.txt",
         "obstacles {\n\ti = 1\n\tobst1 {\n\t\tid = 1\n\t\tgfx = \"a.png\"\n\t\tLowerObstacle = 1\n\t}\n}\n",
         "LowerObstacle chain never ends"},
    };
    // Quiet logging keeps the expected problem reports out of the test output.
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        TempDir dir;
        // The fixture set is copied whole and then only the case's file is overwritten, so any
        // reported problem comes from that one file.
        for (const char* f : {"settings.txt", "tiles.txt", "chips.txt", "obstacles.txt"})
            FileSystem::WriteText(dir.Path() + f, *FileSystem::ReadText(defs + f));
        FileSystem::WriteText(dir.Path() + c.file, c.text);
        TM3Game game;
        const auto problems = game.LoadDefinitions(dir.Path());
        // A problem must name both what is wrong and the file it was found in.
        EXPECT_TRUE(Mentions(problems, c.words)) << c.words;
        EXPECT_TRUE(Mentions(problems, c.file)) << c.file;
    }
    // A directory with no definition files is reported as having no tile kinds.
    TempDir empty;
    TM3Game none;
    EXPECT_TRUE(Mentions(none.LoadDefinitions(empty.Path()), "no tile kinds"));
    Log::SetQuiet(false);
}

// Chip 7 has only a colour and chip 9 only an animation; both must still be registered.
TEST(M3Definitions, KindsWithoutPicturesOrAnimationsStillExist) {
    TempDir dir;
    std::ofstream(dir.Path() + "chips.txt")
        << "chips {\n\ti = 2\n\tchip1 {\n\t\tid = 7\n\t\trgb = 1, 2, 3\n\t}\n"
           "\tchip2 {\n\t\tid = 9\n\t\tanims {\n\t\t\ti = 1\n"
           "\t\t\tanim1 {\n\t\t\t\tid = 4\n\t\t\t\tframes = 2\n"
           "\t\t\t\tframe = 2, 1\n\t\t\t\tframesTime = 50, 60\n\t\t\t}\n"
           "\t\t\tallFrames {\n\t\t\t\ti = 2\n"
           "\t\t\t\tFrame1 = \"a.png\"\n\t\t\t\tFrame2 = \"b.png\"\n"
           "\t\t\t\thaveGFXShadows = 0\n\t\t\t}\n\t\t\tstandardAnim = 4\n"
           "\t\t}\n\t}\n}\n";
    TM3Game game;
    game.LoadM3Chips(dir.Path() + "chips.txt", 0, 1);
    const TM3ChipData* still = game.GetChipDataById(7);
    ASSERT_NE(still, nullptr);
    EXPECT_TRUE(still->gfx.empty());
    // With "rgb = 1, 2, 3", the blue part b is 3.
    EXPECT_EQ(still->b, 3);
    const TM3ChipData* anim = game.GetChipDataById(9);
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->anims.size(), 1u);
    EXPECT_EQ(anim->anims[0].frame, (std::vector<int>{1, 0}));  // 1-based in the file
    EXPECT_EQ(anim->anims[0].frameTime, (std::vector<int>{50, 60}));
    EXPECT_EQ(anim->gfx.size(), 2u);
    // With "haveGFXShadows = 0" no shadow pictures load, and SoftwareShadow reports 1.
    EXPECT_TRUE(anim->gfxShadow.empty());
    EXPECT_EQ(anim->SoftwareShadow(), 1);
    EXPECT_EQ(anim->standardAnim, 4);
}
}  // namespace

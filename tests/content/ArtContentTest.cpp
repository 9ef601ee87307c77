// The generated pictures the game reads by fixed name: present after the build, decodable,
// and at the sizes the drawing code is built around.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "datafiles/TBlockFile.h"
#include "platform/AppDirs.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Loads a picture under the Game folder as 32-bit RGBA (null when missing or undecodable).
Surface Load(const std::string& rel) {
    Surface raw(IMG_Load((AppDirs::BaseDir() + rel).c_str()), SDL_FreeSurface);
    if (!raw) return Surface(nullptr, SDL_FreeSurface);
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

Uint8 AlphaAt(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    return row[x * 4 + 3];
}

struct Expected {
    const char* path;
    int w, h;  // 0: any size
};

// Sizes that the game's drawing depends on (positions, cut rectangles, handles).
const Expected kFixed[] = {
    {"gfx/icon.png", 0, 0},
    {"gfx/gui/loading/back.jpg", 1366, 768},  // drawn at -171 across the wide space
    {"gfx/gui/loading/LoadingBarBG.png", 0, 0},
    {"gfx/gui/loading/Bar.png", 342, 0},           // fills 341..683
    {"gfx/gui/mainmenu/MenuBack.jpg", 1366, 768},  // drawn at -171 like the loading backdrop
    {"gfx/gui/mainmenu/MenuButton.png", 300, 64},  // the menu layout spaces its buttons by this size
    {"gfx/gui/mainmenu/TitlePlate.png", 560, 140},
    {"gfx/gui/mainmenu/ProfilePlate.png", 360, 56},
    {"gfx/TransSpin.png", 0, 0},
    {"gfx/PlayShine.png", 0, 0},
    {"gfx/match3/tiles/Tile2a.png", 0, 0},
    {"gfx/gui/maingame/TimeLine.png", 24, 304},  // cut from the bottom by the remaining time
    {"gfx/gui/maingame/ChipLight.png", 0, 0},
    {"gfx/gui/maingame/HintArrow.png", 0, 0},
    {"gfx/gui/maingame/PowerUpRes.png", 0, 0},
    {"gfx/gui/maingame/Lock.png", 0, 0},
    {"gfx/gui/maingame/Light.png", 0, 0},
    {"gfx/gui/maingame/Mode_Potion.png", 0, 0},
    {"gfx/gui/maingame/Mode_Book.png", 0, 0},
    {"gfx/gui/maingame/TopPanel.png", 0, 0},
    {"gfx/gui/maingame/LeftPanel.png", 0, 0},
    {"gfx/gui/maingame/TimePanel.png", 0, 0},
    {"gfx/gui/maingame/BottomPanel.png", 0, 0},
    {"gfx/gui/maingame/MenuButton.png", 0, 0},
    {"gfx/effects/smallstar.png", 0, 0},
    {"gfx/effects/Star.png", 0, 0},
    {"gfx/effects/cash.png", 0, 0},
    {"gfx/effects/shieldpower.png", 0, 0},
    {"gfx/effects/board/board-0.png", 0, 0},
    {"gfx/effects/board/board-1.png", 0, 0},
    {"gfx/effects/board/board-2.png", 0, 0},
    {"gfx/effects/board/chain-0.png", 0, 0},
    {"gfx/effects/board/chain-1.png", 0, 0},
    {"gfx/effects/board/chain-2.png", 0, 0},
    {"gfx/effects/board/chain-3.png", 0, 0},
    {"gfx/effects/lightning/line0.png", 0, 0},
    {"gfx/effects/lightning/line1.png", 1, 0},  // one pixel long, stretched along each segment
    {"gfx/effects/lightning/line2.png", 1, 0},
    {"gfx/effects/fairie/Dust1.png", 0, 0},
    {"gfx/effects/fairie/Dust2.png", 0, 0},
    {"gfx/effects/fairie/Dust3.png", 0, 0},
    // Loaded by the game screen's set-up whether or not a background has waves.
    {"gfx/backgrounds/mapscreen/WorldMapWave1.png", 0, 0},
    {"gfx/backgrounds/mapscreen/WorldMapWave2.png", 0, 0},
    {"gfx/backgrounds/mapscreen/WorldMapWave3.png", 0, 0},
    {"local/en/gfx/captions/Go.png", 0, 0},
    {"local/en/gfx/captions/GetReady.png", 0, 0},
    {"local/en/gfx/captions/Completed.png", 0, 0},
    {"local/en/gfx/captions/NoMatch.png", 0, 0},
    {"local/en/gfx/captions/TimesUp.png", 0, 0},
    {"local/en/gfx/captions/LifesUp.png", 0, 0},
    // The pictures with words, in German too.
    {"local/de/gfx/captions/Go.png", 0, 0},
    {"local/de/gfx/captions/GetReady.png", 0, 0},
    {"local/de/gfx/captions/Completed.png", 0, 0},
    {"local/de/gfx/captions/NoMatch.png", 0, 0},
    {"local/de/gfx/captions/TimesUp.png", 0, 0},
    {"local/de/gfx/captions/LifesUp.png", 0, 0},
    {"local/de/gfx/MapScreen/Completed.png", 112, 112},
    {"local/de/gfx/story/storyskipbutton.png", 140, 44},
    {"local/de/Splash/Splash0.jpg", 1366, 768},
};

TEST(ArtContent, FixedPicturesDecodeAtTheirSizes) {
    for (const Expected& e : kFixed) {
        SCOPED_TRACE(e.path);
        Surface s = Load(e.path);
        ASSERT_TRUE(s) << IMG_GetError();
        if (e.w) {
            EXPECT_EQ(s->w, e.w);
        }
        if (e.h) {
            EXPECT_EQ(s->h, e.h);
        }
    }
}

TEST(ArtContent, IrisHoleCoversTheWideScreenAtScaleSix) {
    Surface s = Load("gfx/TransDark.png");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->w, s->h);
    const double c = s->w / 2.0;
    // The farthest screen corner from the iris centre (512, 384) is (-171, 0): 784 units away.
    const double needed = std::hypot(683.0, 384.0) / 6.0 + 1.0;
    ASSERT_LT(needed, c);
    for (int deg = 0; deg < 360; deg += 15) {
        const double a = deg * M_PI / 180.0;
        const int x = static_cast<int>(c + needed * std::cos(a));
        const int y = static_cast<int>(c + needed * std::sin(a));
        EXPECT_LT(AlphaAt(*s, x, y), 16) << "angle " << deg;
    }
    EXPECT_EQ(AlphaAt(*s, 0, 0), 255);
    EXPECT_EQ(AlphaAt(*s, s->w - 1, s->h - 1), 255);
}

TEST(ArtContent, BoardBorderHoldsTwentyFourFrames) {
    Surface s = Load("gfx/match3/BoardBorder.png");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->w % 72, 0);
    ASSERT_EQ(s->h % 72, 0);
    EXPECT_GE((s->w / 72) * (s->h / 72), 24);
}

TEST(ArtContent, PowerUpSlotPicturesMatchInSize) {
    // "Normal" is revealed over "Disabled" by height, and the slot's size is the "Over" picture's.
    for (int i = 0; i < 6; ++i) {
        const std::string stem = "gfx/gui/maingame/PowerUp" + std::to_string(i);
        Surface over = Load(stem + "-Over.png");
        ASSERT_TRUE(over) << stem;
        for (const char* state : {"-Normal.png", "-Disabled.png"}) {
            Surface s = Load(stem + state);
            ASSERT_TRUE(s) << stem << state;
            EXPECT_EQ(s->w, over->w) << stem << state;
            EXPECT_EQ(s->h, over->h) << stem << state;
        }
    }
}

TEST(ArtContent, ChipsAndSlotIconsExist) {
    std::vector<std::string> chips;
    for (int k = 1; k <= 8; ++k) chips.push_back("gfx/match3/chips/Chip" + std::to_string(k) + ".png");
    for (int k = 101; k <= 103; ++k) chips.push_back("gfx/match3/chips/Chip" + std::to_string(k) + ".png");
    Surface first = Load(chips.front());
    ASSERT_TRUE(first);
    for (const std::string& path : chips) {
        Surface s = Load(path);
        ASSERT_TRUE(s) << path;
        EXPECT_EQ(s->w, first->w) << path;
        EXPECT_EQ(s->h, first->h) << path;
    }
    for (int n = 1; n <= 16; ++n) {
        const std::string path = "gfx/gui/maingame/Chip" + std::to_string(n) + ".png";
        EXPECT_TRUE(Load(path)) << path;
    }
}

TEST(ArtContent, PicturesCoverTheAreasTheGameCutsFromThem) {
    // Tile shards are cut from the top-left 52 x 52; the hammer turns about (70, 80);
    // the lightning pieces share line0's height for their handle.
    for (const char* path : {"gfx/effects/board/Tile0.png", "gfx/effects/board/Tile1.png"}) {
        Surface s = Load(path);
        ASSERT_TRUE(s) << path;
        EXPECT_GE(s->w, 52) << path;
        EXPECT_GE(s->h, 52) << path;
    }
    Surface hammer = Load("gfx/gui/maingame/Mode_Hammer.png");
    ASSERT_TRUE(hammer);
    EXPECT_GT(hammer->w, 70);
    EXPECT_GT(hammer->h, 80);
    Surface cap = Load("gfx/effects/lightning/line0.png");
    Surface mid = Load("gfx/effects/lightning/line1.png");
    ASSERT_TRUE(cap && mid);
    EXPECT_EQ(cap->h, mid->h);
}

TEST(ArtContent, MainMenuPiecesAreCutOutAndMidToned) {
    // Drawn over the backdrop, so nothing may be left round them; the button is a light button that
    // the game brightens additively on hover, so its body must leave room to brighten.
    struct Piece {
        const char* path;
        double maxMeanBrightness;  // over the opaque pixels, 0..255
    };
    const Piece pieces[] = {
        {"gfx/gui/mainmenu/MenuButton.png", 150.0},
        {"gfx/gui/mainmenu/TitlePlate.png", 255.0},
        {"gfx/gui/mainmenu/ProfilePlate.png", 255.0},
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.path);
        Surface s = Load(p.path);
        ASSERT_TRUE(s);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{s->w - 1, 0}, std::pair{0, s->h - 1},
                                   std::pair{s->w - 1, s->h - 1}}) {
            EXPECT_EQ(AlphaAt(*s, x, y), 0) << "corner " << x << "," << y;
        }
        double sum = 0;
        long opaque = 0;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                if (row[x * 4 + 3] < 128) continue;
                sum += (row[x * 4] + row[x * 4 + 1] + row[x * 4 + 2]) / 3.0;
                ++opaque;
            }
        }
        // Most of the picture is the piece itself, not a thin frame round an empty middle.
        ASSERT_GT(opaque, static_cast<long>(s->w) * s->h / 2);
        EXPECT_LT(sum / opaque, p.maxMeanBrightness);
    }
}

TEST(ArtContent, GetReadyCaptionStartsAndEndsOffAWideScreen) {
    // Its centre slides from x -488 to 1512; the wide screen spans -171..1195.
    Surface s = Load("local/en/gfx/captions/GetReady.png");
    ASSERT_TRUE(s);
    EXPECT_LE(s->w / 2, 488 - 171);
    EXPECT_LE(s->w / 2, 1512 - 1195);
}

TEST(ArtContent, BackgroundFoldersNameTheirPicturesAndUpgrades) {
    // A stage without an UPGRADE-k object that has a pointer cannot sell upgrade k, and then
    // the stage can never be finished.
    struct Folder {
        const char* name;
        int stage;  // 0: the menu's and the map's own backgrounds
    };
    const Folder folders[] = {{"Forest", 1},   {"Mountain", 2}, {"Town", 3},     {"Orcs", 4},
                              {"Imperial", 5}, {"mainmenu", 0}, {"mapscreen", 0}};
    const std::set<std::string> allUpgrades = {"UPGRADE-1", "UPGRADE-2", "UPGRADE-3", "UPGRADE-4",
                                               "UPGRADE-5"};
    for (const Folder& f : folders) {
        SCOPED_TRACE(f.name);
        const std::string dir = std::string("gfx/backgrounds/") + f.name + "/";
        TBlockFilePtr root = LoadBlockFile(AppDirs::BaseDir() + dir + "Background.txt");
        TBlockFilePtr objects = FindPathNoNew(root, "Objects");
        ASSERT_TRUE(objects);
        ASSERT_FALSE(GetAllBlocks(objects).empty());
        std::set<std::string> upgrades;
        for (const TBlockFilePtr& obj : GetAllBlocks(objects)) {
            const std::string url = ReadString(obj, "Url");
            const bool figure = obj->name == "DRUNKORC" || obj->name == "DRUMORC" || obj->name == "DRAGON";
            if (figure) {
                // A jointed figure's folder: its three block files and every picture they list.
                const std::string fig = dir + url + "/";
                for (const char* file : {"gfxs.avo", "vectors.avo", "Anims.avo"})
                    EXPECT_TRUE(std::ifstream(AppDirs::BaseDir() + fig + file)) << fig << file;
                TBlockFilePtr gfx =
                    FindPathNoNew(LoadBlockFile(AppDirs::BaseDir() + fig + "gfxs.avo"), "GFX");
                ASSERT_TRUE(gfx) << fig;
                const int count = ReadInt(gfx, "gfxs");
                EXPECT_GT(count, 0) << fig;
                for (int i = 0; i < count; ++i)
                    EXPECT_TRUE(Load(fig + "images/" + ReadString(gfx, "Img" + std::to_string(i))))
                        << fig << i;
            } else if (!url.empty()) {
                EXPECT_TRUE(Load(dir + url)) << url;
            }
            const std::string id = ReadString(obj, "id");
            if (id.rfind("UPGRADE-", 0) == 0 && HasPath(obj, "UpgradePointer")) upgrades.insert(id);
        }
        EXPECT_EQ(ReadInt(root, "Data::BackgroundId"), f.stage);
        EXPECT_EQ(upgrades, f.stage ? allUpgrades : std::set<std::string>{});
    }
}

TEST(ArtContent, ParticleListNamesEighteenPictures) {
    std::ifstream in(AppDirs::BaseDir() + "gfx/effects/particles/ParticlesList.txt");
    ASSERT_TRUE(in) << "ParticlesList.txt missing";
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        ASSERT_TRUE(line.empty() || line.back() != '\r') << "CR line end";
        if (!line.empty()) lines.push_back(line);
    }
    // A line that names no picture would shift every later index the effects use.
    ASSERT_EQ(lines.size(), 18u);
    for (const std::string& path : lines) EXPECT_TRUE(Load(path)) << path;
}

}  // namespace

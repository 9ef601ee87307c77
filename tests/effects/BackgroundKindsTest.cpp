/*
 * Checks the background scene kinds read from a Background.txt written into a temporary data
 * folder. Each test writes its objects through Scene, which wraps them in an Objects block, then
 * loads them with LoadData and Load. Frame then runs the scene on the manual clock, one 60 Hz
 * frame per Draw. Kind reaches a loaded object by its place in bg.Objects and casts it to its
 * kind, and Pixel reads back one drawn pixel. The tests cover loading every kind at once,
 * out-of-range numbers being clamped and reported by file and line, and objects with nothing to
 * show being left out. They also cover the cap on particles per background, refused picture paths,
 * the shape of each emitter, sparks kept inside their polygon, route fades, spawned lists
 * emptying, and figures that are missing a picture.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "effects/TBackground.h"
#include "effects/TBackgroundEmitters.h"
#include "effects/TBackgroundFigures.h"
#include "effects/TBackgroundMovers.h"
#include "effects/TBackgroundSpawners.h"
#include "effects/TParticlePackage.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace {
// The fixed pictures the figure kinds, the butterfly, the flag, the guard and the waves
// read from the data folder.
const char* const kFixedPictures[] = {
    "gfx/backgrounds/forest/Forest-AmethystBody.png",
    "gfx/backgrounds/forest/Forest-AmethystHands.png",
    "gfx/backgrounds/Mountain/Mountain-DwarfBody.png",
    "gfx/backgrounds/Mountain/Mountain-DwarfHand1.png",
    "gfx/backgrounds/Mountain/Mountain-DwarfHand2.png",
    "gfx/backgrounds/Town/Town-BardBody.png",
    "gfx/backgrounds/Town/Town-BardGuitar.png",
    "gfx/backgrounds/Town/Town-BardHand.png",
    "gfx/backgrounds/Town/Town-WomanBody1.png",
    "gfx/backgrounds/Town/Town-WomanBody2.png",
    "gfx/backgrounds/Orcs/Orcs-ChickenLegs.png",
    "gfx/backgrounds/Orcs/Orcs-ChickenBody.png",
    "gfx/backgrounds/Imperial/Imperial-HorseHead.png",
    "gfx/backgrounds/Imperial/Imperial-HorseBody.png",
    "gfx/backgrounds/Imperial/Imperial-soldier.png",
    "gfx/backgrounds/Imperial/flag.png",
    "gfx/backgrounds/Town/Blue-BF-0.png",
    "gfx/backgrounds/Town/Blue-BF-1.png",
    "gfx/backgrounds/Town/Blue-BF-2.png",
    "gfx/backgrounds/Town/Blue-BF-3.png",
    "gfx/backgrounds/mapscreen/WorldMapWave1.PNG",
    "gfx/backgrounds/mapscreen/WorldMapWave2.PNG",
    "gfx/backgrounds/mapscreen/WorldMapWave3.PNG",
};

// Background objects on manual time: each Frame() is one 60 Hz frame of the game clock.
class BackgroundKinds : public testing::Test {
  protected:
    // One window serves the whole suite, while SetUp and TearDown below reset the clock, log,
    // seeds and base folder around each test.
    static void SetUpTestSuite() { ASSERT_TRUE(Window::Open(1366, 768, false)); }
    static void TearDownTestSuite() { Window::Shutdown(); }

    // Each test starts from the same random seeds, an empty log and a fresh manual clock, so
    // counts such as particles alive after n frames come out the same on every run.
    void SetUp() override {
        ResetDrawingSurface();
        Log::Clear();
        Log::SetQuiet(true);
        Delta = 1;
        Random::SeedAll(7);
        Clock::UseManual(1000);
        ResetGameTime();
        GameTime();
        // The real base folder is saved before it is redirected, so that TearDown can put it back;
        // every picture url in a scene then resolves under base_.
        savedBase_ = AppDirs::BaseDir();
        AppDirs::SetBaseDir(base_.Path());
        std::filesystem::create_directories(Folder());
        // dot.png is 8x8 opaque red; the tests that read back {255, 0, 0} rely on this colour.
        Picture(Folder() + "/dot.png", 8, 8, {255, 0, 0});
    }
    // Undoes SetUp, so that later suites in the same binary run on the system clock and the real
    // data folder again.
    void TearDown() override {
        Clock::UseSystem();
        ResetGameTime();
        AppDirs::SetBaseDir(savedBase_);
        Log::SetQuiet(false);
        Log::Clear();
    }

    std::string Folder() const { return base_.Path() + "gfx/backgrounds/Test"; }

    // Writes a w by h picture of one opaque colour, creating its folders first. FileSystem's cache
    // is cleared after each write, as Scene does after writing its text.
    static void Picture(const std::string& path, int w, int h, std::array<uint8_t, 3> rgb) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
        for (size_t i = 0; i < px.size(); i += 4)
            px[i] = rgb[0], px[i + 1] = rgb[1], px[i + 2] = rgb[2], px[i + 3] = 255;
        ASSERT_TRUE(Image::SavePNG(path, w, h, px));
        FileSystem::ClearCache();
    }

    // A background of the given objects, described and loaded.
    std::unique_ptr<TBackground> Scene(const std::string& objects) {
        EXPECT_TRUE(FileSystem::WriteText(Folder() + "/Background.txt",
                                          "Objects {\n" + objects + "\n}\nData { BackgroundId = 0 }\n"));
        FileSystem::ClearCache();
        auto bg = std::make_unique<TBackground>(Folder());
        bg->LoadData();
        bg->Load();
        return bg;
    }

    // The clock advances 17, 17 and then 16 ms, so every three frames add 50 ms. Frame(bg, 600)
    // therefore covers 200 × 50 = 10000 ms, which is ten seconds. Draw is the only call per frame,
    // so it is also what moves the objects on.
    static void Frame(TBackground& bg, int n = 1) {
        for (int i = 0; i < n; ++i) {
            Clock::Advance(i % 3 == 2 ? 16 : 17);
            GameTime();
            bg.Draw();
        }
    }

    // The index counts only the objects that were kept, so it shifts when an earlier block is left
    // out.
    template <class T>
    static T& Kind(TBackground& bg, size_t i) {
        auto* o = dynamic_cast<T*>(bg.Objects.at(i).get());
        EXPECT_NE(o, nullptr);
        return *o;
    }

    // Reads a single pixel of what was last drawn and drops its alpha.
    static std::array<int, 3> Pixel(int x, int y) {
        std::vector<uint8_t> px;
        EXPECT_TRUE(Graphics::ReadPixels(x, y, 1, 1, px));
        return {px[0], px[1], px[2]};
    }

    TempDir base_;
    std::string savedBase_;
};

TEST_F(BackgroundKinds, EveryKindLoadsFromOneSceneAndLivesTenSeconds) {
    // Every fixed picture the figure kinds, butterfly, flag, guard and waves read is written as
    // 12x12 grey, so that none of those kinds is left out for a missing file.
    for (const char* path : kFixedPictures) Picture(base_.Path() + path, 12, 12, {200, 200, 200});
    const std::string every = R"(
    IMAGE { Url = "dot.png" }
    WATERFIELD { Particles = 50; Emission = 100, 2; Dim = "300, 300, 50, 20" }
    WATERFALL { Particles = 50; Distance = 40, 80; Spread = 5; LifeTime = 500, 900; Emission = 100, 2; Size = 1; Dim = "300, 100, 10, 4" }
    WATERFLOW { Particles = 50; Emission = 100, 2; LifeTime = 500, 900; Size = 2; Target = "500, 300, 10, 4"; Dim = "300, 300, 10, 4" }
    FIREPLACE { Particles = 50; Type = 0; Emission = 100, 1; EmissionDir = -10, 10; EmissionDistance = 10, 20; Dim = "400, 400, 10, 4" }
    STARFIELD { Particles = 50; Emission = 100, 200, 2; Dim = "200, 0, 400, 100" }
    SHINES { Particles = 50; Emission = 100, 200, 1; Point = 300, 40; Point = 400, 60 }
    SNOW { Particles = 50; Distance = 100, 200; move = 10, 20; LifeTime = 800, 1200; Emission = 100, 2; Dim = "400, 0, 200, 10" }
    SPARKS { Particles = 50; Emission = 100, 4; SparkDim = 300, 300; SparkDim = 400, 300; SparkDim = 350, 380 }
    SMOKE { Particles = 50; Distance = 40, 60; LifeTime = 800, 1200; Emission = 100, 1; Size = 0; Dim = "600, 400, 4, 2" }
    FOUNTAIN { Dim = "700, 500" }
    BIRDROUTE { Dim = "100, 100, 20, 20"; TargetDim = "900, 100, 20, 20"; Speed = 0.01, 0.02; Emission = 500, 900, 100, 1, 2; Images { url = "dot.png" } }
    ROUTE { Track = "300,200,0,0,0,0,0,0,0|700,200,0,0,0,0,0,0,1"; Speed = 0.01; Emission = 500, 900; AlphaBorder = 0.1, 0.9; Images { url = "dot.png", 4, 4 } }
    CLOUDAREA { Dim = "200, 20, 600, 60"; Speed = 2, 3; Alpha = 0.5, 1; Emission = 500, 900, 1; Images { url = "dot.png" } }
    FOG { Dim = "200, 400, 600, 60"; Speed = 0.1, 0.2; Alpha = 0.3, 0.5; Scale = 1, 2; Emission = 500, 900, 1; LifeTime = 1000, 2000; Images { url = "dot.png" } }
    BUTTERFLYS { Dim = "200, 500, 200, 60"; Count = 3; Images { url = "dot.png" } }
    BOAT { Url = "dot.png"; Handle = 4, 8; Angle = 5, 0.02; Jump = 3, 0.02; Dim = "500, 500" }
    PULSEIMAGE { Url = "dot.png"; Pulse = 0.5, 0.5, 0.02; Dim = "520, 500" }
    WAVINGOBJECT { Url = "dot.png"; Speed = 0.02; Handle = 4, 0; Rotation = 10; Dim = "540, 500" }
    HEAD { Url = "dot.png"; Speed = 0.02; Handle = 4, 8; Rotation = 15; Dim = "560, 500" }
    HAND { Url = "dot.png"; Handle = 0, 4; Moves { Move = 10, 4, 300; Move = -10, 0, 500 } Dim = "580, 500" }
    FAIRIE { Url = "dot.png"; Time = 200, 400; Case { Dim = "100, 100, 20, 20"; Target = "600, 100, 20, 20"; Mod = "300, 0, 20, 20"; Speed = 0.02; Rotation = -5, 5 } }
    FAIRIE2 { Url = "dot.png"; Angle = 5, 0.02; Jump = 6, 0.02; Dim = "600, 300" }
    SINGLEBUTTERFLY { Dim = "620, 300"; n = 0 }
    FLAG { Dim = "640, 300" }
    WAVE { Dim = "660, 300"; ImageIndex = 2 }
    WALKINGHUMAN { Url = "dot.png"; Handle = 4, 8; Points { Point = 300, 600, 0.02, 100, 200; Point = 500, 600, 0.02, 100, 200 } }
    WINDOWCHAR { Url = "dot.png"; Dim = "700, 300" }
    GUARD { Dist = 100; Speed = 0.02; Dim = "700, 650" }
    AME { Dim = "300, 600" }
    DWARF { Dim = "350, 600" }
    BARD { Dim = "400, 600" }
    CHICKEN { Dim = "450, 600" }
    OLDLADY { Dim = "500, 600" }
    HORSEMEN { Dim = "550, 600" })";
    auto bg = Scene(every);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
    // One object per block, counted IMAGE through HORSEMEN: none of the 35 is left out.
    ASSERT_EQ(bg->Objects.size(), 35u);
    Frame(*bg, 600);
    // The emitters keep their pools busy and the spawners their lists: each kind has been
    // alive all along (and ended what it started).
    for (size_t i : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u}) {
        SCOPED_TRACE(i);
        EXPECT_GT(Kind<TBackgroundEmitter>(*bg, i).Live(), 0);
    }
    EXPECT_FALSE(Kind<TBackgroundBirdRoute>(*bg, 11).Birds.empty());
    EXPECT_FALSE(Kind<TBackgroundRoute>(*bg, 12).Objects.empty());
    EXPECT_FALSE(Kind<TBackgroundCloudArea>(*bg, 13).Clouds.empty());
    EXPECT_LT(Kind<TBackgroundCloudArea>(*bg, 13).Clouds.size(), 10u);  // they leave as they come
    EXPECT_FALSE(Kind<TBackgroundFog>(*bg, 14).Patches.empty());
    // Free empties the object list.
    bg->Free();
    EXPECT_TRUE(bg->Objects.empty());
}

// A key a kind cannot use is reported with its file and line and clamped; the rest of the
// object still works.
TEST_F(BackgroundKinds, NumbersOutOfRangeAreReportedWhereTheyStandAndClamped) {
    // Each case gives a block, a piece of the error it must log, and a check of the value the
    // loaded object kept.
    struct Case {
        const char* block;
        const char* report;
        std::function<void(TBackground&)> check;
    };
    const Case cases[] = {
        {"SNOW {\n Particles = 99999\n Emission = 100, 2 }",
         "Background.txt:4: SNOW Particles: 99999 is out of range, 5000 is used",
         [](TBackground& bg) { EXPECT_EQ(Kind<TBackgroundSnow>(bg, 0).Slots, 5000); }},
        {"WATERFIELD {\n Particles = 10\n Emission = -20, 3 }",
         "Background.txt:5: WATERFIELD Emission: -20 is out of range, 0 is used",
         [](TBackground& bg) { EXPECT_EQ(Kind<TBackgroundWaterField>(bg, 0).EmitTime, 0); }},
        {"WATERFIELD {\n Particles = 10\n Emission = 10, 9999 }",
         "WATERFIELD Emission: 9999 is out of range, 500 is used",
         [](TBackground& bg) { EXPECT_EQ(Kind<TBackgroundWaterField>(bg, 0).EmitCount, 500); }},
        {"STARFIELD {\n Particles = 10\n Emission = 900, 100, 1 }",
         "STARFIELD Emission: the range is written backwards",
         [](TBackground& bg) {
             // A range written as 900, 100 is kept swapped, as {100, 900}.
             EXPECT_EQ(Kind<TBackgroundStarfield>(bg, 0).EmitTime, (std::pair<int, int>{100, 900}));
         }},
        {"WATERFALL {\n Particles = 10\n Emission = 100, 1\n Size = 7 }",
         "WATERFALL Size: 7 is out of range, 3 is used",
         [](TBackground& bg) { EXPECT_EQ(Kind<TBackgroundWaterfall>(bg, 0).Size, 3); }},
        {"BUTTERFLYS {\n Count = -3\n Images { url = \"dot.png\" } }", "BUTTERFLYS Count: -3 is out of range",
         [](TBackground& bg) { EXPECT_TRUE(Kind<TBackgroundButterflys>(bg, 0).Flock.empty()); }},
        {"ROUTE {\n Track = \"0,0,0,0,0,0,0,0,0|10,0,0,0,0,0,0,0,1\"\n Speed = -1\n Images { url = "
         "\"dot.png\" } }",
         "ROUTE Speed: -1 is out of range, 0 is used",
         [](TBackground& bg) { EXPECT_EQ(Kind<TBackgroundRoute>(bg, 0).Speed, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        Log::Clear();
        auto bg = Scene(std::string("\n") + c.block);
        EXPECT_TRUE(Log::Has(LogLevel::Error, c.report))
            << (Log::Entries().empty() ? "" : Log::Entries().back().text);
        // The clamped object is still loaded, not dropped.
        ASSERT_EQ(bg->Objects.size(), 1u);
        c.check(*bg);
        Frame(*bg, 30);  // and it runs
    }
}

TEST_F(BackgroundKinds, KindsLeftWithNothingToShowAreLeftOut) {
    // Every block but the IMAGE lacks what its kind needs, such as an area, images, moves, points
    // or cases, so only the IMAGE remains.
    auto bg = Scene(R"(
    CLOUDAREA { Speed = 1, 2; Emission = 100, 200, 1 }
    BIRDROUTE { Emission = 100, 200, 0, 1, 1 }
    FOG { Emission = 100, 200, 1 }
    BUTTERFLYS { Count = 3 }
    HAND { Url = "dot.png" }
    WALKINGHUMAN { Url = "dot.png" }
    ROUTE { Speed = 0.01; Images { url = "dot.png" } }
    FAIRIE { Url = "dot.png" }
    IMAGE { Url = "dot.png" })");
    ASSERT_EQ(bg->Objects.size(), 1u);
    EXPECT_TRUE(Log::Has(LogLevel::Error, "Background.txt:3: CLOUDAREA has nothing to show and is left out"));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "Background.txt:10: FAIRIE has nothing to show"));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "HAND Moves: no moves"));
    Frame(*bg, 10);
}

TEST_F(BackgroundKinds, EmittersThatCanEmitNothingAreLeftOutWithoutAPool) {
    // Each block parses but cannot produce a particle: a batch of 0, no slots, no points, only two
    // spark corners, or smoke of a size other than 0.
    const char* const nothing[] = {
        "SNOW { Emission = 100, 2 }",  // no slots
        "WATERFIELD { Particles = 10; Emission = 100, 0 }",
        "FIREPLACE { Particles = 10; Emission = 100, 0 }",
        "STARFIELD { Particles = 10; Emission = 100, 200, 0 }",
        "SHINES { Particles = 10; Emission = 100, 200, 1 }",  // no points
        "SPARKS { Particles = 10; Emission = 100, 4; SparkDim = 300, 300; SparkDim = 400, 300 }",
        "SMOKE { Particles = 10; Emission = 100, 1; Size = 1 }",  // smoke of any size but 0
    };
    for (const char* block : nothing) {
        SCOPED_TRACE(block);
        Log::Clear();
        auto bg = Scene(std::string("\n") + block);
        EXPECT_TRUE(bg->Objects.empty());
        EXPECT_TRUE(Log::Has(LogLevel::Error, "Background.txt:3: ")) << Log::Entries().back().text;
        EXPECT_TRUE(Log::Has(LogLevel::Error, "has nothing to show and is left out"));
    }
}

TEST_F(BackgroundKinds, ParticlesAreCappedInTotalPerBackgroundAndWhatIsLeftOutIsTold) {
    // Two full pools and a fairy's trail fit; the third pool would pass the total, and so
    // would every pool after it. Objects without particles still come in after them.
    std::string objects = "\n";
    for (int k = 0; k < 2; ++k)
        objects += "SNOW { Particles = 4800; LifeTime = 500, 900; Emission = 100, 2 }\n";
    objects += R"(FAIRIE2 { Url = "dot.png"; Dim = "600, 300" })"
               "\n";
    for (int k = 0; k < 6; ++k) objects += "SNOW { Particles = 5000; Emission = 100, 2 }\n";
    objects += R"(IMAGE { Url = "dot.png" })"
               "\n";
    auto bg = Scene(objects);
    // The objects kept are two SNOW, the FAIRIE2 and the IMAGE.
    ASSERT_EQ(bg->Objects.size(), 4u);
    int slots = 0;
    for (const auto& o : bg->Objects) slots += o->ParticleSlots();
    EXPECT_EQ(slots, 2 * 4800 + 300);
    EXPECT_LE(slots, TBackground::kMaxParticleSlots);
    EXPECT_TRUE(Log::Has(LogLevel::Error,
                         "Background.txt:6: SNOW is left out: its 5000 particles would take the "
                         "background past 10000 in all"));
    EXPECT_TRUE(
        Log::Has(LogLevel::Error, "Background.txt:11: 6 objects with particles were left out in all"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 2);
    Frame(*bg, 30);
    // Index 0 is the first SNOW pool.
    EXPECT_GT(Kind<TBackgroundEmitter>(*bg, 0).Live(), 0);
}

TEST_F(BackgroundKinds, PicturePathsLeadingOutOfTheDataFolderAreRefusedWhereTheyStand) {
    auto bg = Scene(R"(
    IMAGE { Url = "../../../../../../etc/hostname" }
    IMAGE { Url = "/etc/hostname" }
    PULSEIMAGE { Url = "sub\..\..\dot.png" }
    CLOUDAREA { Dim = "200, 20, 600, 60"; Speed = 2, 3; Alpha = 1, 1; Emission = 500, 900, 1; Images {
        url = "C:/evil.png"
        url = "dot.png" } }
    IMAGE { Url = "dot.png" })");
    // The two IMAGEs and the PULSEIMAGE with a refused url are dropped; what remains is the
    // CLOUDAREA and the last IMAGE.
    ASSERT_EQ(bg->Objects.size(), 2u);  // the cloud keeps its good picture
    EXPECT_TRUE(Log::Has(LogLevel::Error,
                         "Background.txt:3: url: the picture \"../../../../../../etc/hostname\" "
                         "leads out of the data folder and is refused"));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "Background.txt:4: url: the picture \"/etc/hostname\""));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "Background.txt:5: url: the picture \"sub\\..\\..\\dot.png\""));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "Background.txt:7: url: the picture \"C:/evil.png\""));
    EXPECT_EQ(Kind<TBackgroundCloudArea>(*bg, 0).Pictures.Urls.size(), 1u);
    EXPECT_EQ(Log::Count(LogLevel::Error), 4);
}

TEST_F(BackgroundKinds, EmittersKeepToTheirTimerAndTheirShape) {
    auto bg = Scene(R"(
    WATERFIELD { Particles = 100; Emission = 0, 2; Dim = "300, 300, 10, 10" }
    FIREPLACE { Particles = 200; Type = 1; Emission = 0, 5; EmissionDir = 0, 0; EmissionDistance = 20, 30; Dim = "400, 400, 10, 4" }
    FIREPLACE { Particles = 200; Type = 2; Emission = 0, 5; EmissionDir = 90, 90; EmissionDistance = 20, 30; Dim = "400, 400, 10, 4" })");
    // With an interval of 0, five frames give 5 batches. That is 5 × 2 = 10 drops for the
    // WATERFIELD and 5 × 5 = 25 flames for each FIREPLACE.
    Frame(*bg, 5);
    // An interval of 0 is one batch a frame, not a batch without end.
    EXPECT_EQ(Kind<TBackgroundEmitter>(*bg, 0).Live(), 10);
    // 0 in the file points straight up, 90 to the right.
    for (size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        int flames = 0;
        for (const TParticle& p : Kind<TBackgroundEmitter>(*bg, i).Package->lightBlend_particles) {
            if (!p.isOnUse) continue;
            ++flames;
            // With an emission distance of 20 to 30, a flame's x2 and y2 lie at least about 20
            // from x1 and y1 in the file's direction. The 19 and 1.01 leave room for rounding.
            if (i == 1) {
                EXPECT_NEAR(p.x2, p.x1, 1.01f);
                EXPECT_LE(p.y2, p.y1 - 19);
            } else {
                EXPECT_NEAR(p.y2, p.y1, 1.01f);
                EXPECT_GE(p.x2, p.x1 + 19);
            }
        }
        EXPECT_EQ(flames, 25);
    }
}

TEST_F(BackgroundKinds, SparksFallOnlyInsideTheirPolygon) {
    // A U: the notch between the arms is inside the box and outside the polygon.
    auto bg = Scene(R"(SPARKS { Particles = 500; Emission = 0, 10;
        SparkDim = 100, 100; SparkDim = 130, 100; SparkDim = 130, 160; SparkDim = 170, 160; SparkDim = 170, 100;
        SparkDim = 200, 100; SparkDim = 200, 200; SparkDim = 100, 200 })");
    // The corners span x 100 to 200 and y 100 to 200, so the bounding box has x 100, w 100 and h
    // 100. The notch is x 130 to 170 above y 160.
    auto& sparks = Kind<TBackSparks>(*bg, 0);
    EXPECT_EQ(sparks.Dim.x, 100);
    EXPECT_EQ(sparks.Dim.w, 100);
    EXPECT_EQ(sparks.Dim.h, 100);
    EXPECT_TRUE(sparks.Inside(110, 150));
    EXPECT_TRUE(sparks.Inside(150, 180));
    EXPECT_FALSE(sparks.Inside(150, 130));  // the notch
    EXPECT_FALSE(sparks.Inside(250, 150));
    Frame(*bg, 20);
    int drops = 0;
    for (const TParticle& p : sparks.Package->lightBlend_particles) {
        if (!p.isOnUse) continue;
        ++drops;
        // Drops stand where they fell (within their one-unit jitter), in the game area.
        const float wx = p.x1 + 171;
        // The bounds 131 to 169 and y 159 keep one unit inside the notch for the drops' jitter.
        EXPECT_FALSE(wx > 131 && wx < 169 && p.y1 < 159) << wx << ", " << p.y1;
    }
    EXPECT_GT(drops, 0);
    // Twenty frames of batches of 10 make 200 tries; fewer than 200 drops shows that tries landing
    // in the notch were dropped.
    EXPECT_LT(drops, 20 * 10);  // the tries in the notch emitted nothing
}

TEST_F(BackgroundKinds, RouteSpritesFadeAtTheEndsAndVanishWithTheirObject) {
    // The track starts and ends at the same point, and the interval of 100000 allows only one
    // sprite in the test.
    auto bg = Scene(R"(ROUTE { Track = "671,300,0,0,0,0,0,0,0|671,300,0,0,0,0,0,0,1"; Speed = 0.02;
        Emission = 100000, 100000; AlphaBorder = 0.1, 0.9; Images { url = "dot.png", 4, 4 } })");
    auto& route = Kind<TBackgroundRoute>(*bg, 0);
    struct At {
        float p, alpha;
    };
    // The alpha rises linearly from 0 to 1 over p 0 to 0.1, holds at 1, and falls from 1 to 0 over
    // p 0.9 to 1, so p 0.05 gives 0.5.
    for (const At& at :
         {At{0, 0}, At{0.05f, 0.5f}, At{0.1f, 1}, At{0.5f, 1}, At{0.9f, 1}, At{0.95f, 0.5f}, At{1, 0}})
        EXPECT_NEAR(route.AlphaAt(at.p), at.alpha, 1e-5) << at.p;

    // Drawn at p 0.5 (25 frames on) the sprite shows; with the object hidden it does not.
    Frame(*bg, 26);
    ASSERT_EQ(route.Objects.size(), 1u);
    Graphics::Cls();
    bg->Draw();
    // The red of dot.png.
    EXPECT_EQ(Pixel(500, 300), (std::array<int, 3>{255, 0, 0}));
    route.HideNow();
    Graphics::Cls();
    bg->Draw();
    EXPECT_EQ(Pixel(500, 300), (std::array<int, 3>{0, 0, 0}));
    // At the end of the track the sprite leaves the list.
    Frame(*bg, 30);
    EXPECT_TRUE(route.Objects.empty());
}

TEST_F(BackgroundKinds, SpawnedPicturesLeaveTheirListsWhenTheyEnd) {
    // One batch each (the next is far off), fast enough to end within a few seconds; the
    // clouds drift left, which must end as a rightward drift does.
    auto bg = Scene(R"(
    BIRDROUTE { Dim = "100, 100, 20, 20"; TargetDim = "900, 100, 20, 20"; Speed = 0.05, 0.05; Emission = 100000, 100000, 0, 3, 3; Images { url = "dot.png" } }
    CLOUDAREA { Dim = "200, 20, 600, 60"; Speed = -8, -8; Alpha = 1, 1; Emission = 100000, 100000, 2; Images { url = "dot.png" } }
    FOG { Dim = "200, 400, 600, 60"; Speed = 0.1, 0.2; Alpha = 1, 1; Scale = 1, 1; Emission = 100000, 100000, 2; LifeTime = 500, 500; Images { url = "dot.png" } })");
    // One frame brings the first batch of each kind: 3 birds, 2 clouds and 2 fog patches.
    Frame(*bg, 1);
    EXPECT_EQ(Kind<TBackgroundBirdRoute>(*bg, 0).Birds.size(), 3u);
    EXPECT_EQ(Kind<TBackgroundCloudArea>(*bg, 1).Clouds.size(), 2u);
    EXPECT_EQ(Kind<TBackgroundFog>(*bg, 2).Patches.size(), 2u);
    // The clouds' alpha on the last frame they are in the list: they fade out, not pop out.
    float last = 1;
    for (int i = 0; i < 400; ++i) {
        Frame(*bg);
        const auto& clouds = Kind<TBackgroundCloudArea>(*bg, 1).Clouds;
        // last is reset on each frame the list is not empty, so once the loop ends it holds the
        // lowest cloud alpha from the final frame a cloud was listed.
        if (clouds.empty()) continue;
        last = 1;
        for (const TCloudObj& c : clouds) last = std::min(last, c.alpha);
    }
    EXPECT_TRUE(Kind<TBackgroundBirdRoute>(*bg, 0).Birds.empty());
    EXPECT_TRUE(Kind<TBackgroundCloudArea>(*bg, 1).Clouds.empty());
    EXPECT_LT(last, 0.1f);
    EXPECT_TRUE(Kind<TBackgroundFog>(*bg, 2).Patches.empty());
}

TEST_F(BackgroundKinds, AFigureWithAPictureMissingIsLeftOutAndTheRestDraws) {
    // The dwarf's body and one arm only; the bard complete.
    Picture(base_.Path() + "gfx/backgrounds/Mountain/Mountain-DwarfBody.png", 20, 20, {0, 255, 0});
    Picture(base_.Path() + "gfx/backgrounds/Mountain/Mountain-DwarfHand1.png", 4, 4, {0, 255, 0});
    for (const char* part : {"Town-BardBody", "Town-BardGuitar", "Town-BardHand"})
        Picture(base_.Path() + "gfx/backgrounds/Town/" + part + ".png", 20, 20, {0, 0, 255});
    auto bg = Scene(R"(
    DWARF { Dim = "271, 100" }
    BARD { Dim = "471, 100" })");
    Graphics::Cls();
    Frame(*bg);
    // The dwarf's place keeps the cleared black, while the bard's place shows its blue.
    EXPECT_EQ(Pixel(110, 110), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Pixel(305, 110), (std::array<int, 3>{0, 0, 255}));
}
}  // namespace

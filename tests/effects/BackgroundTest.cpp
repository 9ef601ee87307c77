#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/FrameStep.h"
#include "core/Log.h"
#include "effects/TBackground.h"
#include "effects/TBackgroundImage.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace {
// A background folder written for one test, with a 100 x 20 picture striped in two colours
// (left half red, right half blue) so scrolling shows where the strip stands.
class Background : public testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Window::Open(1366, 768, false)); }
    static void TearDownTestSuite() { Window::Shutdown(); }

    void SetUp() override {
        ResetDrawingSurface();
        Log::Clear();
        Log::SetQuiet(true);
        Delta = 1;
        savedBase_ = AppDirs::BaseDir();
        AppDirs::SetBaseDir(base_.Path());
        CurrentBackground().reset();
        std::vector<uint8_t> px(100 * 20 * 4);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 100; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * 100 + x) * 4];
                p[0] = x < 50 ? 255 : 0, p[1] = 0, p[2] = x < 50 ? 0 : 255, p[3] = 255;
            }
        ASSERT_TRUE(FileSystem::CreateFolder(Folder()));
        ASSERT_TRUE(Image::SavePNG(Folder() + "/strip.png", 100, 20, px));
    }
    void TearDown() override {
        CurrentBackground().reset();
        AppDirs::SetBaseDir(savedBase_);
        Log::SetQuiet(false);
        Log::Clear();
    }

    std::string Folder() const { return base_.Path() + "Gfx/backgrounds/Forest"; }
    void Describe(const std::string& text) {
        ASSERT_TRUE(FileSystem::WriteText(Folder() + "/Background.txt", text));
        FileSystem::ClearCache();
    }

    static std::array<int, 3> Pixel(int x, int y) {
        std::vector<uint8_t> px;
        EXPECT_TRUE(Graphics::ReadPixels(x, y, 1, 1, px));
        return {px[0], px[1], px[2]};
    }

    TempDir base_;
    std::string savedBase_;
};

TEST_F(Background, StandardKeysAreReadAsTheGameAreaSeesThem) {
    Describe(R"(Objects {
    Image { id = "Upgrade-1"; Url = "strip.png"; Dim = "300,40"; UpgradePointer = 12, -5; BLEND = "lightblend" }
    Image { Url = "strip.png"; BLEND = "ALPHABLEND"; ShowEffect = 0 }
    Teapot { Url = "strip.png" }
}
Data { BackgroundId = 1 })");
    TBackground bg(Folder());
    bg.LoadData();
    ASSERT_EQ(bg.Objects.size(), 2u);  // the unknown kind is skipped, the rest is kept
    EXPECT_TRUE(Log::Has(LogLevel::Error, "Background.txt:4: unknown background object kind \"TEAPOT\""));
    EXPECT_EQ(bg.id, 1);

    const TBackgroundObject& up = *bg.Objects[0];
    EXPECT_EQ(up.Id, "UPGRADE-1");
    EXPECT_FLOAT_EQ(up.Dim.x, 300 - 171);
    EXPECT_FLOAT_EQ(up.Dim.y, 40);
    EXPECT_EQ(up.Blend, Blend::Light);
    ASSERT_TRUE(up.UpgradePointer.has_value());
    EXPECT_FLOAT_EQ(up.UpgradePointer->x, 12);
    EXPECT_FLOAT_EQ(up.UpgradePointer->y, -5);
    EXPECT_EQ(up.ShowTheEffect, 1);

    const TBackgroundObject& plain = *bg.Objects[1];
    EXPECT_FLOAT_EQ(plain.Dim.x, -171);  // no Dim: the left edge of the wide space
    EXPECT_EQ(plain.Blend, Blend::Alpha);
    EXPECT_FALSE(plain.UpgradePointer.has_value());
    EXPECT_EQ(plain.ShowTheEffect, 0);

    // Ids are found whatever their case; only objects with a pointer count as upgrade spots.
    EXPECT_EQ(bg.GetObject("upgrade-1"), bg.Objects[0].get());
    EXPECT_EQ(bg.GetObjectWithPointer("UPGRADE-1"), bg.Objects[0].get());
    EXPECT_EQ(bg.GetObject("nothing"), nullptr);
}

TEST_F(Background, TheStageSlotReloadsOnlyForAnotherStage) {
    for (const char* data : {"Data { BackgroundId = 1 }", "Data { }"}) {
        SCOPED_TRACE(data);
        Describe(std::string("Objects { Image { Url = \"strip.png\" } }\n") + data);
        CurrentBackground().reset();
        LoadStageBackground(1);
        const auto first = CurrentBackground();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->isLoaded, 1);
        LoadStageBackground(1);
        // A background without an id is reloaded on every visit; one with its stage is kept.
        EXPECT_EQ(CurrentBackground() == first, first->id == 1);
    }
    // Freeing the shared background empties the slot.
    CurrentBackground()->Free();
    EXPECT_EQ(CurrentBackground(), nullptr);
}

TEST_F(Background, FadesTakeTwoHundredFramesAndHoldDuringTheChant) {
    Describe(R"(Objects { Image { id = "UPGRADE-2"; Url = "strip.png" } })");
    TBackground bg(Folder());
    bg.LoadData();
    bg.Load();
    TBackgroundObject& o = *bg.Objects[0];

    o.ShowNow();
    EXPECT_FALSE(o.IsFading());

    o.HideNow();
    o.Show();
    int frames = 0, arrived = 0;
    bg.HoldFades = true;
    for (int i = 0; i < 50; ++i) bg.Draw();
    EXPECT_EQ(o.ObjAlpha, 0);  // held while the chant runs
    bg.HoldFades = false;
    while (o.IsFading() && frames < 400) {
        bg.Draw();
        arrived += bg.FadesFinished;
        ++frames;
    }
    EXPECT_NEAR(frames, 200, 1);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(o.ObjAlpha, 1);
}

TEST_F(Background, AScrollingStripWrapsWithoutAJump) {
    Describe(R"(Objects { Image { Url = "strip.png"; Dim = "171,0"; Speed = 1 } })");
    TBackground bg(Folder());
    bg.LoadData();
    bg.Load();
    auto& strip = static_cast<TBackgroundImage&>(*bg.Objects[0]);
    std::vector<std::array<int, 3>> atStart, afterWidth;
    Graphics::Cls();
    bg.Draw();
    for (int x : {5, 30, 60, 95}) atStart.push_back(Pixel(x, 10));
    // One picture width of frames later it has wrapped once (past the width, not at it) and
    // shows the same pixels.
    for (int i = 0; i < 99; ++i) bg.Draw();
    EXPECT_NEAR(strip.MoveX, 100, 1e-3);
    Graphics::Cls();
    bg.Draw();
    for (int x : {5, 30, 60, 95}) afterWidth.push_back(Pixel(x, 10));
    EXPECT_EQ(atStart, afterWidth);
    // Left of the moved strip its wrapped copy fills the gap: blue, not the cleared screen.
    EXPECT_EQ(Pixel(0, 10), (std::array<int, 3>{0, 0, 255}));
}

// A still, opaque land over a sky: the sky is not drawn where the land will cover it, and
// the frame is the one drawn whole; a land that may not cover (fading, see-through, added as
// light, the whole background fading) hides nothing.
TEST_F(Background, ASkyIsLeftOutOnlyWhereAStillOpaqueLandWillCoverIt) {
    constexpr int W = 1366, H = 768;
    std::vector<uint8_t> sky(W * H * 4), land(W * H * 4, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint8_t* s = &sky[(static_cast<size_t>(y) * W + x) * 4];
            s[0] = uint8_t(x / 6), s[1] = uint8_t(y / 4), s[2] = 200, s[3] = 255;
            // The land: a ragged ridge, solid below it; its top edge soft.
            const int ridge = 420 + static_cast<int>(40 * std::sin(x / 90.0));
            if (y >= ridge) {
                uint8_t* l = &land[(static_cast<size_t>(y) * W + x) * 4];
                l[0] = 60, l[1] = uint8_t(90 + x % 40), l[2] = 40, l[3] = y < ridge + 3 ? 140 : 255;
            }
        }
    ASSERT_TRUE(Image::SavePNG(Folder() + "/sky.png", W, H, sky));
    ASSERT_TRUE(Image::SavePNG(Folder() + "/land.png", W, H, land));
    struct Case {
        const char* what;
        const char* landKeys;
        bool hideLand;     // fading out
        float sceneAlpha;  // the whole background
        bool leavesOut;
    };
    const Case cases[] = {
        {"still and opaque", "", false, 1, true},
        {"fading out", "", true, 1, false},
        {"see-through", "RGB = \"255,255,255,0.6\";", false, 1, false},
        {"added as light", "BLEND = \"LIGHTBLEND\";", false, 1, false},
        {"whole background fading", "", false, 0.5f, false},
    };
    // What the trimmed draws cost: the land's clear top is left out in every case, the sky
    // under the solid land only where it will be covered.
    std::vector<double> leavingOut, drawingAll;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Describe(std::string(R"(Objects {
    Image { Url = "sky.png"; Dim = "0,0" }
    Image { Url = "strip.png"; Dim = "600,600" }
    Image { Url = "land.png"; Dim = "0,0"; )") +
                 c.landKeys + " }\n}");
        TBackground bg(Folder());
        bg.LoadData();
        bg.Load();
        auto frame = [&](bool leaveOut, double& pixels) {
            ResetDrawingSurface();
            Graphics::SetOrigin(171, 0);
            Graphics::SetTrimClearMargins(leaveOut);
            Graphics::SetClsColor(255, 0, 255);
            Graphics::Cls();
            if (c.hideLand) {
                bg.Objects[2]->ShowNow();
                bg.Objects[2]->Hide();
            }
            Graphics::SetAlpha(c.sceneAlpha);
            Graphics::FlushDraws();
            const double before = Graphics::CurrentFrameStats().pixels;
            bg.Draw();
            Graphics::FlushDraws();
            pixels = Graphics::CurrentFrameStats().pixels - before;
            Graphics::SetTrimClearMargins(true);
            std::vector<uint8_t> px;
            EXPECT_TRUE(Graphics::ReadPixels(0, 0, W, H, px));
            return px;
        };
        double wholePixels = 0, leftOutPixels = 0;
        const auto whole = frame(false, wholePixels);
        const auto leftOut = frame(true, leftOutPixels);
        ASSERT_EQ(whole.size(), leftOut.size());
        size_t differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) differing += whole[i] != leftOut[i];
        EXPECT_EQ(differing, 0u);
        (c.leavesOut ? leavingOut : drawingAll).push_back(leftOutPixels);
    }
    ASSERT_EQ(leavingOut.size(), 1u);
    for (double all : drawingAll) EXPECT_LT(leavingOut[0], all - 0.25 * W * H);
}

TEST_F(Background, AMissingPictureOrDescriptionIsReportedAndDrawsTheRest) {
    Describe(R"(Objects {
    Image { Url = "gone.png"; Dim = "171,0" }
    Image { Url = "strip.png"; Dim = "371,0" }
})");
    TBackground bg(Folder());
    bg.LoadData();
    bg.Load();
    Graphics::Cls();
    bg.Draw();
    EXPECT_EQ(Pixel(210, 10), (std::array<int, 3>{255, 0, 0}));

    TBackground none(base_.Path() + "Gfx/backgrounds/Nowhere");
    none.LoadData();
    EXPECT_TRUE(none.Objects.empty());
    EXPECT_TRUE(Log::Has(LogLevel::Error, "Nowhere/Background.txt: the background description is missing"));
}

TEST_F(Background, AnEmptyDescriptionOrOneWithoutItsBlocksIsReported) {
    struct Case {
        const char* text;
        const char* report;
        size_t objects;
    };
    const Case cases[] = {
        {"", "Background.txt: the background description is empty", 0},
        {"\n  \n", "Background.txt: the background description is empty", 0},
        {"Objects { Image { Url = \"strip.png\" } }",
         "Background.txt: the background description has no Data block", 1},
        {"Data { BackgroundId = 2 }", "Background.txt: the background description has no Objects block", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Log::Clear();
        Describe(c.text);
        TBackground bg(Folder());
        bg.LoadData();
        EXPECT_TRUE(Log::Has(LogLevel::Error, c.report))
            << (Log::Entries().empty() ? "" : Log::Entries().back().text);
        EXPECT_EQ(bg.Objects.size(), c.objects);
    }
}
}  // namespace

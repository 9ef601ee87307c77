// One frame of the presentation layer on the software renderer: every text class, pictures
// in the five blend modes and a burst of several particle recipes, compared with a reviewed
// reference picture. Run with LARKSPIRE_UPDATE_REFERENCE=1 to write a new reference (and
// look at it before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleRecipes.h"
#include "effects/TParticlePackage.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "resources/ImageCache.h"
#include "ui/ClassManager.h"

namespace {
// The window, virtual resolution, viewport, pixel reads and saved PNGs all use this size, so the
// reference must be exactly 1366x768 to line up.
constexpr int kW = 1366, kH = 768;

// Paths are relative to AppDirs::BaseDir(), and pictures come through ImageCache.
std::shared_ptr<Image> Picture(const std::string& rel) {
    return ImageCache::Get(AppDirs::BaseDir() + rel, -1);
}

void DrawTextClasses() {
    LoadGameTextClasses();
    const auto& classes = ClassManager::Classes();
    // Each column holds 22 rows, 34 px apart, and columns are 300 px apart. For example, class 23
    // lands in column 1, row 1, at x 316 and y 42.
    for (size_t i = 0; i < classes.size(); ++i) {
        // Two columns, left of the blend modes and particles.
        const float x = 16 + static_cast<float>(i / 22) * 300, y = 8 + static_cast<float>(i % 22) * 34;
        // Alpha and blend are set on every pass, so each class is drawn under the same state.
        Graphics::SetAlpha(1);
        Graphics::SetBlend(Blend::Alpha);
        classes[i]->DrawTextXY(classes[i]->Name.substr(0, 16), x, y);
    }
}

void DrawBlendModes() {
    auto back = Picture("gfx/gui/loading/back.jpg");
    auto chip = Picture("gfx/match3/chips/Chip4.png");
    auto glow = Picture("gfx/effects/particles/Glow.png");
    ASSERT_TRUE(back && chip && glow);
    // Each mode gets a column 145 px to the right of the previous one; Shade (m = 4) has its chip
    // at x 1220.
    const int modes[5] = {Blend::Mask, Blend::Solid, Blend::Alpha, Blend::Light, Blend::Shade};
    Graphics::SetBlend(Blend::Solid);
    // The backdrop is drawn Solid under all five columns, so each blend mode is seen over a
    // picture rather than over the clear colour.
    Graphics::DrawSubImageRect(*back, 620, 20, 730, 110, 300, 560, 730, 110);
    for (int m = 0; m < 5; ++m) {
        Graphics::SetBlend(modes[m]);
        Graphics::SetColor(255, 255, 255);
        Graphics::SetAlpha(0.8f);
        Graphics::DrawImage(*chip, 640.0f + m * 145, 45);
        Graphics::SetRotation(30);
        Graphics::SetScale(0.6f, 0.6f);
        Graphics::DrawImage(*glow, 720.0f + m * 145, 60);
        // Rotation and scale go back to their defaults before the next chip, which must be drawn
        // upright and full size.
        Graphics::SetRotation(0);
        Graphics::SetScale(1, 1);
    }
    // Alpha goes back to 1 so the particles are not drawn at 0.8.
    Graphics::SetAlpha(1);
}

void DrawParticles() {
    auto pool = NewPackage(3000);
    // The recipes are placed on a 3 by 3 grid of centres, one recipe or group per cell.
    const int cx[3] = {720, 930, 1140}, cy[3] = {250, 450, 650};
    // Emitted at time 0, photographed part-way through their lives.
    SparkBurst(cx[0], cy[0], 40, 800, 0, pool.get());
    RayBurst(cx[1], cy[0], 1, 0, 750, 12, 255, 150, 50, 2, pool.get());
    FireworkBurst(cx[2], cy[0], pool.get());
    StarShower(cx[0], cy[1], pool.get());
    GlowFairy(cx[1], cy[1], pool.get());
    for (float a : {-90.0f, 0.0f, 90.0f, 180.0f})
        CrossFireSparks(cx[2], cy[1], a, 90, 600, 24, 0, pool.get());
    for (int i = 0; i < 6; ++i) MenuNote(cx[0] - 40 + i * 16, cy[2], pool.get());
    SummaryStarShower(cx[1], cy[2], pool.get());
    for (int i = 0; i < 8; ++i)
        MapTrail(cx[2] - 60 + i * 15, cy[2] + (i % 2) * 10, 900, 1, i % 2, pool.get());
    // The clock is in milliseconds, so the particles are drawn 300 ms after they were emitted.
    // GameTime() is called after Advance so that the draw sees the new time.
    Clock::Advance(300);
    GameTime();
    DrawPackage(pool.get());
}

// Compares two RGBA buffers of the same size and ignores alpha. It returns the mean absolute
// difference per colour channel, and sets bigShare to the share of pixels where any channel
// differs by more than 40. For example, (10, 20, 30) against (10, 20, 90) adds 60 to the sum and
// counts as a big pixel.
double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, double& bigShare) {
    double sum = 0;
    size_t big = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        int worst = 0;
        for (int k = 0; k < 3; ++k) {
            const int d = std::abs(static_cast<int>(a[i + k]) - static_cast<int>(b[i + k]));
            sum += d;
            worst = std::max(worst, d);
        }
        if (worst > 40) ++big;
    }
    bigShare = static_cast<double>(big) / static_cast<double>(a.size() / 4);
    return sum / static_cast<double>(a.size() / 4 * 3);
}

TEST(PresentationFrame, MatchesTheReviewedReference) {
    ASSERT_TRUE(Window::Open(kW, kH, false));
    // The manual clock and the fixed seed make the particles, and so the picture, the same on
    // every run.
    Clock::UseManual(1000);
    ResetGameTime();
    GameTime();
    Random::SeedAll(20261213);
    ASSERT_TRUE(LoadParticleImages());
    Graphics::SetVirtualResolution(kW, kH);
    Graphics::SetViewport(0, 0, kW, kH);
    Graphics::SetOrigin(0, 0);
    Graphics::SetClsColor(40, 30, 26);
    Graphics::Cls();
    DrawTextClasses();
    DrawBlendModes();
    DrawParticles();

    std::vector<uint8_t> frame;
    ASSERT_TRUE(Graphics::ReadPixels(0, 0, kW, kH, frame));
    // The frame is always written next to the binary, so a failing run can be looked at.
    const std::string out = std::string(LARKSPIRE_BINARY_DIR) + "/presentation-frame.png";
    Image::SavePNG(out, kW, kH, frame);
    const std::string reference = std::string(LARKSPIRE_TEST_DIR) + "/reference/presentation-frame.png";
    // Any value of the variable, even an empty one, overwrites the reference and skips the
    // comparison.
    if (std::getenv("LARKSPIRE_UPDATE_REFERENCE")) {
        Image::SavePNG(reference, kW, kH, frame);
        GTEST_SKIP() << "reference written to " << reference;
    }
    auto ref = Image::Load(reference);
    ASSERT_TRUE(ref) << "no reference picture at " << reference;
    // The reference is drawn opaque over the frame and read back the same way.
    std::vector<uint8_t> expected;
    // The state is fully reset so that the reference replaces what is on screen pixel for pixel,
    // rather than being blended over it.
    Graphics::SetBlend(Blend::Solid);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(1);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::DrawImage(*ref, 0, 0);
    ASSERT_TRUE(Graphics::ReadPixels(0, 0, kW, kH, expected));
    double bigShare = 0;
    const double mean = MeanDifference(frame, expected, bigShare);
    // The mean must stay under 1.5 per channel. A share under 0.005 allows about 5245 big pixels
    // out of 1366 × 768 = 1049088.
    EXPECT_LT(mean, 1.5) << "see " << out;
    EXPECT_LT(bigShare, 0.005) << "see " << out;
    Window::Shutdown();
    // The system clock and game time are restored, so later tests in this binary do not run on
    // manual time.
    Clock::UseSystem();
    ResetGameTime();
}
}  // namespace

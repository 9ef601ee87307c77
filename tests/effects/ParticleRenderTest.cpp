// Every recipe drawn on the software renderer into one contact sheet
// (<build>/tests/particle-recipes.png) for a person to look at; each cell must show
// something on the dark ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ParticleClock.h"
#include "core/RandomStream.h"
#include "effects/BackgroundParticles.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleRecipes.h"
#include "effects/TParticlePackage.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "support/DrawingSurface.h"

namespace {
// Each recipe gets a 200 x 200 cell, six to a row.
constexpr int kCell = 200, kColumns = 6;
// This ground colour serves both as the clear colour and as the reference the lit-pixel test
// measures against.
constexpr int kGround[3] = {28, 34, 52};

// Draws from the cosmetic stream, which the test seeds with 7, so each run scatters the emissions
// the same way.
int Rand(int lo, int hi) {
    return Random::Cosmetic().Int(lo, hi);
}

struct Shot {
    const char* name;
    // Called for frames k = 0 .. frames-1, 50 ms apart, into the pool, around (x, y).
    std::function<void(int k, int x, int y, TParticlePackage* pool)> emit;
    // The number of emission calls, made 50 ms apart.
    int frames;
    int viewMs;          // when the picture is taken, after the first emission
    int x, y;            // emission point
    int rx, ry, rw, rh;  // screen region shown in the cell
};

// Most regions are centred on the emission point. For example, x = 683 with a width of 240 gives
// rx = 683 - 120 = 563.
const Shot kShots[] = {
    {"SparkBurst",
     [](int, int x, int y, auto* p) {
         for (int i = 0; i < 12; ++i)
             SparkBurst(x + Rand(-24, 24), y + Rand(-24, 24), 16, 500, Rand(0, 100), p);
     },
     4, 300, 683, 300, 563, 200, 240, 240},
    {"HammerSparks",
     [](int, int x, int y, auto* p) {
         for (int i = 0; i < 12; ++i)
             HammerSparks(x + Rand(-24, 24), y + Rand(-24, 24), 16, 500, Rand(0, 200), p);
     },
     6, 400, 683, 300, 583, 200, 200, 200},
    {"PotionSparks",
     [](int, int x, int y, auto* p) {
         for (int i = 0; i < 6; ++i)
             PotionSparks(x + Rand(-24, 24), y + Rand(-24, 24), 16, 500, Rand(0, 200), p);
     },
     6, 400, 683, 300, 583, 200, 200, 200},
    {"BookSparks",
     [](int, int x, int y, auto* p) {
         for (int i = 0; i < 2; ++i)
             BookSparks(x + Rand(-24, 24), y + Rand(-24, 24), 16, 500, Rand(0, 200), p);
     },
     6, 400, 683, 300, 583, 200, 200, 200},
    {"RayBurst", [](int, int x, int y, auto* p) { RayBurst(x, y, 1, 0, 750, 10, 255, 150, 50, 2, p); }, 1,
     250, 683, 384, 483, 184, 400, 400},
    {"RayBurstStaggered",
     [](int, int x, int y, auto* p) { RayBurstStaggered(x, y, 64, 0, 500, 10, 0, 255, 0, 0.5f, p); }, 1, 250,
     683, 384, 533, 234, 300, 300},
    {"CrossFireSparks",
     [](int, int x, int y, auto* p) {
         // Four bursts, aimed in four directions at right angles, each frame.
         for (float a : {-90.0f, 0.0f, 90.0f, 180.0f}) CrossFireSparks(x, y, a, 160, 500, 64, 200, p);
     },
     3, 400, 683, 384, 463, 164, 440, 440},
    {"FlameTrail",
     [](int k, int x, int y, auto* p) {
         // Each frame moves the emission 12 px right and 12 px up, so ten frames walk a 120 px
         // diagonal starting at (x - 60, y + 60).
         FlameTrail(x - 60 + k * 12, y + 60 - k * 12, 1, 0, 0.25f, Rand(0, 50), 500, p);
     },
     10, 500, 683, 300, 563, 180, 240, 240},
    {"GlowFairy",
     [](int k, int x, int y, auto* p) {
         for (int i = 0; i < 2; ++i) GlowFairy(x - 80 + k * 16 + Rand(-16, 16), y - 60 + Rand(-16, 16), p);
     },
     10, 600, 683, 300, 563, 180, 240, 240},
    {"GlowYellow", [](int k, int x, int y, auto* p) { GlowYellow(x - 80 + k * 8, y + Rand(-8, 8), p); }, 20,
     1000, 683, 300, 583, 200, 200, 200},
    {"GlowFirework",
     [](int k, int x, int y, auto* p) {
         for (int i = 0; i < 5; ++i) GlowFirework(x, y + 80 - k * 8 - i * 2, p);
     },
     20, 1000, 683, 300, 583, 160, 200, 200},
    {"GlowShow", [](int, int x, int y, auto* p) { GlowShow(x + Rand(-60, 60), y + Rand(-60, 60), p); }, 20,
     1500, 683, 300, 563, 180, 240, 240},
    {"FireworkBurst", [](int, int x, int y, auto* p) { FireworkBurst(x, y, p); }, 1, 700, 683, 384, 403, 104,
     560, 560},
    {"MenuNote",
     [](int k, int x, int y, auto* p) {
         // A note on frames 0, 5, 10 and 15, each 30 px to the right of the one before.
         if (k % 5 == 0) MenuNote(x - 60 + k * 6, y + 60, p);
     },
     20, 1600, 683, 300, 563, 160, 240, 240},
    {"MenuShine", [](int, int x, int y, auto* p) { MenuShine(x + Rand(-80, 80), y + Rand(-80, 80), p); }, 10,
     800, 683, 300, 563, 180, 240, 240},
    {"MapTrail",
     [](int, int x, int y, auto* p) {
         for (int i = 0; i < 3; ++i)
             MapTrail(x + Rand(-60, 60), y + Rand(-20, 20), 1500, 0.25f + 0.1f * Random::Cosmetic().Float(),
                      Rand(0, 1), p);
     },
     20, 1200, 683, 300, 583, 200, 200, 200},
    {"StarShower", [](int, int x, int y, auto* p) { StarShower(x, y, p); }, 1, 900, 683, 200, 363, 40, 640,
     640},
    {"SummaryStarShower", [](int, int x, int y, auto* p) { SummaryStarShower(x, y, p); }, 1, 2200, 683, 200,
     363, 40, 640, 640},
    {"WaterDrop",
     [](int, int x, int y, auto* p) {
         for (int i = 0; i < 6; ++i)
             WaterDrop(x + Rand(-80, 80), y + Rand(-40, 40), Rand(0, 100), Rand(500, 1000), p);
     },
     10, 600, 683, 300, 563, 180, 240, 240},
    {"FallingDrop",
     [](int, int x, int y, auto* p) {
         // Looks 0 to 3 each get their own column, 60 px apart, running from x - 90 to x + 90.
         // Look 4 is left out.
         for (int look = 0; look < 4; ++look)
             for (int i = 0; i < 3; ++i) {
                 const int sx = x - 90 + look * 60 + Rand(-10, 10);
                 FallingDrop(sx, y - 100, sx + Rand(-6, 6), Rand(150, 200), Rand(0, 50), Rand(700, 900), p,
                             look);
             }
     },
     20, 1200, 683, 300, 563, 180, 240, 240},
    {"SnowFlake",
     [](int, int x, int y, auto* p) {
         for (int i = 0; i < 4; ++i)
             SnowFlake(x + Rand(-100, 100), y - 110, Rand(10, 40), Rand(150, 220), Rand(0, 50),
                       Rand(2000, 3000), p);
     },
     20, 1500, 683, 300, 563, 180, 240, 240},
    {"FountainDrop",
     [](int, int x, int y, auto* p) {
         for (int i = 0; i < 10; ++i)
             FountainDrop(x, y, Rand(20, 28), Rand(40, 64), Rand(20, 30), Rand(0, 50), Rand(1000, 1500), p);
     },
     20, 1400, 683, 300, 583, 200, 200, 200},
    {"SmokePuff",
     [](int, int x, int y, auto* p) {
         SmokePuff(x + Rand(-10, 10), y + 60, 80, 0, Rand(1500, 2500), 50, 2, p);
     },
     20, 1400, 683, 300, 583, 180, 200, 200},
    {"FlowParticle",
     [](int, int x, int y, auto* p) {
         for (int i = 0; i < 3; ++i) {
             // The same value goes into all three channels, so each flow particle is a light grey.
             const int g = Rand(200, 250);
             FlowParticle(3, x - 100, y + Rand(-20, 20), x + 100, y + Rand(-40, 40), g, g, g, 1, 0.25f, 0.4f,
                          0.5f, Blend::Light, Rand(0, 50), Rand(600, 900), p);
         }
     },
     20, 1200, 683, 300, 563, 180, 240, 240},
};

// A drawing surface on the manual clock.
class ParticleRender : public DrawingSurface<ParticleClock> {
  protected:
    void SetUp() override {
        DrawingSurface::SetUp();
        // Clearing to the ground colour means an untouched pixel matches kGround exactly and never
        // counts as lit.
        Graphics::SetClsColor(kGround[0], kGround[1], kGround[2]);
    }
};

// The region's pixels averaged down into a kCell x kCell square of the sheet.
void PasteCell(std::vector<uint8_t>& sheet, int sheetW, int cx, int cy, const std::vector<uint8_t>& px, int w,
               int h) {
    // The longer side of the region is scaled to the cell, keeping its proportions. For a 640 px
    // region, each cell pixel averages a block of 3 or 4 source pixels; for a 200 px region the
    // copy is one to one.
    const int side = std::max(w, h);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            int sum[3] = {0, 0, 0}, count = 0;
            for (int sy = y * side / kCell; sy < (y + 1) * side / kCell; ++sy)
                for (int sx = x * side / kCell; sx < (x + 1) * side / kCell; ++sx) {
                    // Pixels past a shorter side are skipped, so a cell pixel with no source
                    // pixels becomes black.
                    if (sx >= w || sy >= h) continue;
                    // Both buffers hold four bytes per pixel, RGBA, row by row.
                    const size_t i = (static_cast<size_t>(sy) * w + sx) * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += px[i + c];
                    ++count;
                }
            const size_t o = (static_cast<size_t>(cy + y) * sheetW + cx + x) * 4;
            for (int c = 0; c < 3; ++c) sheet[o + c] = uint8_t(count ? sum[c] / count : 0);
            // Every sheet pixel is written fully opaque.
            sheet[o + 3] = 255;
        }
}

TEST_F(ParticleRender, EveryRecipeShowsOnTheSoftwareRenderer) {
    ASSERT_TRUE(LoadParticleImages());
    Random::Cosmetic().Seed(7);
    const int count = static_cast<int>(std::size(kShots));
    // Rounds up. The 24 shots give 4 rows, so the sheet is 1200 x 800.
    const int rows = (count + kColumns - 1) / kColumns;
    const int sheetW = kColumns * kCell, sheetH = rows * kCell;
    std::vector<uint8_t> sheet(static_cast<size_t>(sheetW) * sheetH * 4, 0);

    for (int s = 0; s < count; ++s) {
        const Shot& shot = kShots[s];
        SCOPED_TRACE(shot.name);
        // A fresh pool for each shot, so particles from earlier shots never reach its picture.
        auto pool = NewPackage(1500);
        // The game clock runs on through all the shots, so each shot's times count from its own
        // start.
        const int64_t start = GameTimeNow();
        for (int k = 0; k < shot.frames; ++k) {
            // At only moves the clock forward, so each emission happens at start + 50 k.
            At(start + k * 50);
            shot.emit(k, shot.x, shot.y, pool.get());
        }
        At(start + shot.viewMs);
        Graphics::Cls();
        // One draw at the view time shows every particle that is live at that moment.
        pool->draw();
        std::vector<uint8_t> px;
        ASSERT_TRUE(Graphics::ReadPixels(shot.rx, shot.ry, shot.rw, shot.rh, px));
        int lit = 0;
        for (size_t i = 0; i + 3 < px.size(); i += 4) {
            const int d = std::abs(px[i] - kGround[0]) + std::abs(px[i + 1] - kGround[1]) +
                          std::abs(px[i + 2] - kGround[2]);
            // A pixel counts as lit when its channel distances from the ground sum to more than
            // 24. For example, (40, 40, 60) gives 12 + 6 + 8 = 26 and counts.
            lit += d > 24 ? 1 : 0;
        }
        EXPECT_GT(lit, 40) << "the effect left the ground almost untouched";
        // Shot s fills column s % 6 and row s / 6. For example, shot 7 lands at (200, 200).
        PasteCell(sheet, sheetW, (s % kColumns) * kCell, (s / kColumns) * kCell, px, shot.rw, shot.rh);
    }
    // The sheet is written beside the running test binary, found through the Linux /proc/self/exe
    // link.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string out = (folder / "particle-recipes.png").string();
    EXPECT_TRUE(Image::SavePNG(out, sheetW, sheetH, sheet));
    // The path is printed so the sheet can be found and looked at after the run.
    std::printf("particle sheet: %s\n", out.c_str());
}
}  // namespace

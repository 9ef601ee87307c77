// The effect recipes: how many particles of which blend each emits, with pictures the
// list has, and the picture list itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ParticleClock.h"
#include "effects/BackgroundParticles.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleRecipes.h"
#include "effects/TParticlePackage.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "support/TempDir.h"

namespace {
using Recipe = std::function<void(TParticlePackage*)>;

// One effect recipe, with the number of slots it is expected to take in each blend array of a
// fresh pool.
struct RecipeCase {
    const char* name;
    Recipe emit;
    int alpha, light;  // particles emitted into each array
};

// The cases with zero counts, such as RayBurst step 0 and FallingDrop look 4, check that those
// arguments emit nothing at all.
const RecipeCase kRecipes[] = {
    {"SparkBurst", [](auto* p) { SparkBurst(400, 300, 16, 500, 0, p); }, 0, 2},
    {"HammerSparks", [](auto* p) { HammerSparks(400, 300, 16, 500, 0, p); }, 0, 2},
    {"PotionSparks", [](auto* p) { PotionSparks(400, 300, 16, 500, 0, p); }, 0, 2},
    {"BookSparks", [](auto* p) { BookSparks(400, 300, 16, 500, 0, p); }, 0, 2},
    {"RayBurst", [](auto* p) { RayBurst(400, 300, 1, 0, 750, 10, 255, 150, 50, 2, p); }, 0, 36},
    {"RayBurstStaggered step 25",
     [](auto* p) { RayBurstStaggered(400, 300, 1, 0, 500, 25, 0, 255, 255, 1, p); }, 0, 14},
    {"RayBurst step 0", [](auto* p) { RayBurst(400, 300, 1, 0, 750, 0, 255, 150, 50, 2, p); }, 0, 0},
    {"CrossFireSparks", [](auto* p) { CrossFireSparks(400, 300, 90, 160, 500, 64, 200, p); }, 0, 64},
    {"FlameTrail", [](auto* p) { FlameTrail(400, 300, 1, 0, 0.25f, 0, 500, p); }, 0, 1},
    {"GlowFairy", [](auto* p) { GlowFairy(400, 300, p); }, 0, 2},
    {"GlowYellow", [](auto* p) { GlowYellow(400, 300, p); }, 0, 2},
    {"GlowFirework", [](auto* p) { GlowFirework(400, 300, p); }, 0, 2},
    {"GlowShow", [](auto* p) { GlowShow(400, 300, p); }, 0, 2},
    {"FireworkBurst", [](auto* p) { FireworkBurst(400, 300, p); }, 0, 32},
    {"MenuNote", [](auto* p) { MenuNote(400, 300, p); }, 1, 0},
    {"MenuShine", [](auto* p) { MenuShine(400, 300, p); }, 0, 1},
    {"MapTrail single", [](auto* p) { MapTrail(400, 300, 1500, 0.3f, 0, p); }, 0, 1},
    {"MapTrail double", [](auto* p) { MapTrail(400, 300, 1500, 0.3f, 1, p); }, 1, 1},
    {"StarShower", [](auto* p) { StarShower(400, 300, p); }, 100, 100},
    {"SummaryStarShower", [](auto* p) { SummaryStarShower(400, 300, p); }, 0, 50},
    {"WaterDrop", [](auto* p) { WaterDrop(400, 300, 0, 800, p); }, 0, 1},
    {"FallingDrop look 3", [](auto* p) { FallingDrop(400, 300, 410, 200, 0, 800, p, 3); }, 0, 1},
    {"FallingDrop look 4", [](auto* p) { FallingDrop(400, 300, 410, 200, 0, 800, p, 4); }, 0, 0},
    {"SnowFlake", [](auto* p) { SnowFlake(400, 300, 20, 200, 0, 3000, p); }, 1, 0},
    {"FountainDrop", [](auto* p) { FountainDrop(400, 300, 24, 50, 25, 0, 1200, p); }, 0, 1},
    {"SmokePuff", [](auto* p) { SmokePuff(400, 300, 40, 0, 2000, 0, 5, p); }, 5, 0},
    {"FlowParticle",
     [](auto* p) { FlowParticle(3, 0, 0, 100, 0, 200, 200, 200, 1, 0.25f, 0.4f, 0.5f, 4, 0, 900, p); }, 0, 1},
};

// Runs on the manual clock, so each recipe's delays and lives are counted in game time, starting
// from a fresh clock.
class ParticleRecipes : public ParticleClock {};

TEST_F(ParticleRecipes, EachRecipeEmitsItsParticlesInItsBlendWithListedPictures) {
    for (const RecipeCase& c : kRecipes) {
        SCOPED_TRACE(c.name);
        // A fresh pool for each recipe keeps the counts apart. Two hundred slots per array leave
        // room for StarShower's 100 + 100.
        auto pool = NewPackage(200);
        c.emit(pool.get());
        int alpha = 0, light = 0;
        // isOnUse is summed as 0 or 1, so each sum is the number of slots in use.
        for (const auto& p : pool->alphaBlend_particles) alpha += p.isOnUse;
        for (const auto& p : pool->lightBlend_particles) light += p.isOnUse;
        EXPECT_EQ(alpha, c.alpha);
        EXPECT_EQ(light, c.light);
        for (const auto* array : {&pool->alphaBlend_particles, &pool->lightBlend_particles})
            for (const auto& p : *array) {
                if (!p.isOnUse) continue;
                EXPECT_GE(p.n, 0);
                // Pictures are indexed 0 to 17, which matches the 18 entries that the game's
                // picture list loads.
                EXPECT_LE(p.n, 17);
                // Every particle a recipe emits must have a positive life.
                EXPECT_GT(p.lifeTime, 0);
            }
    }
}

// For each glow recipe, every light particle in use has isAlphaBack set, a1 equal to 0, x2 equal
// to x1, mx1 and my1 at its start point, and sx1 equal to sx2.
TEST_F(ParticleRecipes, GlowPairsFadeInAndOutOnAVerticalRoute) {
    for (const Recipe& glow :
         {Recipe([](auto* p) { GlowFairy(400, 300, p); }), Recipe([](auto* p) { GlowYellow(400, 300, p); }),
          Recipe([](auto* p) { GlowFirework(400, 300, p); }),
          Recipe([](auto* p) { GlowShow(400, 300, p); })}) {
        // Each glow recipe emits two light particles, so four slots are enough.
        auto pool = NewPackage(4);
        glow(pool.get());
        for (const auto& p : pool->lightBlend_particles) {
            if (!p.isOnUse) continue;
            EXPECT_TRUE(p.isAlphaBack);
            EXPECT_EQ(p.a1, 0);
            EXPECT_EQ(p.x2, p.x1);
            EXPECT_EQ(p.mx1, p.x1);
            EXPECT_EQ(p.my1, p.y1);
            EXPECT_EQ(p.sx1, p.sx2);
        }
    }
}

// StarShower would emit 100 particles into each array. With ten slots per array it fills all 20
// and silently drops the rest.
TEST_F(ParticleRecipes, ARecipeIntoAFullPoolEmitsWhatFits) {
    auto pool = NewPackage(10);
    StarShower(400, 300, pool.get());
    EXPECT_EQ(pool->CountInUse(), 20);
}

TEST(ParticlePictures, TheGameListGivesEighteenCentredPictures) {
    ASSERT_TRUE(LoadParticleImages());
    ASSERT_EQ(ParticleImages().size(), 18u);
    for (const auto& img : ParticleImages()) {
        EXPECT_TRUE(img->HandledMiddle);
        EXPECT_GT(img->w, 0);
        // Each picture's handle sits at half its width, so a particle is drawn centred on its
        // position.
        EXPECT_FLOAT_EQ(img->hx, img->w / 2);
    }
}

// The list trims spaces around a path and skips blank lines and files that fail to load. Only Dot
// and STAR4 remain, and STAR4 takes index 1. The mixed-case path still loads here.
TEST(ParticlePictures, BlankAndMissingLinesTakeNoIndex) {
    TempDir dir;
    const std::string list = dir.Path() + "list.txt";
    ASSERT_TRUE(
        FileSystem::WriteText(list,
                              "  gfx/effects/particles/Dot.png  \n\ngfx/effects/particles/NoSuch.png\n"
                              "gfx/Effects/Particles/STAR4.png\n"));
    ASSERT_TRUE(LoadParticleImages(list));
    ASSERT_EQ(ParticleImages().size(), 2u);
    EXPECT_NE(ParticleImages()[1]->url.find("STAR4"), std::string::npos);

    // A missing list file returns false and leaves the picture list empty.
    EXPECT_FALSE(LoadParticleImages(dir.Path() + "absent.txt"));
    EXPECT_TRUE(ParticleImages().empty());
    // The picture list is shared, so the game's list is loaded again for the tests that follow.
    LoadParticleImages();  // leave the game's list for later tests
}
}  // namespace

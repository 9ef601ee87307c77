// Particle play after warm-up allocates nothing: emission reuses slots and drawing only
// sets state and draws.
#include <gtest/gtest.h>

#include "ParticleClock.h"
#include "effects/ParticleEmit.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleRecipes.h"
#include "effects/TParticlePackage.h"
#include "platform/Graphics.h"
#include "platform/Window.h"
#include "support/AllocationCounter.h"
#include "support/DrawingSurface.h"

namespace {
class ParticleAllocation : public DrawingSurface<ParticleClock> {
  protected:
    static void SetUpTestSuite() {
        DrawingSurface::SetUpTestSuite();
        Window::SetFrameLimit(0);
    }

    // One frame of busy play: sparks, rays, glows and stars, some of them dropping glows.
    void Frame(int k) {
        Step(16);
        SparkBurst(300 + k % 200, 300, 16, 500, k % 100, pool_.get());
        HammerSparks(500, 400, 16, 500, 0, pool_.get());
        if (k % 20 == 0) RayBurstStaggered(700, 300, 64, 0, 500, 10, 0, 255, 0, 0.5f, pool_.get());
        if (k % 30 == 0) StarShower(600, 100, pool_.get());
        if (k % 10 == 0) {
            CrossFireSparks(400, 400, 0, 160, 500, 64, 200, pool_.get());
            FireworkBurst(800, 300, pool_.get());
            MenuNote(900, 500, pool_.get());
        }
        MenuShine(100, 100, pool_.get());
        if (k % 5 == 0) {
            TParticle* p = EmitParticle(0, 9, 100, 600, 500, 600, 300, 500, 0, 0, 255, 255, 255, 255, 255,
                                        255, 1, 0, 1, 1, 1, 1, 0, 0, Blend::Alpha, 0, 800, pool_.get(), 0);
            if (p) p->isDropingParticle = 1;
        }
        Graphics::Cls();
        pool_->draw();
        Window::Present();  // the renderer works through the frame's queue here, as in the game
    }

    std::unique_ptr<TParticlePackage> pool_ = NewPackage(3000);
};

TEST_F(ParticleAllocation, EmittingAndDrawingAllocateNothingAfterWarmUp) {
    ASSERT_TRUE(LoadParticleImages());
    // Warm-up: every picture is drawn once, so its texture exists.
    for (const auto& img : ParticleImages()) img->draw(10, 10);
    // Drawn off the target: every call still goes through to the renderer, which then has
    // no pixels to fill, so the test stays quick on the software renderer.
    pool_->Ax = -4000;
    for (int k = 0; k < 120; ++k) Frame(k);

    long allocations = 0;
    {
        AllocationCounter counter;
        for (int k = 120; k < 360; ++k) Frame(k);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(pool_->Counter, 100);  // the pool was busy while it was counted
}
}  // namespace

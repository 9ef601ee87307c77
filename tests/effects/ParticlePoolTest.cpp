// Pools: slots, full pools, the draw count, follow-up particles and left-behind glows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParticleClock.h"
#include "effects/ParticleEmit.h"
#include "effects/TParticlePackage.h"
#include "platform/Graphics.h"

namespace {
class ParticlePool : public ParticleClock {
  protected:
    // Emits picture 1 moving from (10, 20) to (110, 20), fully opaque, with the given blend,
    // delay, life and follow-up. A first argument of 1 makes a detached follow-up that holds no
    // slot. It returns nullptr when the emission is dropped.
    TParticle* Emit(int blend, int delay = 0, int life = 1000, TParticle* follow = nullptr, int isSub = 0) {
        return EmitParticle(isSub, 1, 10, 20, 110, 20, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 1, 0, 1, 1,
                            1, 1, 0, 0, blend, delay, life, pool_.get(), -1, follow);
    }
    // NewPackage(3) gives each blend array three slots. Three light emissions fill the light array
    // while an alpha emission still fits, so the in-use count can reach 4 here.
    std::unique_ptr<TParticlePackage> pool_ = NewPackage(3);
};

TEST_F(ParticlePool, AFullLightArrayDropsTheEmissionAndLeavesThePoolAsItWas) {
    // Lives of 100, 101 and 102 give each slot a different end time, so any slot that the refused
    // emission overwrote would show in the comparison below.
    for (int k = 0; k < 3; ++k) ASSERT_NE(Emit(Blend::Light, 0, 100 + k), nullptr);
    std::vector<int64_t> ends;
    for (const auto& p : pool_->lightBlend_particles) ends.push_back(p.endTime);

    EXPECT_EQ(Emit(Blend::Light, 0, 999), nullptr);
    std::vector<int64_t> after;
    for (const auto& p : pool_->lightBlend_particles) after.push_back(p.endTime);
    EXPECT_EQ(after, ends);
    // The other blend has its own slots.
    EXPECT_NE(Emit(Blend::Alpha), nullptr);
    // Three light particles plus the one alpha particle.
    EXPECT_EQ(pool_->CountInUse(), 4);
}

// Any blend other than Blend::Light or Blend::Alpha, including 0 and 7, is refused, and so is any
// emission into a pool that has no slots.
TEST_F(ParticlePool, OnlyTheTwoParticleBlendsAndPoolsWithSlotsTakeParticles) {
    for (int blend : {0, int(Blend::Solid), int(Blend::Shade), 7})
        EXPECT_EQ(Emit(blend), nullptr) << "blend " << blend;
    // It still reports a capacity of 1500 but has nothing to hand out, so the Light emission below
    // is refused.
    TParticlePackage empty;  // made without slots
    EXPECT_EQ(empty.Max_Particles, 1500);
    EXPECT_EQ(EmitParticle(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0,
                           Blend::Light, 0, 100, &empty, 0),
              nullptr);
    // The refused emissions left no slot taken behind them.
    EXPECT_EQ(pool_->CountInUse(), 0);
}

TEST_F(ParticlePool, EmissionTakesTheFirstFreeSlotInIndexOrder) {
    Emit(Blend::Alpha, 0, 1000);
    // Slot 0 is already taken, so this particle lands in slot 1. Its 50 ms life makes it the first
    // to end.
    TParticle* shortLived = Emit(Blend::Alpha, 0, 50);
    Emit(Blend::Alpha, 0, 1000);
    EXPECT_EQ(shortLived->myPackageIndex, 1);
    At(50);
    // Drawing is where an ended particle gives its slot back. Without this draw, the next emission
    // would go to slot 3 or fail.
    pool_->draw();  // the middle particle ends
    TParticle* next = Emit(Blend::Alpha);
    EXPECT_EQ(next, shortLived);
    EXPECT_EQ(next->myPackageIndex, 1);

    // A slot its owner frees by hand is found again after the next draw, and a cleared
    // pool starts from the first slot.
    pool_->alphaBlend_particles[0].isOnUse = 0;
    pool_->draw();
    EXPECT_EQ(Emit(Blend::Alpha)->myPackageIndex, 0);
    // After Clear every slot is free, so the search starts again at index 0.
    pool_->Clear();
    EXPECT_EQ(pool_->CountInUse(), 0);
    EXPECT_EQ(Emit(Blend::Alpha)->myPackageIndex, 0);
}

// At 100 ms there are two long-lived particles, one not yet started and one ending, giving 2 + 1 =
// 3. At 200 ms the ended one is gone and the delayed one has started, again giving 2 + 1 = 3.
TEST_F(ParticlePool, CounterCountsTheParticlesThatDrewThisFrame) {
    Emit(Blend::Alpha);
    Emit(Blend::Light);
    Emit(Blend::Light, 200);  // not started yet
    TParticle* ending = Emit(Blend::Alpha, 0, 100);
    At(100);
    DrawPackage(pool_.get());
    EXPECT_EQ(pool_->Counter, 3);  // the ending particle draws its last frame
    EXPECT_FALSE(ending->isOnUse);
    At(200);
    pool_->draw();
    EXPECT_EQ(pool_->Counter, 3);
}

TEST_F(ParticlePool, AFollowUpTakesTheSlotOfItsParentWhenItEnds) {
    struct Case {
        int delay;
        int blend;
    };
    for (const Case c : {Case{0, Blend::Light}, Case{100, Blend::Light}, Case{0, Blend::Alpha}}) {
        SCOPED_TRACE("follow-up delay " + std::to_string(c.delay) + ", blend " + std::to_string(c.blend));
        pool_->Clear();
        const int64_t start = GameTimeNow();
        // The first argument of 1 makes this a detached follow-up with picture 2. It moves from
        // (500, 500) to (600, 500) over 300 ms after its delay, in the case's blend.
        TParticle* follow = EmitParticle(1, 2, 500, 500, 600, 500, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0.5f,
                                         0.5f, 2, 2, 2, 2, 0, 0, c.blend, c.delay, 300, pool_.get(), -1);
        ASSERT_NE(follow, nullptr);
        EXPECT_EQ(pool_->CountInUse(), 0);  // a follow-up holds no slot until its parent ends
        // The parent is always a light particle, even in the Alpha case, so the follow-up lands in
        // the light array.
        TParticle* parent = Emit(Blend::Light, 0, 300, follow);
        const int slot = parent->myPackageIndex;

        At(start + 300);
        pool_->draw();
        EXPECT_EQ(pool_->Counter, 1);  // the parent's last frame
        // The slot now holds the follow-up, started at the parent's end plus its delay.
        EXPECT_TRUE(parent->isOnUse);
        EXPECT_EQ(parent->n, 2);
        EXPECT_EQ(parent->myPackageIndex, slot);
        // The follow-up is timed from the parent's end. With a delay of 100, it starts at start +
        // 400 and ends at start + 700.
        EXPECT_EQ(parent->startTime, start + 300 + c.delay);
        EXPECT_EQ(parent->endTime, start + 600 + c.delay);
        // The follow-up keeps its own blend field even when it differs from the array its slot is
        // in.
        EXPECT_EQ(parent->blend, c.blend);

        At(start + 316);
        pool_->draw();
        // Sixteen ms after the parent's end, a follow-up with no delay has drawn once and covered
        // 16/300 of its 100 px route, which is about 5.33 px. A follow-up with a 100 ms delay has
        // not started and draws nothing.
        EXPECT_EQ(pool_->Counter, c.delay == 0 ? 1 : 0);
        if (c.delay == 0) {
            EXPECT_NEAR(parent->x, 500 + 100 * 16 / 300.0f, 1e-3);
        }
        At(start + 600 + c.delay);
        pool_->draw();
        // The follow-up draws its last frame and then frees the slot.
        EXPECT_EQ(pool_->Counter, 1);
        EXPECT_EQ(pool_->CountInUse(), 0);
        // The alpha-blend array never saw the light parent's follow-up.
        for (const auto& p : pool_->alphaBlend_particles) EXPECT_NE(p.n, 2);
    }
}

TEST_F(ParticlePool, AFollowUpWhoseParentFindsNoSlotIsDropped) {
    for (int k = 0; k < 3; ++k) Emit(Blend::Light);
    TParticle* follow = Emit(Blend::Light, 0, 100, nullptr, 1);
    // The light array is already full, so the parent is refused and its follow-up is not taken
    // over either.
    EXPECT_EQ(Emit(Blend::Light, 0, 100, follow), nullptr);
    EXPECT_EQ(pool_->TakeDetached(follow), nullptr);
}

TEST_F(ParticlePool, ADroppingParticleLeavesYellowGlowsInItsPool) {
    // Sixty-four slots leave room for every glow the dropping particle leaves over 200 ms.
    auto pool = NewPackage(64);
    TParticle* p = EmitParticle(0, 1, 100, 100, 300, 100, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 1, 1, 1,
                                1, 1, 1, 0, 0, Blend::Alpha, 0, 1000, pool.get(), -1);
    p->isDropingParticle = 1;
    // Eleven draws, 20 ms apart, from 0 to 200 ms.
    for (int t = 0; t <= 200; t += 20) {
        At(t);
        pool->draw();
    }
    int glows = 0;
    for (const auto& g : pool->lightBlend_particles) {
        if (!g.isOnUse) continue;
        ++glows;
        EXPECT_EQ(g.n, 12);
        EXPECT_TRUE(g.isAlphaBack);
        EXPECT_GE(g.x1, 100);
        // The particle moves 200 px in 1000 ms, so by 200 ms it has gone 40 px, and the glows lie
        // between x = 100 and x = 140.
        EXPECT_LE(g.x1, 140);
    }
    // A glow pair every 20..40 ms over 200 ms.
    EXPECT_GE(glows, 2 * 6);
    EXPECT_LE(glows, 2 * 11);

    // A new particle in a recycled slot does not inherit the dropping.
    p->isOnUse = 0;
    // The freed slot is the first free alpha slot, so the new emission gets the same pointer back,
    // and emission resets the dropping flag.
    TParticle* again = EmitParticle(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0,
                                    Blend::Alpha, 0, 1000, pool.get(), -1);
    EXPECT_EQ(again, p);
    EXPECT_EQ(again->isDropingParticle, 0);
}

TEST_F(ParticlePool, NullPoolsMeanTheDefaultPool) {
    // This clears particles that earlier tests left in the shared default pool, so that the counts
    // below see only this particle.
    ClearPackage(nullptr);
    TParticle* p = EmitParticle(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0,
                                Blend::Light, 0, 100, nullptr, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->package, &DefaultParticles());
    EXPECT_EQ(DefaultParticles().Max_Particles, 1500);
    DrawPackage(nullptr);
    // Only the one particle emitted above drew.
    EXPECT_EQ(DefaultParticles().Counter, 1);
    ClearPackage(nullptr);
    EXPECT_EQ(DefaultParticles().CountInUse(), 0);
}
}  // namespace

// Where particles are at fractions of their life: straight lines, Bezier curves, orbits.
#include <gtest/gtest.h>

#include <string>

#include "ParticleClock.h"
#include "effects/ParticleEmit.h"
#include "effects/TParticlePackage.h"
#include "platform/Graphics.h"

namespace {
class ParticleRoute : public ParticleClock {
  protected:
    // Position after `ms` of a 1000 ms life, read from the pool's own drawing pass.
    std::pair<float, float> At(TParticle* p, int ms) {
        ParticleClock::At(ms);
        pool_->draw();
        return {p->x, p->y};
    }
    std::unique_ptr<TParticlePackage> pool_ = NewPackage(4);
};

struct Point {
    int ms;
    float x, y;
};

TEST_F(ParticleRoute, RoutesFollowTheirCurveShape) {
    struct Route {
        const char* name;
        int shape;  // isUsingBothPoints
        int x1, y1, x2, y2, mx1, my1, mx2, my2;
        Point points[4];
    };
    const Route routes[] = {
        {"straight line",
         -1,
         0,
         0,
         100,
         200,
         999,
         999,
         999,
         999,
         {{0, 0, 0}, {250, 25, 50}, {500, 50, 100}, {1000, 100, 200}}},
        // x: out and back through the control point; y: starts flat (control at the start height).
        {"quadratic",
         0,
         0,
         0,
         0,
         100,
         100,
         0,
         999,
         999,
         {{0, 0, 0}, {250, 37.5f, 6.25f}, {500, 50, 25}, {1000, 0, 100}}},
        {"cubic",
         1,
         0,
         0,
         100,
         0,
         0,
         100,
         100,
         100,
         {{0, 0, 0}, {250, 15.625f, 56.25f}, {500, 50, 75}, {1000, 100, 0}}},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        pool_->Clear();
        ResetGameTime();
        GameTime();
        TParticle* p = EmitParticle(0, 1, r.x1, r.y1, r.x2, r.y2, r.mx1, r.my1, r.mx2, r.my2, 0, 0, 0, 0, 0,
                                    0, 1, 1, 1, 1, 1, 1, 0, 0, Blend::Light, 0, 1000, pool_.get(), r.shape);
        for (const Point& pt : r.points) {
            const auto [x, y] = At(p, pt.ms);
            EXPECT_NEAR(x, pt.x, 1e-3) << "at " << pt.ms << " ms";
            EXPECT_NEAR(y, pt.y, 1e-3) << "at " << pt.ms << " ms";
        }
    }
}

TEST_F(ParticleRoute, OrbitsTurnAndWidenAroundTheirCentre) {
    // Radii 0 -> 100 (x) and 0 -> 50 (y); the x angle turns 0 -> 180, the y angle 0 -> 90.
    TParticle* p = EmitOrbitParticle(0, 1, 100, 50, 0, 100, 0, 50, 0, 180, 0, 90, 0, 0, 0, 0, 0, 0, 1, 1, 1,
                                     1, 1, 1, 0, 0, Blend::Light, 0, 1000, pool_.get());
    const Point points[] = {{0, 100, 50}, {500, 100, 50 + 25 * 0.70710678f}, {1000, 0, 100}};
    for (const Point& pt : points) {
        const auto [x, y] = At(p, pt.ms);
        EXPECT_NEAR(x, pt.x, 1e-3) << "at " << pt.ms << " ms";
        EXPECT_NEAR(y, pt.y, 1e-3) << "at " << pt.ms << " ms";
    }
}

TEST_F(ParticleRoute, OrbitEasingFlagsEachMoveTheirOwnTerm) {
    // Fixed angle 0: x = ox + width, so only the width's easing shows in x.
    const float s = 0.70710678f;
    struct Case {
        int widthSin, heightSin;
        float x, y;
    };
    for (const Case c : {Case{0, 0, 50, 25}, Case{1, 0, 100 * s, 25}, Case{0, 1, 50, 50 * s}}) {
        pool_->Clear();
        ResetGameTime();
        GameTime();
        TParticle* p = EmitOrbitParticle(0, 1, 0, 0, 0, 100, 0, 50, 0, 0, 90, 90, 0, 0, 0, 0, 0, 0, 1, 1, 1,
                                         1, 1, 1, 0, 0, Blend::Light, 0, 1000, pool_.get(), nullptr, 0, 0, 0,
                                         0, 0, 0, 0, c.widthSin, c.heightSin);
        const auto [x, y] = At(p, 500);
        EXPECT_NEAR(x, c.x, 1e-3) << c.widthSin << c.heightSin;
        EXPECT_NEAR(y, c.y, 1e-3) << c.widthSin << c.heightSin;
    }
}
}  // namespace

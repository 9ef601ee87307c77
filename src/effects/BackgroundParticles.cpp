#include "effects/BackgroundParticles.h"

#include <cmath>
#include <numbers>

#include "core/RandomStream.h"
#include "effects/ParticleEmit.h"
#include "effects/ParticleImages.h"
#include "platform/Graphics.h"

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

int Rand(int lo, int hi) {
    return Random::Cosmetic().Int(lo, hi);
}

// Image 3 from (x1, y1) to (x2, y2) on a quadratic curve through (mx, my), one scale for
// both axes. A control point at the start makes the particle speed up like a falling body.
TParticle* Dot(int x1, int y1, int x2, int y2, int mx, int my, int r1, int g1, int b1, int r2, int g2, int b2,
               float a1, float a2, float s1, float s2, float rot2, int blend, int delay, int life,
               TParticlePackage* pool) {
    return EmitParticle(0, ParticlePic::Dot, x1, y1, x2, y2, mx, my, 0, 0, r1, g1, b1, r2, g2, b2, a1, a2, s1,
                        s2, s1, s2, 0, rot2, blend, delay, life, pool, 0);
}
}  // namespace

void WaterDrop(int x, int y, int delay, int life, TParticlePackage* pool) {
    const int px = x + Rand(-1, 1);
    Dot(px, y, px, y, px, y, 0, 255, 255, 255, 255, 255, 1, 0, 0.25f, 0.35f, 0, Blend::Light, delay, life,
        pool);
}

void FallingDrop(int x, int y, int endX, int fall, int delay, int life, TParticlePackage* pool, int look) {
    if (look < 0 || look > 3) return;
    const int sx = x + Rand(-1, 1);
    const bool cyan = look <= 1;
    const float a1 = cyan ? 1.0f : 0.25f;
    static constexpr float kScales[4][2] = {{0.25f, 0.35f}, {0.5f, 1}, {0.5f, 1}, {1, 1.5f}};
    Dot(sx, y, endX, y + fall, sx, y, cyan ? 0 : 255, 255, 255, 255, 255, 255, a1, 0, kScales[look][0],
        kScales[look][1], 0, Blend::Light, delay, life, pool);
}

void SnowFlake(int x, int y, int drift, int fall, int delay, int life, TParticlePackage* pool) {
    const int sx = x + Rand(-1, 1);
    Dot(sx, y, sx - drift, y + fall, sx, y, 255, 255, 255, 255, 255, 255, 1, 0, 0.75f, 1, 0, Blend::Alpha,
        delay, life, pool);
}

void FountainDrop(int x, int y, int rise, int reach, int fall, int delay, int life, TParticlePackage* pool) {
    const float a = static_cast<float>(Rand(0, 360)) * kDegToRad;
    const int sx = x + Rand(-1, 1);
    const int ex =
        static_cast<int>(static_cast<float>(x) + static_cast<float>(reach + Rand(-5, 5)) * std::cos(a));
    const int ey = y + fall;
    Dot(sx, y, ex, ey, (sx + ex) / 2, y - rise + Rand(-5, 5), 0, 255, 255, 255, 255, 255, 1, 0, 0.25f, 0.35f,
        0, Blend::Light, delay, life, pool);
}

void SmokePuff(int x, int y, float rise, float /*spread*/, int life, int maxDelay, int count,
               TParticlePackage* pool) {
    for (int k = 0; k < count; ++k) {
        const int h = Rand(-3, 3);
        const int sx = x + Rand(-3, 3);
        const int R = Rand(static_cast<int>(rise), static_cast<int>(rise) + 15);
        const int ex = x + Rand(-15, 15), mx = x + Rand(-15, 15);
        const int g = Rand(200, 240);
        TParticle* p = Dot(sx, y + h, ex, y + h - R, mx, y + h - R, g, g, g, g, g, g, 0, 0.25f, 0.5f, 1.25f,
                           static_cast<float>(Rand(360, 720)), Blend::Alpha, Rand(0, maxDelay), life, pool);
        if (p) p->isAlphaBack = 1;
    }
}

void FlowParticle(int image, int x1, int y1, int x2, int y2, int r, int g, int b, float a1, float a2,
                  float s1, float s2, int blend, int delay, int life, TParticlePackage* pool) {
    EmitParticle(0, image, x1, y1, x2, y2, 0, 0, 0, 0, r, g, b, r, g, b, a1, a2, s1, s2, s1, s2, 0, 0, blend,
                 delay, life, pool, -1);
}

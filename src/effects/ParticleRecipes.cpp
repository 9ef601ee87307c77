#include "effects/ParticleRecipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/RandomStream.h"
#include "effects/ParticleEmit.h"
#include "effects/ParticleImages.h"
#include "platform/Graphics.h"

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr int kLight = Blend::Light;
constexpr int kAlpha = Blend::Alpha;

RandomStream& Rnd() {
    return Random::Cosmetic();
}
int Rand(int lo, int hi) {
    return Rnd().Int(lo, hi);
}
float RandReal(float lo, float hi) {
    return Rnd().Float(lo, hi);
}
int Whole(float v) {
    return static_cast<int>(v);
}

struct Rgb {
    int r, g, b;
};

// The glow and the coloured spark of the chip sparks, on one route; the tool sparks differ
// only in route, colours and (for the book) sizes.
void SparkPair(int x, int y, int ex, int ey, int mx1, int my1, int mx2, int my2, Rgb from, Rgb to,
               float glowScale, float sparkScale, int life, int delay, TParticlePackage* pool) {
    EmitParticle(0, ParticlePic::Glow, x, y, ex, ey, mx1, my1, mx2, my2, 255, 255, 255, 255, 255, 255, 0.25f,
                 0, 0.5f, glowScale, 0.5f, glowScale, 0, 0, kLight, delay, life, pool, 0);
    EmitParticle(0, ParticlePic::GlowRound, x, y, ex, ey, mx1, my1, mx2, my2, from.r, from.g, from.b, to.r,
                 to.g, to.b, 1, 0, 0.5f, sparkScale, 0.5f, sparkScale, 0, 0, kLight, delay, life, pool, 0);
}

// Tool sparks fly straight (the control point is the start) to a point around the chip.
void ToolSparks(int x, int y, int spread, int life, int delay, Rgb from, Rgb to, float glowScale,
                float sparkScale, TParticlePackage* pool) {
    const int ex = x + Rand(-spread, spread);
    const int ey = y + Rand(-spread, spread);
    SparkPair(x, y, ex, ey, x, y, 0, 0, from, to, glowScale, sparkScale, life, delay, pool);
}

void Rays(int x, int y, float radius, int delay, int life, int step, int r, int g, int b, float length,
          bool staggered, TParticlePackage* pool) {
    if (step <= 0) return;
    for (int k = 0; k <= 360 / step - 1; ++k) {
        const auto theta = static_cast<float>(k * step);
        const int rayDelay = staggered ? delay + Rand(0, life / 3) : delay;
        EmitOrbitParticle(0, ParticlePic::Streak, x, y, 0, radius, 0, radius, theta, theta, theta, theta, r,
                          g, b, std::min(255, 250 + Rand(-15, 15)), std::min(255, 150 + Rand(-15, 15)),
                          std::min(255, 50 + Rand(-15, 15)), 1, 0, 0.5f, 1, length * 0.25f, length * 6,
                          theta - 90, theta - 90, kLight, rayDelay, life, pool);
    }
}

// Two round glows on one straight vertical route (control point at the start) that fade
// in over the first quarter of their life and out over the last.
struct Glow {
    Rgb from, to;
    float peak, scale;
    int delay;
};

void GlowPair(int x, int y, int dy, const Glow& a, const Glow& b, int life, TParticlePackage* pool) {
    for (const Glow* g : {&a, &b}) {
        TParticle* p = EmitParticle(0, ParticlePic::GlowRound, x, y, x, y + dy, x, y, 0, 0, g->from.r,
                                    g->from.g, g->from.b, g->to.r, g->to.g, g->to.b, 0, g->peak, g->scale,
                                    g->scale, g->scale, g->scale, 0, 0, kLight, g->delay, life, pool, 0);
        if (p) p->isAlphaBack = 1;
    }
}

void Shower(int x, int y, int count, int reachLo, int reachHi, bool golden, TParticlePackage* pool) {
    for (int k = 0; k < count; ++k) {
        const int ex = x + Rand(-256, 256);
        const int ey = y + Rand(reachLo, reachHi);
        // The control point above the start makes a fountain arc: up first, then out and down.
        const int my = y - Rand(200, 300);
        const float spin = static_cast<float>(Rand(-360, 360));
        if (golden) {
            const Rgb c{Rand(200, 255), Rand(200, 255), 0};
            const int delay = Rand(0, 2000);
            const int life = 1000 + Rand(1000, 2500);
            EmitParticle(0, ParticlePic::StarSmall, x, y, ex, ey, x, my, 0, 0, c.r, c.g, c.b, c.r, c.g, c.b,
                         1, 0, 1, 1.5f, 1, 1.5f, 0, spin, kLight, delay, life, pool, 0);
        } else {
            const int delay = Rand(0, 150);
            const int life = 1000 + Rand(0, 2500);
            for (int blend : {kAlpha, kLight})
                EmitParticle(0, ParticlePic::StarSmall, x, y, ex, ey, x, my, 0, 0, 255, 255, 255, 255, 255,
                             255, 1, 0, 1, 1.5f, 1, 1.5f, 0, spin, blend, delay, life, pool, 0);
        }
    }
}
}  // namespace

void SparkBurst(int x, int y, int spread, int life, int delay, TParticlePackage* pool) {
    int ex = x + Rand(-spread, spread);
    const int sideways = Rand(Whole(static_cast<float>(spread) * 0.5f), spread);
    ex += Rand(0, 1) ? sideways : -sideways;
    const int ey = y + Rand(32, 48);
    const int mx1 = Whole(static_cast<float>(x) + static_cast<float>(ex - x) * 0.33f);
    const int my1 = y - Rand(16, 24);
    const int mx2 = Whole(static_cast<float>(x) + static_cast<float>(ex - x) * 0.66f);
    const Rgb from{Rand(230, 255), Rand(230, 255), Rand(0, 50)};
    SparkPair(x, y, ex, ey, mx1, my1, mx2, y, from, {255, 255, 0}, 1, 2, life, delay, pool);
}

void HammerSparks(int x, int y, int spread, int life, int delay, TParticlePackage* pool) {
    ToolSparks(x, y, spread, life, delay, {Rand(230, 255), 0, 0}, {255, 255, 0}, 1, 2, pool);
}

void PotionSparks(int x, int y, int spread, int life, int delay, TParticlePackage* pool) {
    const Rgb from{0, Rand(200, 255), 0};
    ToolSparks(x, y, spread, life, delay, from, {Rand(200, 255), Rand(200, 255), 0}, 1, 2, pool);
}

void BookSparks(int x, int y, int spread, int life, int delay, TParticlePackage* pool) {
    const Rgb from{Rand(225, 255), 0, Rand(225, 255)};
    ToolSparks(x, y, spread, life, delay, from, {0, Rand(225, 255), Rand(225, 255)}, 2, 3, pool);
}

void RayBurst(int x, int y, float radius, int delay, int life, int step, int r, int g, int b, float length,
              TParticlePackage* pool) {
    Rays(x, y, radius, delay, life, step, r, g, b, length, false, pool);
}

void RayBurstStaggered(int x, int y, float radius, int delay, int life, int step, int r, int g, int b,
                       float length, TParticlePackage* pool) {
    Rays(x, y, radius, delay, life, step, r, g, b, length, true, pool);
}

void CrossFireSparks(int x, int y, float angle, float distance, int life, int count, int maxDelay,
                     TParticlePackage* pool) {
    const float dx = std::cos(angle * kDegToRad), dy = std::sin(angle * kDegToRad);
    for (int k = 0; k < count; ++k) {
        const float a = RandReal(0, 360) * kDegToRad, d = RandReal(0, 24);
        const float sx = static_cast<float>(x) + d * std::cos(a),
                    sy = static_cast<float>(y) + d * std::sin(a);
        const float len = distance * RandReal(0.85f, 1.0f);
        // The control points sit on opposite sides of the line, which makes the S shape.
        const float side = Rand(0, 1) ? 1.0f : -1.0f;
        const float off1 = side * static_cast<float>(Rand(20, 30)),
                    off2 = -side * static_cast<float>(Rand(20, 30));
        const float c1x = sx + dx * len * 0.3f - dy * off1, c1y = sy + dy * len * 0.3f + dx * off1;
        const float c2x = sx + dx * len * 0.66f - dy * off2, c2y = sy + dy * len * 0.66f + dx * off2;
        const int c = Rand(200, 250);
        const int g = Rand(0, 1) ? c / 2 : 0;  // orange or red
        EmitParticle(0, ParticlePic::Spark, Whole(sx), Whole(sy), Whole(sx + dx * len), Whole(sy + dy * len),
                     Whole(c1x), Whole(c1y), Whole(c2x), Whole(c2y), c, g, 0, c, c, 0, 1, 0, 0.3f, 1.7f, 0.3f,
                     1.7f, 0, static_cast<float>(Rand(-360, 360)), kLight, Rand(0, std::max(maxDelay, 0)),
                     life, pool, 1, nullptr, 1);
    }
}

void FlameTrail(int x, int y, float size, float angle, float drift, int delay, int life,
                TParticlePackage* pool) {
    static constexpr Rgb kSchemes[3][2] = {
        {{255, 220, 90}, {255, 60, 0}},
        {{255, 255, 160}, {255, 130, 0}},
        {{255, 160, 30}, {170, 20, 0}},
    };
    const float jitter = 0.2f * 64 * size;
    const int cx = Whole(static_cast<float>(x) + RandReal(-jitter, jitter));
    const int cy = Whole(static_cast<float>(y) + RandReal(-jitter, jitter));
    const float dir = angle - 90 + static_cast<float>(Rand(-20, 20));
    const float reach = 64 * size * drift * RandReal(0.75f, 1.25f);
    const float scale = size * RandReal(0.8f, 1.2f);
    const auto& scheme = kSchemes[Rand(0, 2)];
    const int image = Rand(0, 1) ? ParticlePic::Spark : ParticlePic::Flame;
    EmitOrbitParticle(0, image, cx, cy, 0, reach, 0, reach, dir, dir, dir, dir, scheme[0].r, scheme[0].g,
                      scheme[0].b, scheme[1].r, scheme[1].g, scheme[1].b, 1, 0, scale, scale * 1.5f, scale,
                      scale * 1.5f, 0, static_cast<float>(Rand(-90, 90)), kLight, delay, life, pool);
}

void GlowFairy(int x, int y, TParticlePackage* pool) {
    const Rgb c{214, 125, 85};
    GlowPair(x, y, Rand(64, 128), {c, c, 0.5f, 2, 0}, {c, c, 1, 0.5f, 0}, 1500, pool);
}

void GlowYellow(int x, int y, TParticlePackage* pool) {
    const Rgb from{214, 214, 0}, to{255, 255, 0};
    GlowPair(x, y, Rand(8, 16), {from, to, 0.5f, 2, 0}, {from, to, 1, 0.25f, 0}, 500, pool);
}

void GlowFirework(int x, int y, TParticlePackage* pool) {
    const Rgb gold{255, 225, 35};
    GlowPair(x, y, Rand(4, 8), {{200, 200, 35}, {255, 255, 255}, 0.5f, 1, 0}, {gold, gold, 1, 0.5f, 0}, 500,
             pool);
}

void GlowShow(int x, int y, TParticlePackage* pool) {
    const Rgb red{255, 0, 0}, white{255, 255, 255};
    GlowPair(x, y, -16, {red, red, 0.5f, 2, Rand(0, 1000)}, {white, white, 1, 0.5f, Rand(0, 1000)}, 3000,
             pool);
}

void FireworkBurst(int x, int y, TParticlePackage* pool) {
    static constexpr Rgb kColours[6] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0},
                                        {0, 0, 255}, {255, 0, 255}, {0, 255, 255}};
    const Rgb c = kColours[Rand(0, 5)];
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(Rand(0, 360)) * kDegToRad;
        const float d = static_cast<float>(Rand(128, 256));
        const int ex = Whole(static_cast<float>(x) + d * std::cos(a));
        const int ey = Whole(static_cast<float>(y) + d * std::sin(a));
        const int mx1 = x + (ex - x) / 2;
        const int delay = Rand(0, 250);
        EmitParticle(0, ParticlePic::Dot, x, y, ex, ey, mx1, y, ex, ey, c.r, c.g, c.b, c.r, c.g, c.b, 1, 1, 1,
                     0, 1, 0, 0, 0, kLight, delay, 2000, pool, 1);
        EmitParticle(0, ParticlePic::Dot, x, y, ex, ey, mx1, y, ex, ey, 255, 255, 255, 255, 255, 255, 0.5f, 0,
                     1, 0, 1, 0, 0, 0, kLight, delay, 2000, pool, 1);
    }
}

void MenuNote(int x, int y, TParticlePackage* pool) {
    const int image = Rand(ParticlePic::Note1, ParticlePic::Note3);
    const int rise = Rand(64, 128);
    const int swing = (Rand(0, 1) ? 1 : -1) * Rand(32, 64);
    const float grow = 1.25f + RandReal(0, 0.15f);
    TParticle* p =
        EmitParticle(0, image, x, y, x, y - rise, x + swing, y - rise / 3, x - swing, y - rise * 2 / 3, 255,
                     255, 255, 255, 255, 255, 0, 0.5f, 1, grow, 1, grow, 0, 0, kAlpha, 0, 2500, pool, 1);
    if (p) p->isAlphaBack = 1;
}

void MenuShine(int x, int y, TParticlePackage* pool) {
    const float size = RandReal(1, 2.25f);
    const bool forward = Rand(0, 1) != 0;
    TParticle* p = EmitParticle(0, ParticlePic::Star4, x, y, x, y, x, y, 0, 0, 255, 255, 255, 255, 245, 205,
                                0, 1, 0, size, 0, size, forward ? 0.0f : -90.0f, forward ? -90.0f : 0.0f,
                                kLight, 0, 1000 + Rand(0, 250), pool, 0);
    if (p) p->isAlphaBack = 1;
}

void MapTrail(int x, int y, int life, float size, int variant, TParticlePackage* pool) {
    const int ex = x + Rand(-16, 16), ey = y - Rand(16, 32);
    const int sway = Rand(8, 16);
    const int mx1 = x - sway, my1 = y + (ey - y) / 3;
    const int mx2 = ex + sway, my2 = y + (ey - y) * 2 / 3;
    const Rgb from{Rand(200, 255), 0, 0}, to{Rand(200, 255), Rand(100, 150), 0};
    const float spin = static_cast<float>(Rand(-360, 360));
    if (variant == 1)
        EmitParticle(0, ParticlePic::Spark, x, y, ex, ey, mx1, my1, mx2, my2, from.r, from.g, from.b, to.r,
                     to.g, to.b, 0.25f, 0, size, size * 2, size, size * 2, 0, spin, kAlpha, 0, life, pool, 1);
    EmitParticle(0, ParticlePic::Spark, x, y, ex, ey, mx1, my1, mx2, my2, from.r, from.g, from.b, to.r, to.g,
                 to.b, 0.5f, 0, size, size * 2, size, size * 2, 0, spin, kLight, 0, life, pool, 1);
}

void StarShower(int x, int y, TParticlePackage* pool) {
    Shower(x, y, 100, 450, 600, false, pool);
}

void SummaryStarShower(int x, int y, TParticlePackage* pool) {
    Shower(x, y, 50, 384, 512, true, pool);
}

/*
 * Builds the particles of water, snow, fountain, smoke and flow effects and emits them into a
 * pool. Each function fills a RouteParticle, mostly through Dot, jitters its start by a few pixels
 * from the cosmetic random stream, and hands it to Emit with the caller's delay and life.
 */
#include "effects/BackgroundParticles.h"

#include <cmath>
#include <numbers>

#include "core/Curves.h"
#include "core/RandomStream.h"
#include "effects/ParticleEmit.h"
#include "effects/ParticleImages.h"
#include "platform/Graphics.h"

namespace {
constexpr ParticleColour kCyan{0, 255, 255}, kWhite{255, 255, 255};

int ParticleInt(int lo, int hi) {
    return Random::Cosmetic().Int(lo, hi);
}

// The round dot on a quadratic route, one scale for both axes. A control point at the
// start makes the particle speed up like a falling body.
RouteParticle Dot(ParticlePoint from, ParticlePoint to, ParticlePoint control, float s1, float s2) {
    return {.image = ParticlePic::Dot,
            .from = from,
            .to = to,
            .control1 = control,
            .scaleX = {s1, s2},
            .scaleY = {s1, s2}};
}
}  // namespace

void WaterDrop(int x, int y, int delay, int life, TParticlePackage* pool) {
    const int px = x + ParticleInt(-1, 1);
    // Start, end and control point are the same, so the drop stays where it appears.
    RouteParticle drop = Dot({px, y}, {px, y}, {px, y}, 0.25f, 0.35f);
    drop.colour1 = kCyan;
    drop.delay = delay;
    drop.life = life;
    Emit(drop, pool);
}

void FallingDrop(int x, int y, int endX, int fall, int delay, int life, TParticlePackage* pool, int look) {
    // look selects one of four scale pairs; any other value emits nothing.
    if (look < 0 || look > 3) return;
    const int sx = x + ParticleInt(-1, 1);
    const bool cyan = look <= 1;
    static constexpr float kScales[4][2] = {{0.25f, 0.35f}, {0.5f, 1}, {0.5f, 1}, {1, 1.5f}};
    RouteParticle drop = Dot({sx, y}, {endX, y + fall}, {sx, y}, kScales[look][0], kScales[look][1]);
    drop.colour1 = cyan ? kCyan : kWhite;
    // Looks 0 and 1 are cyan and fade from opaque; 2 and 3 are white and fade from 0.25. Example:
    // look 3 grows from scale 1 to 1.5.
    drop.alpha = {cyan ? 1.0f : 0.25f, 0};
    drop.delay = delay;
    drop.life = life;
    Emit(drop, pool);
}

void SnowFlake(int x, int y, int drift, int fall, int delay, int life, TParticlePackage* pool) {
    const int sx = x + ParticleInt(-1, 1);
    // A positive drift moves the flake left while it falls fall pixels.
    RouteParticle flake = Dot({sx, y}, {sx - drift, y + fall}, {sx, y}, 0.75f, 1);
    flake.blend = Blend::Alpha;
    flake.delay = delay;
    flake.life = life;
    Emit(flake, pool);
}

void FountainDrop(int x, int y, int rise, int reach, int fall, int delay, int life, TParticlePackage* pool) {
    const float a = static_cast<float>(ParticleInt(0, 360)) * Curves::kDegToRad;
    const int sx = x + ParticleInt(-1, 1);
    const int ex = static_cast<int>(static_cast<float>(x) +
                                    static_cast<float>(reach + ParticleInt(-5, 5)) * std::cos(a));
    const int ey = y + fall;
    // The control point sits halfway across and rise pixels (plus or minus 5) above the start, so
    // the drop arcs up before falling to y + fall.
    RouteParticle drop = Dot({sx, y}, {ex, ey}, {(sx + ex) / 2, y - rise + ParticleInt(-5, 5)}, 0.25f, 0.35f);
    drop.colour1 = kCyan;
    drop.delay = delay;
    drop.life = life;
    Emit(drop, pool);
}

void SmokePuff(int x, int y, float rise, float /*spread*/, int life, int maxDelay, int count,
               TParticlePackage* pool) {
    // count puffs per call; zero or less emits none.
    for (int k = 0; k < count; ++k) {
        const int h = ParticleInt(-3, 3);
        const int sx = x + ParticleInt(-3, 3);
        // rise is truncated to whole pixels; each puff climbs between rise and rise + 15.
        const int R = ParticleInt(static_cast<int>(rise), static_cast<int>(rise) + 15);
        const int ex = x + ParticleInt(-15, 15), mx = x + ParticleInt(-15, 15);
        const int g = ParticleInt(200, 240);
        const int delay = ParticleInt(0, maxDelay);
        const float spin = static_cast<float>(ParticleInt(360, 720));
        RouteParticle puff = Dot({sx, y + h}, {ex, y + h - R}, {mx, y + h - R}, 0.5f, 1.25f);
        // One grey shade for both colours keeps the puff from changing tint.
        puff.colour1 = puff.colour2 = {g, g, g};
        puff.alpha = {0, 0.25f};
        puff.rotation = {0, spin};
        puff.blend = Blend::Alpha;
        puff.delay = delay;
        puff.life = life;
        puff.alphaBack = true;
        Emit(puff, pool);
    }
}

void FlowParticle(int image, int x1, int y1, int x2, int y2, int r, int g, int b, float a1, float a2,
                  float s1, float s2, int blend, int delay, int life, TParticlePackage* pool) {
    Emit(RouteParticle{.image = image,
                       .from = {x1, y1},
                       .to = {x2, y2},
                       .route = ParticleRoute::Straight,
                       .colour1 = {r, g, b},
                       .colour2 = {r, g, b},
                       .alpha = {a1, a2},
                       .scaleX = {s1, s2},
                       .scaleY = {s1, s2},
                       .blend = blend,
                       .delay = delay,
                       .life = life},
         pool);
}

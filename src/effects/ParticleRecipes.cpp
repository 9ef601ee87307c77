/*
 * Builds the game's particle effects as route or orbit particle descriptions and hands each one to
 * Emit together with the caller's pool. Every random value comes through the Recipe helpers, which
 * draw from the cosmetic stream. The public recipes mostly set a few numbers and then call shared
 * helpers in the anonymous namespace: SparkPair draws a glow and a spark on one route, ToolSparks
 * picks that route for the tool sparks, Rays lays out a ring of streaks, GlowPair emits two round
 * glows, and Shower makes a fountain of stars. No state is kept between calls apart from the
 * random stream.
 */
#include "effects/ParticleRecipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Curves.h"
#include "core/RandomStream.h"
#include "effects/ParticleEmit.h"
#include "effects/ParticleImages.h"
#include "platform/Graphics.h"

namespace {
// The end colour of several glows and of the white twin that each firework dot gets.
constexpr ParticleColour kRecipeWhite{255, 255, 255};

RandomStream& RecipeStream() {
    return Random::Cosmetic();
}
// The recipes use RecipeInt(0, 1) as a coin toss and RecipeInt(0, n - 1) to index tables of n
// entries.
int RecipeInt(int lo, int hi) {
    return RecipeStream().Int(lo, hi);
}
float RecipeReal(float lo, float hi) {
    return RecipeStream().Float(lo, hi);
}
// A plain cast truncates toward zero, so 2.7 becomes 2 and -2.7 becomes -2, not -3.
int RecipeWhole(float v) {
    return static_cast<int>(v);
}

// The route, timing and sizes that the glow and the spark of one chip spark share.
struct SparkRoute {
    // Every field is copied unchanged into both particles of the pair, so the glow and the spark
    // always travel together.
    ParticlePoint from, to, control1, control2;
    int delay, life;
};

// The glow and the coloured spark of the chip sparks, on one quadratic route; the tool
// sparks differ only in route, colours and (for the book) sizes.
void SparkPair(const SparkRoute& r, ParticleColour from, ParticleColour to, float glowScale, float sparkScale,
               TParticlePackage* pool) {
    // The glow has no colour of its own; it starts at a quarter alpha, fades to nothing, and grows
    // from half size to glowScale.
    Emit(RouteParticle{.image = ParticlePic::Glow,
                       .from = r.from,
                       .to = r.to,
                       .control1 = r.control1,
                       .control2 = r.control2,
                       .alpha = {0.25f, 0},
                       .scaleX = {0.5f, glowScale},
                       .scaleY = {0.5f, glowScale},
                       .delay = r.delay,
                       .life = r.life},
         pool);
    // The spark carries the colour change from `from` to `to` and grows from half size to
    // sparkScale; it keeps the default alpha.
    Emit(RouteParticle{.image = ParticlePic::GlowRound,
                       .from = r.from,
                       .to = r.to,
                       .control1 = r.control1,
                       .control2 = r.control2,
                       .colour1 = from,
                       .colour2 = to,
                       .scaleX = {0.5f, sparkScale},
                       .scaleY = {0.5f, sparkScale},
                       .delay = r.delay,
                       .life = r.life},
         pool);
}

// Tool sparks fly straight (the control point is the start) to a point around the chip.
void ToolSparks(int x, int y, int spread, int life, int delay, ParticleColour from, ParticleColour to,
                float glowScale, float sparkScale, TParticlePackage* pool) {
    // The end point is drawn separately on each axis, so it falls anywhere in a square of side 2 *
    // spread centred on the chip.
    const int ex = x + RecipeInt(-spread, spread);
    const int ey = y + RecipeInt(-spread, spread);
    // control2 stays at its default because the spark route uses only one control point.
    SparkPair(
        {.from = {x, y}, .to = {ex, ey}, .control1 = {x, y}, .control2 = {}, .delay = delay, .life = life},
        from, to, glowScale, sparkScale, pool);
}

void Rays(int x, int y, float radius, int delay, int life, int step, ParticleColour colour, float length,
          bool staggered, TParticlePackage* pool) {
    // Guards the division 360 / step in the loop below against a step of zero.
    if (step <= 0) return;
    // With step 30, k runs from 0 to 11, giving 12 rays at 0, 30, ... 330 degrees. A step above
    // 360 makes 360 / step zero, so no ray is emitted.
    for (int k = 0; k <= 360 / step - 1; ++k) {
        const auto theta = static_cast<float>(k * step);
        // A staggered ray starts between 0 and life / 3 later; for example, life 900 adds 0 to 300
        // to the delay.
        const int rayDelay = staggered ? delay + RecipeInt(0, life / 3) : delay;
        // Drawn blue first, then green, then red: the order the effect has always used.
        const int b = std::min(255, 50 + RecipeInt(-15, 15));
        // std::min only caps the top. Only red, at 250 ± 15, can pass 255, so only red is actually
        // clamped.
        const int g = std::min(255, 150 + RecipeInt(-15, 15));
        const int r = std::min(255, 250 + RecipeInt(-15, 15));
        // Each streak moves out along angle theta from radius 0 to `radius`. It is turned by theta
        // - 90 so that it lies along its ray, and it stretches from length * 0.25 to length * 6;
        // length 2 gives 0.5 to 12. The colour shifts from the caller's colour to the random warm
        // tint.
        Emit(OrbitParticle{.image = ParticlePic::Streak,
                           .centre = {x, y},
                           .width = {0, radius},
                           .height = {0, radius},
                           .angleX = {theta, theta},
                           .angleY = {theta, theta},
                           .colour1 = colour,
                           .colour2 = {r, g, b},
                           .scaleX = {0.5f, 1},
                           .scaleY = {length * 0.25f, length * 6},
                           .rotation = {theta - 90, theta - 90},
                           .delay = rayDelay,
                           .life = life},
             pool);
    }
}

// Two round glows on one straight vertical route (control point at the start) that fade
// in over the first quarter of their life and out over the last.
struct Glow {
    // peak is the highest alpha the glow reaches, scale stays the same for the whole life, and
    // delay is set for each glow separately.
    ParticleColour from, to;
    float peak, scale;
    int delay;
};

void GlowPair(int x, int y, int dy, const Glow& a, const Glow& b, int life, TParticlePackage* pool) {
    // Both glows share the same start, end and life and differ only in colour, peak, size and
    // delay.
    for (const Glow* g : {&a, &b})
        Emit(RouteParticle{.image = ParticlePic::GlowRound,
                           .from = {x, y},
                           .to = {x, y + dy},
                           .control1 = {x, y},
                           .colour1 = g->from,
                           .colour2 = g->to,
                           .alpha = {0, g->peak},
                           .scaleX = {g->scale, g->scale},
                           .scaleY = {g->scale, g->scale},
                           .delay = g->delay,
                           .life = life,
                           .alphaBack = true},
             pool);
}

// count stars start at (x, y). Each one is emitted once when golden and twice otherwise.
void Shower(int x, int y, int count, int reachLo, int reachHi, bool golden, TParticlePackage* pool) {
    for (int k = 0; k < count; ++k) {
        // The landing point lies up to 256 px to either side and reachLo to reachHi px below the
        // start.
        const int ex = x + RecipeInt(-256, 256);
        const int ey = y + RecipeInt(reachLo, reachHi);
        // The control point above the start makes a fountain arc: up first, then out and down.
        const int my = y - RecipeInt(200, 300);
        // Each star turns by up to a full circle either way over its life.
        const float spin = static_cast<float>(RecipeInt(-360, 360));
        RouteParticle star{.image = ParticlePic::StarSmall,
                           .from = {x, y},
                           .to = {ex, ey},
                           .control1 = {x, my},
                           .scaleX = {1, 1.5f},
                           .scaleY = {1, 1.5f},
                           .rotation = {0, spin}};
        if (golden) {
            // Golden stars take random red and green between 200 and 255 with no blue. They wait
            // up to 2 s and live 2 to 3.5 s.
            star.colour1 = star.colour2 = {RecipeInt(200, 255), RecipeInt(200, 255), 0};
            star.delay = RecipeInt(0, 2000);
            star.life = 1000 + RecipeInt(1000, 2500);
            Emit(star, pool);
        } else {
            // White stars keep the default colour and start almost together, within 150 ms, living
            // 1 to 3.5 s.
            star.delay = RecipeInt(0, 150);
            star.life = 1000 + RecipeInt(0, 2500);
            // The same star is emitted once with each blend, so StarShower's 100 stars make 200
            // particles.
            for (int blend : {Blend::Alpha, Blend::Light}) {
                star.blend = blend;
                Emit(star, pool);
            }
        }
    }
}
}  // namespace

// Throws the glow-and-spark pair sideways and down on a hop.
void SparkBurst(int x, int y, int spread, int life, int delay, TParticlePackage* pool) {
    // The end x first gets a random offset within spread and is then pushed by another half-spread
    // to full-spread amount to one side. With spread 40, the first offset is -40 to 40 and the
    // push is 20 to 40, so the end x lands between x - 80 and x + 80.
    int ex = x + RecipeInt(-spread, spread);
    const int sideways = RecipeInt(RecipeWhole(static_cast<float>(spread) * 0.5f), spread);
    ex += RecipeInt(0, 1) ? sideways : -sideways;
    // The spark always lands 32 to 48 px below where it started.
    const int ey = y + RecipeInt(32, 48);
    // The control point sits a third of the way across and 16 to 24 px above the start, which
    // lifts the spark before it falls.
    const int mx1 = RecipeWhole(static_cast<float>(x) + static_cast<float>(ex - x) * 0.33f);
    const int my1 = y - RecipeInt(16, 24);
    // Stored with the route but unused by its quadratic shape.
    const int mx2 = RecipeWhole(static_cast<float>(x) + static_cast<float>(ex - x) * 0.66f);
    // The spark starts near yellow with a little random blue and ends pure yellow; the glow grows
    // to 1 and the spark to 2.
    const ParticleColour from{RecipeInt(230, 255), RecipeInt(230, 255), RecipeInt(0, 50)};
    SparkPair({.from = {x, y},
               .to = {ex, ey},
               .control1 = {mx1, my1},
               .control2 = {mx2, y},
               .delay = delay,
               .life = life},
              from, {255, 255, 0}, 1, 2, pool);
}

// Red sparks turning yellow, with glow scale 1 and spark scale 2.
void HammerSparks(int x, int y, int spread, int life, int delay, TParticlePackage* pool) {
    ToolSparks(x, y, spread, life, delay, {RecipeInt(230, 255), 0, 0}, {255, 255, 0}, 1, 2, pool);
}

// Green sparks turning a random yellow, with glow scale 1 and spark scale 2.
void PotionSparks(int x, int y, int spread, int life, int delay, TParticlePackage* pool) {
    const ParticleColour from{0, RecipeInt(200, 255), 0};
    ToolSparks(x, y, spread, life, delay, from, {RecipeInt(200, 255), RecipeInt(200, 255), 0}, 1, 2, pool);
}

// Magenta-to-cyan sparks, drawn larger than the other tool sparks: glow scale 2 and spark scale 3.
void BookSparks(int x, int y, int spread, int life, int delay, TParticlePackage* pool) {
    const ParticleColour from{RecipeInt(225, 255), 0, RecipeInt(225, 255)};
    ToolSparks(x, y, spread, life, delay, from, {0, RecipeInt(225, 255), RecipeInt(225, 255)}, 2, 3, pool);
}

void RayBurst(int x, int y, float radius, int delay, int life, int step, int r, int g, int b, float length,
              TParticlePackage* pool) {
    // The caller's r, g and b become the colour each ray starts with.
    Rays(x, y, radius, delay, life, step, {r, g, b}, length, false, pool);
}

void RayBurstStaggered(int x, int y, float radius, int delay, int life, int step, int r, int g, int b,
                       float length, TParticlePackage* pool) {
    Rays(x, y, radius, delay, life, step, {r, g, b}, length, true, pool);
}

void CrossFireSparks(int x, int y, float angle, float distance, int life, int count, int maxDelay,
                     TParticlePackage* pool) {
    // The unit vector along `angle` is computed once and shared by all the sparks.
    const float dx = std::cos(angle * Curves::kDegToRad), dy = std::sin(angle * Curves::kDegToRad);
    for (int k = 0; k < count; ++k) {
        // Each spark starts at a random point up to 24 px from (x, y).
        const float a = RecipeReal(0, 360) * Curves::kDegToRad, d = RecipeReal(0, 24);
        const float sx = static_cast<float>(x) + d * std::cos(a),
                    sy = static_cast<float>(y) + d * std::sin(a);
        // Each spark travels 85 to 100 percent of `distance`.
        const float len = distance * RecipeReal(0.85f, 1.0f);
        // The control points sit on opposite sides of the line, which makes the S shape.
        const float side = RecipeInt(0, 1) ? 1.0f : -1.0f;
        const float off1 = side * static_cast<float>(RecipeInt(20, 30)),
                    off2 = -side * static_cast<float>(RecipeInt(20, 30));
        // (-dy, dx) is perpendicular to the direction of travel. The first control point is 30
        // percent of the way along and off1 to one side; the second is 66 percent along and off2
        // to the other side.
        const float c1x = sx + dx * len * 0.3f - dy * off1, c1y = sy + dy * len * 0.3f + dx * off1;
        const float c2x = sx + dx * len * 0.66f - dy * off2, c2y = sy + dy * len * 0.66f + dx * off2;
        const int c = RecipeInt(200, 250);
        // c is between 200 and 250. The start colour is (c, c/2, 0) or (c, 0, 0), and the end
        // colour is (c, c, 0).
        const int g = RecipeInt(0, 1) ? c / 2 : 0;  // orange or red
        // A negative maxDelay is raised to 0, so the range never inverts.
        const int delay = RecipeInt(0, std::max(maxDelay, 0));
        const float spin = static_cast<float>(RecipeInt(-360, 360));
        // Each spark grows from 0.3 to 1.7 and turns by up to a full circle.
        Emit(RouteParticle{.image = ParticlePic::Spark,
                           .from = {RecipeWhole(sx), RecipeWhole(sy)},
                           .to = {RecipeWhole(sx + dx * len), RecipeWhole(sy + dy * len)},
                           .control1 = {RecipeWhole(c1x), RecipeWhole(c1y)},
                           .control2 = {RecipeWhole(c2x), RecipeWhole(c2y)},
                           .route = ParticleRoute::Cubic,
                           .colour1 = {c, g, 0},
                           .colour2 = {c, c, 0},
                           .scaleX = {0.3f, 1.7f},
                           .scaleY = {0.3f, 1.7f},
                           .rotation = {0, spin},
                           .delay = delay,
                           .life = life,
                           .sine = {.alpha = true}},
             pool);
    }
}

void FlameTrail(int x, int y, float size, float angle, float drift, int delay, int life,
                TParticlePackage* pool) {
    // Three start and end colour pairs; one pair is picked for each puff.
    static constexpr ParticleColour kSchemes[3][2] = {
        {{255, 220, 90}, {255, 60, 0}},
        {{255, 255, 160}, {255, 130, 0}},
        {{255, 160, 30}, {170, 20, 0}},
    };
    // The centre moves by up to a fifth of the picture's width on each axis; size 1 gives ±12.8
    // px.
    const float jitter = 0.2f * 64 * size;
    const int cx = RecipeWhole(static_cast<float>(x) + RecipeReal(-jitter, jitter));
    const int cy = RecipeWhole(static_cast<float>(y) + RecipeReal(-jitter, jitter));
    // The caller's angle is offset by -90 before it is used as the orbit angle, then wobbled by up
    // to 20 degrees.
    const float dir = angle - 90 + static_cast<float>(RecipeInt(-20, 20));
    // How far the puff drifts, in px: size 1 and drift 2 give 128 px, varied to between 96 and
    // 160.
    const float reach = 64 * size * drift * RecipeReal(0.75f, 1.25f);
    const float scale = size * RecipeReal(0.8f, 1.2f);
    const auto& scheme = kSchemes[RecipeInt(0, 2)];
    // Each puff uses either the spark or the flame picture, chosen by coin toss, and grows by half
    // over its life.
    const int image = RecipeInt(0, 1) ? ParticlePic::Spark : ParticlePic::Flame;
    const float spin = static_cast<float>(RecipeInt(-90, 90));
    Emit(OrbitParticle{.image = image,
                       .centre = {cx, cy},
                       .width = {0, reach},
                       .height = {0, reach},
                       .angleX = {dir, dir},
                       .angleY = {dir, dir},
                       .colour1 = scheme[0],
                       .colour2 = scheme[1],
                       .scaleX = {scale, scale * 1.5f},
                       .scaleY = {scale, scale * 1.5f},
                       .rotation = {0, spin},
                       .delay = delay,
                       .life = life},
         pool);
}

void GlowFairy(int x, int y, TParticlePackage* pool) {
    const ParticleColour c{214, 125, 85};
    // Drifts 64 to 128 px down over 1.5 s: a large glow at half alpha and a small one at full
    // alpha, both in one fixed colour.
    GlowPair(x, y, RecipeInt(64, 128), {c, c, 0.5f, 2, 0}, {c, c, 1, 0.5f, 0}, 1500, pool);
}

void GlowYellow(int x, int y, TParticlePackage* pool) {
    const ParticleColour from{214, 214, 0}, to{255, 255, 0};
    // A short 8 to 16 px drift over half a second, shading from a darker to a brighter yellow.
    GlowPair(x, y, RecipeInt(8, 16), {from, to, 0.5f, 2, 0}, {from, to, 1, 0.25f, 0}, 500, pool);
}

void GlowFirework(int x, int y, TParticlePackage* pool) {
    const ParticleColour gold{255, 225, 35};
    // The first glow goes from a dull yellow to white, and the second, gold glow sits on top at
    // full alpha.
    GlowPair(x, y, RecipeInt(4, 8), {{200, 200, 35}, kRecipeWhite, 0.5f, 1, 0}, {gold, gold, 1, 0.5f, 0}, 500,
             pool);
}

void GlowShow(int x, int y, TParticlePackage* pool) {
    const ParticleColour red{255, 0, 0};
    // The only glow pair that rises (16 px). Each glow starts up to 1 s late on its own, so the
    // red and white glows rarely appear together.
    GlowPair(x, y, -16, {red, red, 0.5f, 2, RecipeInt(0, 1000)},
             {kRecipeWhite, kRecipeWhite, 1, 0.5f, RecipeInt(0, 1000)}, 3000, pool);
}

void FireworkBurst(int x, int y, TParticlePackage* pool) {
    static constexpr ParticleColour kColours[6] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0},
                                                   {0, 0, 255}, {255, 0, 255}, {0, 255, 255}};
    // One colour per burst, shared by all sixteen dots.
    const ParticleColour c = kColours[RecipeInt(0, 5)];
    for (int k = 0; k < 16; ++k) {
        // The angle is a whole number of degrees and the distance is 128 to 256 px from the
        // rocket.
        const float a = static_cast<float>(RecipeInt(0, 360)) * Curves::kDegToRad;
        const float d = static_cast<float>(RecipeInt(128, 256));
        const int ex = RecipeWhole(static_cast<float>(x) + d * std::cos(a));
        const int ey = RecipeWhole(static_cast<float>(y) + d * std::sin(a));
        // The first control point is halfway across at the rocket's height and the second is at
        // the end. Each dot shrinks from full size to nothing over 2 s.
        RouteParticle dot{.image = ParticlePic::Dot,
                          .from = {x, y},
                          .to = {ex, ey},
                          .control1 = {x + (ex - x) / 2, y},
                          .control2 = {ex, ey},
                          .route = ParticleRoute::Cubic,
                          .colour1 = c,
                          .colour2 = c,
                          .alpha = {1, 1},
                          .scaleX = {1, 0},
                          .scaleY = {1, 0},
                          .delay = RecipeInt(0, 250),
                          .life = 2000};
        Emit(dot, pool);
        // A white twin over the coloured dot.
        dot.colour1 = dot.colour2 = kRecipeWhite;
        dot.alpha = {0.5f, 0};
        Emit(dot, pool);
    }
}

void MenuNote(int x, int y, TParticlePackage* pool) {
    // Picks one of the note pictures in the range Note1 to Note3.
    const int image = RecipeInt(ParticlePic::Note1, ParticlePic::Note3);
    const int rise = RecipeInt(64, 128);
    // The two control points swing to opposite sides by the same amount, so the note sways one way
    // and then the other as it rises 64 to 128 px.
    const int swing = (RecipeInt(0, 1) ? 1 : -1) * RecipeInt(32, 64);
    const float grow = 1.25f + RecipeReal(0, 0.15f);
    Emit(RouteParticle{.image = image,
                       .from = {x, y},
                       .to = {x, y - rise},
                       .control1 = {x + swing, y - rise / 3},
                       .control2 = {x - swing, y - rise * 2 / 3},
                       .route = ParticleRoute::Cubic,
                       .alpha = {0, 0.5f},
                       .scaleX = {1, grow},
                       .scaleY = {1, grow},
                       .blend = Blend::Alpha,
                       .life = 2500,
                       .alphaBack = true},
         pool);
}

void MenuShine(int x, int y, TParticlePackage* pool) {
    const float size = RecipeReal(1, 2.25f);
    const bool forward = RecipeInt(0, 1) != 0;
    // The sparkle stays in place, grows from nothing to a random size between 1 and 2.25, and
    // turns a quarter turn in a random direction.
    Emit(RouteParticle{.image = ParticlePic::Star4,
                       .from = {x, y},
                       .to = {x, y},
                       .control1 = {x, y},
                       .colour2 = {255, 245, 205},
                       .alpha = {0, 1},
                       .scaleX = {0, size},
                       .scaleY = {0, size},
                       .rotation = forward ? ParticleSpan{0, -90} : ParticleSpan{-90, 0},
                       .life = 1000 + RecipeInt(0, 250),
                       .alphaBack = true},
         pool);
}

void MapTrail(int x, int y, int life, float size, int variant, TParticlePackage* pool) {
    // The sparkle ends up to 16 px to either side and 16 to 32 px higher.
    const int ex = x + RecipeInt(-16, 16), ey = y - RecipeInt(16, 32);
    const int sway = RecipeInt(8, 16);
    const ParticleColour from{RecipeInt(200, 255), 0, 0}, to{RecipeInt(200, 255), RecipeInt(100, 150), 0};
    const float spin = static_cast<float>(RecipeInt(-360, 360));
    // The control points sit a third and two thirds of the way up, pushed sway px to opposite
    // sides, so the path wiggles.
    RouteParticle spark{.image = ParticlePic::Spark,
                        .from = {x, y},
                        .to = {ex, ey},
                        .control1 = {x - sway, y + (ey - y) / 3},
                        .control2 = {ex + sway, y + (ey - y) * 2 / 3},
                        .route = ParticleRoute::Cubic,
                        .colour1 = from,
                        .colour2 = to,
                        .alpha = {0.25f, 0},
                        .scaleX = {size, size * 2},
                        .scaleY = {size, size * 2},
                        .rotation = {0, spin},
                        .blend = Blend::Alpha,
                        .life = life};
    // Variant 1 lays a darker alpha-blended copy under the light one.
    if (variant == 1) Emit(spark, pool);
    // The light copy starts at twice the alpha of the alpha-blended one, and both fade to nothing.
    spark.alpha = {0.5f, 0};
    spark.blend = Blend::Light;
    Emit(spark, pool);
}

void StarShower(int x, int y, TParticlePackage* pool) {
    // 100 stars, each emitted twice, falling 450 to 600 px below the star.
    Shower(x, y, 100, 450, 600, false, pool);
}

void SummaryStarShower(int x, int y, TParticlePackage* pool) {
    // Half as many stars, each emitted once, in gold, with a later and longer spread of start
    // times.
    Shower(x, y, 50, 384, 512, true, pool);
}

void TimeBarSparkles(int width, int bottomY, int topY, TParticlePackage* pool) {
    // The max keeps the range valid on narrow bars: with width 6, width - 4 is 2, so x is always
    // 4.
    const int x = RecipeInt(4, std::max(4, width - 4));
    Emit(RouteParticle{.image = ParticlePic::Spark,
                       .from = {x, bottomY},
                       .to = {x + RecipeInt(-4, 4), topY},
                       .route = ParticleRoute::Straight,
                       .alpha = {0.9f, 0.3f},
                       .scaleX = {0.1f, 0.5f},
                       .scaleY = {0.1f, 0.5f},
                       .life = 2500},
         pool);
    // Four glints anywhere across the width, within 3 px of the top edge, each rising up to 8 px
    // in a quarter second.
    for (int k = 0; k < 4; ++k) {
        const int gx = RecipeInt(0, width), gy = topY + RecipeInt(-3, 3);
        Emit(RouteParticle{.image = ParticlePic::Glint,
                           .from = {gx, gy},
                           .to = {gx + RecipeInt(-6, 6), gy - RecipeInt(0, 8)},
                           .route = ParticleRoute::Straight,
                           .scaleX = {0.25f, 0.5f},
                           .scaleY = {0.25f, 0.5f},
                           .rotation = {0, static_cast<float>(RecipeInt(-90, 90))},
                           .life = 250},
             pool);
    }
}

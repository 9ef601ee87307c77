/*
 * Each emitter kind reads its keys once in LoadData, gets its pool from MakePools sized by Slots,
 * and on each Update asks its timer whether an interval has passed before emitting a batch into
 * that pool. The particles of a batch get a random delay of up to one interval, so they appear
 * across it rather than all at once. Update and Draw do nothing while no pool exists, which covers
 * the time before MakePools and after Free. Draw gives the pool the product of the background's
 * alpha and the object's alpha; the fountain leaves the background's alpha out.
 */
#include "effects/TBackgroundEmitters.h"

#include <cmath>

#include "core/Curves.h"
#include "core/GameClock.h"
#include "effects/BackgroundKeys.h"
#include "effects/BackgroundParticles.h"
#include "effects/ParticleEmit.h"
#include "effects/ParticleImages.h"
#include "effects/TBackground.h"
#include "effects/TParticlePackage.h"
#include "platform/Graphics.h"

using BackgroundMotion::Rand;
using BackgroundMotion::RandReal;
using BackgroundMotion::Whole;
namespace Keys = BackgroundKeys;

namespace {
// Limits that keep a slip in a description from stalling the frame.
constexpr int kEmitterMaxBatch = 500;
// Upper bounds handed to the key readers: the emission interval, the reach of distances and
// spreads, and the particle life.
constexpr int kEmitterMaxInterval = 600000;
constexpr float kMaxReach = 4000;
constexpr int kMaxLife = 60000;

// Emission = interval, count.
void ReadEmission(const TBlockFilePtr& block, int& interval, int& count) {
    // The first value of Emission is the interval between batches and the second is the batch
    // size; a batch of 0 makes CanEmit false, so the emitter is left out of the background.
    interval = Keys::Int(block, "Emission", 0, 0, 0, kEmitterMaxInterval);
    count = Keys::Int(block, "Emission", 1, 0, 0, kEmitterMaxBatch);
}
}  // namespace

// ------------------------------------------------------------------ the shared emitter
TBackgroundEmitter::TBackgroundEmitter() = default;
TBackgroundEmitter::~TBackgroundEmitter() = default;

void TBackgroundEmitter::MakePools() {
    // The pool is sized once, from Slots as LoadData read it; changing Slots later does not resize
    // it.
    Package = NewPackage(Slots);
}

void TBackgroundEmitter::Free() {
    // From here on, Update, Draw and Live act as if no pool had been made, until MakePools runs
    // again.
    Package.reset();
}

float TBackgroundEmitter::PoolAlpha() const {
    // For example, a background drawn at 0.5 and an object at 0.8 give the pool 0.4.
    return BackgroundAlpha() * ObjAlpha;
}

void TBackgroundEmitter::Draw() {
    if (!Package) return;
    // The alpha is set on every frame, so a fading background or object also fades the particles
    // already in flight.
    Package->PackageAlpha = PoolAlpha();
    DrawPackage(Package.get());
}

int TBackgroundEmitter::Live() const {
    return Package ? Package->CountInUse() : 0;
}

// ------------------------------------------------------------------ WATERFIELD
void TBackgroundWaterField::LoadData(const TBlockFilePtr& block, const std::string&) {
    Slots = Keys::PoolSize(block);
    ReadEmission(block, EmitTime, EmitCount);
}

void TBackgroundWaterField::Update() {
    // EmitTime is both the timer's interval and the upper bound of each particle's random delay.
    if (!Package || !Timer.Due(GameTimeNow(), EmitTime)) return;
    for (int k = 0; k < EmitCount; ++k) {
        const auto p = BackgroundMotion::InRect(Dim);
        WaterDrop(Whole(p.x), Whole(p.y), Rand(0, EmitTime), Rand(500, 1000), Package.get());
    }
}

// ------------------------------------------------------------------ WATERFALL
void TBackgroundWaterfall::LoadData(const TBlockFilePtr& block, const std::string&) {
    Slots = Keys::PoolSize(block);
    // Dist and LifeTime are ranges; each drop draws its own fall length and life from them.
    Dist = Keys::FloatRange(block, "Distance", 0, {0, 0}, -kMaxReach, kMaxReach);
    LifeTime = Keys::IntRange(block, "LifeTime", 0, {0, 0}, 0, kMaxLife);
    ReadEmission(block, EmitTime, EmitCount);
    Spread = Keys::Float(block, "Spread", 0, 0, 0, kMaxReach);
    Size = Keys::Int(block, "Size", 0, 0, 0, 3);
}

void TBackgroundWaterfall::Update() {
    if (!Package || !Timer.Due(GameTimeNow(), EmitTime)) return;
    for (int k = 0; k < EmitCount; ++k) {
        const auto s = BackgroundMotion::InEllipse(Dim);
        // The drop ends up to Spread to either side of where it starts: a start x of 300 with
        // Spread 20 ends between 280 and 320.
        const int endX = Whole(s.x + RandReal(-Spread, Spread));
        FallingDrop(Whole(s.x), Whole(s.y), endX, Rand(Whole(Dist.first), Whole(Dist.second)),
                    Rand(0, EmitTime), Rand(LifeTime.first, LifeTime.second), Package.get(), Size);
    }
}

// ------------------------------------------------------------------ WATERFLOW
void TBackgroundWaterFlow::LoadData(const TBlockFilePtr& block, const std::string&) {
    Slots = Keys::PoolSize(block);
    ReadEmission(block, EmitTime, EmitCount);
    LifeTime = Keys::IntRange(block, "LifeTime", 0, {0, 0}, 0, kMaxLife);
    Size = Keys::Int(block, "Size", 0, 0, 0, 3);
    const float alpha = Keys::Float(block, "Alpha", 0, 0, 0, 1);
    // An Alpha of 0 falls back to 1, so only a value above 0 dims the stream.
    Alpha = alpha != 0 ? alpha : 1;
    const std::string target = ReadString(block, "Target");
    // With no Target, the stream heads for the ellipse of a default TDim; the shift below applies
    // in either case.
    Target = target.empty() ? TDim{} : NewDimFromString(target);
    Target.x -= 171;
}

void TBackgroundWaterFlow::Update() {
    if (!Package || !Timer.Due(GameTimeNow(), EmitTime)) return;
    for (int k = 0; k < EmitCount; ++k) {
        const auto a = BackgroundMotion::InEllipse(Dim);
        const auto b = BackgroundMotion::InEllipse(Target);
        // Green and blue share one value from 200 to 250 and red normally matches it; Size picks
        // the start and end scales.
        const int g = Rand(200, 250);
        int r = g;
        float s1 = 0.2f, s2 = 0.3f;
        // Size 0 keeps the smallest pair, 0.2 to 0.3; sizes 1 and 3 share the middle pair.
        if (Size == 1 || Size == 3) s1 = 0.4f, s2 = 0.5f;
        if (Size == 2) {
            s1 = 1.5f, s2 = 2;
            // Now and then a cooler, bluer wisp.
            if (Rand(0, 3) == 0) r = 0;
        }
        FlowParticle(ParticlePic::Dot, Whole(a.x), Whole(a.y), Whole(b.x), Whole(b.y), r, g, g, Alpha,
                     0.25f * Alpha, s1, s2, Blend::Light, Rand(0, EmitTime),
                     Rand(LifeTime.first, LifeTime.second), Package.get());
    }
}

// ------------------------------------------------------------------ FIREPLACE
void TBackgroundFirePlace::LoadData(const TBlockFilePtr& block, const std::string&) {
    Slots = Keys::PoolSize(block);
    // Type selects Standard_Emit (0), Small_Emit (1) or Tiny_Emit (2); each entry of a batch calls
    // exactly one of them.
    FireType = Keys::Int(block, "Type", 0, 0, 0, 2);
    ReadEmission(block, EmitTime, EmitPerOne);
    // 0 in the file points straight up.
    EmitDir = Keys::FloatRange(block, "EmissionDir", 0, {0, 0}, -3600, 3600);
    // Subtracting 90 turns a file range of 0..30 into -90..-60, which runs from straight up to a
    // little right of up.
    EmitDir.first -= 90, EmitDir.second -= 90;
    EmitDist = Keys::FloatRange(block, "EmissionDistance", 0, {0, 0}, 0, kMaxReach);
}

void TBackgroundFirePlace::Update() {
    if (!Package || !Timer.Due(GameTimeNow(), EmitTime)) return;
    for (int k = 0; k < EmitPerOne; ++k) {
        if (FireType == 0) Standard_Emit();
        if (FireType == 1) Small_Emit();
        if (FireType == 2) Tiny_Emit();
    }
}

TBackgroundFirePlace::Flame TBackgroundFirePlace::NewFlame() const {
    // A random angle and a random distance of up to the radii place the start inside the ellipse
    // with radii Dim.w and Dim.h around Dim.x, Dim.y; Rand gives whole numbers, so angles are
    // whole degrees.
    const float a = static_cast<float>(Rand(0, 360));
    const float sx = Dim.x + static_cast<float>(Rand(0, Whole(Dim.w))) * Curves::CosDeg(a);
    const float sy = Dim.y + static_cast<float>(Rand(0, Whole(Dim.h))) * Curves::SinDeg(a);
    // Direction and length come from EmitDir and EmitDist, and the end is the start moved that far
    // along that angle: a length of 40 at -90 puts the end 40 above the start.
    const float d = static_cast<float>(Rand(Whole(EmitDir.first), Whole(EmitDir.second)));
    const float len = static_cast<float>(Rand(Whole(EmitDist.first), Whole(EmitDist.second)));
    return {Whole(sx), Whole(sy), Whole(sx + len * Curves::CosDeg(d)), Whole(sy + len * Curves::SinDeg(d))};
}

void TBackgroundFirePlace::EmitFlame(float s1lo, float s1hi, float s2lo, float s2hi, bool coloured,
                                     int life) {
    const Flame f = NewFlame();
    ParticleColour c{};
    // Only small and tiny flames get a random warm colour with no blue; the standard flame keeps
    // the zero colour.
    if (coloured) c = {Rand(200, 255), Rand(180, 225), 0};
    // Width and height scales are drawn separately at each end, so flames vary in shape as well as
    // in size.
    const float sx1 = RandReal(s1lo, s1hi), sy1 = RandReal(s1lo, s1hi);
    const float sx2 = RandReal(s2lo, s2hi), sy2 = RandReal(s2lo, s2hi);
    // The first control point sits on the start and the second halfway along, which shapes the
    // curve of the cubic route.
    Emit(RouteParticle{.image = ParticlePic::FlameTongue,
                       .from = {f.sx, f.sy},
                       .to = {f.ex, f.ey},
                       .control1 = {f.sx, f.sy},
                       .control2 = {(f.sx + f.ex) / 2, (f.sy + f.ey) / 2},
                       .route = ParticleRoute::Cubic,
                       .colour1 = c,
                       .colour2 = c,
                       .alpha = {0, 1},
                       .scaleX = {sx1, sx2},
                       .scaleY = {sy1, sy2},
                       .rotation = {static_cast<float>(Rand(0, 180)), static_cast<float>(Rand(0, 180))},
                       .blend = Blend::Light,
                       .delay = Rand(0, EmitTime),
                       .life = life,
                       .alphaBack = true},
         Package.get());
}

void TBackgroundFirePlace::Standard_Emit() {
    // Standard flames have a fixed life of 1000 and each one also sends one smoke or spark
    // particle.
    EmitFlame(0.35f, 0.5f, 0.5f, 0.75f, false, 1000);
    EmitSmoke();
}

void TBackgroundFirePlace::Small_Emit() {
    EmitFlame(0.1f, 0.25f, 0.15f, 0.3f, true, Rand(1000, 1500));
}

void TBackgroundFirePlace::Tiny_Emit() {
    EmitFlame(0.05f, 0.1f, 0.1f, 0.15f, true, Rand(1000, 1500));
}

void TBackgroundFirePlace::EmitSmoke() {
    // From the outer quarter of the fire's ellipse, rising further than the flames.
    const float a = static_cast<float>(Rand(0, 360));
    const float rx = static_cast<float>(Rand(Whole(0.75f * Dim.w), Whole(Dim.w)));
    const float ry = static_cast<float>(Rand(Whole(0.75f * Dim.h), Whole(Dim.h)));
    const int sx = Whole(Dim.x + rx * Curves::CosDeg(a)), sy = Whole(Dim.y + ry * Curves::SinDeg(a));
    const float d = static_cast<float>(Rand(Whole(EmitDir.first), Whole(EmitDir.second)));
    // Smoke travels from the far end of EmitDist to half as far again: with EmitDist 20..40 it
    // goes 40..60, while the flames go 20..40.
    const float len = static_cast<float>(Rand(Whole(EmitDist.second), Whole(1.5f * EmitDist.second)));
    const int ex = Whole(static_cast<float>(sx) + len * Curves::CosDeg(d));
    const int ey = Whole(static_cast<float>(sy) + len * Curves::SinDeg(d));
    // At random, the particle ends either at full scale or shrunk to nothing.
    const float s1 = RandReal(0.5f, 0.75f), s2 = Rand(0, 1) ? 1.0f : 0.0f;
    Emit(RouteParticle{.image = Rand(0, 1) ? ParticlePic::Smoke : ParticlePic::Spark,
                       .from = {sx, sy},
                       .to = {ex, ey},
                       .control1 = {sx, sy},
                       .control2 = {(sx + ex) / 2, (sy + ey) / 2},
                       .route = ParticleRoute::Cubic,
                       .colour1 = {0, 0, 0},
                       .colour2 = {0, 0, 0},
                       .alpha = {0, 0.5f},
                       .scaleX = {s1, s2},
                       .scaleY = {s1, s2},
                       .rotation = {static_cast<float>(Rand(0, 180)), static_cast<float>(Rand(0, 180))},
                       .blend = Blend::Alpha,
                       .delay = Rand(0, EmitTime),
                       .life = 1500,
                       .alphaBack = true},
         Package.get());
}

// ------------------------------------------------------------------ STARFIELD
void TBackgroundStarfield::LoadData(const TBlockFilePtr& block, const std::string&) {
    Slots = Keys::PoolSize(block);
    // Here Emission holds three values: the first two bound a random interval and the third is the
    // batch size.
    EmitTime = Keys::IntRange(block, "Emission", 0, {0, 0}, 0, kEmitterMaxInterval);
    EmitCount = Keys::Int(block, "Emission", 2, 0, 0, kEmitterMaxBatch);
}

void TBackgroundStarfield::Update() {
    // A new interval is drawn from the range on every call, so the wait between batches varies.
    if (!Package || !Timer.Due(GameTimeNow(), Rand(EmitTime.first, EmitTime.second))) return;
    for (int k = 0; k < EmitCount; ++k) {
        const auto p = BackgroundMotion::InRect(Dim);
        // Start, end and control point are the same spot, so the star stays put and only grows and
        // fades.
        Emit(RouteParticle{.image = ParticlePic::Dot,
                           .from = {Whole(p.x), Whole(p.y)},
                           .to = {Whole(p.x), Whole(p.y)},
                           .control1 = {Whole(p.x), Whole(p.y)},
                           .alpha = {0, 1},
                           .scaleX = {0.2f, 0.5f},
                           .scaleY = {0.2f, 0.5f},
                           .blend = Blend::Light,
                           .delay = Rand(0, EmitTime.second),
                           .life = 300,
                           .alphaBack = true},
             Package.get());
    }
}

// ------------------------------------------------------------------ SHINES
void TBackgroundShine::LoadData(const TBlockFilePtr& block, const std::string&) {
    Slots = Keys::PoolSize(block);
    EmitTime = Keys::IntRange(block, "Emission", 0, {0, 0}, 0, kEmitterMaxInterval);
    EmitCount = Keys::Int(block, "Emission", 2, 0, 0, kEmitterMaxBatch);
    // Each Point entry gives x and y; x is moved 171 left here at load, whereas TBackSparks
    // applies its shift only when it emits.
    for (const TBlockFilePtr& e : GetEntries(block, "Point"))
        Points.push_back({static_cast<float>(e->GetInt(0) - 171), static_cast<float>(e->GetInt(1))});
    // The report is made only when a batch was asked for; CanEmit then leaves the shine out.
    if (Points.empty() && EmitCount > 0) Keys::Report(block, "Point", "no points: the shine emits nothing");
}

void TBackgroundShine::Update() {
    // Points.empty() is tested before the pick below, whose upper bound would otherwise be -1.
    if (!Package || Points.empty() || !Timer.Due(GameTimeNow(), Rand(EmitTime.first, EmitTime.second)))
        return;
    for (int k = 0; k < EmitCount; ++k) {
        // The picks are independent, so one point may be chosen several times in a single batch.
        const auto& p = Points[static_cast<size_t>(Rand(0, static_cast<int>(Points.size()) - 1))];
        const ParticlePoint at{Whole(p.x), Whole(p.y)};
        Emit(RouteParticle{.image = ParticlePic::Twinkle,
                           .from = at,
                           .to = at,
                           .control1 = at,
                           .colour1 = {255, 200, 0},
                           .colour2 = {255, 200, 0},
                           .alpha = {0, 1},
                           .scaleX = {0, 1.5f},
                           .scaleY = {0, 1.5f},
                           .rotation = {0, 360},
                           .blend = Blend::Light,
                           .delay = Rand(0, EmitTime.second),
                           .life = 750,
                           .alphaBack = true},
             Package.get());
    }
}

// ------------------------------------------------------------------ SNOW
void TBackgroundSnow::LoadData(const TBlockFilePtr& block, const std::string&) {
    Slots = Keys::PoolSize(block);
    Distance = Keys::IntRange(block, "Distance", 0, {0, 0}, -4000, 4000);
    Move = Keys::IntRange(block, "move", 0, {0, 0}, -4000, 4000);
    LifeTime = Keys::IntRange(block, "LifeTime", 0, {0, 0}, 0, kMaxLife);
    ReadEmission(block, EmitTime, EmitCount);
}

void TBackgroundSnow::Update() {
    if (!Package || !Timer.Due(GameTimeNow(), EmitTime)) return;
    for (int k = 0; k < EmitCount; ++k) {
        const auto p = BackgroundMotion::InEllipse(Dim);
        SnowFlake(Whole(p.x), Whole(p.y), Rand(Move.first, Move.second),
                  Rand(Distance.first, Distance.second), Rand(0, EmitTime),
                  Rand(LifeTime.first, LifeTime.second), Package.get());
    }
}

// ------------------------------------------------------------------ SPARKS
void TBackSparks::LoadData(const TBlockFilePtr& block, const std::string&) {
    Slots = Keys::PoolSize(block);
    ReadEmission(block, EmitTime, EmitCount);
    // Corners are read from the SparkDim entries in file order and form the polygon's edges in
    // that order, with the last corner joined back to the first.
    for (const TBlockFilePtr& e : GetEntries(block, "SparkDim"))
        Corners.push_back({static_cast<float>(e->GetInt(0)), static_cast<float>(e->GetInt(1))});
    // Fewer than three corners enclose no area; clearing them makes CanEmit and Update refuse to
    // emit.
    if (Corners.size() < 3) {
        if (EmitCount > 0)
            Keys::Report(block, "SparkDim", "fewer than three corners: the sparks emit nothing");
        Corners.clear();
        return;
    }
    // Dim becomes the bounding box of the corners, which Update samples: corners (100,50),
    // (300,50) and (200,250) give x 100, y 50, w 200, h 200.
    float x0 = 1366, y0 = 768, x1 = 0, y1 = 0;
    for (const auto& c : Corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    Dim.x = x0, Dim.y = y0, Dim.w = x1 - x0, Dim.h = y1 - y0;
}

bool TBackSparks::Inside(float x, float y) const {
    bool in = false;
    // j trails i by one and wraps around, so each pass tests the edge from corner j to corner i.
    for (size_t i = 0, j = Corners.size() - 1; i < Corners.size(); j = i++) {
        const auto& a = Corners[i];
        const auto& b = Corners[j];
        // An edge flips the result when it crosses the row at y to the right of x; the first test
        // also skips horizontal edges, so the division never meets zero. In the triangle above,
        // the point (200,100) is crossed only by the edge from (300,50) to (200,250), at x 275, so
        // it counts as inside.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

void TBackSparks::Update() {
    if (!Package || Corners.empty() || !Timer.Due(GameTimeNow(), EmitTime)) return;
    for (int k = 0; k < EmitCount; ++k) {
        const auto p = BackgroundMotion::InRect(Dim);
        // A try that lands in the box but outside the polygon emits nothing.
        if (Inside(p.x, p.y)) WaterDrop(Whole(p.x) - 171, Whole(p.y), Rand(0, EmitTime), 500, Package.get());
    }
}

// ------------------------------------------------------------------ SMOKE
void TBackgroundSmoke::LoadData(const TBlockFilePtr& block, const std::string&) {
    Slots = Keys::PoolSize(block);
    Distance = Keys::FloatRange(block, "Distance", 0, {0, 0}, -kMaxReach, kMaxReach);
    // Spread and Size are read without bounds.
    Spread = ReadFloat(block, "Spread");
    LifeTime = Keys::IntRange(block, "LifeTime", 0, {0, 0}, 0, kMaxLife);
    ReadEmission(block, EmitTime, EmitCount);
    Size = ReadInt(block, "Size");
}

void TBackgroundSmoke::Update() {
    // Any Size other than 0 returns before a single puff is made, which matches CanEmit.
    if (!Package || !Timer.Due(GameTimeNow(), EmitTime) || Size != 0) return;
    for (int k = 0; k < EmitCount; ++k) {
        const auto p = BackgroundMotion::InEllipse(Dim);
        const float rise = static_cast<float>(Rand(Whole(Distance.first), Whole(Distance.second)));
        SmokePuff(Whole(p.x), Whole(p.y), rise, Spread, Rand(LifeTime.first, LifeTime.second), 0, 1,
                  Package.get());
    }
}

// ------------------------------------------------------------------ FOUNTAIN
void TBackgroundFountain::LoadData(const TBlockFilePtr&, const std::string&) {
    // The fountain ignores its block: its pool always has 700 slots.
    Slots = 700;
}

float TBackgroundFountain::PoolAlpha() const {
    // Only the object's own alpha is used, so the background's alpha does not dim the spray.
    return ObjAlpha;
}

void TBackgroundFountain::Update() {
    // The interval is fixed at 20 with five drops per batch, and every drop starts at Dim.x,
    // Dim.y.
    if (!Package || !Timer.Due(GameTimeNow(), 20)) return;
    for (int k = 0; k < 5; ++k)
        FountainDrop(Whole(Dim.x), Whole(Dim.y), Rand(20, 28), Rand(40, 64), Rand(20, 30), Rand(0, 50),
                     Rand(1000, 1500), Package.get());
}

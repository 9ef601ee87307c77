/*
 * Turns a particle description into a live particle in a pool. Emit first detaches any follow-up
 * the description names, then applies reduced-motion thinning, and then takes a cleared slot, or a
 * new detached particle. It copies in the route or orbit fields and the shared looks, starts the
 * particle with its times, pool and follow-up, and only then places it. The long-argument
 * functions only repack their values into a description and call Emit. A follow-up waits outside
 * any slot until a parent's Emit takes it, and its delay counts from when that parent ends.
 */
#include "effects/ParticleEmit.h"

#include <memory>

#include "core/GameClock.h"
#include "datafiles/Settings.h"
#include "effects/TParticlePackage.h"
#include "ui/TRGB.h"

namespace {
// A cleared particle to fill in: a free pool slot, or a new detached follow-up. Null when
// the pool has no free slot of that blend.
TParticle* Take(bool detached, int blend, TParticlePackage& pool) {
    // A detached particle is a new object handed to the pool; an ordinary one reuses a free slot
    // of the requested blend.
    TParticle* p = nullptr;
    if (detached)
        p = pool.AddDetached(std::make_unique<TParticle>());
    else
        p = pool.GetMyFreeParticle(blend);
    if (!p) return nullptr;
    p->Clear();
    // What an owner attached to the slot's previous particle must not carry over.
    p->image.reset();
    p->img.reset();
    p->isDropingParticle = 0;
    p->Droptime = 0;
    // The blend is set after Clear, so the particle carries the blend its slot was taken for.
    p->blend = blend;
    return p;
}

void Start(TParticle& p, bool detached, int delay, int life, TParticlePackage& pool,
           std::unique_ptr<TParticle> subPart) {
    const int64_t now = GameTimeNow();
    // A detached particle keeps only its delay, counted from its parent's end; an ordinary one
    // gets absolute times from the game clock. Example: now 10000, delay 200 and life 800 give
    // start 10200 and end 11000.
    p.startTime = detached ? delay : now + delay;
    p.lifeTime = life;
    p.endTime = detached ? 0 : now + delay + life;
    p.package = &pool;
    // The particle takes ownership of its follow-up here.
    p.subPart = std::move(subPart);
    // Reset runs last, once the times, pool and follow-up are all in place.
    p.Reset();
}

// Takes the named follow-up out of the pool it waits in.
std::unique_ptr<TParticle> Detach(TParticle* subPart) {
    // With no follow-up, or one that belongs to no pool, this gives null and the emission goes on
    // without a follow-up.
    if (!subPart || !subPart->package) return nullptr;
    return subPart->package->TakeDetached(subPart);
}

// What route and orbit particles share: colours, alpha, scale and rotation.
template <class Description>
void Looks(TParticle& p, const Description& d) {
    // Serves both descriptions, since both name these fields alike; the colours become floats for
    // the change from colour1 to colour2.
    p.r1 = static_cast<float>(d.colour1.r);
    p.g1 = static_cast<float>(d.colour1.g);
    p.b1 = static_cast<float>(d.colour1.b);
    p.r2 = static_cast<float>(d.colour2.r);
    p.g2 = static_cast<float>(d.colour2.g);
    p.b2 = static_cast<float>(d.colour2.b);
    p.a1 = d.alpha.start;
    p.a2 = d.alpha.end;
    p.sx1 = d.scaleX.start;
    p.sx2 = d.scaleX.end;
    p.sy1 = d.scaleY.start;
    p.sy2 = d.scaleY.end;
    p.rot1 = d.rotation.start;
    p.rot2 = d.rotation.end;
    p.isAlphaSin = d.sine.alpha;
    p.isScaleXSin = d.sine.scaleX;
    p.isScaleYSin = d.sine.scaleY;
    p.isRotationSin = d.sine.rotation;
    p.isColorSin = d.sine.colour;
}
// With reduced motion only every fourth particle is let out, counted rather than drawn at
// random so the game's random numbers stay as they are. A follow-up is kept while it waits
// for its parent: it goes or stays with it.
bool ThinnedOut(bool detached) {
    // A single counter, kept across calls, serves emissions of both kinds, and it advances only
    // when thinning applies.
    static unsigned counter = 0;
    if (detached || !Settings::ReducedMotion) return false;
    // Emissions at counter values 0, 4, 8, ... are kept, so of eight emissions the first and fifth
    // go out. Because 2^32 is a multiple of 4, the pattern continues through the counter's wrap.
    return counter++ % ParticleThinning::kKeepOneIn != 0;
}
}  // namespace

TParticle* Emit(const RouteParticle& d, TParticlePackage* pool) {
    // A null pool means the default pool.
    TParticlePackage& into = PoolOrDefault(pool);
    // Taken first: a follow-up whose parent finds no slot is dropped with it.
    std::unique_ptr<TParticle> follow = Detach(d.subPart);
    // A thinned-out emission returns null, as a full pool does, and the follow-up detached above
    // is destroyed with it.
    if (ThinnedOut(d.detached)) return nullptr;
    TParticle* p = Take(d.detached, d.blend, into);
    if (!p) return nullptr;
    p->n = d.image;
    p->x1 = static_cast<float>(d.from.x);
    p->y1 = static_cast<float>(d.from.y);
    p->x2 = static_cast<float>(d.to.x);
    p->y2 = static_cast<float>(d.to.y);
    p->mx1 = static_cast<float>(d.control1.x);
    p->my1 = static_cast<float>(d.control1.y);
    p->mx2 = static_cast<float>(d.control2.x);
    p->my2 = static_cast<float>(d.control2.y);
    Looks(*p, d);
    // The current scale begins at its start values.
    p->sx = d.scaleX.start;
    p->sy = d.scaleY.start;
    // Type 0 selects route positioning; the orbit Emit sets 1.
    p->PositioningType = 0;
    // The route value passes through unchanged: -1 straight, 0 quadratic, 1 cubic.
    p->isUsingBothPoints = d.route;
    p->isRouteSin = d.sine.route;
    p->isAlphaBack = d.alphaBack;
    // Start comes before the placing below, so the position is computed after the times are set
    // and Reset has run.
    Start(*p, d.detached, d.delay, d.life, into, std::move(follow));
    // Placed at its start at once, so that anything reading the position before its first
    // frame (such as the glows a dropping particle leaves) finds it there.
    p->_updatePosition();
    return p;
}

TParticle* Emit(const OrbitParticle& d, TParticlePackage* pool) {
    TParticlePackage& into = PoolOrDefault(pool);
    // As in the route Emit, the follow-up is detached before any check and is destroyed if this
    // emission fails.
    std::unique_ptr<TParticle> follow = Detach(d.subPart);
    if (ThinnedOut(d.detached)) return nullptr;
    TParticle* p = Take(d.detached, d.blend, into);
    if (!p) return nullptr;
    p->n = d.image;
    // The centre is fixed, while the radii and angles each move from their start to their end
    // value over the life.
    p->ox = static_cast<float>(d.centre.x);
    p->oy = static_cast<float>(d.centre.y);
    p->w1 = d.width.start;
    p->w2 = d.width.end;
    p->h1 = d.height.start;
    p->h2 = d.height.end;
    p->posRotX1 = d.angleX.start;
    p->posRotX2 = d.angleX.end;
    p->posRotY1 = d.angleY.start;
    p->posRotY2 = d.angleY.end;
    Looks(*p, d);
    p->PositioningType = 1;
    p->isDistWidthSin = d.sine.width;
    p->isDistHeightSin = d.sine.height;
    p->isRouteRotRotationXSin = d.sine.angleX;
    p->isRouteRotRotationYSin = d.sine.angleY;
    Start(*p, d.detached, d.delay, d.life, into, std::move(follow));
    // Places the particle on its ellipse at once, just as the route Emit places its particle at
    // its start.
    p->_updateRotationPosition();
    return p;
}

TParticle* EmitParticle(int isSub, int n, int x1, int y1, int x2, int y2, int mx1, int my1, int mx2, int my2,
                        int r1, int g1, int b1, int r2, int g2, int b2, float a1, float a2, float sx1,
                        float sx2, float sy1, float sy2, float rot1, float rot2, int blend, int delay,
                        int life, TParticlePackage* pool, int isUsingBothPoints, TParticle* subPart,
                        int isAlphaSin, int isScaleXSin, int isScaleYSin, int isRotationSin, int isRouteSin,
                        int isColorSin, int /*unused*/) {
    // isUsingBothPoints passes through as the route shape, and any nonzero flag becomes true; the
    // last argument is ignored.
    return Emit(RouteParticle{.image = n,
                              .from = {x1, y1},
                              .to = {x2, y2},
                              .control1 = {mx1, my1},
                              .control2 = {mx2, my2},
                              .route = isUsingBothPoints,
                              .colour1 = {r1, g1, b1},
                              .colour2 = {r2, g2, b2},
                              .alpha = {a1, a2},
                              .scaleX = {sx1, sx2},
                              .scaleY = {sy1, sy2},
                              .rotation = {rot1, rot2},
                              .blend = blend,
                              .delay = delay,
                              .life = life,
                              .sine = {.alpha = isAlphaSin != 0,
                                       .scaleX = isScaleXSin != 0,
                                       .scaleY = isScaleYSin != 0,
                                       .rotation = isRotationSin != 0,
                                       .route = isRouteSin != 0,
                                       .colour = isColorSin != 0},
                              .subPart = subPart,
                              .detached = isSub != 0},
                pool);
}

TParticle* EmitOrbitParticle(int isSub, int n, int ox, int oy, float w1, float w2, float h1, float h2,
                             float posRotX1, float posRotX2, float posRotY1, float posRotY2, int r1, int g1,
                             int b1, int r2, int g2, int b2, float a1, float a2, float sx1, float sx2,
                             float sy1, float sy2, float rot1, float rot2, int blend, int delay, int life,
                             TParticlePackage* pool, TParticle* subPart, int isAlphaSin, int isScaleXSin,
                             int isScaleYSin, int isRotationSin, int /*unused1*/, int isColorSin,
                             int /*unused2*/, int isDistWidthSin, int isDistHeightSin,
                             int isRouteRotRotationXSin, int isRouteRotRotationYSin) {
    // unused1 takes the place of EmitParticle's route sine flag, which an orbit lacks; unused1 and
    // unused2 are both ignored.
    return Emit(OrbitParticle{.image = n,
                              .centre = {ox, oy},
                              .width = {w1, w2},
                              .height = {h1, h2},
                              .angleX = {posRotX1, posRotX2},
                              .angleY = {posRotY1, posRotY2},
                              .colour1 = {r1, g1, b1},
                              .colour2 = {r2, g2, b2},
                              .alpha = {a1, a2},
                              .scaleX = {sx1, sx2},
                              .scaleY = {sy1, sy2},
                              .rotation = {rot1, rot2},
                              .blend = blend,
                              .delay = delay,
                              .life = life,
                              .sine = {.alpha = isAlphaSin != 0,
                                       .scaleX = isScaleXSin != 0,
                                       .scaleY = isScaleYSin != 0,
                                       .rotation = isRotationSin != 0,
                                       .colour = isColorSin != 0,
                                       .width = isDistWidthSin != 0,
                                       .height = isDistHeightSin != 0,
                                       .angleX = isRouteRotRotationXSin != 0,
                                       .angleY = isRouteRotRotationYSin != 0},
                              .subPart = subPart,
                              .detached = isSub != 0},
                pool);
}

TParticle* EmitSimpleParticle(int isSub, int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                              const TRGB& colour, float a1, float a2, float s1, float s2, float rot1,
                              float rot2, int blend, int delay, int life, TParticlePackage* pool) {
    // One colour serves both ends, so the tint never changes.
    const ParticleColour c{colour.r, colour.g, colour.b};
    // control2 stays at 0, 0 and the route stays quadratic, so only control1 bends the curve; the
    // easing flags, alphaBack and subPart keep their defaults.
    return Emit(RouteParticle{.image = n,
                              .from = {x1, y1},
                              .to = {x2, y2},
                              .control1 = {mx1, my1},
                              .colour1 = c,
                              .colour2 = c,
                              .alpha = {a1, a2},
                              .scaleX = {s1, s2},
                              .scaleY = {s1, s2},
                              .rotation = {rot1, rot2},
                              .blend = blend,
                              .delay = delay,
                              .life = life,
                              .detached = isSub != 0},
                pool);
}

#include "effects/ParticleEmit.h"

#include <memory>

#include "core/GameClock.h"
#include "effects/TParticlePackage.h"
#include "ui/TRGB.h"

namespace {
// A cleared particle to fill in: a free pool slot, or a new detached follow-up. Null when
// the pool has no free slot of that blend.
TParticle* Take(int isSub, int blend, TParticlePackage& pool) {
    TParticle* p = nullptr;
    if (isSub)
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
    p->blend = blend;
    return p;
}

void Start(TParticle& p, int isSub, int delay, int life, TParticlePackage& pool,
           std::unique_ptr<TParticle> subPart) {
    const int64_t now = GameTimeNow();
    p.startTime = isSub ? delay : now + delay;
    p.lifeTime = life;
    p.endTime = isSub ? 0 : now + delay + life;
    p.package = &pool;
    p.subPart = std::move(subPart);
    p.Reset();
}

// Takes the named follow-up out of the pool it waits in.
std::unique_ptr<TParticle> Detach(TParticle* subPart) {
    if (!subPart || !subPart->package) return nullptr;
    return subPart->package->TakeDetached(subPart);
}

void Colours(TParticle& p, int r1, int g1, int b1, int r2, int g2, int b2) {
    p.r1 = static_cast<float>(r1);
    p.g1 = static_cast<float>(g1);
    p.b1 = static_cast<float>(b1);
    p.r2 = static_cast<float>(r2);
    p.g2 = static_cast<float>(g2);
    p.b2 = static_cast<float>(b2);
}

void Looks(TParticle& p, float a1, float a2, float sx1, float sx2, float sy1, float sy2, float rot1,
           float rot2) {
    p.a1 = a1;
    p.a2 = a2;
    p.sx1 = sx1;
    p.sx2 = sx2;
    p.sy1 = sy1;
    p.sy2 = sy2;
    p.rot1 = rot1;
    p.rot2 = rot2;
}
}  // namespace

TParticle* EmitParticle(int isSub, int n, int x1, int y1, int x2, int y2, int mx1, int my1, int mx2, int my2,
                        int r1, int g1, int b1, int r2, int g2, int b2, float a1, float a2, float sx1,
                        float sx2, float sy1, float sy2, float rot1, float rot2, int blend, int delay,
                        int life, TParticlePackage* pool, int isUsingBothPoints, TParticle* subPart,
                        int isAlphaSin, int isScaleXSin, int isScaleYSin, int isRotationSin, int isRouteSin,
                        int isColorSin, int /*unused*/) {
    TParticlePackage& into = PoolOrDefault(pool);
    // Taken first: a follow-up whose parent finds no slot is dropped with it.
    std::unique_ptr<TParticle> follow = Detach(subPart);
    TParticle* p = Take(isSub, blend, into);
    if (!p) return nullptr;
    p->n = n;
    p->x1 = static_cast<float>(x1);
    p->y1 = static_cast<float>(y1);
    p->x2 = static_cast<float>(x2);
    p->y2 = static_cast<float>(y2);
    p->mx1 = static_cast<float>(mx1);
    p->my1 = static_cast<float>(my1);
    p->mx2 = static_cast<float>(mx2);
    p->my2 = static_cast<float>(my2);
    Colours(*p, r1, g1, b1, r2, g2, b2);
    Looks(*p, a1, a2, sx1, sx2, sy1, sy2, rot1, rot2);
    p->sx = sx1;
    p->sy = sy1;
    p->PositioningType = 0;
    p->isUsingBothPoints = isUsingBothPoints;
    p->isAlphaSin = isAlphaSin;
    p->isScaleXSin = isScaleXSin;
    p->isScaleYSin = isScaleYSin;
    p->isRotationSin = isRotationSin;
    p->isRouteSin = isRouteSin;
    p->isColorSin = isColorSin;
    Start(*p, isSub, delay, life, into, std::move(follow));
    // Placed at its start at once, so that anything reading the position before its first
    // frame (such as the glows a dropping particle leaves) finds it there.
    p->_updatePosition();
    return p;
}

TParticle* EmitOrbitParticle(int isSub, int n, int ox, int oy, float w1, float w2, float h1, float h2,
                             float posRotX1, float posRotX2, float posRotY1, float posRotY2, int r1, int g1,
                             int b1, int r2, int g2, int b2, float a1, float a2, float sx1, float sx2,
                             float sy1, float sy2, float rot1, float rot2, int blend, int delay, int life,
                             TParticlePackage* pool, TParticle* subPart, int isAlphaSin, int isScaleXSin,
                             int isScaleYSin, int isRotationSin, int /*unused1*/, int isColorSin,
                             int /*unused2*/, int isDistWidthSin, int isDistHeightSin,
                             int isRouteRotRotationXSin, int isRouteRotRotationYSin) {
    TParticlePackage& into = PoolOrDefault(pool);
    std::unique_ptr<TParticle> follow = Detach(subPart);
    TParticle* p = Take(isSub, blend, into);
    if (!p) return nullptr;
    p->n = n;
    p->ox = static_cast<float>(ox);
    p->oy = static_cast<float>(oy);
    p->w1 = w1;
    p->w2 = w2;
    p->h1 = h1;
    p->h2 = h2;
    p->posRotX1 = posRotX1;
    p->posRotX2 = posRotX2;
    p->posRotY1 = posRotY1;
    p->posRotY2 = posRotY2;
    Colours(*p, r1, g1, b1, r2, g2, b2);
    Looks(*p, a1, a2, sx1, sx2, sy1, sy2, rot1, rot2);
    p->PositioningType = 1;
    p->isAlphaSin = isAlphaSin;
    p->isScaleXSin = isScaleXSin;
    p->isScaleYSin = isScaleYSin;
    p->isRotationSin = isRotationSin;
    p->isColorSin = isColorSin;
    p->isDistWidthSin = isDistWidthSin;
    p->isDistHeightSin = isDistHeightSin;
    p->isRouteRotRotationXSin = isRouteRotRotationXSin;
    p->isRouteRotRotationYSin = isRouteRotRotationYSin;
    Start(*p, isSub, delay, life, into, std::move(follow));
    p->_updateRotationPosition();
    return p;
}

TParticle* EmitSimpleParticle(int isSub, int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                              const TRGB& colour, float a1, float a2, float s1, float s2, float rot1,
                              float rot2, int blend, int delay, int life, TParticlePackage* pool) {
    return EmitParticle(isSub, n, x1, y1, x2, y2, mx1, my1, 0, 0, colour.r, colour.g, colour.b, colour.r,
                        colour.g, colour.b, a1, a2, s1, s2, s1, s2, rot1, rot2, blend, delay, life, pool, 0);
}

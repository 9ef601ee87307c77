/*
 * Computes a keyframe particle's state on each frame from per, the elapsed share of its life,
 * mixing every start value towards its end value with a linear or sine ease. updateState computes
 * per first, since every later step reads it, then alpha, scale, rotation, colour, glows and the
 * position along a route or an orbit. Once per reaches 1, destroy either frees the slot in the
 * TParticlePackage or puts the follow-up particle in its place.
 */
#include "effects/TParticle.h"

#include <cmath>
#include <numbers>

#include "core/Curves.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleRecipes.h"
#include "effects/TParticlePackage.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

namespace {

// The sine ease starts fast and lands softly; both forms meet 0 and 1 exactly.
float Ease(float per, int isSin) {
    // per 0.5 gives sin 45°, about 0.707, in the sine form, and 0.5 otherwise.
    return isSin ? std::sin(per * 90.0f * Curves::kDegToRad) : per;
}

// Exact at both ends, so the last frame shows exactly the end values.
float MixParticle(float s, float e, float t) {
    return std::lerp(s, e, t);
}

}  // namespace

void TParticle::Free() {
    image.reset();
    img.reset();
    subPart.reset();
    package = nullptr;
}

void TParticle::MoveInTime(float f) {
    if (!isOnUse) return;
    // The shift is truncated to whole ms: lifeTime 1000 with f 0.25 moves both times 250 ms later.
    const auto shift = static_cast<int64_t>(static_cast<float>(lifeTime) * f);
    startTime += shift;
    endTime += shift;
}

void TParticle::_updatePer(int64_t now) {
    // A life of 0 ms or less is over as soon as it begins.
    if (lifeTime <= 0 || now > endTime) {
        per = 1.0f;
    } else if (now >= startTime) {
        // Start 1000, life 400 and now 1100 give per 0.25. Before the start, per is left as it
        // was.
        per = static_cast<float>(now - startTime) / static_cast<float>(lifeTime);
    }
}

void TParticle::_updateAlpha() {
    const float t = Ease(per, isAlphaSin);
    if (!isAlphaBack) {
        alpha = MixParticle(a1, a2, t);
    } else if (t < 0.25f) {
        alpha = MixParticle(a1, a2, t / 0.25f);
    } else if (t < 0.75f) {
        alpha = a2;
    } else {
        alpha = MixParticle(a1, a2, 1 - (t - 0.75f) / 0.25f);
    }
}

void TParticle::_updateScale() {
    sx = MixParticle(sx1, sx2, Ease(per, isScaleXSin));
    sy = MixParticle(sy1, sy2, Ease(per, isScaleYSin));
}

void TParticle::_updateRotation() {
    rotation = MixParticle(rot1, rot2, Ease(per, isRotationSin));
}

void TParticle::_updateColor() {
    const float t = Ease(per, isColorSin);
    r = static_cast<int>(MixParticle(r1, r2, t));
    g = static_cast<int>(MixParticle(g1, g2, t));
    b = static_cast<int>(MixParticle(b1, b2, t));
}

void TParticle::_updatePosition() {
    const float t = Ease(per, isRouteSin);
    // 1 uses both middle points with Curves::Cubic, -1 ignores them, and any other value uses only
    // (mx1, my1) with Curves::Quadratic.
    if (isUsingBothPoints == 1) {
        x = Curves::Cubic(x1, mx1, mx2, x2, t);
        y = Curves::Cubic(y1, my1, my2, y2, t);
    } else if (isUsingBothPoints == -1) {
        x = MixParticle(x1, x2, t);
        y = MixParticle(y1, y2, t);
    } else {
        x = Curves::Quadratic(x1, mx1, x2, t);
        y = Curves::Quadratic(y1, my1, y2, t);
    }
}

void TParticle::_updateDistance() {
    width = MixParticle(w1, w2, Ease(per, isDistWidthSin));
    height = MixParticle(h1, h2, Ease(per, isDistHeightSin));
}

void TParticle::_updateRotPosRotation() {
    posRotX = MixParticle(posRotX1, posRotX2, Ease(per, isRouteRotRotationXSin));
    posRotY = MixParticle(posRotY1, posRotY2, Ease(per, isRouteRotRotationYSin));
}

void TParticle::_updateRotationPosition() {
    _updateDistance();
    _updateRotPosRotation();
    // Angles are in degrees with separate radii: angles 0 put the particle at (ox + width, oy),
    // and angles of 90 put it at about (ox, oy + height).
    x = ox + width * std::cos(posRotX * Curves::kDegToRad);
    y = oy + height * std::sin(posRotY * Curves::kDegToRad);
}

void TParticle::_updateDrop(int64_t now) {
    if (!isDropingParticle || now < Droptime) return;
    // Droptime starts at 0, so the first eligible frame drops a glow at once, then one every
    // 20..40 ms of game time.
    Droptime = now + Random::Cosmetic().Int(20, 40);
    // Runs before the position step, so the glow uses the position from the previous state update.
    GlowYellow(static_cast<int>(x), static_cast<int>(y), package);
}

void TParticle::updateState(int64_t now) {
    if (now < startTime) {
        visible = 0;
        return;
    }
    visible = 1;
    _updatePer(now);
    _updateAlpha();
    _updateScale();
    _updateRotation();
    _updateColor();
    _updateDrop(now);
    if (PositioningType == 0)
        _updatePosition();
    else
        _updateRotationPosition();
}

void TParticle::update() {
    updateState(GameTimeNow());
    // Ends at once, without the extra drawn frame that draw gives.
    if (visible && per == 1.0f) destroy();
}

void TParticle::destroy() {
    isOnUse = 0;
    // The package is kept in a local because moving the follow-up into this object replaces the
    // package pointer.
    TParticlePackage* pool = package;
    if (!subPart) {
        if (pool) pool->SlotFreed(*this);
        return;
    }
    std::unique_ptr<TParticle> next = std::move(subPart);
    // startTime held a delay; delay 100 at game time 5000 becomes a start of 5100 and an end of
    // 5100 + lifeTime.
    next->startTime = GameTimeNow() + next->startTime;
    next->endTime = next->startTime + next->lifeTime;
    next->package = pool;
    next->Reset();
    if (pool) {
        // The follow-up's own subPart moves with it, so a chain of any length plays link by link
        // in one slot.
        pool->PutSubParticle(*this, std::move(next));
    } else {
        const int slot = myPackageIndex;
        *this = std::move(*next);
        myPackageIndex = slot;
    }
}

int TParticle::draw(float packageAlpha, float ax, float ay, int /*printMe*/) {
    if (!isOnUse) return 0;
    updateState(GameTimeNow());
    if (!visible) return 0;
    Graphics::SetScale(sx, sy);
    Graphics::SetAlpha(alpha * packageAlpha);
    Graphics::SetRotation(rotation);
    Graphics::SetBlend(blend);
    Graphics::SetColor(r, g, b);
    // The picture is chosen as image, then img, then entry n of ParticleImages(). An n out of
    // range draws nothing but still returns 1.
    if (image) {
        Graphics::DrawImage(*image, ax + x, ay + y, 0);
    } else if (img) {
        DrawImg(*img, ax + x, ay + y);
    } else {
        const auto& list = ParticleImages();
        if (n >= 0 && static_cast<size_t>(n) < list.size())
            DrawImg(*list[static_cast<size_t>(n)], ax + x, ay + y);
    }
    // The end state has been shown once; now the slot is freed or handed on.
    if (per == 1.0f) destroy();
    return 1;
}

void TParticle::Clear() {
    // This is read before isOnUse is zeroed, so the hint is lowered only for a slot that was
    // taken.
    const bool wasInUse = isOnUse != 0;
    startTime = endTime = 0;
    lifeTime = 0;
    a1 = a2 = sx1 = sx2 = sy1 = sy2 = 0;
    x1 = y1 = x2 = y2 = mx1 = my1 = mx2 = my2 = 0;
    rot1 = rot2 = r1 = g1 = b1 = r2 = g2 = b2 = 0;
    w1 = w2 = h1 = h2 = 0;
    posRotX1 = posRotX2 = posRotY1 = posRotY2 = 0;
    posRotX = posRotY = width = height = ox = oy = 0;
    alpha = rotation = 0;
    r = g = b = 0;
    sx = sy = 0;
    n = 0;
    x = y = 0;
    visible = 0;
    per = 0;
    PositioningType = 0;
    isUsingBothPoints = 0;
    isAlphaBack = 0;
    isAlphaSin = isScaleXSin = isScaleYSin = isRotationSin = isRouteSin = isColorSin = 0;
    isRouteRotationSin = isDistWidthSin = isDistHeightSin = 0;
    isRouteRotRotationXSin = isRouteRotRotationYSin = 0;
    isOnUse = 0;
    if (wasInUse && package) package->SlotFreed(*this);
}

void TParticle::Reset() {
    // Times are left as set, so a follow-up keeps the absolute start that destroy gave it.
    isOnUse = 1;
    per = 0;
}

void TParticle::SetAlphaAndScaleSin() {
    isAlphaSin = 1;
    SetScaleSin();
}

void TParticle::SetAlphaScaleAndRotationSin() {
    SetAlphaAndScaleSin();
    isRotationSin = 1;
}

void TParticle::SetScaleSin() {
    isScaleXSin = 1;
    isScaleYSin = 1;
}

/*
 * Random helpers and small per-frame motions for the background kinds. TEmitTimer spaces batches
 * in game time, while TSwing and TBackPulse step a phase toward a target on each Update and turn
 * it round on arrival.
 */
#include "effects/BackgroundMotion.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/RandomStream.h"
#include "platform/Graphics.h"

namespace BackgroundMotion {
int Rand(int lo, int hi) {
    return Random::Cosmetic().Int(lo, hi);
}

int Whole(float v) {
    if (!(v == v)) return 0;
    // Clamping first keeps the cast defined for huge or infinite values.
    return static_cast<int>(std::clamp(v, -1e6f, 1e6f));
}

float RandReal(float lo, float hi) {
    return Random::Cosmetic().Float(lo, hi);
}

Point InEllipse(const TDim& d) {
    const float a = static_cast<float>(Rand(0, 360));
    const float r = RandReal(0, 1);
    // The radius fraction is uniform, so points gather toward the centre rather than filling the
    // ellipse evenly.
    return {std::trunc(d.x + r * d.w * Curves::CosDeg(a)), std::trunc(d.y + r * d.h * Curves::SinDeg(a))};
}

Point InRect(const TDim& d) {
    return {static_cast<float>(Rand(Whole(d.x), Whole(d.x + d.w))),
            static_cast<float>(Rand(Whole(d.y), Whole(d.y + d.h)))};
}

void Plain(float alpha) {
    Graphics::SetColor(255, 255, 255);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(alpha);
}
}  // namespace BackgroundMotion

bool TEmitTimer::Due(int64_t now, int64_t interval) {
    // Strictly later: with next at 1000, now 1000 is not due and 1001 is, which moves next to 1001
    // + interval; a negative interval counts as 0.
    if (now <= next) return false;
    next = now + (interval > 0 ? interval : 0);
    return true;
}

TSwing TSwing::Random(float amplitude, float speed) {
    TSwing s;
    s.p = BackgroundMotion::RandReal(0, 1);
    s.target = BackgroundMotion::Rand(0, 1) ? 1.0f : -1.0f;
    s.amplitude = amplitude;
    s.speed = speed;
    return s;
}

TSwing TSwing::FromRest(float amplitude, float speed) {
    TSwing s;
    s.amplitude = amplitude;
    s.speed = speed;
    return s;
}

void TSwing::Update() {
    p = Approach(p, target, speed, -1);
    if (p == target) target = -target;
}

float TSwing::Value() const {
    return amplitude * Curves::SinDeg(90 * p);
}

void TBackPulse::Update() {
    p = Approach(p, target, speed, -1);
    if (p == target) target = target == 0 ? 1.0f : 0.0f;
}

#pragma once
// Bezier points and trigonometry in degrees, the units every path and angle of the game
// is written in.

#include <cmath>
#include <numbers>

namespace Curves {
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;

inline float SinDeg(float degrees) {
    return std::sin(degrees * kDegToRad);
}
inline float CosDeg(float degrees) {
    return std::cos(degrees * kDegToRad);
}

// The point at t of the quadratic curve from p0 through c to p1.
inline float Quadratic(float p0, float c, float p1, float t) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * c + t * t * p1;
}

// The point at t of the cubic curve from p0 through c0 and c1 to p1.
inline float Cubic(float p0, float c0, float c1, float p1, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * c0 * t * u * u + 3 * c1 * u * t * t + p1 * t * t * t;
}
}  // namespace Curves

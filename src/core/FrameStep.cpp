/*
 * Holds the shared frame length and turns speeds and durations into bounded per-frame moves toward
 * a target.
 */
#include "core/FrameStep.h"

#include <limits>

float Delta = 1.0f;

float Approach(float value, float target, float speed, float factor) {
    // A zero-length duration finishes at once, even in a frame that measured 0 ms.
    if (speed >= std::numeric_limits<float>::max()) return target;
    // A negative factor means "use this frame's Delta".
    const float step = speed * (factor < 0 ? Delta : factor);
    if (value < target) {
        value += step;
        if (value > target) value = target;
    } else if (value > target) {
        value -= step;
        if (value < target) value = target;
    }
    return value;
}

float PerFrameStep(float milliseconds, float fps) {
    if (milliseconds <= 0 || fps <= 0) return std::numeric_limits<float>::max();
    // For example, 500 ms at 60 fps gives 1 / (60 * 0.5) = 1/30 per frame, so 0..1 takes 30
    // frames.
    return 1.0f / (fps * milliseconds / 1000.0f);
}

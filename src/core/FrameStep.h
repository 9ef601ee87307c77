#pragma once
// The frame step shared by every animation: speeds are given per 60 Hz frame and scaled
// by Delta, durations in milliseconds become per-frame steps.

// The current frame's length in 60 Hz frames (1.0 for 16.67 ms); set once per frame.
extern float Delta;

// Moves value toward target by speed * factor, or by speed * Delta when factor is
// negative; never passes the target.
float Approach(float value, float target, float speed, float factor);

// Step per frame at `fps` that covers 0..1 in `milliseconds`. A duration of 0 ms or less
// is infinitely fast: the step is large enough to finish at once.
float PerFrameStep(float milliseconds, float fps);

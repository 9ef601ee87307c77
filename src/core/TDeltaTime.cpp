#include "core/TDeltaTime.h"

#include "core/Clock.h"

void TDeltaTime::SetFPS(float fps) {
    dFps = fps > 0 ? fps : 60;
    dDelta = 1000.0f / dFps;
}

void TDeltaTime::Update() {
    CurrTime = static_cast<int64_t>(Clock::Milliseconds());
    ElapsedTime = CurrTime - OldTime;
    OldTime = CurrTime;
    if (CurrTime > CheckTime) {
        CheckTime = CurrTime + 1000;
        CurrFps = FPSCounter;
        FPSCounter = 0;
    } else {
        FPSCounter++;
    }
}

float TDeltaTime::CurrDelta() const {
    // The clock is monotonic, so a negative step cannot happen; guard it all the same.
    return ElapsedTime > 0 ? static_cast<float>(ElapsedTime) / dDelta : 0.0f;
}

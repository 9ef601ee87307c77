/*
 * Both timers move Per toward dPer with Approach, by a per-frame step derived from Time at 60
 * frames. Update restarts when Per arrives; Count clamps or wraps the progress.
 */
#include "core/TAppTimer.h"

#include "core/FrameStep.h"

void TAppTimer::Start() {
    Per = 0;
    dPer = 1;
}

int TAppTimer::Update() {
    Per = Approach(Per, dPer, PerFrameStep(static_cast<float>(Time), 60), -1);
    if (Per == dPer) {
        Start();
        return 1;
    }
    return 0;
}

TAppPerTimer TAppPerTimer::NewPerTimer(int milliseconds) {
    TAppPerTimer t;
    t.Reset(milliseconds);
    return t;
}

float TAppPerTimer::Count(bool loop) {
    Per = Approach(Per, dPer, PerFrameStep(static_cast<float>(Time), 60), -1);
    // Overshoot past 1 carries into the next period when looping and is held at 1 otherwise.
    if (Per > 1) Per = loop ? Per - 1 : 1;
    if (loop && Per == 1) Per = 0;
    if (Per < 0) Per = 0;
    return Per;
}

void TAppPerTimer::Reset(int milliseconds) {
    Time = milliseconds;
    Start();
}

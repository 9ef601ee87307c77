/*
 * Pulsars bounce p between 0 and 1, reversing dp on each arrival; a start such as 0.5 heads for 0
 * first.
 */
#include "core/TPulsar.h"

#include "core/FrameStep.h"
#include "core/RandomStream.h"

TPulsar TPulsar::NewPulsar(float speed, float start) {
    TPulsar pulsar;
    pulsar.speed = speed;
    // Using the cosmetic stream keeps these random starts from shifting gameplay numbers.
    pulsar.p = start == -1 ? static_cast<float>(Random::Cosmetic().Int(0, 1)) : start;
    pulsar.dp = pulsar.p == 0 ? 1.0f : 0.0f;
    return pulsar;
}

float TPulsar::Update() {
    p = Approach(p, dp, speed, -1);
    if (p == dp) dp = dp == 0 ? 1.0f : 0.0f;
    return p;
}

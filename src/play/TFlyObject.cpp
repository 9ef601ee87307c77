/*
 * Advances one flying picture per frame along a quadratic or cubic curve: Update waits for
 * StartTime, then refreshes the look, the progress Per, the curve position and the subclass step,
 * and checks for the end. Per grows with the frame step against FlyTime and can be eased by sine
 * before it picks the point on the curve. Ending runs the arrival action and the at-end function
 * once; Discard ends the object without either.
 */
#include "play/TFlyObject.h"

#include <algorithm>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"

// ---------------------------------------------------------------- per frame

void TFlyObject::Update() {
    // An object still waiting is not moved, so it stays at the start where SetTrack stood it.
    if (ended_ || GameTimeNow() < StartTime) return;
    UpdateObject();
    UpdatePer();
    UpdatePosition();
    OnUpdate();
    if (OncheckDestroy()) Destroy();
}

void TFlyObject::UpdatePer() {
    // A lifetime of 0 or less is over at once, whatever the frame step (even 0).
    if (FlyTime <= 0) {
        Per = 1;
        return;
    }
    // Delta is counted in 1/60 s frames: Delta 1 with FlyTime 500 adds 1000 / 30000 = 0.0333, so
    // the flight takes 30 frames. A negative step counts as 0.
    const float step = std::max(Delta, 0.0f) * 1000.0f / (60.0f * static_cast<float>(FlyTime));
    Per = std::min(Per + step, 1.0f);
}

float TFlyObject::CurveT() const {
    // This easing starts slow and ends fast; the isSin branch below starts fast and ends slow.
    if (isReversedSin) return 1 - Curves::SinDeg(90 * (1 - Per));
    if (isSin) return Curves::SinDeg(90 * Per);
    return Per;
}

void TFlyObject::UpdatePosition() {
    const float t = CurveT();
    if (isDouble) {
        x = Curves::Cubic(x1, mx1, mx2, x2, t);
        y = Curves::Cubic(y1, my1, my2, y2, t);
    } else {
        x = Curves::Quadratic(x1, mx1, x2, t);
        y = Curves::Quadratic(y1, my1, y2, t);
    }
}

// The first update at the end only notes it, so the object is seen at its end point
// before it goes.
bool TFlyObject::OncheckDestroy() {
    if (Per < 1) return false;
    if (!WasEnd) {
        WasEnd = true;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- ending

void TFlyObject::Destroy() {
    // ended_ guards against a second arrival; a kept object is never ended here.
    if (DontDestroy || ended_) return;
    ended_ = true;
    OnDestroy();
    if (AtEndFunc) AtEndFunc();
}

void TFlyObject::Discard() {
    if (ended_) return;
    // Only LetGo runs: the arrival action and AtEndFunc are skipped.
    LetGo();
    ended_ = true;
}

// ---------------------------------------------------------------- settings

void TFlyObject::SetTrack(float ax1, float ay1, float ax2, float ay2, float amx1, float amy1, float amx2,
                          float amy2) {
    x1 = ax1, y1 = ay1, x2 = ax2, y2 = ay2;
    mx1 = amx1, my1 = amy1, mx2 = amx2, my2 = amy2;
    // Only an explicit second control point makes the curve cubic.
    isDouble = amx2 != kNoPoint;
    UpdatePosition();
}

void TFlyObject::SetPosition(float px, float py) {
    x = px;
    y = py;
}

// ---------------------------------------------------------------- TAdvFlyObject

void TAdvFlyObject::SetProperties(float startA, float endA, float startRot, float endRot, float startS,
                                  float endS) {
    StartA = startA, EndA = endA;
    StartRot = startRot, EndRot = endRot;
    StartS = startS, EndS = endS;
    CurrA = StartA, CurrRot = StartRot, CurrS = StartS;
}

void TAdvFlyObject::UpdateObject() {
    // The look follows the sine of the plain Per, whatever isSin or isReversedSin choose for the
    // path.
    const float e = Curves::SinDeg(90 * Per);
    CurrA = StartA + e * (EndA - StartA);
    CurrRot = StartRot + e * (EndRot - StartRot);
    CurrS = StartS + e * (EndS - StartS);
}

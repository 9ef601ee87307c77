/*
 * Star widgets fade by moving p toward dp on each update and setting alpha to sin(90p degrees), so
 * p 0.5 gives about 0.71. Show restarts the fade from 0 and calls ShowerAt, when set, at the
 * star's position plus 25.
 */
#include "ui/TUIStar.h"

#include <cmath>

#include "core/FrameStep.h"

std::function<void(int, int)> TUIStar::ShowerAt;

void TUIStar::OnUpdate() {
    p = Approach(p, dp, 0.025f, -1);
    SetA(std::sin(90.0f * p * 3.14159265358979f / 180.0f));
}

void TUIStar::Show() {
    p = 0;
    dp = 1;
    Enable();
    if (ShowerAt) ShowerAt(static_cast<int>(x + 25), static_cast<int>(y + 25));
}

void TUIStar::Hide() {
    p = 0;
    dp = 0;
    Disable();
}

std::shared_ptr<TUIStar> NewUIStar(const std::string& path, float x, float y, TAppObj* parent) {
    auto star = std::make_shared<TUIStar>();
    star->SetXY(x, y);
    if (parent) parent->AddObject(star);
    star->Image = NewUIImage(path, 0, 0, star.get());
    return star;
}

/*
 * Places and animates the two hint arrows. Set reads both chips' draw positions and the angle from
 * the first chip to the second. Update moves Alpha toward dAlpha and turns the two pulsars into
 * bob values. Draw puts the arrow image at each chip, pushed along its rotation by the bob. Update
 * returns true once both alpha values reach 0, which happens after the show time passes, after a
 * click, or when the stored positions share neither a row nor a column.
 */
#include "match3/TSwapHint.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "match3/TM3Chip.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "resources/TImg.h"
#include "ui/TMouse.h"

namespace {
// Added to GameTimeNow() at construction, so the target alpha falls to 0 once the clock passes
// that sum.
constexpr int kShowMs = 3000;

// Loaded on the first call only and kept for the rest of the run; a failed load keeps null, and
// Draw then draws nothing.
TImg* Arrow() {
    static TImgPtr arrow = [] {
        TImgPtr img = GetImg(AppDirs::BaseDir() + "gfx/gui/mainGame/HintArrow.png", -1, false, true);
        if (img) MidHandleImg(*img);
        return img;
    }();
    return arrow.get();
}
}  // namespace

TSwapHint::TSwapHint()
    : p1(TPulsar::NewPulsar(0.025f, 1)), p2(TPulsar::NewPulsar(0.025f, 1)), Time(GameTimeNow() + kShowMs) {}

void TSwapHint::Set(const std::shared_ptr<TM3Chip>& chip1, const std::shared_ptr<TM3Chip>& chip2) {
    Chip1 = chip1;
    Chip2 = chip2;
    // With either chip missing, the positions and angles keep their previous values.
    if (!chip1 || !chip2) return;
    chip1->CountDrawPosition();
    chip2->CountDrawPosition();
    x1 = static_cast<int>(chip1->actDrawX);
    y1 = static_cast<int>(chip1->actDrawY);
    x2 = static_cast<int>(chip2->actDrawX);
    y2 = static_cast<int>(chip2->actDrawY);
    // Whole degrees, truncated, from the first chip to the second: a second chip 32 pixels to the
    // right gives atan2(0, 32), so rot1 is 0 and rot2 180; one 32 pixels lower gives 90 and 270.
    rot1 = static_cast<int>(std::atan2(static_cast<float>(y2 - y1), static_cast<float>(x2 - x1)) /
                            Curves::kDegToRad);
    rot2 = rot1 + 180;
}

bool TSwapHint::Update() {
    // Only neighbours in a row or a column make a swap; anything else never shows.
    if (x1 != x2 && y1 != y2) Alpha = dAlpha = 0;
    // Ends the show time, so the time check below sets the target alpha to 0 in this same step.
    if (Mouse.leftPressed) Time = 0;
    // At a Delta of 1, a fade between 0 and 1 takes 20 steps; min and max stop Alpha exactly at
    // the target.
    const float step = 0.05f * Delta;
    if (Alpha < dAlpha)
        Alpha = std::min(Alpha + step, dAlpha);
    else if (Alpha > dAlpha)
        Alpha = std::max(Alpha - step, dAlpha);
    if (GameTimeNow() > Time) dAlpha = 0;
    const bool over = Alpha == 0 && dAlpha == 0;
    if (!over) {
        bob1 = std::sin(90 * p1.Update() * Curves::kDegToRad);
        bob2 = std::sin(90 * p2.Update() * Curves::kDegToRad);
    }
    return over;
}

void TSwapHint::Draw() const {
    TImg* arrow = Arrow();
    if ((Alpha == 0 && dAlpha == 0) || !arrow) return;
    Graphics::SetScale(1, 1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(Alpha);
    Graphics::SetColor(255, 255, 255);
    const float s1 = bob1, s2 = bob2;
    const float c1 = std::cos(rot1 * Curves::kDegToRad), n1 = std::sin(rot1 * Curves::kDegToRad);
    const float c2 = std::cos(rot2 * Curves::kDegToRad), n2 = std::sin(rot2 * Curves::kDegToRad);
    Graphics::SetRotation(static_cast<float>(rot1));
    // Vertical neighbours shift the arrows 16 pixels in x, row neighbours 16 pixels in y, with the
    // second arrow shifted the opposite way. For rot1 0 and a bob of 1, the first arrow is drawn
    // at (x1 + 16, y1 + 16).
    if (x1 == x2)
        arrow->draw(x1 + 16 + 16 * s1 * c1, y1 + 16 * s1 * n1);
    else
        arrow->draw(x1 + 16 * s1 * c1, y1 + 16 + 16 * s1 * n1);
    Graphics::SetRotation(static_cast<float>(rot2));
    if (x1 == x2)
        arrow->draw(x2 - 16 + 16 * s2 * c2, y2 + 16 * s2 * n2);
    else
        arrow->draw(x2 + 16 * s2 * c2, y2 - 16 + 16 * s2 * n2);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(1);
}

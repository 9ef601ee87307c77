/*
 * Keeps one picture and one angle for the light behind a Play button. Both are function-local
 * statics, so every screen that calls these functions turns and draws the same light. Loading is
 * done at most once: a second call finds the picture set and returns.
 */
#include "campaign/menus/PlayShine.h"

#include "core/FrameStep.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "resources/TImg.h"

namespace {
TImgPtr& Picture() {
    static TImgPtr picture;
    return picture;
}
}  // namespace

float& PlayShineAngle() {
    static float angle = 0;
    return angle;
}

void LoadPlayShine() {
    if (Picture()) return;
    // Filtered and mip-mapped: it turns.
    Picture() = GetImg(AppDirs::BaseDir() + "gfx/PlayShine.png", 6);
    if (Picture()) MidHandleImg(*Picture());
}

void UpdatePlayShine() {
    LoadPlayShine();
    PlayShineAngle() += 0.5f * Delta;
    // Wraps the angle back into [0, 360). For example, 359.8 plus a step of 0.5 gives 360.3, which
    // becomes 0.3.
    if (PlayShineAngle() >= 360) PlayShineAngle() -= 360;
}

void DrawPlayShine(float x, float y, float strength) {
    if (!Picture()) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetRotation(PlayShineAngle());
    Graphics::SetBlend(Blend::Light);
    Graphics::SetScale(1, 1);
    // The strength is scaled by a tenth, so the menu's strength of 1 draws at alpha 0.1. Rotation,
    // alpha and blend are then put back to their defaults for whatever is drawn next.
    Graphics::SetAlpha(strength * 0.1f);
    DrawImg(*Picture(), x, y);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(1);
    Graphics::SetBlend(Blend::Alpha);
}

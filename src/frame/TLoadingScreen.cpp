/*
 * The loading screen fades in from black and drives the load queue one item per update. Loading
 * begins only once Fade has reached 0; at 0.05 per unit of Delta, that takes 20 units from the
 * starting 1. When LoadNext reports that all is loaded, a transition goes to the screen named
 * NextScreen. Drawing shows the backdrop, the bar panel, a bar cut to the progress, and a black
 * overlay at alpha Fade.
 */
#include "frame/TLoadingScreen.h"

#include <algorithm>

#include "core/FrameStep.h"
#include "core/ScreenGeometry.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "resources/ImageCache.h"

void TLoadingScreen::OnSetup() {
    const std::string dir = AppDirs::BaseDir() + "gfx/gui/loading/";
    Back = ImageCache::Get(dir + "back.jpg", -1);
    BarPanel = ImageCache::Get(dir + "LoadingBarBG.png", -1);
    Bar = ImageCache::Get(dir + "Bar.png", -1);
}

void TLoadingScreen::OnDraw() {
    if (Back) Graphics::DrawImage(*Back, -ScreenGeometry::kWideOffset, 0);
    if (BarPanel) {
        // Centred on its own middle, with its bottom edge on the screen's bottom.
        Graphics::DrawSubImageRect(
            *BarPanel, ScreenGeometry::kCentreX,
            static_cast<float>(ScreenGeometry::kHeight - BarPanel->Height() / 2),
            static_cast<float>(BarPanel->Width()), static_cast<float>(BarPanel->Height()), 0, 0,
            static_cast<float>(BarPanel->Width()), static_cast<float>(BarPanel->Height()),
            static_cast<float>(BarPanel->Width() / 2), static_cast<float>(BarPanel->Height() / 2));
    }
    if (Bar) {
        const float p = std::clamp(Control::LoadProgress(), 0.0f, 1.0f);
        const float bw = Bar->Width() * p, bh = static_cast<float>(Bar->Height());
        // Only the left p share of the bar is drawn: at p 0.5 on a 600-wide bar, a 300-wide strip;
        // at p 0, nothing.
        if (bw > 0) Graphics::DrawSubImageRect(*Bar, 341, 699, bw, bh, 0, 0, bw, bh, 0, 0);
    }
    Graphics::SetColor(0, 0, 0);
    Graphics::SetAlpha(Fade);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::DrawRect(-ScreenGeometry::kWideOffset, 0, ScreenGeometry::kWideWidth, ScreenGeometry::kHeight);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(1);
}

void TLoadingScreen::OnUpdate() {
    if (!ByloStart) {
        // The first update flushes frame time, so the time spent before it does not land in Delta
        // and cut the fade short.
        Control::FlushFrameTime();
        ByloStart = 1;
    }
    // Requests made in later frames, before the transition takes over, are dropped by
    // CrossToScreen's own checks.
    if (Fade == 0 && Control::LoadNext()) CrossToScreen(Control::GetScreenByName(NextScreen));
    // The fade-in runs whether or not frames are drawn.
    Fade = std::max(0.0f, Fade - 0.05f * Delta);
}

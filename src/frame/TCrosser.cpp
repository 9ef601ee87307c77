/*
 * Runs the screen transition as a temporary current screen. StartCross queues a screen change that
 * records the old and new screens and makes the crosser current. Each Update moves Per toward 1,
 * and on reaching it queues CheckCrossStep as another screen change. The first time, Switch leaves
 * the old screen, prepares the new one and starts the opening half. The second time, Finish makes
 * the new screen current. DrawSpin scales the iris with Per, shrinking it while closing and
 * growing it while opening.
 */
#include "frame/TCrosser.h"

#include <algorithm>

#include "audio/GlobalSnd.h"
#include "core/FrameStep.h"
#include "core/ScreenGeometry.h"
#include "frame/Control.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"

std::shared_ptr<TCrosser> Crosser() {
    // One instance made on first use and reused by every transition, so StartCross resets its
    // fields each time.
    static std::shared_ptr<TCrosser> crosser = std::make_shared<TCrosser>();
    return crosser;
}

void TCrosser::Setup() {
    Spin = GetImg(AppDirs::BaseDir() + "gfx/TransSpin.png", 6);
    Dark = GetImg(AppDirs::BaseDir() + "gfx/TransDark.png", -1);
    if (Spin) MidHandleImg(*Spin);
    if (Dark) MidHandleImg(*Dark);
}

void TCrosser::Reset() {
    Per = 0;
    CrossState = 0;
    stepAsked_ = false;
}

void TCrosser::Update() {
    // Clamping at 1 lets the exact comparison below hold; with CrossSpeed 0.02 and Delta 1, each
    // half takes 50 updates.
    Per = std::min(1.0f, Per + CrossSpeed * Delta);
    // The switch and the finish change screens, so they wait for the end of the frame, which
    // is where the next frame's update would have found the half complete.
    if (Per == 1 && !stepAsked_) {
        // Stops the updates that come before the queued change runs from queuing it again.
        stepAsked_ = true;
        // The lambda holds a shared_ptr, so the crosser stays alive until the change runs.
        auto self = std::static_pointer_cast<TCrosser>(shared_from_this());
        Control::RequestScreenChange([self] { self->CheckCrossStep(); });
    }
}

void TCrosser::Draw() {
    if (CrossState == 0) {
        if (OldScreen) OldScreen->Draw();
    } else if (NewScreen) {
        NewScreen->Draw();
    }
    DrawSpin();
}

void TCrosser::DrawSpin() {
    using namespace ScreenGeometry;
    // Closing, the scale s runs from 6 down to 0 as Per rises; opening, it runs from 0 up to 6.
    const float k = CrossState == 0 ? 1 - Per : Per;
    const float s = 6 * k;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(1);
    Graphics::SetScale(s, s);
    if (Dark) Dark->draw(kCentreX, kCentreY);
    const float w = Dark ? Dark->w : 0, h = Dark ? Dark->h : 0;
    // The scaled iris edges, pulled in one pixel on each side so the black bars overlap it; with
    // no Dark image, w and h are 0 and the side bars meet at the centre.
    const int left = static_cast<int>(kCentreX + 1 - w / 2 * s),
              top = static_cast<int>(kCentreY + 1 - h / 2 * s);
    const int right = static_cast<int>(kCentreX - 1 + w / 2 * s),
              bottom = static_cast<int>(kCentreY - 1 + h / 2 * s);
    Graphics::SetScale(1, 1);
    Graphics::SetColor(0, 0, 0);
    // The left bar reaches back past kWideOffset plus a pixel, so the wide margin left of the
    // origin is covered too.
    Graphics::DrawRect(-(kWideOffset + 1), -1, static_cast<float>(left + kWideOffset + 1), kHeight);
    Graphics::DrawRect(static_cast<float>(right), -1, static_cast<float>(kWideWidth - right), kHeight);
    Graphics::DrawRect(static_cast<float>(left), -1, static_cast<float>(right - left),
                       static_cast<float>(top + 1));
    Graphics::DrawRect(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
                       static_cast<float>(kHeight - bottom));
    Graphics::SetScale(s, s);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetRotation(Per * 360);
    if (Spin) Spin->draw(kCentreX, kCentreY);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
}

void TCrosser::CheckCrossStep() {
    stepAsked_ = false;
    if (CrossState == 0)
        Switch();
    else
        Finish();
}

void TCrosser::Switch() {
    if (OldScreen) OldScreen->Leave();
    if (AtEndFunc) AtEndFunc();
    Control::ShowLoadingText();
    CrossState = 1;
    // Per restarts for the opening half, and CrossState 1 makes Draw show the new screen.
    Per = 0;
    if (!NoPrepare) {
        GlobalSnd::MusicFactorTarget = 1;
        Control::PrepareScreen(NewScreen);
    }
    if (NewScreen) NewScreen->Draw();
    // Flushed so the time spent leaving and preparing does not come through as one large Delta
    // that would jump Per.
    Control::FlushFrameTime();
}

void TCrosser::Finish() {
    Control::SetCurrScreenInstantly(NewScreen);
}

namespace {
void StartCross(const std::shared_ptr<TScreen>& screen, std::function<void()> atSwitch, int noPrepare) {
    // A second transition while one runs would make the transition its own old screen. Two
    // asked in one frame: the first one starts, and the second finds it running.
    if (Control::CurrScreen() == Crosser()) return;
    Control::RequestScreenChange([screen, atSwitch = std::move(atSwitch), noPrepare] {
        auto crosser = Crosser();
        // Checked again when the change runs, because several requests in one frame all pass the
        // first check.
        if (Control::CurrScreen() == crosser) return;
        crosser->OldScreen = Control::CurrScreen();
        crosser->NewScreen = screen;
        crosser->AtEndFunc = atSwitch;
        crosser->Reset();
        crosser->NoPrepare = noPrepare;
        Control::SetCurrScreenInstantly(crosser);
    });
}
}  // namespace

void CrossToScreen(const std::shared_ptr<TScreen>& screen, std::function<void()> atSwitch) {
    StartCross(screen, std::move(atSwitch), 0);
}

void CrossToScreenNoPrepare(const std::shared_ptr<TScreen>& screen, std::function<void()> atSwitch) {
    StartCross(screen, std::move(atSwitch), 1);
}

/*
 * Keeps the game screen's big word captions in one static list and runs each through a timeline
 * measured in game milliseconds. The Show functions append a typed caption with a start delay and
 * a lifetime. Each frame, UpdateCaptions lets CheckAvailable start the caption's clock and
 * recompute its progress per, then calls the kind's update, which maps per onto its Begin, Middle
 * and End phases. Captions flagged finished are erased once the walk is over. DrawCaptions draws
 * only started captions, through Shown, which honours the reduced motion setting.
 */
#include "play/TCaption.h"

#include <algorithm>

#include "audio/SoundEvents.h"
#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/ScreenGeometry.h"
#include "datafiles/Localization.h"
#include "datafiles/Settings.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"

namespace {
using Curves::CosDeg;
using Curves::SinDeg;

// Game time is truncated to whole milliseconds, so every timing field here is an int.
int Now() {
    return static_cast<int>(GameTimeNow());
}

// A caption showing picture n, starting after startDelay ms; the fading kinds start unseen.
template <class T>
void Append(int n, int startDelay, int life, float alpha = 1, float y = ScreenGeometry::kCentreY) {
    auto c = std::make_unique<T>();
    c->n = n;
    c->alpha = alpha;
    // StartTime is absolute: a delay of 750 ms appended at game time 10000 waits until 10750.
    c->StartTime = Now() + startDelay;
    c->LifeTime = life;
    c->x = c->homeX = ScreenGeometry::kCentreX;
    c->y = c->homeY = y;
    Captions().push_back(std::move(c));
}
}  // namespace

bool TCaption::CheckAvailable() {
    const int now = Now();
    if (now < StartTime) return false;
    // A caption that begins late starts its timeline from the frame it is first updated.
    if (!started) {
        started = true;
        BeginTime = now;
    }
    CountPer(now);
    return true;
}

void TCaption::CountPer(int now) {
    // The check uses last frame's per, so a caption gets one more update at per 1 before it is
    // flagged; for TLoseCaption Destroy does nothing and it keeps updating at 1. Example: LifeTime
    // 2000 and BeginTime 1000 give per 0.75 at now 2500. A lifetime of 0 or less makes per 1 at
    // once.
    if (per >= 1) Destroy();
    per = LifeTime > 0 ? std::min(1.0f, static_cast<float>(now - BeginTime) / static_cast<float>(LifeTime))
                       : 1.0f;
}

bool TCaption::CheckPer(float lo, float hi, void (TCaption::*phase)(float)) {
    // Both bounds are inclusive, so on a shared boundary RunPhases runs only the earlier phase,
    // with u 1. Example: with 0.25 and 0.75, per 0.5 runs Middle with u (0.5 - 0.25) / 0.5 = 0.5.
    if (per < lo || per > hi) return false;
    (this->*phase)((per - lo) / (hi - lo));
    return true;
}

void TCaption::RunPhases(float beginEnd, float middleEnd) {
    if (CheckPer(0, beginEnd, &TCaption::Begin)) return;
    if (CheckPer(beginEnd, middleEnd, &TCaption::Middle)) return;
    CheckPer(middleEnd, 1, &TCaption::End);
}

void TCaption::Rise() {
    // The climb is tied to the frame step, so it keeps its speed whatever the frame rate.
    y -= 0.5f * Delta;
}

TCaption::Look TCaption::Shown(bool reducedMotion) const {
    if (reducedMotion) return {homeX, homeY, 0, 1, 1, alpha};
    return {x, y, rot, scalex, scaley, alpha};
}

void TCaption::draw() const {
    // The array has 11 slots, but only the first six are loaded; a picture that failed to load or
    // an unloaded slot stays null and is skipped below.
    const TImgPtr& img = CaptionImages()[static_cast<size_t>(n)];
    if (!img) return;
    const Look look = Shown(Settings::ReducedMotion != 0);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(look.alpha);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(look.rot);
    Graphics::SetScale(look.scalex, look.scaley);
    DrawImg(*img, look.x, look.y);
}

void TBeginCaption::update() {
    RunPhases(0.25f, 0.75f);
}
void TBeginCaption::Begin(float u) {
    // x eases out from -488 at u 0 to 462 at u 1; Middle carries it on to 562 and End sends it out
    // to 1512.
    x = -488 + 950 * SinDeg(90 * u);
    alpha = u;
    scalex = scaley = 1;
}
void TBeginCaption::Middle(float u) {
    x = 462 + 100 * u;
    rot = 0;
    alpha = 1;
    scalex = scaley = 1;
}
void TBeginCaption::End(float u) {
    x = 562 + 950 * SinDeg(90 * u);
    alpha = 1 - u;
    rot = 0;
    scalex = scaley = 1;
}

void TBeginGoCaption::update() {
    RunPhases(0.5f, 0.7f);
}
void TBeginGoCaption::Begin(float u) {
    LastUpdated = 1;
    // Four full turns in; End starts at 720 and winds back to 0, which looks the same because both
    // are whole turns.
    rot = 1440 * SinDeg(90 * u);
    alpha = SinDeg(90 * u);
    // The scale grows from 0.25 at u 0 to 1 at u 1; End shrinks it back to 0.25.
    scalex = scaley = SinDeg(90 * u) + 0.25f * CosDeg(90 * u);
    Rise();
}
void TBeginGoCaption::Middle(float) {
    // The go sound plays once, when the word stops spinning in.
    if (LastUpdated == 1) Sfx::Go();
    LastUpdated = 2;
    Rise();
}
void TBeginGoCaption::End(float u) {
    const float v = 1 - u;
    rot = 720 * SinDeg(90 * v);
    alpha = SinDeg(90 * v);
    scalex = scaley = SinDeg(90 * v) + 0.25f * CosDeg(90 * v);
    Rise();
}

void TWinCaption::update() {
    RunPhases(0.33f, 0.66f);
}
void TWinCaption::Begin(float u) {
    alpha = SinDeg(90 * u);
    // 1.25 at both ends of each phase and 0.75 at its middle, so every phase is one pulse.
    scalex = scaley = 1 + 0.25f * CosDeg(360 * u);
    Rise();
}
void TWinCaption::Middle(float u) {
    scalex = scaley = 1 + 0.25f * CosDeg(360 * u);
    Rise();
}
void TWinCaption::End(float u) {
    const float v = 1 - u;
    alpha = SinDeg(90 * v);
    scalex = scaley = 1 + 0.25f * CosDeg(360 * v);
    Rise();
}

void TLoseCaption::update() {
    // Fades from 0 to fully seen over its 2000 ms and then stays at 1.
    alpha = SinDeg(90 * per);
}

void TNoMovesCaption::update() {
    // Peaks at half its life, 2000 ms into the 4000 ms set by ShowNoMovesCaption, and is unseen
    // again at the end.
    alpha = SinDeg(180 * per);
}

std::array<TImgPtr, 11>& CaptionImages() {
    static std::array<TImgPtr, 11> images;
    return images;
}

void LoadCaptionImages() {
    static const char* const kFiles[] = {"Go", "GetReady", "Completed", "NoMatch", "TimesUp", "LifesUp"};
    // Slot i takes the i-th file name, giving the order the header lists; each path goes through
    // the localized lookup first.
    for (size_t i = 0; i < std::size(kFiles); ++i) {
        TImgPtr img = GetImg(Localization::LocalPath("gfx/captions/" + std::string(kFiles[i]) + ".png"), -1,
                             true, true);
        // A failed load stores null, which draw skips.
        if (img) MidHandleImg(*img);
        CaptionImages()[i] = img;
    }
}

std::vector<std::unique_ptr<TCaption>>& Captions() {
    static std::vector<std::unique_ptr<TCaption>> captions;
    return captions;
}

void ShowBeginCaptions() {
    // Get ready shows from 750 ms to 3750 ms and go from 3000 ms to 5000 ms, so the two overlap
    // for 750 ms.
    Append<TBeginCaption>(1, 750, 3000);
    Append<TBeginGoCaption>(0, 3000, 2000);
}

void ShowWinCaption() {
    Append<TWinCaption>(2, 100, 3000);
}

void ShowLoseCaption() {
    // Starts unseen and higher than the centre, at y 120.
    Append<TLoseCaption>(4, 0, 2000, 0, 120);
}

void ShowNoMovesCaption() {
    Append<TNoMovesCaption>(3, 0, 4000, 0);
}

void UpdateCaptions() {
    auto& list = Captions();
    // Captions still waiting are skipped here and stay in the list untouched.
    for (auto& c : list) {
        if (!c->CheckAvailable()) continue;
        c->update();
    }
    // Erasing only after the loop keeps the range-for's iterators valid while updates run.
    std::erase_if(list, [](const std::unique_ptr<TCaption>& c) { return c->finished; });
}

void DrawCaptions() {
    for (const auto& c : Captions())
        if (c->started) c->draw();
}

void ClearCaptions() {
    Captions().clear();
}

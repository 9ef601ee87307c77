/*
 * Shows a won level's result as a panel that drops from above, waits for a button, then rises out
 * and tells the main game where to go. OnShow fills the texts and queues one star per star earned.
 * OnUpdate moves CenterPoint according to state_ (0 in, 1 shown, 2 out), driven by one eased
 * progress value per_. Interface takes a button only in state 1, and GoHide starts the exit; when
 * the rise ends, the chosen exit is carried out. The particle package is reached by others through
 * SummaryStars::Pool while this screen owns it.
 */
#include "campaign/TSummary.h"

#include <cmath>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/ScreenGeometry.h"
#include "effects/TParticlePackage.h"
#include "match3/TM3Level.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "play/TMainGame.h"
#include "play/TSummaryStar.h"
#include "ui/TGameUI.h"
#include "ui/TUIText.h"

namespace {
constexpr float kCentreY = ScreenGeometry::kCentreY;
constexpr float kSpeed = 0.05f;
}  // namespace

TSummary::TSummary() = default;
// Clears the shared pool only if it still points at this screen's package, so another summary's
// pool is left alone.
TSummary::~TSummary() {
    if (SummaryStars::Pool() == package_.get()) SummaryStars::Pool() = nullptr;
}

void TSummary::OnSetup() {
    package_ = std::make_unique<TParticlePackage>(1000);
    SummaryStars::Pool() = package_.get();
    // The star picture is shared and loaded only once, whichever summary is set up first.
    if (!SummaryStars::Picture()) {
        SummaryStars::Picture() =
            Image::Load(FileSystem::Resolve(AppDirs::BaseDir() + "gfx/effects/Star.png"), 6);
        if (SummaryStars::Picture()) SummaryStars::Picture()->MidHandle();
    }
}

void TSummary::SetupUIShortcuts() {
    CenterPoint = FindObject("Center");
    ButtonOk = dynamic_cast<TUIObject*>(FindObject("ButtonOk"));
    ButtonReplay = dynamic_cast<TUIObject*>(FindObject("ButtonReplay"));
    ButtonMenu = dynamic_cast<TUIObject*>(FindObject("ButtonMenu"));
    ScoreCount = dynamic_cast<TUIText*>(FindObject("ScoreCount"));
    TimeCount = dynamic_cast<TUIText*>(FindObject("TimeCount"));
    GoldCount = dynamic_cast<TUIText*>(FindObject("GoldCount"));
}

// Every showing starts over: the panel sits at -kCentreY, above its shown place, with no stars or
// particles left from the last level.
void TSummary::OnShow() {
    state_ = 0;
    per_ = 0;
    exit_ = Exit::None;
    if (CenterPoint) CenterPoint->SetXY(CenterPoint->GetX(), -kCentreY);
    if (package_) package_->Clear();
    SummaryStars::Clear();
    auto game = TMainGame::Find();
    const TM3Level* level = game ? game->Level() : nullptr;
    if (!level) return;
    const int stars = game->GetStars();
    // The stars land on the panel, one after the other.
    if (stars >= 1) SummaryStars::Add(448, 298, -15, 500);
    if (stars >= 2) SummaryStars::Add(515, 289, 0, 1000);
    if (stars >= 3) SummaryStars::Add(581, 298, 15, 1500);
    if (ScoreCount) ScoreCount->SetText(std::to_string(level->Score));
    if (TimeCount) TimeCount->SetText(game->GetTotalTimeString());
    if (GoldCount)
        GoldCount->SetText(std::to_string(level->Cash) + " / " + std::to_string(level->TotalCoins));
}

void TSummary::OnUpdate() {
    SummaryStars::UpdateAll();
    if (state_ == 1 || !CenterPoint) return;
    // per_ climbs by kSpeed times Delta and stops at 1. The sine over 0..90 degrees eases the
    // motion out. For example, per_ 0.5 gives s ≈ 0.707, placing the dropping panel at about 0.414
    // times kCentreY.
    per_ = std::min(1.0f, per_ + kSpeed * Delta);
    const float s = Curves::SinDeg(90 * per_);
    if (state_ == 0) {
        CenterPoint->SetXY(CenterPoint->GetX(), -kCentreY + 2 * kCentreY * s);
        if (per_ == 1) state_ = 1;
        return;
    }
    // Rising mirrors the drop, from +kCentreY back to -kCentreY.
    CenterPoint->SetXY(CenterPoint->GetX(), kCentreY - 2 * kCentreY * s);
    if (per_ < 1) return;
    // The exit is copied and the state reset before Hide and the game call, so the summary is back
    // at its start state whatever the game does next.
    const Exit exit = exit_;
    exit_ = Exit::None;
    state_ = 0;
    Hide();
    auto game = TMainGame::Find();
    if (!game) return;
    if (exit == Exit::Next)
        game->NextLevel();
    else if (exit == Exit::Replay)
        game->RestartLevel();
    else if (exit == Exit::Menu)
        game->GoMainMenu();
}

void TSummary::OnDrawEnd() {
    // The stars ride with the panel as it leaves.
    const float dy = CenterPoint && state_ == 2 ? CenterPoint->y - kCentreY : 0;
    SummaryStars::DrawAll(dy);
    if (package_) package_->draw();
}

// Restarts per_ so the rise runs its full length from the shown place.
void TSummary::GoHide(Exit exit) {
    exit_ = exit;
    state_ = 2;
    per_ = 0;
}

void TSummary::Interface() {
    // Buttons are ignored while the panel moves, and at most one is taken per frame, in the order
    // Ok, Replay, Menu.
    if (state_ != 1) return;
    if (ButtonOk && ButtonOk->isPressed)
        GoHide(Exit::Next);
    else if (ButtonReplay && ButtonReplay->isPressed)
        GoHide(Exit::Replay);
    else if (ButtonMenu && ButtonMenu->isPressed)
        GoHide(Exit::Menu);
    else
        return;
    // Clears the presses so none is taken again on a later frame.
    ClearButtons();
}

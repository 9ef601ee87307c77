/*
 * Shows the current stage's background. A fixed delay after its first update, it goes on once to
 * the screen named WhereTo.
 */
#include "campaign/TDialogScreen.h"

#include "campaign/ProfileList.h"
#include "campaign/UpgradeBackground.h"
#include "core/GameClock.h"
#include "effects/TBackground.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"

std::shared_ptr<TDialogScreen> TDialogScreen::Find() {
    return std::dynamic_pointer_cast<TDialogScreen>(Control::GetScreenByName(kName));
}

void TDialogScreen::OnPrepare() {
    const TProfile* profile = CurrProfile();
    // Stage 1 is used when there is no profile.
    LoadStageBackground(profile ? profile->CurrStageID : 1);
    if (profile) UpgradeBackground::ApplyToCurrent(profile->CurrUpgrade);
    goOnTime_ = 0;
    goneOn_ = false;
}

void TDialogScreen::OnUpdate() {
    // No dialog yet: on after a moment once the iris has opened (updates start then).
    if (!goOnTime_) goOnTime_ = GameTimeNow() + kShowMs;
    if (goneOn_ || GameTimeNow() < goOnTime_) return;
    goneOn_ = true;
    TProfile* profile = CurrProfile();
    // When the profile's stage advance returns true, the going on is left to it; otherwise the
    // crossing to MapScreen follows.
    if (WhereTo == "MapScreen" && profile && profile->FLOW_AddStage()) return;
    // An unknown WhereTo does nothing, and since goneOn_ is already set it is not retried.
    if (auto next = Control::GetScreenByName(WhereTo)) CrossToScreen(next);
}

void TDialogScreen::OnDraw() {
    if (auto& back = CurrentBackground()) back->Draw();
}

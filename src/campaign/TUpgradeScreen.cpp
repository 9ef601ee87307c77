/*
 * Runs the shop screen between levels: on entry it shows the current stage's background, records
 * the screen in the profile and saves, and its Play button hands control to the campaign flow.
 */
#include "campaign/TUpgradeScreen.h"

#include "campaign/ProfileList.h"
#include "effects/TBackground.h"
#include "frame/Control.h"
#include "ui/TGameUI.h"

// Null when no screen has this name or that screen is of another type.
std::shared_ptr<TUpgradeScreen> TUpgradeScreen::Find() {
    return std::dynamic_pointer_cast<TUpgradeScreen>(Control::GetScreenByName(kName));
}

// False with no current profile. Otherwise true only when every CurrUpgrade entry is nonzero.
bool TUpgradeScreen::isUpgraded() const {
    const TProfile* profile = CurrProfile();
    if (!profile) return false;
    for (int bought : profile->CurrUpgrade)
        if (!bought) return false;
    return true;
}

void TUpgradeScreen::SetupUIShortcuts() {
    ButtonPlay = dynamic_cast<TUIObject*>(FindObject("PlayButton"));
}

void TUpgradeScreen::OnPrepare() {
    TProfile* profile = CurrProfile();
    // Without a profile, stage 1's background is used.
    LoadStageBackground(profile ? profile->CurrStageID : 1);
    if (profile) {
        // Recording the screen and saving makes the profile able to continue from this shop.
        profile->CurrScreen = kName;
        ProfileList::Save();
    }
    if (auto* panel = dynamic_cast<TGameUI*>(FindObject("PlayPanel"))) panel->MoveIn(5, 0.015f, 0);
    Control::FlushFrameTime();
}

void TUpgradeScreen::OnDraw() {
    if (auto& back = CurrentBackground()) back->Draw();
}

void TUpgradeScreen::Interface() {
    if (ButtonPlay && ButtonPlay->isPressed) {
        // The press is cleared before the flow runs, so it cannot be taken again if this screen is
        // shown once more.
        ClearButtons();
        if (TProfile* profile = CurrProfile()) profile->FLOW_PlayFromUpgrades();
    }
}

#include "campaign/TUpgradeScreen.h"

#include "campaign/ProfileList.h"
#include "frame/Control.h"
#include "ui/TGameUI.h"

std::shared_ptr<TUpgradeScreen> TUpgradeScreen::Find() {
    return std::dynamic_pointer_cast<TUpgradeScreen>(Control::GetScreenByName(kName));
}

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
    if (TProfile* profile = CurrProfile()) {
        profile->CurrScreen = kName;
        ProfileList::Save();
    }
}

void TUpgradeScreen::Interface() {
    if (ButtonPlay && ButtonPlay->isPressed) {
        ClearButtons();
        if (TProfile* profile = CurrProfile()) profile->FLOW_PlayFromUpgrades();
    }
}

#include "campaign/TDialogScreen.h"

#include "campaign/ProfileList.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"

std::shared_ptr<TDialogScreen> TDialogScreen::Find() {
    return std::dynamic_pointer_cast<TDialogScreen>(Control::GetScreenByName(kName));
}

void TDialogScreen::OnPrepare() {
    // No dialog yet: straight on.
    TProfile* profile = CurrProfile();
    if (WhereTo == "MapScreen" && profile && profile->FLOW_AddStage()) return;
    if (auto next = Control::GetScreenByName(WhereTo)) CrossToScreen(next);
}

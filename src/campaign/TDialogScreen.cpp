#include "campaign/TDialogScreen.h"

#include "campaign/ProfileList.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"

std::shared_ptr<TDialogScreen> TDialogScreen::Find() {
    return std::dynamic_pointer_cast<TDialogScreen>(Control::GetScreenByName(kName));
}

void TDialogScreen::OnPrepare() {
    goOn_ = true;
}

void TDialogScreen::OnUpdate() {
    // No dialog yet: straight on, once the transition that brought us here has finished
    // (a transition asked while one runs is ignored).
    if (!goOn_) return;
    goOn_ = false;
    TProfile* profile = CurrProfile();
    if (WhereTo == "MapScreen" && profile && profile->FLOW_AddStage()) return;
    if (auto next = Control::GetScreenByName(WhereTo)) CrossToScreen(next);
}

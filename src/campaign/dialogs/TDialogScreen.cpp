/*
 * Runs the dialog screen from preparation to leaving. OnPrepare sets the stage's landscape (stage
 * 1 without a profile) and picks the stage's dialog from the dialogs pop-up. The first update
 * starts that dialog, and a later update crosses once to WhereTo. The stage's closing dialog is
 * picked when WhereTo is the map, and its opening dialog otherwise.
 */
#include "campaign/dialogs/TDialogScreen.h"

#include "audio/GlobalSnd.h"
#include "campaign/dialogs/TDialogsPopUp.h"
#include "campaign/profiles/ProfileList.h"
#include "effects/TBackground.h"
#include "effects/UpgradeBackground.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"

std::shared_ptr<TDialogScreen> TDialogScreen::Find() {
    return std::dynamic_pointer_cast<TDialogScreen>(Control::GetScreenByName(kName));
}

void TDialogScreen::OnPrepare() {
    DialogStarted = 0;
    goneOn_ = false;
    const TProfile* profile = CurrProfile();
    LoadStageBackground(profile ? profile->CurrStageID : 1);
    if (profile) UpgradeBackground::ApplyToCurrent(profile->CurrUpgrade);
    PrepareDialog();
    Control::FlushFrameTime();
}

void TDialogScreen::PrepareDialog() {
    // Cleared first, so a missing pop-up leaves no dialog from an earlier visit.
    Dialog = nullptr;
    auto popUp = TDialogsPopUp::Find();
    if (!popUp) return;
    Dialog = WhereTo == "MapScreen" ? popUp->GetDialog_EndStage() : popUp->GetDialog_StartStage();
}

void TDialogScreen::OnUpdate() {
    // Updates start once the iris has opened, and stop while the dialog's pop-up shows.
    if (!DialogStarted) {
        DialogStarted = 1;
        if (auto popUp = TDialogsPopUp::Find(); popUp && Dialog) popUp->StartDialog(Dialog);
        // Without a dialog the screen goes on in this same frame; with one, it goes on in a later
        // update.
        if (Dialog) return;
    }
    // goneOn_ lets the crossing be asked for only once per visit.
    if (goneOn_) return;
    goneOn_ = true;
    TProfile* profile = CurrProfile();
    // FLOW_AddStage returns true when it has already gone to the outro, so no second crossing is
    // made.
    if (WhereTo == "MapScreen" && profile && profile->FLOW_AddStage()) return;
    if (auto next = Control::GetScreenByName(WhereTo)) CrossToScreen(next);
}

void TDialogScreen::OnDraw() {
    if (auto& back = CurrentBackground()) back->Draw();
}

void TDialogScreen::OnLeave() {
    GlobalSnd::MusicFactorTarget = 1;
}

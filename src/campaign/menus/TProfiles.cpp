/*
 * Shows the player list and keeps its buttons in step with it. On each update, New or Delete is
 * greyed by the profile count, the row under the pointer is found, and a clicked row becomes
 * current. The drawing pass draws the rows at the same positions. New opens the name pop-up, while
 * Delete asks through AskYesNo and deletes only on yes; every change of the list goes through
 * ProfileList.
 */
#include "campaign/menus/TProfiles.h"

#include "campaign/menus/TEnterName.h"
#include "campaign/menus/TYesOrNo.h"
#include "campaign/profiles/ProfileList.h"
#include "datafiles/GlobalVars.h"
#include "frame/Control.h"
#include "platform/AppDirs.h"
#include "ui/ClassManager.h"
#include "ui/TMouse.h"
#include "ui/TUIImage.h"

namespace {
constexpr int kLineDeleteQuestion = 1;
constexpr int kLineDefaultName = 2;
// The question names the player: "Delete" NAME "and all their progress?".
constexpr int kLineDeleteBefore = 7;
constexpr int kLineDeleteAfter = 8;

std::shared_ptr<TOlympPopUp> SlidingPopUp(const char* name) {
    return std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName(name));
}

// One of a pair at the same place shows; the other is hidden and takes no clicks.
void ShowOneOf(TUIObject* shown, TUIObject* hidden) {
    if (shown && !shown->isEnabled) shown->Enable();
    if (hidden && hidden->isEnabled) {
        hidden->Disable();
        // A press the hidden twin took is dropped along with it.
        hidden->ClearButtons();
    }
}
}  // namespace

void TProfiles::SetupUIShortcuts() {
    Panel = dynamic_cast<TUIImage*>(FindObject("Panel"));
    ButtonNew = dynamic_cast<TUIObject*>(FindObject("New"));
    ButtonDelete = dynamic_cast<TUIObject*>(FindObject("Delete"));
    ButtonNewDisabled = dynamic_cast<TUIObject*>(FindObject("NewDisabled"));
    ButtonDeleteDisabled = dynamic_cast<TUIObject*>(FindObject("DeleteDisabled"));
    ButtonOk = dynamic_cast<TUIObject*>(FindObject("OK"));
}

void TProfiles::OnSetup() {
    PickedImage = GetImg(AppDirs::BaseDir() + "gfx/gui/Profiles/NameListSelection.png", 2);
    // The selection image is optional: without it the current row is drawn with no mark.
    if (PickedImage) SetImgHandle(*PickedImage, 36, 14);
}

void TProfiles::OnUpdate() {
    UpdateButtons();
    UpdateProfiles();
}

void TProfiles::UpdateButtons() {
    const size_t count = ProfileList::All().size();
    // At ProfileList::kMaxProfiles or more, only the greyed New shows; with one profile or none,
    // only the greyed Delete, so this pop-up never deletes the last player.
    if (count >= static_cast<size_t>(ProfileList::kMaxProfiles))
        ShowOneOf(ButtonNewDisabled, ButtonNew);
    else
        ShowOneOf(ButtonNew, ButtonNewDisabled);
    if (count <= 1)
        ShowOneOf(ButtonDeleteDisabled, ButtonDelete);
    else
        ShowOneOf(ButtonDelete, ButtonDeleteDisabled);
}

void TProfiles::UpdateProfiles() {
    // Reset each frame so the hover highlight follows the pointer and is empty off the list.
    OverProfile = nullptr;
    if (!Panel) return;
    const auto& all = ProfileList::All();
    for (size_t i = 0; i < all.size(); ++i) {
        // Row i spans kRowW by kRowH, starting at the panel's corner plus (kListX, kListY + kRowH
        // times i). With the panel at (100, 50), row 2 covers x 186 to 486 and y 206 to 246.
        // OnDrawEnd uses the same formula.
        const float rx = Panel->x + kListX, ry = Panel->y + kListY + kRowH * static_cast<float>(i);
        if (Mouse.x >= rx && Mouse.x < rx + kRowW && Mouse.y >= ry && Mouse.y < ry + kRowH)
            OverProfile = all[i].get();
    }
    // Rows take clicks only while the pop-up takes input (not while it slides).
    if (OverProfile && !isLocked && Mouse.leftPressed && OverProfile != CurrProfile())
        ProfileList::SetCurrent(OverProfile);
}

void TProfiles::OnDrawEnd() {
    if (!Panel) return;
    Control::ResetDrawState();
    const auto& all = ProfileList::All();
    for (size_t i = 0; i < all.size(); ++i) {
        const TProfile* p = all[i].get();
        const float rx = Panel->x + kListX, ry = Panel->y + kListY + kRowH * static_cast<float>(i);
        if (p == CurrProfile() && PickedImage) DrawImg(*PickedImage, rx, ry);
        SetTextClass(p == OverProfile ? TextClasses().ProfileNameHover : TextClasses().ProfileName);
        const float w = static_cast<float>(ClassTextWidth(p->Name));
        const float h = static_cast<float>(ClassTextHeight());
        // The name is centred in its row: a 120-wide name starts 90 past the row's left edge.
        DrawClassText(p->Name, rx + kRowW * 0.5f - w * 0.5f, ry + (kRowH - h) * 0.5f);
    }
    SetTextClass(nullptr);
}

void TProfiles::Interface() {
    // The enabled test keeps a greyed-out real button from acting. The twins have no branch of
    // their own.
    if (ButtonNew && ButtonNew->isEnabled && ButtonNew->isPressed) {
        if (auto name = SlidingPopUp(TEnterName::kName)) name->GoShow();
    } else if (ButtonDelete && ButtonDelete->isEnabled && ButtonDelete->isPressed) {
        std::string question = GetTxt(kLineDeleteQuestion);
        if (const TProfile* p = CurrProfile(); p && !p->Name.empty()) {
            question = GetTxt(kLineDeleteBefore);
            question += ' ';
            question += p->Name;
            question += ' ';
            question += GetTxt(kLineDeleteAfter);
        }
        AskYesNo(
            question, [] { ProfileList::DeleteCurrent(); }, DoNothing);
    } else if (ButtonOk && ButtonOk->isPressed) {
        GoHide();
    } else {
        return;
    }
    // Reached only after one of the three branches. A frame with no press returns above and leaves
    // the buttons as they are.
    ClearButtons();
}

void RequestNewProfile() {
    if (Tuning::AutoProfileCreate) {
        auto profiles = Control::GetPopUpByName(TProfiles::kName);
        // Without the players' pop-up the default name is empty, and ProfileList::Add decides on
        // it.
        std::string name = profiles ? profiles->GetTxt(kLineDefaultName) : std::string();
        if (ProfileList::Add(name) == ProfileList::AddResult::Added) return;
        // A default name the list refuses leaves the choice to the player.
    }
    auto enterName = SlidingPopUp(TEnterName::kName);
    if (!enterName) return;
    auto screen = Control::CurrScreen();
    // Asked every frame while there is no profile: opened once.
    if (screen)
        for (auto& shown : screen->ShowedPopUps)
            if (shown == enterName) return;
    enterName->GoShow();
}

TAppObj* TProfiles::BackControl() {
    return ButtonOk;
}

#pragma once
// The players' pop-up: the list of up to six profiles (a click on a row makes that player
// current), a new player, deleting the current one after a question, and OK. Every change
// of the list goes through ProfileList.

#include "frame/TOlympPopUp.h"
#include "resources/TImg.h"

class TProfile;
class TUIImage;
class TUIObject;

class TProfiles : public TOlympPopUp {
  public:
    static constexpr const char* kName = "Profiles";
    // The rows, relative to the panel.
    static constexpr float kListX = 86, kListY = 76, kRowW = 300, kRowH = 40;

    void SetupUIShortcuts() override;
    void OnSetup() override;
    void OnUpdate() override;
    void OnDrawEnd() override;
    void Interface() override;
    TAppObj* BackControl() override;

    // The twins: "New" greyed at six profiles, "Delete" greyed with only one.
    void UpdateButtons();
    // The row under the pointer, and a click on it.
    void UpdateProfiles();

    TUIImage* Panel = nullptr;
    TUIObject* ButtonNew = nullptr;
    TUIObject* ButtonDelete = nullptr;
    TUIObject* ButtonNewDisabled = nullptr;
    TUIObject* ButtonDeleteDisabled = nullptr;
    TUIObject* ButtonOk = nullptr;
    TImgPtr PickedImage;
    TProfile* OverProfile = nullptr;
};

// While there is no profile: the automatic one (named by the players' pop-up's text line
// 2) when the tuning value AutoProfileCreate is set, else the name pop-up.
void RequestNewProfile();

#pragma once
// The quick-play hall of fame: the Time Trial and the Endless tables side by side, each
// the best ten runs with name, date and score; empty places show a dash.

#include "frame/TOlympPopUp.h"

class TUIImage;
class TUIObject;

class TQuickScores : public TOlympPopUp {
  public:
    static constexpr const char* kName = "QuickScores";
    // The tables relative to the panel: the first row at y + 140, one every 26; the left
    // table from x + 44, the right from x + 424, each 332 wide, the dates at 150 in it.
    static constexpr float kFirstRowY = 140, kRowStep = 26, kLeftX = 44, kRightX = 424, kTableW = 332,
                           kDateX = 150;

    void SetupUIShortcuts() override;
    void OnDrawEnd() override;
    void Interface() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;

    TUIImage* Panel = nullptr;
    TUIObject* ButtonOk = nullptr;
};

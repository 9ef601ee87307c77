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
    // table from x + 46, the right from x + 426, each 328 wide.
    static constexpr float kFirstRowY = 140, kRowStep = 26, kLeftX = 46, kRightX = 426, kTableW = 328;

    void SetupUIShortcuts() override;
    void OnDrawEnd() override;
    void Interface() override;

    TUIImage* Panel = nullptr;
    TUIObject* ButtonOk = nullptr;
};

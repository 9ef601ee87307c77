#pragma once
// The lose pop-up: the time ran out, or the board was left without moves. It offers the
// level again or the main menu. A stand-in until the campaign's own lose pop-up replaces
// it; the button names "ButtonReplay" and "ButtonMenu" stay.

#include "frame/TOlympPopUp.h"

class TUIObject;
class TUIText;

class TLosePopUp : public TOlympPopUp {
  public:
    void SetupUIShortcuts() override;
    // Reads why the level was lost from the game screen.
    void OnShow() override;
    void Interface() override;
    // The message of kind 1 (time is up) or 2 (no more moves).
    void SetNormal(int kind);

    TUIText* Info = nullptr;
    TUIObject* ButtonReplay = nullptr;
    TUIObject* ButtonMenu = nullptr;
};

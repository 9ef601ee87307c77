#pragma once
// The in-game menu, opened from the game screen's menu button or with Esc: resume, restart
// the level, or go back to the main menu. A stand-in until the campaign's own menu (with
// its questions and the options) replaces it; the button names stay.

#include "frame/TOlympPopUp.h"

class TUIObject;

class TInGameMenu : public TOlympPopUp {
  public:
    void SetupUIShortcuts() override;
    void OnShow() override;
    void Interface() override;

    TUIObject* ButtonResume = nullptr;
    TUIObject* ButtonRestart = nullptr;
    TUIObject* ButtonMenu = nullptr;
};

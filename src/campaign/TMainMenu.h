#pragma once
// The main menu: the player's way into the campaign, the options, the scores and out.

#include "frame/TScreen.h"

class TUIObject;

class TMainMenu : public TScreen {
  public:
    // Loads the transition pictures, so they are ready before the first transition.
    void OnSetup() override;
    // Each entry: the menu music (kept playing when it already plays).
    void OnPrepare() override;
    void SetupUIShortcuts() override;
    void Interface() override;

    TUIObject* ButtonPlay = nullptr;
    TUIObject* ButtonOptions = nullptr;
    TUIObject* ButtonScores = nullptr;
    TUIObject* ButtonQuit = nullptr;
};

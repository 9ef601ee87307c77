#pragma once
// The in-game menu, opened from the game screen's menu button or with Esc: resume (Esc
// closes it too), restart the level or go back to the main menu (each asked first), or
// the options. Leaving for the menu keeps the level as the saved game's resume point, so
// Play in the main menu starts it again.

#include "frame/TOlympPopUp.h"

class TUIImage;
class TUILightButton;

class TInGameMenu : public TOlympPopUp {
  public:
    void SetupUIShortcuts() override;
    void Interface() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;

    static void YesRestart();
    static void YesMenu();
    // Lines of InGameMenu.txt asked in a quick-play run instead of the level's questions.
    static constexpr int kLineQuickRestart = 8, kLineQuickMenu = 9;
    static bool InQuickRun();

    TUIImage* Panel = nullptr;
    TUILightButton* ButtonResume = nullptr;
    TUILightButton* ButtonRestart = nullptr;
    TUILightButton* ButtonOptions = nullptr;
    TUILightButton* ButtonMenu = nullptr;
};

#include "campaign/level/TInGameMenu.h"

#include "campaign/level/LevelRestart.h"
#include "campaign/menus/TYesOrNo.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "ui/NavInput.h"
#include "ui/TUIImage.h"

void TInGameMenu::SetupUIShortcuts() {
    Panel = dynamic_cast<TUIImage*>(FindObject("Panel"));
    ButtonResume = dynamic_cast<TUILightButton*>(FindObject("Resume"));
    ButtonRestart = dynamic_cast<TUILightButton*>(FindObject("Restart"));
    ButtonOptions = dynamic_cast<TUILightButton*>(FindObject("Options"));
    ButtonMenu = dynamic_cast<TUILightButton*>(FindObject("Menu"));
}

TAppObj* TInGameMenu::OpeningFocus() {
    return ButtonResume;
}

TAppObj* TInGameMenu::BackControl() {
    return ButtonResume;
}

void TInGameMenu::YesRestart() {
    ReplayLevel();
}

void TInGameMenu::YesMenu() {
    // The profile's resume point stays on the game screen.
    if (auto menu = Control::GetScreenByName("MainMenu")) CrossToScreen(menu);
}

void TInGameMenu::Interface() {
    auto pressed = [](TUILightButton* b) { return b && b->isPressed; };
    // Start on a pad closes the menu it opened.
    if (pressed(ButtonResume) || NavInput::Take(Nav::Menu)) {
        ClearButtons();
        GoHide();
    } else if (pressed(ButtonRestart)) {
        ClearButtons();
        AskYesNo(GetTxt(1), YesRestart, DoNothing);
    } else if (pressed(ButtonOptions)) {
        ClearButtons();
        if (auto options = std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName("Options")))
            options->GoShow();
    } else if (pressed(ButtonMenu)) {
        ClearButtons();
        AskYesNo(GetTxt(2), YesMenu, DoNothing);
    }
}

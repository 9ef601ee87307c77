#include "campaign/level/TInGameMenu.h"

#include "campaign/level/LevelRestart.h"
#include "campaign/menus/TYesOrNo.h"
#include "campaign/quick/QuickRun.h"
#include "campaign/quick/TQuickPlay.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "play/TMainGame.h"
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
    // A quick-play run starts over as a new run with the same choices.
    auto game = TMainGame::Find();
    if (game && game->Run() && QuickRun::Current()) {
        QuickRunSetup setup = QuickRun::Current()->Setup();
        setup.seed = TQuickPlay::FreshSeed();
        if (!QuickRun::Start(setup)) game->GoMainMenu();
        return;
    }
    ReplayLevel();
}

void TInGameMenu::YesMenu() {
    // The profile's resume point stays on the game screen.
    if (auto menu = Control::GetScreenByName("MainMenu")) CrossToScreen(menu);
}

bool TInGameMenu::InQuickRun() {
    auto game = TMainGame::Find();
    return game && game->Run();
}

void TInGameMenu::Interface() {
    auto pressed = [](TUILightButton* b) { return b && b->isPressed; };
    // Start on a pad closes the menu it opened.
    if (pressed(ButtonResume) || NavInput::Take(Nav::Menu)) {
        ClearButtons();
        GoHide();
    } else if (pressed(ButtonRestart)) {
        ClearButtons();
        AskYesNo(GetTxt(InQuickRun() ? kLineQuickRestart : 1), YesRestart, DoNothing);
    } else if (pressed(ButtonOptions)) {
        ClearButtons();
        if (auto options = std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName("Options")))
            options->GoShow();
    } else if (pressed(ButtonMenu)) {
        ClearButtons();
        // Leaving a quick-play run ends it: nothing of it is kept, and the player is told.
        AskYesNo(GetTxt(InQuickRun() ? kLineQuickMenu : 2), YesMenu, DoNothing);
    }
}

/*
 * Caches the menu's buttons by name. On each interface pass it acts on the first of resume (or
 * Esc), restart and main menu that is pressed.
 */
#include "campaign/TInGameMenu.h"

#include "campaign/LevelLines.h"
#include "platform/Input.h"
#include "play/TMainGame.h"
#include "ui/TGameUI.h"

void TInGameMenu::SetupUIShortcuts() {
    ButtonResume = dynamic_cast<TUIObject*>(FindObject("Resume"));
    ButtonRestart = dynamic_cast<TUIObject*>(FindObject("Restart"));
    ButtonMenu = dynamic_cast<TUIObject*>(FindObject("Menu"));
}

void TInGameMenu::OnShow() {
    FillLevelLines(*this);
}

void TInGameMenu::Interface() {
    auto game = TMainGame::Find();
    if ((ButtonResume && ButtonResume->isPressed) || Input::KeyHit(Key::Escape)) {
        GoHide();
    } else if (ButtonRestart && ButtonRestart->isPressed) {
        if (game) game->RestartLevel();
    } else if (ButtonMenu && ButtonMenu->isPressed) {
        if (game) game->GoMainMenu();
    } else {
        return;
    }
    // Only reached after an action; when nothing is pressed, the buttons are left as they are.
    ClearButtons();
}

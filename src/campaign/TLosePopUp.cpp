/*
 * Shows the lose message for the game screen's lose kind together with the level lines. It offers
 * a replay or the main menu and acts on the first button pressed.
 */
#include "campaign/TLosePopUp.h"

#include "campaign/LevelLines.h"
#include "play/TMainGame.h"
#include "ui/TGameUI.h"
#include "ui/TUIText.h"

void TLosePopUp::SetupUIShortcuts() {
    Info = dynamic_cast<TUIText*>(FindObject("Title"));
    ButtonReplay = dynamic_cast<TUIObject*>(FindObject("ButtonReplay"));
    ButtonMenu = dynamic_cast<TUIObject*>(FindObject("ButtonMenu"));
}

void TLosePopUp::OnShow() {
    auto game = TMainGame::Find();
    // Only a LoseKind of 2 selects the no-moves text; any other value, or no game screen, shows
    // kind 1.
    SetNormal(game && game->LoseKind() == 2 ? 2 : 1);
    FillLevelLines(*this);
}

void TLosePopUp::SetNormal(int kind) {
    if (Info) Info->SetText(GetTxt(kind == 2 ? 5 : 1));
}

void TLosePopUp::Interface() {
    auto game = TMainGame::Find();
    if (ButtonReplay && ButtonReplay->isPressed) {
        if (game) game->RestartLevel();
    } else if (ButtonMenu && ButtonMenu->isPressed) {
        if (game) game->GoMainMenu();
    } else {
        return;
    }
    ClearButtons();
}

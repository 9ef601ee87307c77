/*
 * Builds the lose pop-up's window, message and two buttons in code, on CenterPoint or, when that
 * is absent, on the pop-up itself. Each time it shows, it reads the game screen's lose kind to
 * pick the message. Replay goes to ReplayLevel and Menu crosses to the main menu screen. Focus
 * opens on Replay, and going back means Menu.
 */
#include "campaign/level/TLosePopUp.h"

#include "campaign/level/LevelRestart.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "platform/AppDirs.h"
#include "play/TMainGame.h"
#include "ui/ClassManager.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

void TLosePopUp::OnSetup() {
    TAppObj* anchor = CenterPoint ? CenterPoint.get() : this;
    auto panel = NewUIImage(AppDirs::BaseDir() + "gfx/GUI/Lose/Window.png", kPanelX, kPanelY, anchor);
    panel->Name = "PANEL";
    Panel = panel.get();
    const NamedTextClasses& classes = TextClasses();
    auto info = NewUIText(GetTxt(1), 60, 120, kTextW, kTextH, Panel, classes.MidPopUpText);
    info->Name = "INFO";
    info->SetAlign(1);
    Info = info.get();
    auto replay = NewTextButton(GetTxt(2), 60, 220, kTextW, kButtonH, Panel, classes.TextButton);
    replay->Name = "BUTTONREPLAY";
    ButtonReplay = replay.get();
    auto menu = NewTextButton(GetTxt(3), 60, 300, kTextW, kButtonH, Panel, classes.TextButton);
    menu->Name = "BUTTONMENU";
    ButtonMenu = menu.get();
}

void TLosePopUp::OnShow() {
    auto game = TMainGame::Find();
    // No game, or any lose kind other than 2, shows kind 1.
    SetNormal(game && game->LoseKind() == 2 ? 2 : 1);
}

void TLosePopUp::SetNormal(int kind) {
    if (!Info) return;
    Info->SetText(GetTxt(kind == 2 ? 5 : 1));
}

void TLosePopUp::GoMenu() {
    if (auto menu = Control::GetScreenByName("MainMenu")) CrossToScreen(menu);
}

void TLosePopUp::GoRestart() {
    ReplayLevel();
}

void TLosePopUp::Interface() {
    if (ButtonReplay && ButtonReplay->isPressed) {
        ClearButtons();
        GoRestart();
    } else if (ButtonMenu && ButtonMenu->isPressed) {
        ClearButtons();
        GoMenu();
    }
}

TAppObj* TLosePopUp::OpeningFocus() {
    return ButtonReplay;
}

TAppObj* TLosePopUp::BackControl() {
    return ButtonMenu;
}

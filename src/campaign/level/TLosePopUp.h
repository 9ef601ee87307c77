#pragma once
// The lose pop-up: the time ran out, or the board was left without moves. It offers the
// level again or the main menu. Its window, message and two buttons are built in code.

#include "frame/TOlympPopUp.h"

class TUIImage;
class TUIText;
class TUITextButton;

class TLosePopUp : public TOlympPopUp {
  public:
    // Where the window sits on the sliding anchor, and its content on the window.
    static constexpr float kPanelX = 300, kPanelY = 193;
    // The message and the two buttons' words, each one line on the window.
    static constexpr int kTextW = 280, kTextH = 30, kButtonH = 32;

    void OnSetup() override;
    // Reads why the level was lost from the game screen.
    void OnShow() override;
    void Interface() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;
    // The message of kind 1 (time is up) or 2 (no more moves).
    void SetNormal(int kind);
    void GoMenu();
    void GoRestart();

    TUIImage* Panel = nullptr;
    TUIText* Info = nullptr;
    TUITextButton* ButtonReplay = nullptr;
    TUITextButton* ButtonMenu = nullptr;
};

#include "campaign/TMainMenu.h"

#include "audio/SoundEvents.h"
#include "campaign/ProfileList.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "ui/TGameUI.h"

void TMainMenu::OnSetup() {
    Crosser()->Setup();
}

void TMainMenu::OnPrepare() {
    Sfx::MenuMusic();
    // Starting a track may read its file; that time is not the next frame's step.
    Control::FlushFrameTime();
}

void TMainMenu::SetupUIShortcuts() {
    ButtonPlay = dynamic_cast<TUIObject*>(FindObject("ButtonPlay"));
    ButtonOptions = dynamic_cast<TUIObject*>(FindObject("ButtonOptions"));
    ButtonScores = dynamic_cast<TUIObject*>(FindObject("ButtonScores"));
    ButtonQuit = dynamic_cast<TUIObject*>(FindObject("ButtonQuit"));
}

void TMainMenu::Interface() {
    if (ButtonPlay && ButtonPlay->isPressed) {
        ButtonPlay->isPressed = 0;
        // TODO(menus): the profile is asked for on the menu's update.
        if (!CurrProfile()) ProfileList::Add("PLAYER");
        TProfile* profile = CurrProfile();
        if (profile->isAbleToContinue())
            profile->FLOW_ContinueGame();
        else
            profile->FLOW_PrepareToStartNew();
        return;
    }
    if (ButtonQuit && ButtonQuit->isPressed) {
        Control::SaveOnExit();
        Control::Quit();
    }
}

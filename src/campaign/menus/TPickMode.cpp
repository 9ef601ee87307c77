/*
 * Turns the mode choice into a profile setting and a start. Interface writes the current profile's
 * Mode (1 timed, 0 relaxed) and calls Go, which hides the pop-up and crosses to the intro. Ok only
 * slides the pop-up away. RingBox moves the focus glow of the two choices onto their plates.
 */
#include "campaign/menus/TPickMode.h"

#include "campaign/profiles/ProfileList.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

void TPickMode::SetupUIShortcuts() {
    Panel = dynamic_cast<TUIImage*>(FindObject("Panel"));
    ButtonRelaxed = dynamic_cast<TUITextButton*>(FindObject("Relaxed"));
    ButtonTImed = dynamic_cast<TUITextButton*>(FindObject("Timed"));
    ButtonOk = dynamic_cast<TUILightButton*>(FindObject("Ok"));
    PlateRelaxed = dynamic_cast<TUIImage*>(FindObject("RelaxedPlate"));
    PlateTimed = dynamic_cast<TUIImage*>(FindObject("TimedPlate"));
}

void TPickMode::Go() {
    Hide();
    // Without an Intro screen the pop-up is only hidden and nothing starts.
    if (auto intro = Control::GetScreenByName("Intro")) CrossToScreen(intro, StartNewAtSwitch);
}

void TPickMode::Interface() {
    TProfile* profile = CurrProfile();
    auto pressed = [](TUIObject* b) { return b && b->isPressed; };
    if (pressed(ButtonOk)) {
        ClearButtons();
        GoHide();
    } else if (pressed(ButtonRelaxed) || pressed(ButtonTImed)) {
        // Read before the buttons are cleared. With no current profile the press is dropped and no
        // campaign starts.
        const bool timed = pressed(ButtonTImed);
        ClearButtons();
        if (!profile) return;
        profile->Mode = timed ? 1 : 0;
        Go();
    }
}

FocusControl TPickMode::RingBox(const FocusControl& control) {
    TUIImage* plate = control.obj == ButtonRelaxed ? PlateRelaxed
                      : control.obj == ButtonTImed ? PlateTimed
                                                   : nullptr;
    if (!plate) return control;
    return {control.obj, plate->x, plate->y, static_cast<float>(plate->w), static_cast<float>(plate->h)};
}

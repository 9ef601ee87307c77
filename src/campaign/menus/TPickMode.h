#pragma once
// The mode choice before a new campaign: relaxed (no clock) or timed (every level against
// the clock). Either choice starts the new campaign through the intro; Ok cancels and
// starts nothing.

#include "frame/TOlympPopUp.h"

class TUIImage;
class TUILightButton;
class TUITextButton;

class TPickMode : public TOlympPopUp {
  public:
    void SetupUIShortcuts() override;
    void Interface() override;
    // The big choices take clicks a little beyond their plates; the glow goes round the plate.
    FocusControl RingBox(const FocusControl& control) override;
    // Hidden at once, and the crossing to the intro with the new campaign at its switch.
    void Go();

    TUIImage* Panel = nullptr;
    TUITextButton* ButtonRelaxed = nullptr;
    TUITextButton* ButtonTImed = nullptr;
    TUILightButton* ButtonOk = nullptr;
    TUIImage* PlateRelaxed = nullptr;
    TUIImage* PlateTimed = nullptr;
};

/*
 * Slides a pop-up's "Center" anchor from a start point off one screen edge to the origin, and
 * back. GoShow queues a change that shows the pop-up, picks the next side and locks it.
 * UpdateObjectType eases the anchor along a quarter sine as Per goes from 0 to 1, and unlocks once
 * the pop-up is shown. GoHide runs the slide in reverse, and the pop-up is hidden at its end.
 */
#include "frame/TOlympPopUp.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/ScreenGeometry.h"
#include "datafiles/GlobalVars.h"
#include "frame/Control.h"

namespace {}

int& TOlympPopUp::SideCounter() {
    // Shared by every sliding pop-up, so successive slides rotate through the sides whichever
    // pop-up is shown.
    static int counter = 0;
    return counter;
}

void TOlympPopUp::MakeCenter() {
    CenterPoint = NewAppObj("Center", 0, 0, this);
}

void TOlympPopUp::OnInit() {
    // A pop-up without a layout still has its anchor.
    if (!CenterPoint) MakeCenter();
}

void TOlympPopUp::OnSetupObjects() {
    MakeCenter();
}

void TOlympPopUp::UpdateObjectType() {
    if (PopUpStatus == 0)
        UpdateShow();
    else if (PopUpStatus == 1)
        UpdateHide();
    // Per grows after the show or hide step, so the step that sees Per at 1 comes on the next
    // update and sets the anchor exactly at its end.
    Per = std::min(1.0f, Per + Tuning::PopUpShowSpeed * Delta);
}

void TOlympPopUp::UpdateShow() {
    // A quarter sine eases out: at Per 0.5 the anchor is about 71% of the way to its end.
    const float s = std::sin(90.0f * Per * Curves::kDegToRad);
    if (CenterPoint) CenterPoint->SetXY(StartX + (EndX - StartX) * s, StartY + (EndY - StartY) * s);
    if (Per == 1) {
        PopUpStatus = 2;
        Unlock();
    }
}

void TOlympPopUp::UpdateHide() {
    // The same curve run backwards: s falls from 1 to 0, moving the anchor from End back to Start.
    const float s = std::sin(90.0f * (1 - Per) * Curves::kDegToRad);
    if (CenterPoint) CenterPoint->SetXY(StartX + (EndX - StartX) * s, StartY + (EndY - StartY) * s);
    if (Per == 1) {
        Unlock();
        Hide();
    }
}

void TOlympPopUp::GoHide() {
    PopUpStatus = 1;
    Per = 0;
    Lock();
}

void TOlympPopUp::GoShow() {
    auto self = std::static_pointer_cast<TOlympPopUp>(shared_from_this());
    Control::RequestChange([self] {
        self->ShowNow();
        self->PopUpStatus = 0;
        self->Per = 0;
        self->SetSide();
        self->Lock();
    });
}

void TOlympPopUp::SetSide() {
    Side = SideCounter();
    // Wraps after 4: 0 top, 1 right, 2 bottom, 3 left.
    SideCounter() = (SideCounter() + 1) % 4;
    Calculate();
    EndX = EndY = 0;
    StartX = StartY = 0;
    switch (Side) {
        case 0:
            StartY = -ScreenGeometry::kHeight;
            break;
        case 1:
            StartX = ScreenGeometry::kWideWidth;
            break;
        case 2:
            StartY = ScreenGeometry::kHeight;
            break;
        default:
            StartX = -ScreenGeometry::kWideWidth;
            break;
    }
    // With Per at 0, this puts the anchor at the start point before the first draw; Calculate then
    // lays out the content around it.
    UpdateShow();
    Calculate();
}

#pragma once
// A pop-up whose content slides in from a screen edge and back out. Successive slides come
// from the top, the right, the bottom and the left in turn. The layout's objects pin
// themselves to the moving anchor "Center".

#include "frame/TScreen.h"

class TOlympPopUp : public TPopUp {
  public:
    void OnSetupObjects() override;
    void UpdateObjectType() override;
    void OnInit() override;

    void UpdateShow();
    void UpdateHide();
    // Slides out, then hides.
    void GoHide();
    // Shows and slides in.
    void GoShow();
    void SetSide();

    // The side the next slide of any sliding pop-up comes from (0 top .. 3 left).
    static int& SideCounter();

    std::shared_ptr<TAppObj> CenterPoint;
    float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    int PopUpStatus = 0;  // 0 sliding in, 1 sliding out, 2 shown
    int Side = 0;
    float Per = 0;

  private:
    void MakeCenter();
};

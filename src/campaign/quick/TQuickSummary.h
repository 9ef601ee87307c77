#pragma once
// The end of a quick-play run: the mode, the score, the boards cleared and the best
// cascade, and the place the run took in its hall of fame (it joins the table as this
// pop-up opens). Again starts a new run with the same choices; Menu goes to the main menu.

#include <memory>

#include "frame/TOlympPopUp.h"

class QuickRun;
class TUIObject;
class TUIText;

class TQuickSummary : public TOlympPopUp {
  public:
    static constexpr const char* kName = "QuickSummary";

    void SetupUIShortcuts() override;
    void OnShow() override;
    void Interface() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;

  private:
    TUIText* Title = nullptr;
    TUIText* Value[4] = {nullptr, nullptr, nullptr, nullptr};
    TUIObject* ButtonAgain = nullptr;
    TUIObject* ButtonMenu = nullptr;
    std::weak_ptr<QuickRun> recorded_;  // the run whose row was added
    int place_ = 0;
};

#pragma once
// The dialog screen between the map or the shop and what follows: the stage's landscape
// while the stage's opening dialog (on the way to the game screen) or closing dialog (on
// the way to the map) plays, then on to `WhereTo`. Going on to the map after a stage's
// closing dialog moves the campaign to the next stage.

#include <memory>
#include <string>

#include "frame/TScreen.h"

class TDialog;

class TDialogScreen : public TScreen {
  public:
    static constexpr const char* kName = "DialogScreen";
    static std::shared_ptr<TDialogScreen> Find();

    void OnPrepare() override;
    void OnUpdate() override;
    void OnDraw() override;
    void OnLeave() override;

    std::string WhereTo = "MainGame";
    int DialogStarted = 0;
    TDialog* Dialog = nullptr;

  private:
    void PrepareDialog();
    bool goneOn_ = false;
};

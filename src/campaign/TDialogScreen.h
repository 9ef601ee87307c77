#pragma once
// The dialog screen between the map or the shop and what follows: it plays the dialog that
// applies, then goes on to `WhereTo`. A stand-in goes on at once until the dialogs exist;
// going on to the map after a stage's closing dialog moves the campaign to the next stage.

#include <memory>
#include <string>

#include "frame/TScreen.h"

class TDialogScreen : public TScreen {
  public:
    static constexpr const char* kName = "DialogScreen";
    static std::shared_ptr<TDialogScreen> Find();

    void OnPrepare() override;
    void OnUpdate() override;

    std::string WhereTo = "MainGame";

  private:
    bool goOn_ = false;
};

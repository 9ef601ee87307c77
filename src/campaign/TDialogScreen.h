#pragma once
// The dialog screen between the map or the shop and what follows: it plays the dialog that
// applies, then goes on to `WhereTo`. A stand-in until the dialogs exist: it shows the
// stage's landscape for a moment and goes on; going on to the map after a stage's closing
// dialog moves the campaign to the next stage.

#include <cstdint>
#include <memory>
#include <string>

#include "frame/TScreen.h"

class TDialogScreen : public TScreen {
  public:
    static constexpr const char* kName = "DialogScreen";
    static std::shared_ptr<TDialogScreen> Find();

    static constexpr int kShowMs = 600;

    void OnPrepare() override;
    void OnUpdate() override;
    void OnDraw() override;

    std::string WhereTo = "MainGame";

  private:
    int64_t goOnTime_ = 0;
    bool goneOn_ = false;
};

#pragma once
// The upgrade shop between levels. A stand-in until the shop is built: the stage's
// landscape behind its Play panel, and the Play button that goes on.

#include <memory>

#include "frame/TScreen.h"

class TUIObject;

class TUpgradeScreen : public TScreen {
  public:
    static constexpr const char* kName = "UpgradeScreen";
    static std::shared_ptr<TUpgradeScreen> Find();

    // True when the current profile has bought all five upgrades of its stage.
    bool isUpgraded() const;

    void SetupUIShortcuts() override;
    void OnPrepare() override;
    void OnDraw() override;
    void Interface() override;

    TUIObject* ButtonPlay = nullptr;
};

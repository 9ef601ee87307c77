#pragma once
// A spark of the shop as a control for keys and pad: an invisible object in the shop's
// tree that stands for one spot's spark, so arrows reach it like any button and Enter
// opens its buy window as a click on it does.

#include "ui/TAppObj.h"

class TUpgradeScreen;
class TUpgradeBuyButton;

class ShopSparkFocus : public TAppObj {
  public:
    ShopSparkFocus(TUpgradeScreen& shop, int index) : shop_(shop), index_(index) {}
    bool FocusBox(float& bx, float& by, float& bw, float& bh) const override;
    void FocusActivate() override;
    // The spot's button while its spark shows and can be clicked; null otherwise.
    TUpgradeBuyButton* Button() const;

  private:
    TUpgradeScreen& shop_;
    int index_;
};

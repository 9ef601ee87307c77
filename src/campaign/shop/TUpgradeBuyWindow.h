#pragma once
// The shop's buy window: the upgrade's icon, title, description and price, the player's
// gold (which turns red when it is not enough), the power-up the upgrade unlocks when it
// unlocks one, and Buy and Cancel. Its objects come from the layout "BuyWindow.txt"; it
// fades in, cannot be confirmed before it has fully shown, and fades out after either
// button.

#include <array>
#include <functional>
#include <memory>

#include "campaign/shop/UpgradeCatalogue.h"
#include "ui/TAppObj.h"

class TAppSound;
class TTextClass;
class TUIImage;
class TUILightButton;
class TUIText;
class TUpgradeBuyButton;

class TUpgradeBuyWindow : public TAppObj {
  public:
    static constexpr float kX = 171, kY = 162;
    static constexpr float kShowSpeed = 0.05f;

    // Loads the window's objects from the layout file; the window must already sit in its
    // screen's tree (text lines are the screen's).
    void LoadLayout(const std::string& path);
    // Opens on an upgrade offered by a spot.
    void SetObject(TUpgradeObjectPtr upgrade, TUpgradeBuyButton* button);
    // Gone at once.
    void Hide();
    bool isShown() const { return ShowPer > 0 || dShowPer > 0; }
    // Fully shown: the only time Buy and Cancel answer.
    bool isFullyShown() const { return ShowPer == 1; }
    // Its buttons take focus only while it is up.
    bool HidesFocus() const override { return !isShown(); }
    // The player's gold is enough for the upgrade shown.
    bool canPay() const;
    void OnUpdate() override;
    // Buy and Cancel, once the window has fully shown.
    void Interface();
    void Draw() override;

    TUIImage* BuyPanel = nullptr;
    TUIText* Title = nullptr;
    TUIText* Opis = nullptr;
    TUIText* Price = nullptr;
    TUIImage* Image = nullptr;
    TUILightButton* BuyButton = nullptr;
    TUILightButton* CancelButton = nullptr;
    TUIImage* BuyUnactive = nullptr;
    TUIText* CashText = nullptr;
    std::array<TUIText*, 5> SpecialText{};
    float ShowPer = 0, dShowPer = 0;
    TUpgradeObjectPtr CurrUpgrade;
    TUpgradeBuyButton* TheButton = nullptr;  // not owning
    int isShowEnd = 0;
    std::shared_ptr<TAppSound> DescriptionSound;

    // Told when Buy is pressed (the shop buys).
    std::function<void(const TUpgradeObjectPtr&)> OnBuy;

  private:
    void PlayDescriptionSound();
    void HideSound();
    int shownCash_ = -1;
    std::shared_ptr<TTextClass> cashClass_;
};

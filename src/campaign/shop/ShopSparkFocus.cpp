/*
 * Lets key and pad focus land on a shop spark. It looks up its spot's button by index on every
 * call, reports the spark's box for the focus frame, and opens the buy window on activation.
 */
#include "campaign/shop/ShopSparkFocus.h"

#include "audio/SoundEvents.h"
#include "campaign/shop/TUpgradeBuyButton.h"
#include "campaign/shop/TUpgradeBuyWindow.h"
#include "campaign/shop/TUpgradeScreen.h"
#include "platform/Image.h"

TUpgradeBuyButton* ShopSparkFocus::Button() const {
    // An index outside the shop's button list gives null, so a focus object for it has no box and
    // does nothing when activated.
    if (index_ < 0 || index_ >= static_cast<int>(shop_.Buttons.size())) return nullptr;
    TUpgradeBuyButton* b = shop_.Buttons[static_cast<size_t>(index_)].get();
    // As the pointer: only a shown spark, and not while the shop builds or its window is up.
    if (!b || !b->Enabled || !b->Spark || !b->Obj || b->dAlpha == 0 || shop_.isBusy()) return nullptr;
    if (shop_.BuyWindow && shop_.BuyWindow->isShown()) return nullptr;
    return b;
}

bool ShopSparkFocus::FocusBox(float& bx, float& by, float& bw, float& bh) const {
    const TUpgradeBuyButton* b = Button();
    if (!b) return false;
    const auto& picture = TUpgradeSpark::Affordable();
    // The box has the size of the affordable picture, or 32 by 32 without it, centred on the
    // spark. This is the same area TUpgradeBuyButton::isOver tests for the pointer.
    bw = picture ? static_cast<float>(picture->Width()) : 32;
    bh = picture ? static_cast<float>(picture->Height()) : 32;
    bx = static_cast<float>(b->Spark->GetX()) - bw / 2;
    by = static_cast<float>(b->Spark->GetY()) - bh / 2;
    return true;
}

void ShopSparkFocus::FocusActivate() {
    if (TUpgradeBuyButton* b = Button()) {
        Sfx::Click();
        shop_.OpenBuyWindow(*b);
    }
}

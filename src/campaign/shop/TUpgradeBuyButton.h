#pragma once
// A spot of the shop's landscape that can still be built: the upgrade it offers and the
// glowing spark that bobs over the spot, white-gold and pulsing green when the player can
// pay, dimmer and pulsing red when not. The spark grows a glow while the pointer is over it.

#include <memory>

#include "campaign/shop/UpgradeCatalogue.h"

class Image;
class TBackgroundObject;
class TUpgradeBuyButton;

class TUpgradeSpark {
  public:
    TUpgradeSpark(TBackgroundObject* obj, TUpgradeBuyButton* button);
    bool isBuyable() const;
    void Update();
    void Draw(float a) const;
    int GetX() const;
    int GetY() const;

    float Per = 0, dPer = 0;
    TBackgroundObject* Obj = nullptr;       // the "UPGRADE-" object it sits on (not owning)
    TUpgradeBuyButton* MyButton = nullptr;  // not owning
    float OvA = 0, dova = 0;
    float EffectPer = 0, dEffectPer = 0;
    float Rotation = 0;

    // The two spark pictures (affordable, not affordable), shared by every spark.
    static std::shared_ptr<Image>& Affordable();
    static std::shared_ptr<Image>& TooDear();
};

class TUpgradeBuyButton {
  public:
    explicit TUpgradeBuyButton(int i) : index(i) {}

    void Enable() {
        Enabled = 1;
        Alpha = 0;
    }
    void Disable() { Enabled = 0; }
    void Hide() { dAlpha = 0; }
    bool isBuyAble() const;
    // Whether the pointer is over the spark; never while `busy` (the shop is building).
    bool isOver(bool busy);
    // One frame of the fade; true once the button has faded out completely.
    bool UpdateFade();
    void Draw() const;
    void SetObject(TUpgradeObjectPtr upgrade, TBackgroundObject* spot);
    void FreeSparks() { Spark.reset(); }

    int index = 0;
    TUpgradeObjectPtr Obj;
    std::unique_ptr<TUpgradeSpark> Spark;
    int Over = 0;
    float Alpha = 1;
    float dAlpha = 1;
    int Enabled = 1;
};

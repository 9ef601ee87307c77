#pragma once
// The upgrade shop between levels: the stage's landscape with a glowing spark on every spot
// not built yet, the buy window a spark opens, and Play. The stage's two designated upgrades
// (A and B) come first; the others are offered once both are built. Buying takes the gold,
// saves, and lets the building fade into the landscape while the shop waits; the fifth
// purchase of a stage sets off fireworks and an announcement. The stage's last level cannot
// be left before all five are built.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "campaign/shop/TFireWork.h"
#include "campaign/shop/TUpgradeBuyButton.h"
#include "campaign/shop/UpgradeCatalogue.h"
#include "frame/TScreen.h"

class ShopSparkFocus;
class TAuroraEffect;
class TParticlePackage;
class TUIImage;
class TUILightButton;
class TUpgradeAurora;
class TUpgradeBuyWindow;

class TUpgradeScreen : public TScreen {
  public:
    static constexpr const char* kName = "UpgradeScreen";
    static constexpr int kFireworksMs = 9000;
    // Shop text lines with a fixed meaning.
    static constexpr int kNeedAllLine = 58, kCompleteLine1 = 59, kCompleteLine2 = 60;

    TUpgradeScreen();
    ~TUpgradeScreen() override;
    static std::shared_ptr<TUpgradeScreen> Find();

    void OnInit() override;
    void SetupUIShortcuts() override;
    void OnSetup() override;
    void OnPrepare() override;
    void OnUpdate() override;
    void OnDraw() override;
    void OnDrawEnd() override;
    void OnLeave() override;
    void Interface() override;
    // Keys and pad: the sparks and Play, or the buy window's buttons while it is up; focus
    // opens on the first spark the gold pays for, in the window on Buy when it can be paid.
    TAppObj& FocusRoot() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;

    // True when the current profile has bought all five upgrades of its stage.
    bool isUpgraded() const;
    // Some upgrade of the current stage is not bought and the player can pay for it.
    bool isAnyUpgradeAffordible() const;
    // Where the spark of the first offered upgrade the player can pay for is; false when
    // there is none.
    bool AffordableSparkAt(float& x, float& y) const;
    // The stage's upgrade A (flag 1) or B (flag 0); 0 outside stages 1..5.
    static int GetABUpgradeNumber(int flag);
    // The shop is busy after a purchase (sparks and Play do not answer).
    bool isBusy() const { return WaitTime != 0; }
    bool isMapInfoTextVisible() const;

    void PrepareBackground();
    void PrepareUpgradeButtons();
    void ResetUpgradeButtons();
    // Which spots show: A and B always, the rest once A and B are built (at once when
    // `now`, else fading in).
    void CheckBuyButtonsEnability(int now);
    // Opens the buy window on a spot (a click on its spark).
    void OpenBuyWindow(TUpgradeBuyButton& button);
    void Buy(const TUpgradeObjectPtr& upgrade);
    // Play: the next level, unless this is the stage's last and something is unbuilt.
    void GoPlay();
    void StartTheFinishEffect();
    void StopTheFinishEffect();

    std::shared_ptr<TUpgradeBuyWindow> BuyWindow;
    std::array<std::unique_ptr<TUpgradeBuyButton>, 5> Buttons;
    std::array<std::shared_ptr<ShopSparkFocus>, 5> SparkFocus;
    TUIImage* PlayPanel = nullptr;
    TUILightButton* ButtonPlay = nullptr;
    float fade = 0, dFade = 0;
    int64_t isShowingFireworks = 0;
    int64_t FireWorkTime = 0;
    int isWaitingForEndingDialog = 0;
    int64_t PlaySoundTime = 0;
    int64_t WaitTime = 0;
    int64_t BoughtTime = 0;
    TUpgradeObjectPtr LastObject;
    std::unique_ptr<TParticlePackage> FireworkPackage1, FireworkPackage2;
    std::vector<TFireWork> FireWorks;  // rockets in flight
    std::unique_ptr<TAuroraEffect> AuroraEffect;
    TUpgradeAurora* Aurora = nullptr;

  private:
    void UpdateFireworks();
    void UpdateRockets();
    void DrawButtons() const;
    void DrawUpgradeInfoTexts() const;
    // Aurora's chant for the upgrade just bought.
    void StartChant(int upgradeId);
    void UpdateChant();
    // Where the tutorial's shop tips will be checked each frame (they come with the tips).
    void CheckTutorial();
};

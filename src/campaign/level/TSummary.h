#pragma once
// The level summary, shown when a level is won: it drops in from above, the level's stars
// land on it one after another, and the score, the time, the gold and the player's new
// gold total fade in and count up. Showing it records the result in the player's profile
// (the level's record, its gold and its score, once); Ok makes it rise away, and then the
// campaign goes on.

#include <memory>
#include <string>

#include "frame/TScreen.h"

class Image;
class TAppObj;
class TParticlePackage;
class TUIImage;
class TUILightButton;
class TUIText;

// One value line of the summary: the number counts from `From` to `To`.
class TGoldCounter {
  public:
    void SetValue(const std::string& text);
    // Shows the value `part` (0..1) of the way from From to To; the time as m:ss.
    void ShowPart(float part);

    TUIText* Value = nullptr;
    int From = 0, To = 0;
    bool IsTime = false;
};

class TSummary : public TPopUp {
  public:
    static constexpr int kDataDelayMs = 500;
    // The values count up over this long once they start to fade in.
    static constexpr int kCountMs = 1200;

    TSummary();
    ~TSummary() override;

    void OnSetup() override;
    void SetupUIShortcuts() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnDrawEnd() override;
    void Interface() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;

    void PrepareState();
    void PrepareStars();
    void PrepareEffect();
    void PrepareStats();
    void Update_Begin();
    void Update_End();
    void UpdateChar();
    void UpdateData();
    // The band of companions gathered so far rises from below the screen and plays.
    void DrawChar() const;
    // How many band members the current stage shows.
    static int BandOnShow();
    // Rises away; the campaign goes on once it is gone.
    void GoHide();

    // 0 dropping in, 1 shown, 2 rising out.
    int State() const { return state; }

    std::unique_ptr<TParticlePackage> Package;
    TAppObj* CenterPoint = nullptr;
    TUIImage* Panel = nullptr;
    TUILightButton* ButtonOk = nullptr;
    TAppObj* TimedMode = nullptr;
    TGoldCounter TimedScore, TimedTime, TimedGold, TimedTotal;
    TUIText* TextScore = nullptr;
    TUIText* TextTime = nullptr;
    TUIText* TextGold = nullptr;
    TUIText* TextTotal = nullptr;
    std::shared_ptr<Image> CoinImg;
    int state = 0;
    float Per = 0;
    float CharPer = 0, dCharPer = 0;
    float ShowAlpha = 0, dShowAlpha = 0;
    int64_t DataTime = 0;

  private:
    void Developer();
    bool continued_ = false;
    int levelScore_ = 0, levelCash_ = 0;
};

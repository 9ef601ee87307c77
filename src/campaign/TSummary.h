#pragma once
// The level summary, shown when a level is won: it drops in from above with the level's
// stars, score, time and gold, and leads on to the next level, the same level again or
// the main menu. A stand-in: the campaign's summary, which records the result in the
// player's profile and opens the upgrade shop, replaces it; the button names stay.

#include <memory>

#include "frame/TScreen.h"

class TAppObj;
class TParticlePackage;
class TUIObject;
class TUIText;

class TSummary : public TPopUp {
  public:
    TSummary();
    ~TSummary() override;

    void OnSetup() override;
    void SetupUIShortcuts() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnDrawEnd() override;
    void Interface() override;

    // 0 dropping in, 1 shown, 2 rising out.
    int State() const { return state_; }

    TAppObj* CenterPoint = nullptr;
    TUIObject* ButtonOk = nullptr;
    TUIObject* ButtonReplay = nullptr;
    TUIObject* ButtonMenu = nullptr;
    TUIText* ScoreCount = nullptr;
    TUIText* TimeCount = nullptr;
    TUIText* GoldCount = nullptr;

  private:
    enum class Exit { None, Next, Replay, Menu };
    void GoHide(Exit exit);

    std::unique_ptr<TParticlePackage> package_;
    int state_ = 0;
    float per_ = 0;
    Exit exit_ = Exit::None;
};

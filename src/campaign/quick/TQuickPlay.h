#pragma once
// The quick-play pop-up of the main menu: the mode (Time Trial or Endless), the land (one
// the player has reached; it sets the look, the music and where the difficulty starts) and
// the play kind (swap, chain or group). Start begins the run on the game screen; the hall
// of fame button shows the quick-play tables.

#include "campaign/quick/QuickRun.h"
#include "frame/TOlympPopUp.h"

class TProfile;
class TUIImage;
class TUIObject;
class TUIText;

class TQuickPlay : public TOlympPopUp {
  public:
    static constexpr const char* kName = "QuickPlay";

    void SetupUIShortcuts() override;
    void OnShow() override;
    void OnDrawEnd() override;
    void Interface() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;

    // The choices as they stand.
    const QuickRunSetup& Choice() const { return choice_; }
    // The highest land the current player may pick (1 with no player).
    static int LandsReached();
    // A seed for a player's run: a different board every time.
    static uint64_t FreshSeed();
    // The first run in chain or group play: the kind's tip (Tutorial.txt, kFirstKindTip for
    // chain, the next for group) is made pending for the player, once for good.
    static void TeachKind(TProfile& profile, int kind);
    static constexpr int kFirstKindTip = 23;

  private:
    void ShowChoice();
    void Underline(const TUIObject* button) const;

    TUIImage* Panel = nullptr;
    TUIObject* ButtonTrial = nullptr;
    TUIObject* ButtonEndless = nullptr;
    TUIText* ModeText = nullptr;
    TUIObject* ButtonLandDown = nullptr;
    TUIObject* ButtonLandUp = nullptr;
    TUIText* LandText = nullptr;
    TUIObject* ButtonKind[3] = {nullptr, nullptr, nullptr};
    TUIObject* ButtonStart = nullptr;
    TUIObject* ButtonScores = nullptr;
    TUIObject* ButtonBack = nullptr;
    QuickRunSetup choice_;
};

#pragma once
// The options pop-up, over the main menu or the in-game menu, in four pages behind tabs:
// Sound (sound and music on or off and their volumes, sound in the background), Display
// (full screen, the language), Play (tutorial tips, hints) and Comfort (calm motion, large
// text); and the way to the credits. It keeps no settings of its own: every change goes to
// Settings, which saves it at once, and the game reads them from there.

#include <array>
#include <string>

#include "frame/TOlympPopUp.h"

class TAppObj;
class TUIImage;
class TUIObject;

class TOptions : public TOlympPopUp {
  public:
    static constexpr const char* kName = "Options";
    static constexpr float kVolumeStep = 0.1f;

    void SetupUIShortcuts() override;
    void OnShow() override;
    void OnUpdate() override;
    void Interface() override;
    // Left and right turn a volume down and up, and a switch off and on.
    bool AdjustFocused(TAppObj& focused, int dx) override;
    TAppObj* BackControl() override;

    bool Save();
    // The chosen language's name, in that language, on its button.
    void ShowLanguageName();
    void UpdateButtons();
    void UpdateVolumeBars();
    void VolumeMinusSFX();
    void VolumeMinusMusic();
    void VolumePlusSFX();
    void VolumePlusMusic();
    // Full screen on or off, applied to the window at once.
    void SwitchScreen();
    void SwitchMusic();
    void SwitchSFX();
    void SwitchTutorial();
    // The next of the hint delays offered (off, 20, 12, 5 seconds), shown on its button.
    void NextHintDelay();
    void SwitchReducedMotion();
    // The reading texts change size at once, on every screen.
    void SwitchLargeText();
    // Sound in the background: plays on, or all quiet.
    void SwitchBackgroundSound();
    // The choice buttons say what is chosen.
    void ShowChoices();

    enum Page : int { kSoundPage = 0, kDisplayPage, kPlayPage, kComfortPage, kPages };
    // Shows one page and lights its tab; the page stays chosen for the next opening.
    void ShowPage(int page);
    int CurrentPage() const { return page_; }
    // The credits, and back to the screen under this pop-up, which stays open there.
    void GoCredits();
    // The next of the data folder's languages becomes the player's. The game speaks it
    // once the player is back at the main menu: it starts again there in that language.
    void NextLanguage();
    // Starts the game again in the chosen language when one is pending (chosen and not the
    // one the game speaks).
    static bool ApplyPendingLanguage();

    TUIImage* Panel = nullptr;
    TUIObject* ButtonOk = nullptr;
    TUIObject* ButtonCredits = nullptr;
    TUIObject* ButtonLanguage = nullptr;
    std::array<TUIObject*, 2> ButtonSFX{};  // [0] off, [1] on
    std::array<TUIObject*, 2> ButtonMusic{};
    std::array<TUIObject*, 2> ButtonFullScreen{};
    std::array<TUIObject*, 2> ButtonTutorial{};
    TUIObject* ButtonMinusSFX = nullptr;
    TUIObject* ButtonMinusMusic = nullptr;
    TUIObject* ButtonPlusSFX = nullptr;
    TUIObject* ButtonPlusMusic = nullptr;
    std::array<TUIImage*, 2> BarImage{};  // [0] sound, [1] music
    std::array<TUIObject*, 2> ButtonReducedMotion{};
    std::array<TUIObject*, 2> ButtonLargeText{};
    TUIObject* ButtonHints = nullptr;
    TUIObject* ButtonBackground = nullptr;
    std::array<TUIImage*, kPages> Tabs{};
    std::array<TAppObj*, kPages> Pages{};

  private:
    int page_ = kSoundPage;
};

// One volume step, kept within 0..1 and rounded to the step so ten steps make a whole.
float StepVolume(float volume, float step);

#pragma once
// The options pop-up, over the main menu or the in-game menu: sound and music on or off
// and their volumes, full screen, tutorial tips, the language, and the way to the credits. It keeps no
// settings of its own: every change goes to Settings, which saves it at once, and the
// sound system reads the volumes from there every frame.

#include <array>
#include <string>

#include "frame/TOlympPopUp.h"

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
};

// One volume step, kept within 0..1 and rounded to the step so ten steps make a whole.
float StepVolume(float volume, float step);

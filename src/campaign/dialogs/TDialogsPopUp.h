#pragma once
// The dialogs pop-up: plays one dialog over whatever screen is current. Characters fade
// in at the screen's edges, speech clouds come up beside them with the speaker's voice,
// and a click moves on; the skip button fades the whole dialog away. The game starts
// dialogs by their show condition: when a level begins, after an upgrade is built, and
// (through the dialog screen) at a stage's start and end. Each plays once per profile,
// but for a stage's opening, which plays each time the stage is started from the map.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/dialogs/TDialog.h"
#include "frame/TScreen.h"

class TUILightButton;

class TDialogsPopUp : public TPopUp {
  public:
    static constexpr const char* kName = "Dialogs";
    static std::shared_ptr<TDialogsPopUp> Find();

    TDialogsPopUp();
    ~TDialogsPopUp() override;

    void OnSetup() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
    void OnDraw() override;
    void Interface() override;
    // Keys and pad: Enter (A) is the click that moves the talk on, Escape (B) skips; the
    // skip button takes no focus, so Enter never skips by mistake.
    void Navigate() override;

    // Reads the dialog file, or compiles the script in memory when there is none.
    void LoadDialogs();

    // The level being begun has a dialog not yet shown: it starts.
    void CheckDialogs_Level_Begin();
    // The build dialog of that upgrade starts; `then` runs once it has closed, or at once
    // when there is none to play.
    void PlayBuildDialog(int upgradeId, std::function<void()> then);
    // The same on the game's dialogs pop-up; without one, `then` runs at once.
    static void PlayBuildDialogOf(int upgradeId, std::function<void()> then);
    // The current stage's opening dialog, played each time the stage is started from the
    // map, and its closing one, when there is one not yet shown.
    TDialog* GetDialog_StartStage();
    TDialog* GetDialog_EndStage();
    // Starts a dialog (false for null): the pop-up shows, the music goes down and the
    // profile remembers it.
    bool StartDialog(TDialog* dialog);
    TDialog* FindDialog(int id) const;

    // The lips of the character on that side move for `ms`, or stop.
    void Char_StartTalk(int side, int ms);
    void Char_StopTalk(int side);
    // Stops the voice and every character's lips.
    void HideSounds();
    // A dialog may start by itself on the current screen.
    bool CheckDialogsScreen() const;
    // The player clicked to go on this frame (not on the skip button).
    bool ClickedOn() const;
    bool OverSkip() const;

    TChar*& CharOn(int side) { return side ? RightChar : LeftChar; }
    TTalk*& TalkOn(int side) { return side ? RightTalk : LeftTalk; }
    // A speech cloud stands fully shown and waits for the player.
    bool WaitingForClick() const;

    std::vector<std::unique_ptr<TDialog>> Dialogs;
    TDialog* CurrDialog = nullptr;
    TChar* LeftChar = nullptr;
    TChar* RightChar = nullptr;
    TTalk* LeftTalk = nullptr;
    TTalk* RightTalk = nullptr;
    float CurrY = 0;
    float YPer = 0, dYPer = 0;
    TUILightButton* Button = nullptr;
    std::function<void()> FuncOnEnd;
    TTalk* Speaking = nullptr;  // the line started last, whose voice a click stops

  private:
    // The first dialog of that condition the profile has not seen (or the first at all).
    TDialog* FirstUnshown(int code, int data0, int data1, bool evenIfShown = false) const;
    bool isBlocked() const;
    bool skipped_ = false;
};

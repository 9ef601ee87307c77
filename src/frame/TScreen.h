#pragma once
// Screens and pop-ups: object trees built once from a layout file, with a text file of
// their own. Pop-ups stack over the current screen; while any is shown the screen beneath
// is frozen and only the top pop-up updates and takes input.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/TTxtFile.h"
#include "ui/Focus.h"
#include "ui/TAppObj.h"

class TPopUp;

class TScreen : public TAppObj {
  public:
    // Gives the screen its identifier and name (kept as written); registered screens join
    // Control's list. Then OnInit.
    virtual void Init(int id, const std::string& name, bool registerIt);
    // Rebuilds the layout objects (the developer reload).
    void ReloadData();
    virtual void SetupUIShortcuts() {}
    void SetupTexts();
    void SetupObjects();
    // Once, from the loading queue.
    virtual void Setup();
    void DrawPopUpDarkFade();
    void DrawPopUps();
    void UpdatePopUps();
    virtual void UpdatePopUpFade();
    // Line n of the screen's text file, "" when there is none.
    std::string GetTxt(int n) const;

    virtual void OnInit() {}
    virtual void OnSetupObjects() {}
    virtual void OnSetup() {}
    virtual void OnPrepare() {}
    virtual void OnLeave() {}

    void PreparePopUps();
    // Every time the screen is entered.
    void Prepare();
    void Leave();
    // Input of the screen, when no pop-up is shown over it.
    virtual void Interface() {}

    // --- keys and pad ---
    // The part of the screen whose controls take focus now (a window over the screen's
    // own controls); the screen itself unless it says otherwise.
    virtual TAppObj& FocusRoot() { return *this; }
    // Where focus stands when the screen or pop-up opens: the first control in layout order
    // unless the screen names one.
    virtual TAppObj* OpeningFocus();
    // What Escape and the pad's B press (a Cancel, Back or Resume button); null when the
    // screen reads Back itself or has no way back.
    virtual TAppObj* BackControl() { return nullptr; }
    // Left and right on the focused control of a slider or a switch change it instead of
    // moving the focus; true when they did.
    virtual bool AdjustFocused(TAppObj& focused, int dx) {
        (void)focused, (void)dx;
        return false;
    }
    // A name is typed here: the space bar types a space instead of pressing.
    virtual bool TakesTypedText() const { return false; }
    // Keys and pad, once a frame just before Interface: arrows and Tab move the focus,
    // Enter presses the focused control, Back presses BackControl. The pointer moves the
    // focus to what it points at, so Enter presses what was pointed at last.
    virtual void Navigate();
    // The focused control, null when there is none (checked against the controls shown now).
    TAppObj* Focused();
    void SetFocus(TAppObj* obj) { focus_ = obj; }
    // Draws the glow round the focused control while keys or pad are in hand.
    void DrawFocus();
    // Where the glow goes round a control: its box, unless the screen draws the control
    // bigger than the box that takes the clicks.
    virtual FocusControl RingBox(const FocusControl& control) { return control; }
    void ShowPopUpOnScreen(const std::shared_ptr<TPopUp>& popUp);

    void Update() override;
    void Draw() override;
    TScreen* AsScreen() override { return this; }
    std::string ScreenText(int n) const override { return GetTxt(n); }
    virtual bool IsPopUp() const { return false; }
    virtual bool IsLoader() const { return false; }

    // The layout file of a screen with this name: the language's own, else English's.
    static std::string LayoutPath(const std::string& name);

    std::vector<std::shared_ptr<TPopUp>> ShowedPopUps;
    std::shared_ptr<TTxtFile> TxtFile;
    float PopUpFade = 0;
    float dPopUpFade = 0;
    int DontUseLeaveThisTime = 0;
    int FairiesDisabled = 0;

    // Draws the screen fairies over every ordinary screen (set by the game screen's code).
    static std::function<void()> DrawFairies;
    // Draws the fairies now if this frame has not yet: a screen whose own windows must stay
    // above them (the shop's buy window) calls it before it draws them; otherwise they come
    // after the whole screen.
    void DrawFairiesOnce();

  private:
    bool fairiesDrawn_ = false;
    // Compared, never followed, until found among the controls shown now.
    TAppObj* focus_ = nullptr;
};

class TPopUp : public TScreen {
  public:
    void Init(int id, const std::string& name, bool registerIt) override;
    bool IsPopUp() const override { return true; }
    void UpdatePopUpFade() override {}

    virtual void OnShow() {}
    virtual void OnHide() {}
    void Lock() { isLocked = 1; }
    void Unlock() { isLocked = 0; }
    // Takes the pop-up off its screen. Asked during a frame, it is neither drawn nor given
    // input from then on and leaves at the end of the frame; asking again changes nothing.
    void Hide();
    // Puts the pop-up on top of the current screen; asked during a frame, from the next.
    void Show();
    // A Hide is waiting for the end of the frame.
    bool HideAsked() const { return hideAsked_; }

    TScreen* Screen = nullptr;  // the screen it was last shown on (not owning)
    int isLocked = 0;

  protected:
    friend class TScreen;  // a screen that is entered hides its pop-ups at once
    // What Show and Hide do, between frames.
    void ShowNow();
    void HideNow();

  private:
    bool hideAsked_ = false;
};

// A loading job: a screen that is only ever set up, never shown.
class TLoader : public TScreen {
  public:
    void Init(int id, const std::string& name, bool registerIt) override;
    bool IsLoader() const override { return true; }
};

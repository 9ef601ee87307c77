#pragma once
// A dialog: its show condition and its steps, played in order on the dialogs pop-up.
// Steps fade characters and speech clouds in and out, wait for a click or a moment; each
// reports when it is finished and the next one begins.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "campaign/dialogs/DialogScript.h"
#include "campaign/dialogs/TCharacter.h"
#include "campaign/dialogs/TTalk.h"
#include "datafiles/TBlockFile.h"
#include "datafiles/TTxtFile.h"

class TDialogsPopUp;

class TDialogPart {
  public:
    virtual ~TDialogPart() = default;

    void Reset(TDialogsPopUp& popUp);
    // One frame; true when the step has finished.
    virtual bool Update(TDialogsPopUp& popUp);
    virtual void Draw(TDialogsPopUp& popUp) { (void)popUp; }

    float per = 0;
    float Speed = 0.05f;
    float x = 0, y = 0;

  protected:
    virtual void UpdatePer(TDialogsPopUp& popUp);
    virtual void OnReset(TDialogsPopUp& popUp) { (void)popUp; }
    virtual void OnUpdate(TDialogsPopUp& popUp) { (void)popUp; }
    virtual void OnFinish(TDialogsPopUp& popUp) { (void)popUp; }
};

class TDialogDelay : public TDialogPart {
  public:
    bool Update(TDialogsPopUp& popUp) override;
    int DelayTime = 0;
    int64_t CurrTime = 0;

  protected:
    void OnReset(TDialogsPopUp& popUp) override;
};

class TDialogShowChar : public TDialogPart {
  public:
    TDialogShowChar(int side, TCharacter* character) : Char(character), Side(side) {}
    void Draw(TDialogsPopUp& popUp) override;
    TChar Char;
    int Side = 0;

  protected:
    void OnReset(TDialogsPopUp& popUp) override;
    void OnUpdate(TDialogsPopUp& popUp) override;
};

class TDialogHideChar : public TDialogPart {
  public:
    explicit TDialogHideChar(int side) : Side(side) {}
    void Draw(TDialogsPopUp& popUp) override;
    TChar* Char = nullptr;  // the character leaving, taken from its side
    int Side = 0;

  protected:
    void OnReset(TDialogsPopUp& popUp) override;
};

class TDialogShowTalk : public TDialogPart {
  public:
    TDialogShowTalk(int side, TTalk talk) : Talk(std::move(talk)), Side(side) {}
    void Draw(TDialogsPopUp& popUp) override;
    TTalk Talk;
    int Side = 0;

  protected:
    void OnReset(TDialogsPopUp& popUp) override;
    void OnUpdate(TDialogsPopUp& popUp) override;
};

class TDialogHideTalk : public TDialogPart {
  public:
    explicit TDialogHideTalk(int side) : Side(side) {}
    void Draw(TDialogsPopUp& popUp) override;
    TTalk* Talk = nullptr;  // the cloud leaving, taken from its side
    int Side = 0;

  protected:
    void OnReset(TDialogsPopUp& popUp) override;
};

class TDialogWaitForClick : public TDialogPart {
  protected:
    void UpdatePer(TDialogsPopUp& popUp) override;
};

class TDialog {
  public:
    // A "Dialog" block of the dialog file, its lines taken from `lines`. Null, with the
    // problem reported, for a dialog the game cannot play (an unknown condition, step
    // or character).
    static std::unique_ptr<TDialog> Load(const TBlockFilePtr& block, const TTxtFile& lines,
                                         const std::string& file);

    void Reset(TDialogsPopUp& popUp);
    // One frame; true once the last step has finished.
    bool Update(TDialogsPopUp& popUp);
    void Draw(TDialogsPopUp& popUp);
    // The step playing, or null once the dialog is over.
    TDialogPart* CurrPart() const;
    // How many speech lines the dialog has (for the autoplayer's and tests' reading).
    int Lines() const;

    int id = 0;
    DialogScript::Condition Condition;
    std::string ShowCondition;  // as written
    std::vector<std::unique_ptr<TDialogPart>> Parts;

  private:
    size_t current_ = 0;
};

#pragma once
// The yes/no question every screen asks through AskYesNo: quit, delete a player, restart
// the level, leave the level.

#include <functional>
#include <string>

#include "frame/TOlympPopUp.h"

class TUIObject;
class TUIText;

class TYesOrNo : public TOlympPopUp {
  public:
    static constexpr const char* kName = "YesOrNo";

    void SetupUIShortcuts() override;
    void Interface() override;
    // Yes is where focus opens; Escape answers no.
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;
    // Keys hit before the question showed, or while it slides in, answer nothing.
    void OnShow() override;
    void OnUpdate() override;
    // The answer's function runs here, once the pop-up has slid away, so what it opens
    // (another question, a transition) starts over a screen without this pop-up.
    void OnHide() override;

    void SetFunctions(std::function<void()> yes, std::function<void()> no);
    void SetText(const std::string& question);
    void YES();
    void NO();

    TUIObject* ButtonOk = nullptr;
    TUIObject* ButtonCancel = nullptr;
    TUIText* Text = nullptr;
    int Wynik = -1;  // the answer: 1 yes, 0 no, -1 none yet

  private:
    std::function<void()> yes_, no_;
};

// Shows the question; the answer's function runs once the pop-up has slid away.
void AskYesNo(const std::string& question, std::function<void()> yes, std::function<void()> no = nullptr);
// The usual answer to "no".
void DoNothing();

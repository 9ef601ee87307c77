/*
 * AskYesNo stores the two answer functions and the question in the shared pop-up and shows it.
 * Interface turns a button press or the Y or N key into YES or NO, which record Wynik and slide
 * the pop-up away. OnHide then runs the matching function. SetFunctions must come before each
 * showing, since it also resets Wynik.
 */
#include "campaign/menus/TYesOrNo.h"

#include "core/Log.h"
#include "frame/Control.h"
#include "platform/Input.h"
#include "ui/TGameUI.h"
#include "ui/TUIText.h"

void TYesOrNo::SetupUIShortcuts() {
    ButtonOk = dynamic_cast<TUIObject*>(FindObject("Ok"));
    ButtonCancel = dynamic_cast<TUIObject*>(FindObject("Cancel"));
    Text = dynamic_cast<TUIText*>(FindObject("Text"));
}

void TYesOrNo::SetFunctions(std::function<void()> yes, std::function<void()> no) {
    yes_ = std::move(yes);
    no_ = std::move(no);
    Wynik = -1;
}

void TYesOrNo::SetText(const std::string& question) {
    if (!Text) return;
    Text->SetText(question);
}

void TYesOrNo::OnShow() {
    Input::FlushKeys();
}

void TYesOrNo::OnUpdate() {
    if (isLocked) Input::FlushKeys();
}

void TYesOrNo::Interface() {
    if (Input::KeyHit(Key::Num1) && Text) Text->SetAlign(0);
    if (Input::KeyHit(Key::Num1 + 1) && Text) Text->SetAlign(1);
    if (Input::KeyHit(Key::Num1 + 2) && Text) Text->SetAlign(2);
    const bool yes = (ButtonOk && ButtonOk->isPressed) || Input::KeyHit(Key::Y);
    // Yes is checked first, so a frame with both answers counts as yes.
    const bool no = (ButtonCancel && ButtonCancel->isPressed) || Input::KeyHit(Key::N);
    if (yes)
        YES();
    else if (no)
        NO();
    else
        return;
    // Buttons are cleared only once an answer is taken, so a frame without one leaves them
    // untouched.
    ClearButtons();
}

TAppObj* TYesOrNo::OpeningFocus() {
    return ButtonOk;
}

TAppObj* TYesOrNo::BackControl() {
    return ButtonCancel;
}

void TYesOrNo::YES() {
    Wynik = 1;
    GoHide();
}

void TYesOrNo::NO() {
    Wynik = 0;
    GoHide();
}

void TYesOrNo::OnHide() {
    // Taken out first: the answer may ask the next question through this same pop-up.
    auto yes = std::move(yes_);
    auto no = std::move(no_);
    yes_ = no_ = nullptr;
    const int answer = Wynik;
    // Reset before the call, so a new question asked from inside the answer starts with no answer.
    // A pop-up hidden without an answer runs neither function.
    Wynik = -1;
    if (answer == 1 && yes) yes();
    if (answer == 0 && no) no();
}

void AskYesNo(const std::string& question, std::function<void()> yes, std::function<void()> no) {
    auto popUp = std::dynamic_pointer_cast<TYesOrNo>(Control::GetPopUpByName(TYesOrNo::kName));
    if (!popUp) {
        Log::Error("The question pop-up is missing; \"" + question + "\" is answered no");
        // Without the pop-up, the no function runs at once rather than after a slide.
        if (no) no();
        return;
    }
    popUp->SetFunctions(std::move(yes), std::move(no));
    popUp->SetText(question);
    popUp->GoShow();
}

void DoNothing() {}

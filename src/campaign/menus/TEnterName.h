#pragma once
// The name pop-up: a new player types a name. Letters come from the keyboard's text input
// as Unicode code points; the name is kept upper-cased, at most 13 of them. A name the
// profile list refuses keeps the pop-up open with a line that says why.

#include <string>

#include "frame/TOlympPopUp.h"

class TUIObject;

class TEnterName : public TOlympPopUp {
  public:
    static constexpr const char* kName = "EnterName";
    static constexpr size_t kMaxLetters = 13;
    // Why a name is refused: one line centred under the name, within the panel's frame.
    static constexpr int kReasonWidth = 436;

    void SetupUIShortcuts() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnDrawEnd() override;
    void Interface() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;
    bool TakesTypedText() const override { return true; }

    // Offers the typed name to the profile list; hides on success, else says why.
    void AddNew();
    // The typed name as UTF-8.
    std::string EnterText() const;
    // One typed code point: Backspace (8) and Return (13) included.
    void Type(char32_t c);

    TUIObject* ButtonOk = nullptr;
    TUIObject* ButtonCancel = nullptr;
    std::u32string Enter;
    std::string Reason;  // why the last name was refused; "" when none was
    int64_t Time = 0;    // game time of the caret's next blink
    int Switch = 1;      // the caret shows
};

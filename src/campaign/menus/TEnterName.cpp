#include "campaign/menus/TEnterName.h"

#include "campaign/profiles/ProfileFile.h"

#include "campaign/profiles/ProfileList.h"
#include "core/GameClock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/TextEncoding.h"
#include "ui/ClassManager.h"
#include "ui/TGameUI.h"

namespace {
// Text lines of the pop-up that say why a name was refused.
constexpr int kLineDuplicate = 4;
constexpr int kLineBadName = 5;
constexpr int kLineFull = 6;

bool OnlySpaces(const std::u32string& s) {
    for (char32_t c : s)
        if (c != U' ') return false;
    return true;
}
}  // namespace

void TEnterName::SetupUIShortcuts() {
    ButtonOk = dynamic_cast<TUIObject*>(FindObject("OK"));
    ButtonCancel = dynamic_cast<TUIObject*>(FindObject("Cancel"));
}

TAppObj* TEnterName::OpeningFocus() {
    return ButtonOk;
}

TAppObj* TEnterName::BackControl() {
    return ButtonCancel;
}

void TEnterName::OnShow() {
    Enter.clear();
    Reason.clear();
    Input::FlushKeys();
    while (Input::GetChar() != 0) {
    }
}

void TEnterName::OnUpdate() {
    if (GameTime() > Time) {
        Time = GameTime() + 500;
        Switch = 1 - Switch;
    }
}

std::string TEnterName::EnterText() const {
    std::string out;
    for (char32_t c : Enter) TextEncoding::AppendUtf8(out, c);
    return out;
}

void TEnterName::Type(char32_t c) {
    if (c == 8) {
        if (!Enter.empty()) Enter.pop_back();
        Reason.clear();
    } else if (c == 13) {
        if (!OnlySpaces(Enter)) AddNew();
    } else if (c >= 32 && c != 127 && Enter.size() < kMaxLetters) {
        // Shown as it will be stored.
        Enter.push_back(ProfileFile::UpperLetter(c));
        Reason.clear();
    }
}

void TEnterName::AddNew() {
    switch (ProfileList::Add(EnterText())) {
        case ProfileList::AddResult::Added:
            Reason.clear();
            GoHide();
            break;
        case ProfileList::AddResult::Duplicate:
            Reason = GetTxt(kLineDuplicate);
            break;
        case ProfileList::AddResult::BadName:
        case ProfileList::AddResult::Empty:
            Reason = GetTxt(kLineBadName);
            break;
        case ProfileList::AddResult::Full:
            Reason = GetTxt(kLineFull);
            break;
    }
}

void TEnterName::Interface() {
    // Keys that type no text arrive as key hits; the rest as one code point a frame.
    // Every hit counts: a slow frame may see several.
    // Enter presses the focused button (OK unless the player moved on to Cancel).
    for (int n = Input::KeyHit(Key::Backspace); n > 0; --n) Type(8);
    if (const char32_t c = Input::GetChar()) Type(c);
    if (ButtonOk && ButtonOk->isPressed) {
        ButtonOk->isPressed = 0;
        if (!OnlySpaces(Enter)) AddNew();
        if (PopUpStatus == 1) return;
    }
    if (ButtonCancel && ButtonCancel->isPressed) {
        ButtonCancel->isPressed = 0;
        // Without any profile there is no one to go back to.
        if (CurrProfile()) GoHide();
    }
}

void TEnterName::OnDrawEnd() {
    TAppObj* panel = FindObject("Panel");
    if (!panel) return;
    const std::string text = EnterText();
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    Graphics::SetColor(255, 255, 255);
    SetTextClass(TextClasses().MidText);
    const float w = static_cast<float>(ClassTextWidth(text));
    DrawClassText(text, panel->x + 234 - w * 0.5f, panel->y + 84);
    if (Switch == 1) {
        Graphics::SetBlend(Blend::Alpha);
        Graphics::SetColor(255, 255, 255);
        Graphics::DrawRect(panel->x + 234 + w * 0.5f + 2, panel->y + 84, 2, 40);
    }
    if (!Reason.empty()) {
        SetTextClass(GetTextClass("NameRefused"));
        const float rw = static_cast<float>(ClassTextWidth(Reason));
        DrawClassText(Reason, panel->x + 234 - rw * 0.5f, panel->y + 136);
    }
    SetTextClass(nullptr);
}

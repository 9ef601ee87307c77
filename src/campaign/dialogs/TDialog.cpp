/*
 * Builds a dialog from a block of the dialog file as an ordered list of steps, then plays them one
 * at a time against the shared TDialogsPopUp. Steps that show a character or a speech cloud draw
 * it themselves while it fades and slides, then hand their TChar or TTalk to the pop-up's slot for
 * that side; hide steps take the item out of the slot at once and draw it on its way out.
 * TDialog::Reset must come before Update: it loads the voices and resets the first step, and
 * Update resets each next step as the current one finishes.
 */
#include "campaign/dialogs/TDialog.h"

#include <algorithm>

#include "campaign/dialogs/TDialogsPopUp.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "platform/AppDirs.h"
#include "platform/TextEncoding.h"
#include "ui/TMouse.h"

namespace {
// A character's feet sit at its CharY past this bottom edge, moved by the pop-up's CurrY.
constexpr float kScreenBottom = 768;

int ReadSide(const TBlockFilePtr& block) {
    const std::string side = TextEncoding::ToUpper(TextEncoding::Trim(ReadString(block, "Side")));
    // Trimmed and case-blind: "right" or " R " give 1; anything else, even a missing value, is the
    // left side, 0.
    return side == "RIGHT" || side == "R" ? 1 : 0;
}

// A voice name from the dialog file must stay inside the voices' folder.
bool SafeFileName(const std::string& name) {
    // "007.ogg" passes; "../x.ogg", "a/b.ogg" and "" fail, and the step then gets an empty voice
    // path.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// Where a side's cloud goes: beside the character standing there.
void CloudPlace(TDialogsPopUp& popUp, int side, float& x, float& y) {
    TChar* c = popUp.CharOn(side);
    // With no character on that side, x and y keep what they held.
    if (!c || !c->Character) return;
    x = static_cast<float>(c->Character->TalkX(side));
    y = static_cast<float>(c->Character->TalkY(side));
}

float SkipFade(const TDialogsPopUp& popUp) {
    // All dialog drawing fades out as the pop-up's YPer rises from 0 to 1.
    return 1 - popUp.YPer;
}

// How far a character still is from its place while it slides in (away = 1) or out, toward
// its own edge of the screen; eased, so it slows as it arrives.
constexpr float kSlide = 180;
float SlideOffset(int side, float away) {
    // Quadratic: away 1 puts the character 180 off its place and away 0.5 only 45; the left side
    // moves toward negative x, the right side toward positive x.
    const float eased = away * away;
    return (side ? kSlide : -kSlide) * eased;
}
}  // namespace

// ---------------------------------------------------------------- steps

void TDialogPart::Reset(TDialogsPopUp& popUp) {
    per = 0;
    // per goes back to 0 before the step's own reset, so a replayed dialog runs each step from the
    // start.
    OnReset(popUp);
}

void TDialogPart::UpdatePer(TDialogsPopUp& popUp) {
    (void)popUp;
    // A Speed of 0.01 finishes the step after 100 units of Delta.
    per = std::min(1.0f, per + Speed * Delta);
}

bool TDialogPart::Update(TDialogsPopUp& popUp) {
    UpdatePer(popUp);
    // OnUpdate runs on every frame, including the one on which per reaches 1, and before OnFinish;
    // the dialog then moves on, so code under per >= 1 in OnUpdate runs once.
    OnUpdate(popUp);
    if (per < 1) return false;
    OnFinish(popUp);
    return true;
}

void TDialogDelay::OnReset(TDialogsPopUp& popUp) {
    (void)popUp;
    CurrTime = GameTimeNow() + DelayTime;
}

bool TDialogDelay::Update(TDialogsPopUp& popUp) {
    (void)popUp;
    // The delay ignores per: it finishes on the first update after DelayTime of game time has
    // passed since its reset.
    return GameTimeNow() > CurrTime;
}

void TDialogShowChar::OnReset(TDialogsPopUp& popUp) {
    (void)popUp;
    Char.Reset();
}

void TDialogShowChar::OnUpdate(TDialogsPopUp& popUp) {
    // The pop-up keeps a pointer to this step's own TChar, so the step must outlive the
    // character's time on that side; until per reaches 1 the step draws the character itself.
    if (per >= 1) popUp.CharOn(Side) = &Char;
}

void TDialogShowChar::Draw(TDialogsPopUp& popUp) {
    if (!Char.Character) return;
    // The character slides in from 180 off its place and fades in with per; while alpha is below
    // 1, TChar::Draw keeps the eyes and lips still.
    x = static_cast<float>(Char.Character->CharX(Side)) + SlideOffset(Side, 1 - per);
    Char.Draw(x, kScreenBottom + popUp.CurrY + static_cast<float>(Char.Character->CharY), Side, 1,
              per * SkipFade(popUp));
}

void TDialogHideChar::OnReset(TDialogsPopUp& popUp) {
    // The character leaves the side's slot at once and is drawn from here while it slides out and
    // fades.
    Char = popUp.CharOn(Side);
    popUp.CharOn(Side) = nullptr;
}

void TDialogHideChar::Draw(TDialogsPopUp& popUp) {
    if (!Char || !Char->Character) return;
    x = static_cast<float>(Char->Character->CharX(Side)) + SlideOffset(Side, per);
    Char->Draw(x, kScreenBottom + popUp.CurrY + static_cast<float>(Char->Character->CharY), Side, 1,
               (1 - per) * SkipFade(popUp));
}

void TDialogShowTalk::OnReset(TDialogsPopUp& popUp) {
    // Clears the side's previous cloud; the cloud's place comes from the character standing there
    // now.
    popUp.TalkOn(Side) = nullptr;
    CloudPlace(popUp, Side, x, y);
}

void TDialogShowTalk::OnUpdate(TDialogsPopUp& popUp) {
    // The place is read again each frame, so a character placed on that side meanwhile moves the
    // cloud beside it.
    CloudPlace(popUp, Side, x, y);
    if (per < 1) return;
    popUp.TalkOn(Side) = &Talk;
    popUp.Speaking = &Talk;
    TChar* speaker = popUp.CharOn(Side);
    // The speaker's id is 0 when nobody stands on that side; the length Play returns, in ms, sets
    // how long the lips move.
    const int ms = Talk.Play(speaker && speaker->Character ? speaker->Character->id : 0);
    popUp.Char_StartTalk(Side, ms);
}

void TDialogShowTalk::Draw(TDialogsPopUp& popUp) {
    Talk.Draw(static_cast<int>(x), static_cast<int>(y + popUp.CurrY), per, SkipFade(popUp));
}

void TDialogHideTalk::OnReset(TDialogsPopUp& popUp) {
    Talk = popUp.TalkOn(Side);
    popUp.TalkOn(Side) = nullptr;
    CloudPlace(popUp, Side, x, y);
}

void TDialogHideTalk::Draw(TDialogsPopUp& popUp) {
    if (!Talk) return;
    CloudPlace(popUp, Side, x, y);
    Talk->Draw(static_cast<int>(x), static_cast<int>(y + popUp.CurrY), 1 - per, SkipFade(popUp));
}

void TDialogWaitForClick::UpdatePer(TDialogsPopUp& popUp) {
    // The wait holds while the pop-up is not fully in place, that is while YPer is not 0.
    if (popUp.YPer != 0) return;
    // A line that ends by itself finishes the wait; leftPressed is cleared so a press made in that
    // frame does not count later.
    if (popUp.Speaking && popUp.Speaking->IsEndedPlay()) {
        per = 1;
        Mouse.leftPressed = 0;
        return;
    }
    // A click cuts the voice short and closes both speakers' mouths.
    if (popUp.ClickedOn()) {
        TTalk::StopPlay();
        popUp.Char_StopTalk(0);
        popUp.Char_StopTalk(1);
        per = 1;
        Mouse.leftPressed = 0;
    }
}

// ---------------------------------------------------------------- the dialog

std::unique_ptr<TDialog> TDialog::Load(const TBlockFilePtr& block, const TTxtFile& lines,
                                       const std::string& file) {
    auto dialog = std::make_unique<TDialog>();
    // The id is read as a float and truncated: 12.7 gives 12.
    dialog->id = static_cast<int>(ReadFloat(block, "id"));
    // Any refusal reports the file, the block's line and the reason, and drops the whole dialog,
    // not just the step.
    auto refuse = [&](const std::string& why) {
        ReportDataProblem(
            {file, block->Line, "dialog " + std::to_string(dialog->id) + " is left out: " + why});
        return nullptr;
    };
    std::string why;
    const std::string condition = ReadString(block, "ShowCondition");
    dialog->Condition = DialogScript::ParseCondition(condition, &why);
    dialog->ShowCondition = condition;
    if (!dialog->Condition.known) return refuse("its condition \"" + condition + "\" " + why);
    for (const auto& part : GetBlocks(block, "Part")) {
        const std::string type = TextEncoding::ToUpper(TextEncoding::Trim(ReadString(part, "Type")));
        const int side = ReadSide(part);
        std::unique_ptr<TDialogPart> step;
        if (type == "SHOWTALK") {
            const int n = ReadInt(part, "Text");
            // An empty line also counts as missing.
            const std::string line = GetLine(lines, n);
            if (line.empty()) return refuse("its spoken line " + std::to_string(n) + " is missing");
            const std::string sound = ReadString(part, "Sound");
            const std::string voice =
                SafeFileName(sound) ? AppDirs::BaseDir() + "sfx/Chats/" + sound : std::string();
            step = std::make_unique<TDialogShowTalk>(side, TTalk(line, voice, side));
        } else if (type == "HIDETALK") {
            step = std::make_unique<TDialogHideTalk>(side);
        } else if (type == "SHOWCHAR") {
            const int character = ReadInt(part, "Char");
            if (character < 1 || character > TCharacter::kCount)
                return refuse("it shows character " + std::to_string(character) + ", who does not exist");
            // FindCharacter gives null if the characters have not been loaded; the step then draws
            // nothing.
            step = std::make_unique<TDialogShowChar>(side, FindCharacter(character));
        } else if (type == "HIDECHAR") {
            step = std::make_unique<TDialogHideChar>(side);
        } else if (type == "WAITFORCLICK") {
            step = std::make_unique<TDialogWaitForClick>();
        } else if (type == "DELAY") {
            auto delay = std::make_unique<TDialogDelay>();
            delay->DelayTime = ReadInt(part, "Time");
            step = std::move(delay);
        } else {
            return refuse("it has a step of the unknown type \"" + type + "\"");
        }
        dialog->Parts.push_back(std::move(step));
    }
    return dialog;
}

void TDialog::Reset(TDialogsPopUp& popUp) {
    current_ = 0;
    // Every voice of the dialog is loaded before it starts, not when its line is reached.
    for (auto& part : Parts)
        if (auto* talk = dynamic_cast<TDialogShowTalk*>(part.get())) talk->Talk.LoadMySound();
    // Only the first step is reset here; each later step is reset when the one before it finishes.
    if (!Parts.empty()) Parts.front()->Reset(popUp);
}

bool TDialog::Update(TDialogsPopUp& popUp) {
    // A dialog with no steps counts as finished at once.
    if (current_ >= Parts.size()) return true;
    if (!Parts[current_]->Update(popUp)) return false;
    if (++current_ >= Parts.size()) return true;
    // The next step is reset in the same call but first updated on the next one.
    Parts[current_]->Reset(popUp);
    return false;
}

void TDialog::Draw(TDialogsPopUp& popUp) {
    if (TDialogPart* part = CurrPart()) part->Draw(popUp);
}

TDialogPart* TDialog::CurrPart() const {
    return current_ < Parts.size() ? Parts[current_].get() : nullptr;
}

int TDialog::Lines() const {
    // Counts the ShowTalk steps: ShowChar, ShowTalk, WaitForClick, HideTalk, ShowTalk gives 2.
    return static_cast<int>(std::count_if(Parts.begin(), Parts.end(), [](const auto& p) {
        return dynamic_cast<const TDialogShowTalk*>(p.get()) != nullptr;
    }));
}

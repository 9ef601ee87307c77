/*
 * Loads every dialog once at setup, picks the one due for a trigger, and plays it over the current
 * screen. StartDialog clears the side slots (characters, clouds, speaker) and shows the pop-up.
 * Each OnUpdate moves the dialog's current step on and fades YPer toward dYPer, hiding once the
 * dialog ends or the skip fade completes. OnHide clears the same slots, restores the music and
 * runs FuncOnEnd, so a callback set right after StartDialog runs when the dialog closes. The steps
 * reach the slots through CharOn and TalkOn.
 */
#include "campaign/dialogs/TDialogsPopUp.h"

#include "audio/GlobalSnd.h"
#include "campaign/dialogs/TDialogScreen.h"
#include "campaign/profiles/ProfileList.h"
#include "core/FrameStep.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/Localization.h"
#include "frame/Control.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "play/TMainGame.h"
#include "ui/Focus.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"
#include "ui/TUIImage.h"

namespace {
// The skip button's base position; OnSetup adds the Tuning offsets.
constexpr float kSkipX = 1071, kSkipY = 710;
// YPer's step toward dYPer in each update.
constexpr float kDialogFadeSpeed = 0.05f;
}  // namespace

std::shared_ptr<TDialogsPopUp> TDialogsPopUp::Find() {
    return std::dynamic_pointer_cast<TDialogsPopUp>(Control::GetPopUpByName(kName));
}

TDialogsPopUp::TDialogsPopUp() = default;
TDialogsPopUp::~TDialogsPopUp() = default;

// ---------------------------------------------------------------- loading

void TDialogsPopUp::OnSetup() {
    // The dialogs load before the cloud pictures and the skip button are made.
    LoadDialogs();
    TTalk::Cloud(0) = Image::Load(AppDirs::BaseDir() + "gfx/gui/dialogs/cloud.png");
    TTalk::Cloud(1) = Image::Load(AppDirs::BaseDir() + "gfx/gui/dialogs/cloudright.png");
    auto skip = NewLightButton(Localization::LocalPath("gfx/story/storyskipbutton.png"),
                               kSkipX + static_cast<float>(Tuning::SkipButtonMoveX),
                               kSkipY + static_cast<float>(Tuning::SkipButtonMoveY), this, 0.5f);
    skip->Name = "SKIPBUTTON";
    Button = skip.get();
}

void TDialogsPopUp::LoadDialogs() {
    // Cleared so that a reload replaces the list rather than adding to it.
    Dialogs.clear();
    const std::string datPath = AppDirs::BaseDir() + "data/dialogs.dat";
    TBlockFilePtr root;
    // Starts from the text lines already loaded, or from none; the compiling branch replaces them.
    TTxtFile lines = TxtFile ? *TxtFile : TTxtFile{};
    // A compiled dialogs file always takes precedence over the script.
    if (FileSystem::Exists(datPath)) {
        root = LoadBlockFile(datPath);
    } else {
        // No compiled dialogs (a data folder fresh from the sources): the script is compiled
        // here, in memory; the data folder is never written.
        const std::string scriptPath = Localization::LocalPath("txt/DialogsInput.txt");
        const std::string charsPath = AppDirs::BaseDir() + "data/DialogChars.txt";
        const auto chars = FileSystem::ReadText(charsPath);
        const auto script = FileSystem::ReadText(scriptPath);
        // Both files are needed, so either one missing leaves the list empty.
        if (!chars || !script) {
            ReportDataProblem(
                {datPath, 0, "neither the dialogs nor their script can be read; no dialog plays"});
            return;
        }
        DataProblems problems;
        const auto table = DialogScript::ParseChars(*chars, charsPath, &problems);
        DialogScript::Output out = DialogScript::Compile(*script, table, scriptPath);
        // Compile problems are reported one by one, and compiling goes on past them.
        for (DataProblem& p : out.problems) ReportDataProblem(std::move(p));
        root = ParseBlockText(out.dialogs, "DIALOGS", datPath);
        lines = ParseTxtLines(out.lines);
        // The compiled lines are also kept in TxtFile, so a later load starts its copy from them.
        TxtFile = std::make_shared<TTxtFile>(lines);
    }
    // Rebuilt in step with Dialogs: it holds the ids of the dialogs kept, in file order.
    std::vector<int>& declared = TProfile::DeclaredDialogs();
    declared.clear();
    for (const auto& block : GetBlocks(root, "Dialog")) {
        auto dialog = TDialog::Load(block, lines, datPath);
        // A dialog Load rejects has already been reported, so it is simply passed over.
        if (!dialog) continue;
        // The first dialog with an id wins. If ids 5, 7, 5 are read, the second 5 is reported and
        // left out of both Dialogs and the declared list.
        if (FindDialog(dialog->id)) {
            ReportDataProblem(
                {datPath, block->Line, "a second dialog " + std::to_string(dialog->id) + " is left out"});
            continue;
        }
        declared.push_back(dialog->id);
        Dialogs.push_back(std::move(dialog));
    }
}

// A linear search that returns the first match, or null.
TDialog* TDialogsPopUp::FindDialog(int id) const {
    for (const auto& d : Dialogs)
        if (d->id == id) return d.get();
    return nullptr;
}

// ---------------------------------------------------------------- starting

bool TDialogsPopUp::CheckDialogsScreen() const {
    // With no screen current, no dialog may start by itself.
    const auto screen = Control::CurrScreen();
    if (!screen) return false;
    const std::string& name = screen->Name;
    return name == TMainGame::kName || name == "MapScreen" || name == TDialogScreen::kName ||
           name == "UpgradeScreen";
}

bool TDialogsPopUp::isBlocked() const {
    // A playing dialog blocks any other, so only one plays at a time.
    return Switches().noDialogs || CurrDialog != nullptr;
}

TDialog* TDialogsPopUp::FirstUnshown(int code, int data0, int data1, bool evenIfShown) const {
    const TProfile* profile = CurrProfile();
    for (const auto& d : Dialogs) {
        // All three of code, data0 and data1 must match; Dialogs is searched in file order.
        if (d->Condition.code != code || d->Condition.data[0] != data0 || d->Condition.data[1] != data1)
            continue;
        // Without a profile, or with evenIfShown, the shown-state is not checked, so the first
        // match is returned.
        if (!evenIfShown && profile && TProfile::IsDeclared(profile->DialogsShowed, d->id)) continue;
        return d.get();
    }
    return nullptr;
}

void TDialogsPopUp::CheckDialogs_Level_Begin() {
    const TProfile* profile = CurrProfile();
    // A profile, a free pop-up and an allowed screen are all needed; StartDialog(null) then does
    // nothing.
    if (!profile || isBlocked() || !CheckDialogsScreen()) return;
    StartDialog(
        FirstUnshown(DialogScript::Condition::LevelBegin, profile->CurrLevelId, profile->CurrStageID));
}

void TDialogsPopUp::PlayBuildDialog(int upgradeId, std::function<void()> then) {
    if (!isBlocked() && CheckDialogsScreen() &&
        StartDialog(FirstUnshown(DialogScript::Condition::Build, upgradeId, 0))) {
        // Set after the start: showing clears it.
        FuncOnEnd = std::move(then);
        return;
    }
    // When nothing starts, `then` runs right away, so the caller always gets its callback.
    if (then) then();
}

void TDialogsPopUp::PlayBuildDialogOf(int upgradeId, std::function<void()> then) {
    if (auto popUp = Find())
        popUp->PlayBuildDialog(upgradeId, std::move(then));
    else if (then)
        then();
}

TDialog* TDialogsPopUp::GetDialog_StartStage() {
    const TProfile* profile = CurrProfile();
    // The stage's opening sets the scene each time the stage is set out on from the map,
    // shown before or not; the player may skip it.
    return profile ? FirstUnshown(DialogScript::Condition::ChapterStart, profile->CurrStageID, 0, true)
                   : nullptr;
}

TDialog* TDialogsPopUp::GetDialog_EndStage() {
    const TProfile* profile = CurrProfile();
    // Only a closing dialog not yet seen is returned, so a stage ended a second time goes straight
    // on.
    return profile ? FirstUnshown(DialogScript::Condition::ChapterEnd, profile->CurrStageID, 0) : nullptr;
}

bool TDialogsPopUp::StartDialog(TDialog* dialog) {
    if (!dialog) return false;
    // Everything starts afresh here, not when the pop-up comes up at the start of the next
    // frame: the caller may still set what runs when the dialog closes.
    CurrY = YPer = dYPer = 0;
    LeftChar = RightChar = nullptr;
    LeftTalk = RightTalk = nullptr;
    Speaking = nullptr;
    skipped_ = false;
    FuncOnEnd = nullptr;
    CurrDialog = dialog;
    dialog->Reset(*this);
    Show();
    GlobalSnd::MusicFactorTarget = Tuning::StoryHideDownMusicVolume;
    // The dialog is marked at its start, not its end, so a skipped dialog still counts as shown.
    if (TProfile* profile = CurrProfile()) profile->MarkDialogShown(dialog->id);
    return true;
}

// ---------------------------------------------------------------- showing and hiding

void TDialogsPopUp::OnShow() {
    // Matches YPer reset to 0 in StartDialog: the skip button starts fully visible.
    if (Button) Button->SetA(1);
    // The dialog's characters get their pictures now rather than as they slide in (the
    // pop-up then starts its clock afresh).
    if (CurrDialog)
        for (const auto& part : CurrDialog->Parts)
            if (auto* show = dynamic_cast<TDialogShowChar*>(part.get()); show && show->Char.Character)
                show->Char.Character->WarmPictures();
}

void TDialogsPopUp::OnHide() {
    HideSounds();
    CurrDialog = nullptr;
    LeftChar = RightChar = nullptr;
    LeftTalk = RightTalk = nullptr;
    Speaking = nullptr;
    GlobalSnd::MusicFactorTarget = 1;
    // The callback is moved out and cleared before it runs. If it starts another dialog, whose
    // caller sets a new FuncOnEnd, that new one is not wiped afterwards.
    if (auto then = std::move(FuncOnEnd)) {
        FuncOnEnd = nullptr;
        then();
    }
}

// ---------------------------------------------------------------- each frame

bool TDialogsPopUp::OverSkip() const {
    return Button && Button->isOvered();
}

bool TDialogsPopUp::ClickedOn() const {
    // Activate is only peeked, not taken, so Navigate can still consume it later in the frame.
    return ((Mouse.leftPressed && !OverSkip()) || NavInput::Peek(Nav::Activate)) && !HideAsked();
}

bool TDialogsPopUp::WaitingForClick() const {
    // YPer must be exactly 0, so during a skip fade no step waits for a click.
    if (!CurrDialog || YPer != 0 || HideAsked()) return false;
    return dynamic_cast<TDialogWaitForClick*>(CurrDialog->CurrPart()) != nullptr;
}

void TDialogsPopUp::OnUpdate() {
    if (!CurrDialog || HideAsked()) return;
    // dYPer is 0 until the skip sets it to 1, so YPer only moves after a skip.
    YPer = Approach(YPer, dYPer, kDialogFadeSpeed, -1);
    // The skip button fades out along with the dialog.
    if (Button) Button->SetA(1 - YPer);
    // The lowered music target is set again in every frame while the dialog plays.
    GlobalSnd::MusicFactorTarget = Tuning::StoryHideDownMusicVolume;
    if (LeftChar) LeftChar->Update();
    if (RightChar) RightChar->Update();
    // After a skip the steps stop moving on, and only the fade runs.
    if (!skipped_ && CurrDialog->Update(*this)) {
        Hide();
        return;
    }
    // Skip example: dYPer becomes 1, YPer climbs from 0, and the pop-up hides once YPer reaches 1.
    if (YPer >= 1 && dYPer >= 1) Hide();
}

void TDialogsPopUp::Navigate() {
    // Clearing focus keeps the skip button unfocused, so Enter cannot press it.
    Focus::SetCurrent(nullptr);
    // Enter was read by the talk in the update; it presses nothing else.
    NavInput::Take(Nav::Activate);
    // Back presses the skip button only once, before any skip and while no hide is pending.
    if (NavInput::Take(Nav::Back) && Button && !skipped_ && !HideAsked()) Button->FocusActivate();
}

void TDialogsPopUp::Interface() {
    if (HideAsked()) return;
    // The press is consumed here by resetting isPressed, so it skips only once.
    if (!skipped_ && Button && Button->isPressed) {
        Button->isPressed = 0;
        skipped_ = true;
        dYPer = 1;
        HideSounds();
    }
    // Developer keys, Ctrl+R with cheats on: reloads the characters' positions.
    if (Switches().cheats && Input::KeyDown(Key::LeftCtrl) && Input::KeyHit(Key::R)) LoadCharsPositions();
}

void TDialogsPopUp::OnDraw() {
    if (!CurrDialog) return;
    // f goes from 1 to 0 as YPer rises, fading characters and clouds together during a skip.
    const float f = 1 - YPer;
    for (int side = 0; side < 2; ++side) {
        TChar* c = CharOn(side);
        if (!c || !c->Character) continue;
        c->Draw(static_cast<float>(c->Character->CharX(side)),
                768 + CurrY + static_cast<float>(c->Character->CharY), side, 1, f);
    }
    for (int side = 0; side < 2; ++side) {
        TTalk* t = TalkOn(side);
        TChar* c = CharOn(side);
        if (!t) continue;
        // A cloud whose side has no character is drawn at x 0, with y only shifted by CurrY.
        const int x = c && c->Character ? c->Character->TalkX(side) : 0;
        const int y = c && c->Character ? c->Character->TalkY(side) : 0;
        t->Draw(x, static_cast<int>(static_cast<float>(y) + CurrY), 1, f);
    }
    // The current step draws last, over the settled characters and clouds.
    CurrDialog->Draw(*this);
    // Drawing state is restored so the steps' alpha, scale or blend do not leak into later
    // drawing.
    Graphics::SetColor(255, 255, 255);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    Graphics::SetBlend(Blend::Alpha);
}

// ---------------------------------------------------------------- voices and lips

void TDialogsPopUp::Char_StartTalk(int side, int ms) {
    // With no character on that side, nothing happens.
    if (TChar* c = CharOn(side)) c->StartLips(ms);
}

void TDialogsPopUp::Char_StopTalk(int side) {
    if (TChar* c = CharOn(side)) c->StopLips();
}

void TDialogsPopUp::HideSounds() {
    // The voice slot is shared by all lines, so whichever line speaks is stopped, and both sides'
    // lips are stopped too.
    TTalk::StopPlay();
    Char_StopTalk(0);
    Char_StopTalk(1);
}

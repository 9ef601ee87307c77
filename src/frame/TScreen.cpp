/*
 * Base behaviour for screens, pop-ups and loading jobs. A screen loads its texts and a layout file
 * named after itself. Its update goes to its top pop-up if one is shown, otherwise to the screen
 * itself; its draw covers the screen, a shared fairy layer, a darkening shade and every listed
 * pop-up. Pop-ups join and leave the current screen's ShowedPopUps through changes queued with
 * Control, so the list changes only between frames: Show and Hide queue, while ShowNow and HideNow
 * act at once. Focus is held in focus_ and checked against the screen's focusable controls each
 * time it is used.
 */
#include "frame/TScreen.h"

#include <algorithm>
#include <cstdio>

#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/ScreenGeometry.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/Localization.h"
#include "frame/Control.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/TextEncoding.h"
#include "ui/Focus.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"

// Set from outside; DrawFairiesOnce calls it only when it is set.
std::function<void()> TScreen::DrawFairies;

std::string TScreen::LayoutPath(const std::string& name) {
    return Localization::LocalPath("data/" + name + ".txt");
}

// Registration uses shared_from_this, so Init must run on an object already owned by a shared_ptr.
void TScreen::Init(int id, const std::string& name, bool registerIt) {
    Id = id;
    Name = name;
    if (registerIt) Control::AddScreen(std::static_pointer_cast<TScreen>(shared_from_this()));
    OnInit();
}

// The developer reload (Ctrl+R with cheats on) rebuilds the layout, then flushes keys.
void TScreen::ReloadData() {
    SetupObjects();
    SetupUIShortcuts();
    Input::FlushKeys();
}

void TScreen::SetupTexts() {
    if (Name.empty()) return;
    TxtFile = std::make_shared<TTxtFile>(Localization::Texts(Name));
}

void TScreen::SetupObjects() {
    if (Name.empty()) return;
    const std::string path = FileSystem::Resolve(LayoutPath(Name));
    // A missing layout file leaves the current objects in place instead of dropping them.
    if (FileSystem::TypeOf(path) != FileType::File) return;
    DropObjects();
    // Runs after the old objects are dropped and before the file's objects load, so objects it
    // makes, such as a pop-up's anchor, already exist when the layout loads.
    OnSetupObjects();
    LoadSubObjects(LoadBlockFile(path));
    Calculate();
    SetupUIShortcuts();
}

void TScreen::Setup() {
    // Loading jobs skip texts and layout; OnSetup runs for every kind.
    if (!IsLoader()) {
        SetupTexts();
        SetupObjects();
        Calculate();
    }
    OnSetup();
    // Calculated again so anything that OnSetup added or moved is laid out.
    if (!IsLoader()) Calculate();
}

void TScreen::DrawPopUpDarkFade() {
    if (PopUpFade == 0) return;
    Graphics::SetColor(0, 0, 0);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(PopUpFade * 0.5f);
    // Drawn from -200 across 2000 pixels, so the shade covers the wide margins as well.
    Graphics::DrawRect(-200, 0, 2000, ScreenGeometry::kHeight);
}

void TScreen::DrawPopUps() {
    DrawPopUpDarkFade();
    // A pop-up waiting on a queued Hide stays listed but is no longer drawn.
    for (auto& p : ShowedPopUps)
        if (!p->HideAsked()) p->Draw();
}

void TScreen::UpdatePopUps() {
    // Only the top, last-shown pop-up updates; those beneath it are frozen.
    if (!ShowedPopUps.empty()) ShowedPopUps.back()->Update();
}

void TScreen::UpdatePopUpFade() {
    if (ShowedPopUps.empty()) {
        dPopUpFade = 0;
    } else if (!(ShowedPopUps.size() == 1 && TextEncoding::EqualsNoCase(ShowedPopUps[0]->Name, "Tutorial"))) {
        // A tutorial tip alone never darkens the screen; left over, it keeps the shade.
        dPopUpFade = 1;
    }
    // PopUpFade moves toward the target at PopUpDarkFadeSpeed, and the shade's alpha is half of
    // it.
    PopUpFade = Approach(PopUpFade, dPopUpFade, Tuning::PopUpDarkFadeSpeed, -1);
}

std::string TScreen::GetTxt(int n) const {
    if (!TxtFile) {
        Log::Error("Text File '" + Name + "' not loaded for screen: " + Name);
        // Missing texts log an error and give an empty string rather than failing.
        return "";
    }
    return GetLine(*TxtFile, n);
}

// The i <= size check skips indices left past the end if one HideNow removes more than its own
// entry.
void TScreen::PreparePopUps() {
    // Entering a screen is itself a change between frames, so the pop-ups go at once, the
    // top one first; each leaves the end of the list.
    for (size_t i = ShowedPopUps.size(); i > 0; --i)
        if (i <= ShowedPopUps.size()) ShowedPopUps[i - 1]->HideNow();
}

void TScreen::Prepare() {
    PreparePopUps();
    // Cleared so Navigate starts again from the opening focus.
    focus_ = nullptr;
    OnPrepare();
}

void TScreen::Leave() {
    // A one-shot flag: when set, it skips a single OnLeave and clears itself.
    if (DontUseLeaveThisTime) {
        DontUseLeaveThisTime = 0;
        return;
    }
    OnLeave();
}

void TScreen::ShowPopUpOnScreen(const std::shared_ptr<TPopUp>& popUp) {
    if (!popUp) return;
    Input::FlushKeys();
    Input::FlushMouse();
    popUp->ClearButtons();
    // HideNow uses this back pointer to unlist the pop-up from this screen.
    popUp->Screen = this;
    // Shown twice, it would stay listed after its one Hide.
    if (std::find(ShowedPopUps.begin(), ShowedPopUps.end(), popUp) == ShowedPopUps.end())
        ShowedPopUps.push_back(popUp);
}

void TScreen::Update() {
    ResetUPDTimes();
    UpdatePopUpFade();
    // While any pop-up is shown, the screen itself does not update, even when enabled.
    if (!ShowedPopUps.empty()) {
        UpdatePopUps();
    } else if (isEnabled) {
        UpdateSelf();
    }
    // The reload shortcut is checked on every update, pop-ups or not.
    if (Switches().cheats && Input::KeyDown(Key::LeftCtrl) && Input::KeyHit(Key::R)) ReloadData();
}

void TScreen::Draw() {
    if (!isEnabled) return;
    // Reset on each draw: the first call to DrawFairiesOnce in the frame draws the fairies, and
    // any later call does nothing.
    fairiesDrawn_ = false;
    DrawSelf();
    DrawFairiesOnce();
    DrawPopUps();
}

TAppObj* TScreen::OpeningFocus() {
    const auto controls = Focus::Controls(FocusRoot());
    // The first focusable control under FocusRoot, or null when there is none.
    return controls.empty() ? nullptr : controls.front().obj;
}

TAppObj* TScreen::Focused() {
    const auto controls = Focus::Controls(FocusRoot());
    // A stored focus that is no longer among the controls reads as null.
    return Focus::IndexOf(controls, focus_) >= 0 ? focus_ : nullptr;
}

void TScreen::Navigate() {
    const auto controls = Focus::Controls(FocusRoot());
    // -1 when the stored focus is not among the controls.
    int at = Focus::IndexOf(controls, focus_);
    if (NavInput::Device() == InputDevice::Mouse) {
        // With the mouse, the last control under the pointer, in list order, wins.
        for (size_t i = 0; i < controls.size(); ++i)
            if (Mouse.inRect(controls[i].x, controls[i].y, controls[i].w, controls[i].h))
                at = static_cast<int>(i);
    }
    // Fallbacks are the opening focus, then the first control; at stays -1 only when there are no
    // controls.
    if (at < 0) at = Focus::IndexOf(controls, OpeningFocus());
    if (at < 0 && !controls.empty()) at = 0;
    int dx = 0, dy = 0;
    if (NavInput::TakeDirection(dx, dy)) {
        // When AdjustFocused returns true, it takes the sideways move, and the frame's navigation
        // ends with no nearest move, tab step, activation or back.
        if (dx != 0 && at >= 0) {
            focus_ = controls[static_cast<size_t>(at)].obj;
            // The control may have been swapped for its other half (a switch): the screen
            // has set the focus on the one shown.
            if (AdjustFocused(*focus_, dx)) {
                Focus::SetCurrent(focus_);
                return;
            }
        }
        // Otherwise the nearest control in that direction is chosen; -1 leaves at unchanged.
        const int to = Focus::Nearest(controls, at, dx, dy);
        if (to >= 0) at = to;
    }
    if (NavInput::Take(Nav::Next)) at = Focus::Step(controls, at, 1);
    if (NavInput::Take(Nav::Prev)) at = Focus::Step(controls, at, -1);
    focus_ = at >= 0 ? controls[static_cast<size_t>(at)].obj : nullptr;
    Focus::SetCurrent(focus_);
    // A space typed into a text-taking control does not count as activation.
    const bool typedSpace = TakesTypedText() && NavInput::ActivateWasSpace();
    if (focus_ && !typedSpace && NavInput::Take(Nav::Activate)) focus_->FocusActivate();
    // Back is only peeked, and taken only when the screen's back control is among the controls;
    // otherwise it is left untaken.
    if (NavInput::Peek(Nav::Back)) {
        TAppObj* back = BackControl();
        if (back && Focus::IndexOf(controls, back) >= 0) {
            NavInput::Take(Nav::Back);
            back->FocusActivate();
        }
    }
}

void TScreen::DrawFocus() {
    if (!NavInput::ShowsFocus()) return;
    const auto controls = Focus::Controls(FocusRoot());
    const int at = Focus::IndexOf(controls, focus_);
    // Nothing is drawn without a valid focus.
    if (at < 0) return;
    const FocusControl c = RingBox(controls[static_cast<size_t>(at)]);
    Focus::DrawRing(c.x, c.y, c.w, c.h, static_cast<uint64_t>(GameTimeNow()));
}

void TScreen::DrawFairiesOnce() {
    if (fairiesDrawn_) return;
    fairiesDrawn_ = true;
    // Fairies are skipped for pop-ups, for the loading screen and for screens that disable them.
    if (!IsPopUp() && Control::LoadingScreen().get() != this && !FairiesDisabled && DrawFairies)
        DrawFairies();
}

void TPopUp::Init(int id, const std::string& name, bool registerIt) {
    Id = id;
    Name = name;
    if (registerIt) Control::AddPopUp(std::static_pointer_cast<TPopUp>(shared_from_this()));
    OnInit();
}

void TPopUp::Hide() {
    // Repeated Hide calls before the change runs queue only one.
    if (hideAsked_) return;
    hideAsked_ = true;
    auto self = std::static_pointer_cast<TPopUp>(shared_from_this());
    // Skipped when something hid it at once in the meantime (its screen was entered).
    Control::RequestChange([self] {
        // HideNow clears hideAsked_, so a HideNow in the meantime turns this queued change into
        // nothing.
        if (self->hideAsked_) self->HideNow();
    });
}

void TPopUp::HideNow() {
    hideAsked_ = false;
    Input::FlushKeys();
    OnHide();
    if (Screen) {
        Screen->ClearButtons();
        auto& list = Screen->ShowedPopUps;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == this) {
                list.erase(it);
                break;
            }
        }
        if (!list.empty()) list.front()->ClearButtons();
    }
    Disable();
}

void TPopUp::Show() {
    auto self = std::static_pointer_cast<TPopUp>(shared_from_this());
    Control::RequestChange([self] { self->ShowNow(); });
}

void TPopUp::ShowNow() {
    // The pop-up always joins the current screen, whichever screen asked for it.
    auto screen = Control::CurrScreen();
    auto self = std::static_pointer_cast<TPopUp>(shared_from_this());
    // Asked twice (a click and a key in one frame), it opens once.
    if (screen && std::find(screen->ShowedPopUps.begin(), screen->ShowedPopUps.end(), self) !=
                      screen->ShowedPopUps.end())
        return;
    Enable();
    SetFocus(nullptr);
    OnShow();
    if (screen) screen->ShowPopUpOnScreen(self);
    Calculate();
    // Pictures decode on their first draw: drawn once here, unseen, the pop-up has them
    // ready, and the time that took is not caught up in its slide.
    if (Graphics::HasRenderer()) {
        Graphics::DryRun unseen;
        Draw();
    }
    // Flushed so the set-up and the unseen draw stay out of the next Delta.
    Control::FlushFrameTime();
}

void TLoader::Init(int /*id*/, const std::string& name, bool /*registerIt*/) {
    // Loading jobs keep only their name and always join the loader list.
    Name = name;
    Free();
    Control::AddLoader(std::static_pointer_cast<TLoader>(shared_from_this()));
}

/*
 * Runs the options pop-up: four tabbed pages of settings, switches that come in _OFF/_ON pairs,
 * volume steps, hint delay, background sound, language and the way to the credits. Settings stays
 * the source of truth: each update re-syncs the shown buttons and volume bars from it, and every
 * action writes through a Settings setter. Interface handles one press per frame and clears button
 * states; AdjustFocused lets left and right change the focused control instead. A language change
 * is only recorded here, and is applied by restarting the app, either on Ok over the main menu or
 * at the main menu's next entry.
 */
#include "campaign/menus/TOptions.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "campaign/menus/TCredits.h"
#include "datafiles/Localization.h"
#include "datafiles/Settings.h"
#include "frame/App.h"
#include "frame/Control.h"
#include "frame/OpenedGraphics.h"
#include "frame/TCrosser.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "ui/ClassManager.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

float StepVolume(float volume, float step) {
    const float v = std::round((volume + step) * 10.0f) / 10.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

namespace {
// Set when the chosen language differs from the running one, and cleared once it is applied.
bool gLanguagePending = false;

// A disabled button's press is ignored, so only the shown half of a pair counts.
bool EitherPressed(const std::array<TUIObject*, 2>& pair) {
    return (pair[0] && pair[0]->isEnabled && pair[0]->isPressed) ||
           (pair[1] && pair[1]->isEnabled && pair[1]->isPressed);
}

// The "_ON" button shows while the setting is 1, the "_OFF" one while it is 0.
void ShowPair(const std::array<TUIObject*, 2>& pair, int setting) {
    // Any value other than 1 shows the _OFF button (index 0); a setting of 2, for example, shows
    // _OFF.
    TUIObject* shown = pair[setting == 1 ? 1 : 0];
    TUIObject* hidden = pair[setting == 1 ? 0 : 1];
    // The hidden button's press state is cleared with it, so a press cannot act while it is
    // hidden.
    if (hidden && hidden->isEnabled) {
        hidden->Disable();
        hidden->ClearButtons();
    }
    if (shown && !shown->isEnabled) shown->Enable();
}
}  // namespace

void TOptions::SetupUIShortcuts() {
    auto find = [this](const char* name) { return dynamic_cast<TUIObject*>(FindObject(name)); };
    Panel = dynamic_cast<TUIImage*>(FindObject("Panel"));
    ButtonOk = find("Ok");
    ButtonCredits = find("Credits");
    ButtonLanguage = find("Language");
    // Each pair is stored as {_OFF, _ON}, matching the indexing in ShowPair.
    ButtonSFX = {find("SFX_OFF"), find("SFX_ON")};
    ButtonMusic = {find("Music_OFF"), find("Music_ON")};
    ButtonFullScreen = {find("Fullscreen_OFF"), find("Fullscreen_ON")};
    ButtonTutorial = {find("Tutorial_OFF"), find("Tutorial_ON")};
    ButtonMinusSFX = find("SFX_Minus");
    ButtonMinusMusic = find("Music_Minus");
    ButtonPlusSFX = find("SFX_Plus");
    ButtonPlusMusic = find("Music_Plus");
    // BarImage0 is sound and BarImage1 is music, in the same order as the volumes in
    // UpdateVolumeBars.
    BarImage = {dynamic_cast<TUIImage*>(FindObject("BarImage0")),
                dynamic_cast<TUIImage*>(FindObject("BarImage1"))};
    ButtonReducedMotion = {find("ReducedMotion_OFF"), find("ReducedMotion_ON")};
    ButtonLargeText = {find("LargeText_OFF"), find("LargeText_ON")};
    ButtonHints = find("Hints");
    ButtonBackground = find("Background");
    // Tab i opens page i; the two tables keep this shared order.
    const char* tabs[kPages] = {"Tab_Sound", "Tab_Display", "Tab_Play", "Tab_Comfort"};
    const char* pages[kPages] = {"Page_Sound", "Page_Display", "Page_Play", "Page_Comfort"};
    for (int i = 0; i < kPages; ++i) {
        Tabs[static_cast<size_t>(i)] = dynamic_cast<TUIImage*>(FindObject(tabs[i]));
        Pages[static_cast<size_t>(i)] = FindObject(pages[i]);
    }
    // The two looks of a tab are only held for the tabs to take.
    for (const char* holder : {"TabPicture", "TabPictureOn"})
        if (TAppObj* picture = FindObject(holder)) picture->Disable();
    // The page last shown is kept across setups and showings.
    ShowPage(page_);
}

void TOptions::ShowPage(int page) {
    // Out-of-range pages are clamped: 7 becomes 3, and -1 becomes 0.
    page_ = std::clamp(page, 0, kPages - 1);
    auto* off = dynamic_cast<TUIImage*>(FindObject("TabPicture"));
    auto* on = dynamic_cast<TUIImage*>(FindObject("TabPictureOn"));
    for (size_t i = 0; i < kPages; ++i) {
        const bool shown = static_cast<int>(i) == page_;
        if (TAppObj* p = Pages[i]) {
            if (shown && !p->isEnabled) p->Enable();
            if (!shown && p->isEnabled) {
                p->Disable();
                p->ClearButtons();
            }
        }
        // Each tab takes its picture from one of the two holder objects, and only when both
        // holders exist.
        if (TUIImage* tab = Tabs[i]; tab && on && off) tab->SetImage(shown ? on->obj : off->obj);
    }
}

// Refreshes every label, the page and the bars each time the pop-up opens, so changes made
// elsewhere show.
void TOptions::OnShow() {
    ShowLanguageName();
    ShowChoices();
    ShowPage(page_);
    UpdateButtons();
    UpdateVolumeBars();
}

void TOptions::OnUpdate() {
    UpdateButtons();
    UpdateVolumeBars();
}

bool TOptions::Save() {
    return Settings::Save();
}

// One pair for each on/off setting, re-synced from Settings.
void TOptions::UpdateButtons() {
    ShowPair(ButtonFullScreen, Settings::FullScreen);
    ShowPair(ButtonMusic, Settings::MusicOn);
    ShowPair(ButtonSFX, Settings::SoundOn);
    ShowPair(ButtonTutorial, Settings::TutorialOn);
    ShowPair(ButtonReducedMotion, Settings::ReducedMotion);
    ShowPair(ButtonLargeText, Settings::LargeText);
}

namespace {
// The text lines that name each choice.
constexpr int kBackgroundPlaysOnLine = 14, kBackgroundQuietLine = 15;
// Indexed in parallel with Settings::kHintDelays, so entry i labels delay i.
constexpr int kHintLines[] = {17, 18, 19, 20};  // in the order of Settings::kHintDelays

// Sets the text of every TUIText child of the button; a missing button is skipped.
void SetLabel(TAppObj* button, const std::string& text) {
    if (!button) return;
    for (const auto& child : button->Objects)
        if (auto* label = dynamic_cast<TUIText*>(child.get())) label->SetText(text);
}
}  // namespace

void TOptions::ShowChoices() {
    SetLabel(ButtonBackground,
             GetTxt(Settings::MuteInBackground ? kBackgroundQuietLine : kBackgroundPlaysOnLine));
    const auto* at =
        std::find(std::begin(Settings::kHintDelays), std::end(Settings::kHintDelays), Settings::HintDelay);
    // A delay not in the table is labelled with the third entry, at index 2.
    const size_t i = at == std::end(Settings::kHintDelays)
                         ? 2
                         : static_cast<size_t>(at - std::begin(Settings::kHintDelays));
    SetLabel(ButtonHints, GetTxt(kHintLines[i]));
}

void TOptions::NextHintDelay() {
    const auto* at =
        std::find(std::begin(Settings::kHintDelays), std::end(Settings::kHintDelays), Settings::HintDelay);
    // Steps through the delays and wraps from the last to the first. A delay not in the table
    // starts again from the first.
    const auto* next = at == std::end(Settings::kHintDelays) || at + 1 == std::end(Settings::kHintDelays)
                           ? std::begin(Settings::kHintDelays)
                           : at + 1;
    Settings::SetHintDelay(*next);
    ShowChoices();
}

void TOptions::SwitchReducedMotion() {
    Settings::SetReducedMotion(Settings::ReducedMotion ? 0 : 1);
}

void TOptions::SwitchLargeText() {
    Settings::SetLargeText(Settings::LargeText ? 0 : 1);
    // Large text is applied to the UI at once, not only stored.
    UseLargeText(Settings::LargeText != 0);
}

void TOptions::SwitchBackgroundSound() {
    Settings::SetMuteInBackground(Settings::MuteInBackground ? 0 : 1);
    ShowChoices();
}

void TOptions::UpdateVolumeBars() {
    const float volumes[2] = {Settings::SoundVolume, Settings::MusicVolume};
    for (size_t i = 0; i < 2; ++i) {
        TUIImage* bar = BarImage[i];
        if (!bar) continue;
        // The bar's width is its full width scaled by the volume: a 200-wide bar at volume 0.6
        // shows 120.
        const float w = static_cast<float>(bar->w) * volumes[i];
        const float h = static_cast<float>(bar->h);
        bar->SetRect(w, h, 0, 0, w, h);
    }
}

void TOptions::VolumeMinusSFX() {
    // Each button moves its volume one step, rounded and clamped by StepVolume.
    Settings::SetSoundVolume(StepVolume(Settings::SoundVolume, -kVolumeStep));
}
void TOptions::VolumeMinusMusic() {
    Settings::SetMusicVolume(StepVolume(Settings::MusicVolume, -kVolumeStep));
}
void TOptions::VolumePlusSFX() {
    Settings::SetSoundVolume(StepVolume(Settings::SoundVolume, kVolumeStep));
}
void TOptions::VolumePlusMusic() {
    Settings::SetMusicVolume(StepVolume(Settings::MusicVolume, kVolumeStep));
}

void TOptions::SwitchScreen() {
    // Full screen is switched through the graphics layer, not a Settings setter; UpdateButtons
    // then reads Settings::FullScreen.
    OpenedGraphics::SwitchFullScreen();
}
void TOptions::SwitchMusic() {
    Settings::SetMusicOn(Settings::MusicOn ? 0 : 1);
}
void TOptions::SwitchSFX() {
    Settings::SetSoundOn(Settings::SoundOn ? 0 : 1);
}
void TOptions::SwitchTutorial() {
    Settings::SetTutorialOn(Settings::TutorialOn ? 0 : 1);
}

void TOptions::ShowLanguageName() {
    auto* label = dynamic_cast<TUIText*>(FindObject("LanguageLabel"));
    if (!label) return;
    // An empty language setting stands for the language the app is running.
    const std::string code = Settings::Language.empty() ? AppDirs::Language() : Settings::Language;
    const auto text = FileSystem::ReadText(AppDirs::BaseDir() + "local/" + code + "/language.txt");
    // Without a readable language.txt, the bare code is shown.
    label->SetText(text ? LanguageTable::Parse(*text, code, nullptr).name : code);
}

void TOptions::NextLanguage() {
    const std::vector<std::string> codes = Localization::Available();
    if (codes.empty()) return;
    auto at = std::find(codes.begin(), codes.end(), Settings::Language);
    // Cycles through the available languages and wraps. An empty or unknown setting goes to the
    // first.
    const std::string next = at == codes.end() || at + 1 == codes.end() ? codes.front() : *(at + 1);
    Settings::SetLanguage(next);
    // Choosing the running language again clears the pending flag, so no restart happens.
    gLanguagePending = next != AppDirs::Language();
    ShowLanguageName();
}

// Consumes the flag before restarting, so each change restarts once.
bool TOptions::ApplyPendingLanguage() {
    if (!gLanguagePending) return false;
    gLanguagePending = false;
    App::Restart();
    return true;
}

void TOptions::GoCredits() {
    auto credits = std::dynamic_pointer_cast<TCredits>(Control::GetScreenByName(TCredits::kName));
    auto under = Control::CurrScreen();
    if (!credits || !under) return;
    // The screen under the pop-up is left as it is, to be found again with this pop-up on it.
    under->DontUseLeaveThisTime = 1;
    credits->ScreenToGo = under;
    CrossToScreen(credits);
}

void TOptions::Interface() {
    // Tabs are checked before everything else, and a tab press ends the frame's handling.
    for (int i = 0; i < kPages; ++i)
        if (TUIImage* tab = Tabs[static_cast<size_t>(i)]; tab && tab->isPressed) {
            ShowPage(i);
            ClearButtons();
            return;
        }
    if (EitherPressed(ButtonMusic)) {
        SwitchMusic();
        // Re-syncing at once swaps the shown half of the pair in the same frame.
        UpdateButtons();
    } else if (EitherPressed(ButtonSFX)) {
        SwitchSFX();
        UpdateButtons();
    } else if (EitherPressed(ButtonTutorial)) {
        SwitchTutorial();
        UpdateButtons();
    } else if (EitherPressed(ButtonFullScreen)) {
        SwitchScreen();
        UpdateButtons();
    } else if (EitherPressed(ButtonReducedMotion)) {
        SwitchReducedMotion();
        UpdateButtons();
    } else if (EitherPressed(ButtonLargeText)) {
        SwitchLargeText();
        UpdateButtons();
    } else if (ButtonHints && ButtonHints->isPressed) {
        NextHintDelay();
    } else if (ButtonBackground && ButtonBackground->isPressed) {
        SwitchBackgroundSound();
    } else if (ButtonMinusSFX && ButtonMinusSFX->isPressed) {
        VolumeMinusSFX();
    } else if (ButtonMinusMusic && ButtonMinusMusic->isPressed) {
        VolumeMinusMusic();
    } else if (ButtonPlusSFX && ButtonPlusSFX->isPressed) {
        VolumePlusSFX();
    } else if (ButtonPlusMusic && ButtonPlusMusic->isPressed) {
        VolumePlusMusic();
    } else if (ButtonLanguage && ButtonLanguage->isPressed) {
        NextLanguage();
    } else if (ButtonCredits && ButtonCredits->isPressed) {
        GoCredits();
    } else if (ButtonOk && ButtonOk->isPressed) {
        // Saves, applies a pending language at once only over the main menu, then hides.
        Save();
        // Over the main menu the new language comes at once; elsewhere on the way back there.
        if (auto under = Control::CurrScreen(); under && under->Name == "MainMenu") ApplyPendingLanguage();
        GoHide();
    } else {
        // Nothing pressed: return without touching the bars or button states.
        return;
    }
    // Runs after every handled press; the bars follow volume changes and all presses are cleared.
    UpdateVolumeBars();
    ClearButtons();
}

TAppObj* TOptions::BackControl() {
    return ButtonOk;
}

// Returns false when the focused object is none of this pop-up's adjustable controls, so the
// caller can handle the direction itself.
bool TOptions::AdjustFocused(TAppObj& focused, int dx) {
    auto is = [&focused](const TUIObject* b) { return b == &focused; };
    auto either = [&is](const std::array<TUIObject*, 2>& pair) { return is(pair[0]) || is(pair[1]); };
    if (is(ButtonMinusSFX) || is(ButtonPlusSFX)) {
        dx < 0 ? VolumeMinusSFX() : VolumePlusSFX();
    } else if (is(ButtonMinusMusic) || is(ButtonPlusMusic)) {
        dx < 0 ? VolumeMinusMusic() : VolumePlusMusic();
    } else if (either(ButtonMusic)) {
        // Right means on and left means off. A switch flips only when the direction disagrees with
        // the setting, so right on music that is already on changes nothing.
        if ((dx > 0) != (Settings::MusicOn != 0)) SwitchMusic();
    } else if (either(ButtonSFX)) {
        if ((dx > 0) != (Settings::SoundOn != 0)) SwitchSFX();
    } else if (either(ButtonTutorial)) {
        if ((dx > 0) != (Settings::TutorialOn != 0)) SwitchTutorial();
    } else if (either(ButtonFullScreen)) {
        // Full screen is read as on only when it equals 1.
        if ((dx > 0) != (Settings::FullScreen == 1)) SwitchScreen();
    } else if (either(ButtonReducedMotion)) {
        if ((dx > 0) != (Settings::ReducedMotion != 0)) SwitchReducedMotion();
    } else if (either(ButtonLargeText)) {
        if ((dx > 0) != (Settings::LargeText != 0)) SwitchLargeText();
    } else if (is(ButtonHints)) {
        // Four choices round: one step on, or three on for one back.
        for (int i = 0; i < (dx > 0 ? 1 : 3); ++i) NextHintDelay();
    } else if (is(ButtonBackground)) {
        // Either direction toggles the background sound.
        SwitchBackgroundSound();
    } else {
        // A tab: the page beside it, its tab keeping the focus.
        for (int i = 0; i < kPages; ++i) {
            if (Tabs[static_cast<size_t>(i)] != &focused) continue;
            // The page index wraps round the tabs: from tab 0 with dx -1, (0 - 1 + 4) % 4 gives
            // page 3.
            const int page = (i + dx + kPages) % kPages;
            ShowPage(page);
            SetFocus(Tabs[static_cast<size_t>(page)]);
            return true;
        }
        return false;
    }
    // After a change, the pairs and bars are re-synced before the focus is moved.
    UpdateButtons();
    UpdateVolumeBars();
    // The switch just shown stands where the hidden one stood: focus goes with it.
    for (const auto* pair : {&ButtonMusic, &ButtonSFX, &ButtonTutorial, &ButtonFullScreen,
                             &ButtonReducedMotion, &ButtonLargeText})
        if (either(*pair)) SetFocus((*pair)[0] && (*pair)[0]->isEnabled ? (*pair)[0] : (*pair)[1]);
    // The focus moves to the enabled half of whichever pair held it, since the half it was on may
    // now be hidden.
    return true;
}

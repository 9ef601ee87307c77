/*
 * Runs the quick-play setup screen. choice_ keeps the chosen mode, land and match kind across
 * showings. Interface handles one pressed button per call, clears the buttons and redraws the
 * labels. Start copies the choice and adds a fresh seed and the profile's open power-up slots. It
 * teaches the kind if needed, then hides the screen and starts the run. The lands on offer stop at
 * the campaign stage the current profile has reached.
 */
#include "campaign/quick/TQuickPlay.h"

#include <algorithm>
#include <chrono>

#include "campaign/profiles/ProfileList.h"
#include "campaign/profiles/TProfile.h"
#include "frame/Control.h"
#include "platform/Graphics.h"
#include "ui/TGameUI.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {
// Lines of QuickPlay.txt.
constexpr int kLineTrialText = 4, kLineEndlessText = 5;
// The lands' short names are the map's (MapScreen.txt, lines 7..11).
constexpr int kMapLineFirstLand = 7;

// Null-safe, because any button lookup in SetupUIShortcuts can come back empty.
bool WasPressed(TUIObject* b) {
    return b && b->isPressed;
}
}  // namespace

void TQuickPlay::TeachKind(TProfile& profile, int kind) {
    // Swap (0) has no tip. Each of the other kinds is taught once, recorded in KindsTaught.
    if (kind < 1 || kind > 2) return;
    auto& taught = profile.KindsTaught;
    if (std::find(taught.begin(), taught.end(), kind) != taught.end()) return;
    taught.push_back(kind);
    // The kind's tip waits for the board: it shows once, the first time the kind is played.
    const int tip = kFirstKindTip + kind - 1;
    if (std::find(profile.Tips.begin(), profile.Tips.end(), tip) == profile.Tips.end())
        profile.Tips.push_back(tip);
    // Saves the profiles only when a kind is newly recorded.
    ProfileList::Save();
}

int TQuickPlay::LandsReached() {
    const TProfile* profile = CurrProfile();
    if (!profile) return 1;
    // No profile or an unstarted campaign gives 1; a finished campaign (stage 6) clamps to 5.
    return std::clamp(profile->CurrStageID, 1, TProfile::kStages);
}

uint64_t TQuickPlay::FreshSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Milliseconds since the epoch, reduced modulo 1000000007, so seeds stay below that number.
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) %
           1000000007u;
}

void TQuickPlay::SetupUIShortcuts() {
    // dynamic_cast leaves a member null when the object is missing or of another type; every use
    // checks for null.
    Panel = dynamic_cast<TUIImage*>(FindObject("Panel"));
    ButtonTrial = dynamic_cast<TUIObject*>(FindObject("Trial"));
    ButtonEndless = dynamic_cast<TUIObject*>(FindObject("Endless"));
    ModeText = dynamic_cast<TUIText*>(FindObject("ModeText"));
    ButtonLandDown = dynamic_cast<TUIObject*>(FindObject("LandDown"));
    ButtonLandUp = dynamic_cast<TUIObject*>(FindObject("LandUp"));
    LandText = dynamic_cast<TUIText*>(FindObject("LandName"));
    ButtonKind[0] = dynamic_cast<TUIObject*>(FindObject("Swap"));
    ButtonKind[1] = dynamic_cast<TUIObject*>(FindObject("Chain"));
    ButtonKind[2] = dynamic_cast<TUIObject*>(FindObject("Group"));
    ButtonStart = dynamic_cast<TUIObject*>(FindObject("ButtonStart"));
    ButtonScores = dynamic_cast<TUIObject*>(FindObject("ButtonScores"));
    ButtonBack = dynamic_cast<TUIObject*>(FindObject("ButtonBack"));
}

void TQuickPlay::OnShow() {
    // The land last played stays chosen while the player may still pick it.
    choice_.land = std::clamp(choice_.land, 1, LandsReached());
    ShowChoice();
}

void TQuickPlay::ShowChoice() {
    if (ModeText)
        ModeText->SetText(GetTxt(choice_.mode == QuickMode::Trial ? kLineTrialText : kLineEndlessText));
    if (LandText) {
        auto map = Control::GetScreenByName("MapScreen");
        LandText->SetText(map ? map->GetTxt(kMapLineFirstLand + choice_.land - 1)
                              : std::to_string(choice_.land));
    }
}

void TQuickPlay::Underline(const TUIObject* button) const {
    if (!button) return;
    const float x = button->x - static_cast<float>(button->HandleX);
    // The bar sits 6 pixels above the button's bottom edge, with x and y corrected by the handle
    // offset.
    const float y = button->y - static_cast<float>(button->HandleY) + static_cast<float>(button->h) - 6;
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(255, 214, 120);
    // The alpha follows the screen's own Alpha, so the bar fades with the screen.
    Graphics::SetAlpha(0.85f * Alpha);
    Graphics::DrawRect(x + static_cast<float>(button->w) * 0.2f, y, static_cast<float>(button->w) * 0.6f, 3);
    // Colour and alpha are restored to opaque white so later drawing is unaffected.
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(1);
}

// The chosen mode and kind are underlined in gold.
void TQuickPlay::OnDrawEnd() {
    Underline(choice_.mode == QuickMode::Trial ? ButtonTrial : ButtonEndless);
    // The clamp keeps the index inside ButtonKind even if matchType is out of range.
    Underline(ButtonKind[std::clamp(choice_.matchType, 0, 2)]);
}

void TQuickPlay::Interface() {
    // Only the first matching branch acts on a call, so the order decides which button wins when
    // several read as pressed.
    if (WasPressed(ButtonBack)) {
        ClearButtons();
        GoHide();
    } else if (WasPressed(ButtonTrial) || WasPressed(ButtonEndless)) {
        choice_.mode = WasPressed(ButtonTrial) ? QuickMode::Trial : QuickMode::Endless;
        ClearButtons();
        ShowChoice();
    } else if (WasPressed(ButtonLandDown) || WasPressed(ButtonLandUp)) {
        const int lands = LandsReached();
        // Round the lands reached, both ways.
        choice_.land = (choice_.land - 1 + (WasPressed(ButtonLandUp) ? 1 : lands - 1)) % lands + 1;
        ClearButtons();
        ShowChoice();
    } else if (WasPressed(ButtonScores)) {
        ClearButtons();
        // Nothing happens when no pop-up of that name and type exists.
        if (auto scores = std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName("QuickScores")))
            scores->GoShow();
    } else if (WasPressed(ButtonStart)) {
        ClearButtons();
        // The seed and slots go into a copy, so choice_ keeps only what the player picked.
        QuickRunSetup setup = choice_;
        setup.seed = FreshSeed();
        if (TProfile* profile = CurrProfile()) {
            TeachKind(*profile, setup.matchType);
            // Slot 0 is always open; slots 1..5 need their upgrade. Without a profile, the chosen
            // slots stay as they are.
            for (int slot = 0; slot < 6; ++slot)
                setup.open[static_cast<size_t>(slot)] = profile->isPowerUpAvailable(slot);
        }
        Hide();
        QuickRun::Start(setup);
    } else {
        // Kind buttons need no ShowChoice, because the kind is shown only by the underline drawn
        // each frame.
        for (int k = 0; k < 3; ++k)
            if (WasPressed(ButtonKind[k])) {
                choice_.matchType = k;
                ClearButtons();
            }
    }
}

// Focus starts on the start button.
TAppObj* TQuickPlay::OpeningFocus() {
    return ButtonStart;
}

// The back button acts as this screen's back control.
TAppObj* TQuickPlay::BackControl() {
    return ButtonBack;
}

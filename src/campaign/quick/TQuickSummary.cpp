/*
 * Fills in the end-of-run pop-up from the current quick-play run and handles its two buttons.
 * OnShow titles the pop-up by mode and records the run in its hall of fame the first time it is
 * shown. It then writes the score, boards cleared, best cascade and place into the four value
 * texts. Again restarts with the run's setup and a new seed. Menu, or a restart that fails, goes
 * to the main menu. With no current run, OnShow leaves the texts as they were and Again does
 * nothing.
 */
#include "campaign/quick/TQuickSummary.h"

#include "campaign/profiles/ProfileList.h"
#include "campaign/profiles/TProfile.h"
#include "campaign/quick/QuickHallOfFame.h"
#include "campaign/quick/QuickRun.h"
#include "campaign/quick/TQuickPlay.h"
#include "datafiles/Localization.h"
#include "play/TMainGame.h"
#include "ui/TGameUI.h"
#include "ui/TUIText.h"

namespace {
// Lines of QuickSummary.txt.
constexpr int kLineTrial = 1, kLineEndless = 2;
}  // namespace

void TQuickSummary::SetupUIShortcuts() {
    Title = dynamic_cast<TUIText*>(FindObject("Title"));
    for (int i = 0; i < 4; ++i)
        Value[i] = dynamic_cast<TUIText*>(FindObject("Value" + std::to_string(i + 1)));
    ButtonAgain = dynamic_cast<TUIObject*>(FindObject("ButtonAgain"));
    ButtonMenu = dynamic_cast<TUIObject*>(FindObject("ButtonMenu"));
}

void TQuickSummary::OnShow() {
    auto run = QuickRun::Current();
    if (!run) return;
    if (Title) Title->SetText(GetTxt(run->Mode() == QuickMode::Trial ? kLineTrial : kLineEndless));
    int place = 0;
    // A run joins its table once, however often its summary shows.
    if (recorded_.lock() != run) {
        recorded_ = run;
        const TProfile* profile = CurrProfile();
        // With no current player the row is named "?". Whatever place Add writes back is kept, and
        // a place of 0 or less shows as a dash below.
        QuickHallOfFame::Add(run->Mode(), profile ? profile->Name : std::string("?"), run->Score(),
                             QuickHallOfFame::Today(), &place);
        place_ = place;
    }
    const std::string values[4] = {Localization::Number(run->Score()),
                                   Localization::Number(run->BoardsCleared()),
                                   Localization::Number(run->BestCascade()),
                                   place_ > 0 ? Localization::Number(place_) + "." : std::string("-")};
    for (int i = 0; i < 4; ++i)
        if (Value[i]) Value[i]->SetText(values[i]);
}

void TQuickSummary::Interface() {
    if (ButtonAgain && ButtonAgain->isPressed) {
        ClearButtons();
        auto run = QuickRun::Current();
        if (!run) return;
        QuickRunSetup setup = run->Setup();
        // Only the seed changes, so the new run keeps its mode, land and kind but gets a different
        // board.
        setup.seed = TQuickPlay::FreshSeed();
        Hide();
        // If the run cannot start, the player is taken to the main menu instead of being left with
        // the summary hidden.
        if (!QuickRun::Start(setup))
            if (auto game = TMainGame::Find()) game->GoMainMenu();
    } else if (ButtonMenu && ButtonMenu->isPressed) {
        ClearButtons();
        Hide();
        if (auto game = TMainGame::Find()) game->GoMainMenu();
    }
}

TAppObj* TQuickSummary::OpeningFocus() {
    return ButtonAgain;
}

TAppObj* TQuickSummary::BackControl() {
    return ButtonMenu;
}

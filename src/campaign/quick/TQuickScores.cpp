/*
 * Draws the quick-play hall-of-fame tables straight onto the pop-up once its layout has drawn, and
 * closes the pop-up on OK. SetupUIShortcuts has to run first: OnDrawEnd draws nothing without the
 * Panel, and every row is placed relative to the panel's corner.
 */
#include "campaign/quick/TQuickScores.h"

#include "campaign/quick/QuickHallOfFame.h"
#include "datafiles/Localization.h"
#include "frame/Control.h"
#include "ui/ClassManager.h"
#include "ui/TGameUI.h"
#include "ui/TTextClass.h"
#include "ui/TUIImage.h"

void TQuickScores::SetupUIShortcuts() {
    Panel = dynamic_cast<TUIImage*>(FindObject("Panel"));
    ButtonOk = dynamic_cast<TUIObject*>(FindObject("OK"));
}

void TQuickScores::OnDrawEnd() {
    if (!Panel) return;
    Control::ResetDrawState();
    SetTextClass(TextClasses().ScoreText);
    for (QuickMode mode : {QuickMode::Trial, QuickMode::Endless}) {
        const float left = Panel->x + (mode == QuickMode::Trial ? kLeftX : kRightX);
        const auto& rows = QuickHallOfFame::Rows(mode);
        // Each table always gets kRows lines, so a short table still shows its numbered places,
        // with a dash for the score and no name.
        for (size_t n = 0; n < QuickHallOfFame::kRows; ++n) {
            const float y = Panel->y + kFirstRowY + kRowStep * static_cast<float>(n);
            std::string name = std::to_string(n + 1) + ". ";
            std::string score = "-";
            if (n < rows.size()) {
                name += rows[n].name;
                score = Localization::Number(rows[n].score);
                // The date in smaller letters between the name and the score.
                SetTextClass(GetTextClass("SmallText"));
                DrawClassText(rows[n].date, left + kDateX, y + 3);
                SetTextClass(TextClasses().ScoreText);
            }
            DrawClassText(name, left, y);
            // The score is right-aligned by taking its measured width from the table's right edge.
            // For example, a score 60 wide in the left table starts at panel x + 44 + 332 - 60 =
            // panel x + 316.
            DrawClassText(score, left + kTableW - static_cast<float>(ClassTextWidth(score)), y);
        }
    }
    SetTextClass(nullptr);
}

void TQuickScores::Interface() {
    if (ButtonOk && ButtonOk->isPressed) {
        ClearButtons();
        GoHide();
    }
}

TAppObj* TQuickScores::OpeningFocus() {
    return ButtonOk;
}

TAppObj* TQuickScores::BackControl() {
    return ButtonOk;
}

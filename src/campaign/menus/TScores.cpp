/*
 * Builds and draws the score table. On each showing, CreateHighScores copies the kept hall of fame
 * rows and every profile's name and score into BuildHighScores. OnDrawEnd then draws the stored
 * ScoresList one row per step. Check saves a finished campaign to the hall of fame before
 * rebuilding, so the new row shows at once.
 */
#include "campaign/menus/TScores.h"

#include <algorithm>

#include "campaign/profiles/HallOfFame.h"
#include "campaign/profiles/ProfileList.h"
#include "datafiles/Localization.h"
#include "frame/Control.h"
#include "ui/ClassManager.h"
#include "ui/TGameUI.h"
#include "ui/TUIImage.h"

namespace {
constexpr int kLineFiller = 3;
}

void SortScores(std::vector<TScoreRecord>& list) {
    // std::stable_sort with a strict greater-than keeps equal scores in insertion order. That puts
    // fillers after real rows that also score 0.
    std::stable_sort(list.begin(), list.end(),
                     [](const TScoreRecord& a, const TScoreRecord& b) { return a.Score > b.Score; });
}

std::vector<TScoreRecord> BuildHighScores(const std::vector<TScoreRecord>& finished,
                                          const std::vector<TScoreRecord>& players,
                                          const std::string& filler) {
    std::vector<TScoreRecord> list = finished;
    for (const TScoreRecord& p : players) {
        const bool kept = std::any_of(finished.begin(), finished.end(), [&p](const TScoreRecord& f) {
            return f.Name == p.Name && f.Score == p.Score;
        });
        if (!kept) list.push_back(p);
    }
    // The do-while adds a filler even when six or more rows exist. Example: two kept rows and five
    // players, one of whom matches a kept row, make 6 rows, and the filler makes 7. The resize
    // then cuts the last row after sorting.
    do {
        list.push_back({filler, 0});
    } while (list.size() < TScores::kRows);
    SortScores(list);
    // More than six players cannot be listed; the lowest go.
    if (list.size() > TScores::kRows) list.resize(TScores::kRows);
    return list;
}

void TScores::SetupUIShortcuts() {
    Panel = dynamic_cast<TUIImage*>(FindObject("Panel"));
    ButtonOk = dynamic_cast<TUIObject*>(FindObject("OK"));
    ButtonQuick = dynamic_cast<TUIObject*>(FindObject("Quick"));
}

void TScores::OnShow() {
    CreateHighScores();
}

void TScores::CreateHighScores() {
    std::vector<TScoreRecord> finished, players;
    for (const HallOfFameRow& r : HallOfFame::Rows()) finished.push_back({r.name, r.score});
    for (const auto& p : ProfileList::All()) players.push_back({p->Name, p->Score});
    ScoresList = BuildHighScores(finished, players, GetTxt(kLineFiller));
}

void TScores::Check(const TProfile& profile) {
    HallOfFame::Add(profile.Name, profile.Score);
    CreateHighScores();
}

void TScores::OnDrawEnd() {
    if (!Panel) return;
    Control::ResetDrawState();
    SetTextClass(TextClasses().ScoreText);
    for (size_t n = 0; n < ScoresList.size(); ++n) {
        const TScoreRecord& r = ScoresList[n];
        const float rowY = Panel->y + kFirstRowY + kRowStep * static_cast<float>(n);
        DrawClassText(std::to_string(n + 1) + ". " + r.Name, Panel->x + kNameX, rowY);
        const std::string score = Localization::Number(r.Score);
        // Scores are right-aligned: a 50-wide number starts at the panel's x + 290.
        DrawClassText(score, Panel->x + kScoreRight - static_cast<float>(ClassTextWidth(score)), rowY);
    }
    SetTextClass(nullptr);
}

void TScores::Interface() {
    if (ButtonQuick && ButtonQuick->isPressed) {
        // The quick-play tables take this one's place.
        ClearButtons();
        // Hidden at once rather than slid away. Nothing is shown if the QuickScores pop-up is
        // missing.
        Hide();
        if (auto quick = std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName("QuickScores")))
            quick->GoShow();
    } else if (ButtonOk && ButtonOk->isPressed) {
        ClearButtons();
        GoHide();
    }
}

TAppObj* TScores::OpeningFocus() {
    return ButtonOk;
}

TAppObj* TScores::BackControl() {
    return ButtonOk;
}

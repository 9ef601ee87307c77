#pragma once
// The hall of fame: the quick-play tables one click away (their own pop-up), and the six best of the finished
// campaigns it keeps (each its own saved row, whatever the player does next) and the players' scores so far,
// rebuilt each time it opens, filled up with placeholder rows, highest first.

#include <string>
#include <vector>

#include "frame/TOlympPopUp.h"

class TUIImage;
class TUIObject;
class TProfile;

struct TScoreRecord {
    std::string Name;
    int Score = 0;
};

class TScores : public TOlympPopUp {
  public:
    static constexpr const char* kName = "Scores";
    static constexpr size_t kRows = 6;
    // Rows relative to the panel: the first at y + 118, one every 32; names at x + 60,
    // scores ending at x + 340.
    static constexpr float kFirstRowY = 118, kRowStep = 32, kNameX = 60, kScoreRight = 340;

    void SetupUIShortcuts() override;
    void OnShow() override;
    void OnDrawEnd() override;
    void Interface() override;
    TAppObj* OpeningFocus() override;
    TAppObj* BackControl() override;

    void CreateHighScores();
    // A finished campaign's score joins the table as a row of its own, kept and saved.
    void Check(const TProfile& profile);

    TUIImage* Panel = nullptr;
    TUIObject* ButtonOk = nullptr;
    TUIObject* ButtonQuick = nullptr;  // shows the quick-play tables
    std::vector<TScoreRecord> ScoresList;
};

// The table from the finished campaigns kept (best first) and the players in list order:
// at least one filler row, six rows in all, highest score first; equal scores keep their
// order, so finished campaigns come before players and players before fillers. A player
// whose name and score are those of a kept row is that finished campaign, shown once.
std::vector<TScoreRecord> BuildHighScores(const std::vector<TScoreRecord>& finished,
                                          const std::vector<TScoreRecord>& players,
                                          const std::string& filler);
void SortScores(std::vector<TScoreRecord>& list);

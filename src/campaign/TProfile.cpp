/*
 * Keeps one player's campaign progress: the current stage, level and screen, the upgrades owned
 * and bought in this stage, the tips and dialogs already seen, and a record per finished level.
 * The methods answer questions about that state or change it in place.
 */
#include "campaign/TProfile.h"

#include <algorithm>

// Levels per stage, from a fixed table; any stage outside 1..kStages gives 0. For example, stage 3
// gives 21.
int TProfile::LevelsInStage(int stage) {
    static constexpr int kLevels[kStages] = {14, 20, 21, 22, 23};
    return stage >= 1 && stage <= kStages ? kLevels[stage - 1] : 0;
}

// Each byte of the name in decimal, joined by "-". For example, "AB" gives "65-66".
std::string TProfile::GetCodedName() const {
    // TODO(profiles): UTF-16 code units of the name in decimal, joined by "-".
    std::string out;
    for (unsigned char c : Name) {
        if (!out.empty()) out += '-';
        out += std::to_string(c);
    }
    return out;
}

// Counts 20 per earlier stage. For example, stage 2, level 3 gives 23.
int TProfile::CountLevelId() const {
    return (CurrStageID - 1) * 20 + CurrLevelId;
}

void TProfile::ResetCurrUpgrades() {
    CurrUpgrade.fill(0);
}

bool TProfile::isUpgrade(int id) const {
    return std::find(Upgrades.begin(), Upgrades.end(), id) != Upgrades.end();
}

bool TProfile::isStageCompleted(int stage) const {
    return stage < CurrStageID;
}

// Past the last stage always counts as last. Otherwise the level is last once it reaches the
// stage's count: for example, stage 1, level 14.
bool TProfile::isLevelLast() const {
    if (CurrStageID == kStages + 1) return true;
    if (CurrStageID < 1 || CurrStageID > kStages) return false;
    return CurrLevelId >= LevelsInStage(CurrStageID);
}

bool TProfile::isAbleToContinue() const {
    // A profile can continue only once a screen has been recorded for it.
    return !CurrScreen.empty();
}

bool TProfile::isPowerUpAvailable(int index) const {
    (void)index;
    return true;  // TODO(profiles): the unlocker upgrades
}

bool TProfile::isTipDone(int id) const {
    return std::find(Tips.begin(), Tips.end(), id) == Tips.end();
}

// Each id is stored once; showing the same dialog again adds nothing.
void TProfile::MarkDialogShown(int id) {
    if (std::find(DialogsShowed.begin(), DialogsShowed.end(), id) == DialogsShowed.end())
        DialogsShowed.push_back(id);
}

// Linear search on stage and level; with create, a missing record is appended. The pointer lasts
// only until Levels grows again.
TProfileLevel* TProfile::GetProfileLevel(int stage, int level, bool create) {
    for (auto& l : Levels)
        if (l.StageId == stage && l.LevelId == level) return &l;
    if (!create) return nullptr;
    Levels.push_back(TProfileLevel{});
    Levels.back().StageId = stage;
    Levels.back().LevelId = level;
    return &Levels.back();
}

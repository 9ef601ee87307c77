/*
 * Holds the profile's data-side logic: the size of each stage, the shared registries of declared
 * tip, dialog and upgrade ids, the campaign-finished hook, the file-name coding of names, and
 * queries on the profile's progress fields. The registries and the hook are function-local
 * statics, made on first use and shared by every profile. Lookups scan small vectors from the
 * front, and GetProfileLevel appends a level record only when asked to.
 */
#include "campaign/profiles/TProfile.h"

#include <algorithm>

#include "datafiles/GlobalVars.h"
#include "platform/TextEncoding.h"

int TProfile::LevelsInStage(int stage) {
    // Stage 3 gives 21; any stage outside 1..kStages gives 0 rather than reading past the table.
    static constexpr int kLevels[kStages] = {14, 20, 21, 22, 23};
    return stage >= 1 && stage <= kStages ? kLevels[stage - 1] : 0;
}

std::vector<int>& TProfile::DeclaredTips() {
    static std::vector<int> ids;
    return ids;
}
std::vector<int>& TProfile::DeclaredDialogs() {
    static std::vector<int> ids;
    return ids;
}
std::vector<int>& TProfile::DeclaredUpgrades() {
    static std::vector<int> ids;
    return ids;
}
bool TProfile::IsDeclared(const std::vector<int>& declared, int id) {
    return std::find(declared.begin(), declared.end(), id) != declared.end();
}

std::function<void(const TProfile&)>& TProfile::OnCampaignFinished() {
    static std::function<void(const TProfile&)> hook;
    return hook;
}

// Example: U+1F600 gives v = 0xF600, so the units 0xD83D and 0xDE00, written 55357-56832.
std::string TProfile::CodedName(const std::string& name) {
    // Names are UTF-8 in memory; the file name counts UTF-16 code units, so a letter
    // beyond the basic plane gives its two surrogates.
    std::string out;
    auto add = [&out](unsigned unit) {
        if (!out.empty()) out += '-';
        out += std::to_string(unit);
    };
    for (char32_t cp : TextEncoding::Utf8ToCodePoints(name)) {
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            const unsigned v = static_cast<unsigned>(cp) - 0x10000;
            add(0xD800 + (v >> 10));
            add(0xDC00 + (v & 0x3FF));
        } else {
            add(static_cast<unsigned>(cp));
        }
    }
    // A profile without a name still needs a file; no typed name gives "0".
    return out.empty() ? "0" : out;
}

std::string TProfile::GetCodedName() const {
    return CodedName(Name);
}

int TProfile::CountLevelId() const {
    // Stage 2, level 3 gives 1 * 20 + 3 = 23.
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

bool TProfile::isLevelLast() const {
    // A finished campaign (stage kStages + 1) counts as standing at its last level; an unstarted
    // or out-of-range stage never does.
    if (CurrStageID == kStages + 1) return true;
    if (CurrStageID < 1 || CurrStageID > kStages) return false;
    return CurrLevelId >= LevelsInStage(CurrStageID);
}

bool TProfile::HasLevelToGoOn() const {
    return InProgress && InProgress->stage == CurrStageID && InProgress->level == CurrLevelId;
}

bool TProfile::isAbleToContinue() const {
    return !CurrScreen.empty();
}

bool TProfile::isPowerUpAvailable(int index) const {
    // Power-ups 2..6 are unlocked by owning the upgrade the tuning names for them.
    if (index < 1 || index > 5) return true;
    return isUpgrade(Tuning::PowerUpUnlocker[index - 1]);
}

bool TProfile::isTipDone(int id) const {
    // Tips holds the ids still pending, so a tip is done when it is absent, and that includes ids
    // never declared.
    return std::find(Tips.begin(), Tips.end(), id) == Tips.end();
}

void TProfile::MarkDialogShown(int id) {
    if (std::find(DialogsShowed.begin(), DialogsShowed.end(), id) == DialogsShowed.end())
        DialogsShowed.push_back(id);
}

TProfileLevel* TProfile::GetProfileLevel(int stage, int level, bool create) {
    for (auto& l : Levels)
        if (l.StageId == stage && l.LevelId == level) return &l;
    if (!create) return nullptr;
    // Appending can reallocate Levels, so a pointer from an earlier call must not be kept across a
    // call with create.
    Levels.push_back(TProfileLevel{});
    Levels.back().StageId = stage;
    Levels.back().LevelId = level;
    return &Levels.back();
}

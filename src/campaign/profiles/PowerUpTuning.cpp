/*
 * Corrects the power-up tuning globals in place once game data is loaded, reporting each change as
 * a data problem against GlobalVars.txt. A collect need of 0 or less becomes 20. Unlockers are
 * checked only when the shop has declared upgrades; an undeclared one takes its default, or
 * failing that a declared id.
 */
#include "campaign/profiles/PowerUpTuning.h"

#include <algorithm>
#include <string>

#include "campaign/profiles/TProfile.h"
#include "datafiles/GlobalVars.h"

namespace {
// Slots 2..6 open with the first upgrade of the first stage, then one upgrade into each
// following stage.
constexpr int kDefaultUnlocker[5] = {2, 6, 11, 16, 21};
constexpr int kDefaultNeed = 20;
}  // namespace

DataProblems CheckPowerUpTuning() {
    DataProblems found;
    const std::string file = "Data/GlobalVars.txt";
    for (int i = 0; i < 6; ++i) {
        int& need = Tuning::PowerUpCollectNeed[i];
        if (need > 0) continue;
        ReportDataProblem(
            {file, 0,
             "PowerUp" + std::to_string(i + 1) + "CollectNeed is " + std::to_string(need) +
                 ", which would leave the slot always full; " + std::to_string(kDefaultNeed) + " is used"},
            &found);
        need = kDefaultNeed;
    }
    const auto& declared = TProfile::DeclaredUpgrades();
    if (declared.empty()) return found;
    for (int i = 0; i < 5; ++i) {
        int& unlocker = Tuning::PowerUpUnlocker[i];
        if (TProfile::IsDeclared(declared, unlocker)) continue;
        int replacement = kDefaultUnlocker[i];
        // If the default is undeclared too, the i-th declared upgrade is used, or the last when
        // fewer are declared: with three declared, slots 5 and 6 both get declared[2].
        if (!TProfile::IsDeclared(declared, replacement))
            replacement = declared[std::min(declared.size() - 1, static_cast<size_t>(i))];
        ReportDataProblem(
            {file, 0,
             "PowerUp" + std::to_string(i + 2) + "Unlocker names no upgrade (" + std::to_string(unlocker) +
                 "); upgrade " + std::to_string(replacement) + " unlocks it"},
            &found);
        unlocker = replacement;
    }
    return found;
}

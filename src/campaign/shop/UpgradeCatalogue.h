#pragma once
// The upgrade catalogue: every upgrade of the game, read once from "Data/Upgrades.txt".
// Each stage offers five, numbered 1..5. An entry that cannot be offered (an unknown stage
// or number, an id or a stage's number met before, a price below 1, a missing icon) is
// reported once and left out, so the shop never shows a spot it cannot sell.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/DataProblem.h"

class Image;

struct TUpgradeObject {
    int id = 0;
    int StageId = 0;
    int UpgradeNumber = 0;
    std::string IconPath;
    std::string Name;   // the title text itself
    std::string Descr;  // the description text itself
    int price = 0;

    // The icon, loaded on first use (null when it cannot be read).
    std::shared_ptr<Image> Icon() const;

  private:
    mutable std::shared_ptr<Image> icon_;
    mutable bool iconTried_ = false;
};

using TUpgradeObjectPtr = std::shared_ptr<TUpgradeObject>;

class UpgradeCatalogue {
  public:
    // Reads the catalogue; `text` gives the shop's localized line n. Every upgrade kept is
    // declared to the profiles (saves keep only declared upgrades). Problems are reported
    // and, when `problems` is given, appended there.
    static void Load(const std::string& path, const std::function<std::string(int)>& text,
                     DataProblems* problems = nullptr);
    static const std::vector<TUpgradeObjectPtr>& All();
    static void Clear();
    // The first upgrade with that id, or null.
    static TUpgradeObjectPtr ById(int id);
    // The upgrade numbered `number` in `stage`, or null.
    static TUpgradeObjectPtr ByStage(int stage, int number);
    // The default icon of a stage's upgrade.
    static std::string DefaultIconPath(int stage, int number);
};

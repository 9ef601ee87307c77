/*
 * Holds the program's single list of upgrades. Load fills it from a block file, checks each entry
 * in turn and keeps only the ones the shop can sell. ById and ByStage search that list in file
 * order. Each kept upgrade loads its icon lazily on first use.
 */
#include "campaign/shop/UpgradeCatalogue.h"

#include <set>
#include <utility>

#include "campaign/profiles/TProfile.h"
#include "datafiles/TBlockFile.h"
#include "datafiles/TTxtFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"

namespace {
// A function-local static; Load and Clear empty it, and All returns it by reference.
std::vector<TUpgradeObjectPtr>& CatalogueList() {
    static std::vector<TUpgradeObjectPtr> list;
    return list;
}
}  // namespace

std::shared_ptr<Image> TUpgradeObject::Icon() const {
    // iconTried_ makes a failed load final: later calls return the same null without reading the
    // file again.
    if (!iconTried_) {
        iconTried_ = true;
        icon_ = Image::Load(FileSystem::Resolve(IconPath), ImageFlags::Default);
    }
    return icon_;
}

std::string UpgradeCatalogue::DefaultIconPath(int stage, int number) {
    return AppDirs::BaseDir() + "gfx/gui/upgrades/Icon_Back-" + std::to_string(stage) + "-Upgrade-" +
           std::to_string(number) + ".jpg";
}

void UpgradeCatalogue::Load(const std::string& path, const std::function<std::string(int)>& text,
                            DataProblems* problems) {
    // The list is cleared first, so a reload replaces the old entries rather than adding to them.
    CatalogueList().clear();
    const TBlockFilePtr root = LoadBlockFile(path);
    std::set<int> ids;
    std::set<std::pair<int, int>> spots;
    for (const TBlockFilePtr& block : GetBlocks(root, "Upgrade")) {
        auto u = std::make_shared<TUpgradeObject>();
        u->id = ReadInt(block, "Id");
        u->StageId = ReadInt(block, "Stage");
        u->UpgradeNumber = ReadInt(block, "UpgradeNumber");
        u->price = ReadInt(block, "Price");
        const std::string icon = ReadString(block, "Icon");
        // An empty Icon field falls back to the stage/number default, for example stage 2, number
        // 3 gives "Icon_Back-2-Upgrade-3.jpg".
        u->IconPath = icon.empty() ? DefaultIconPath(u->StageId, u->UpgradeNumber) : ExpandPath(icon);
        if (text) {
            u->Name = text(ReadInt(block, "Name"));
            u->Descr = text(ReadInt(block, "Description"));
        }
        std::string wrong;
        // The checks run in order and only the first failure is reported. ids and spots record
        // kept entries only, so a rejected entry reserves neither its id nor its spot.
        if (u->StageId < 1 || u->StageId > TProfile::kStages)
            wrong = "has the unknown stage " + std::to_string(u->StageId);
        else if (u->UpgradeNumber < 1 || u->UpgradeNumber > TProfile::kStageUpgrades)
            wrong = "has the unknown number " + std::to_string(u->UpgradeNumber);
        else if (ids.count(u->id))
            wrong = "repeats the id " + std::to_string(u->id);
        else if (spots.count({u->StageId, u->UpgradeNumber}))
            wrong = "repeats number " + std::to_string(u->UpgradeNumber) + " of stage " +
                    std::to_string(u->StageId);
        else if (u->price < 1)
            wrong = "costs " + std::to_string(u->price) + " gold (at least 1)";
        else if (FileSystem::TypeOf(FileSystem::Resolve(u->IconPath)) != FileType::File)
            wrong = "has no icon at " + u->IconPath;
        if (!wrong.empty()) {
            ReportDataProblem({path, block->Line, "the upgrade " + wrong + "; the shop leaves it out"},
                              problems);
            continue;
        }
        ids.insert(u->id);
        spots.insert({u->StageId, u->UpgradeNumber});
        // An id is declared to the profiles once, even across reloads.
        if (!TProfile::IsDeclared(TProfile::DeclaredUpgrades(), u->id))
            TProfile::DeclaredUpgrades().push_back(u->id);
        CatalogueList().push_back(std::move(u));
    }
}

const std::vector<TUpgradeObjectPtr>& UpgradeCatalogue::All() {
    return CatalogueList();
}

void UpgradeCatalogue::Clear() {
    CatalogueList().clear();
}

TUpgradeObjectPtr UpgradeCatalogue::ById(int id) {
    for (const auto& u : CatalogueList())
        if (u->id == id) return u;
    return nullptr;
}

TUpgradeObjectPtr UpgradeCatalogue::ByStage(int stage, int number) {
    // Load keeps a stage's number unique, so the first match is the only one.
    for (const auto& u : CatalogueList())
        if (u->StageId == stage && u->UpgradeNumber == number) return u;
    return nullptr;
}

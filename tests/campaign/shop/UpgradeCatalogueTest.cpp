// The upgrade catalogue: entries the shop cannot offer are reported once and left out, and
// the shipped catalogue offers five upgrades in every stage.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "campaign/profiles/TProfile.h"
#include "campaign/shop/UpgradeCatalogue.h"
#include "core/Log.h"
#include "platform/AppDirs.h"
#include "support/TempDir.h"

namespace {

class UpgradeCatalogueTest : public testing::Test {
  protected:
    // Each test starts with no declared upgrades, so only the catalogue it loads itself can
    // declare any; the base folder is kept so a test that moves it leaves the next test where it
    // found it.
    void SetUp() override {
        Log::Clear();
        Log::SetQuiet(true);
        savedBase_ = AppDirs::BaseDir();
        savedDeclared_ = TProfile::DeclaredUpgrades();
        TProfile::DeclaredUpgrades().clear();
    }
    void TearDown() override {
        UpgradeCatalogue::Clear();
        // The catalogue is emptied and the declarations saved before the test are put back, so ids
        // 1 and 9 declared here do not leak into other tests.
        TProfile::DeclaredUpgrades() = savedDeclared_;
        AppDirs::SetBaseDir(savedBase_);
        Log::SetQuiet(false);
        Log::Clear();
    }
    std::string savedBase_;
    std::vector<int> savedDeclared_;
};

std::string Entry(int id, int stage, int number, int price, const std::string& icon) {
    return "Upgrade {\n\tId = " + std::to_string(id) + "\n\tStage = " + std::to_string(stage) +
           "\n\tUpgradeNumber = " + std::to_string(number) +
           "\n\tName = 1\n\tDescription = 2\n\tPrice = " + std::to_string(price) + "\n\tIcon = \"" + icon +
           "\"\n}\n";
}

TEST_F(UpgradeCatalogueTest, EntriesTheShopCannotOfferAreReportedOnceAndLeftOut) {
    TempDir dir;
    dir.Put("icon.jpg", "not looked at");
    const std::string icon = dir / "icon.jpg";
    struct Case {
        int id, stage, number, price;
        std::string icon;
        const char* problem;  // nullptr: kept
    };
    // The first entry holding an id or a stage's number wins: the fifth entry reuses id 1 and the
    // sixth reuses stage 1's number 1, and both are dropped. The icon must exist on disk, but its
    // bytes are never checked.
    const Case cases[] = {
        {1, 1, 1, 30, icon, nullptr},
        {2, 0, 2, 30, icon, "unknown stage 0"},
        {3, 6, 2, 30, icon, "unknown stage 6"},
        {4, 1, 6, 30, icon, "unknown number 6"},
        {1, 1, 2, 30, icon, "repeats the id 1"},
        {5, 1, 1, 30, icon, "repeats number 1 of stage 1"},
        {6, 1, 3, 0, icon, "costs 0 gold"},
        {7, 1, 4, -5, icon, "costs -5 gold"},
        {8, 1, 5, 40, dir / "missing.jpg", "has no icon"},
        {9, 2, 1, 40, icon, nullptr},
    };
    std::string text;
    for (const Case& c : cases) text += Entry(c.id, c.stage, c.number, c.price, c.icon);
    dir.Put("Upgrades.txt", text);
    DataProblems problems;
    UpgradeCatalogue::Load(
        dir / "Upgrades.txt", [](int n) { return "line " + std::to_string(n); }, &problems);

    std::set<int> kept;
    for (const auto& u : UpgradeCatalogue::All()) kept.insert(u->id);
    EXPECT_EQ(kept, (std::set<int>{1, 9}));
    for (const Case& c : cases) {
        if (!c.problem) continue;
        EXPECT_TRUE(Mentions(problems, c.problem)) << c.problem;
        EXPECT_EQ(Log::Count(LogLevel::Error, c.problem), 1) << c.problem;
    }
    // One problem for each of the eight rejected entries: none is reported twice.
    EXPECT_EQ(problems.size(), 8u);
    // Only what the shop offers is declared to the save files.
    EXPECT_EQ(TProfile::DeclaredUpgrades(), (std::vector<int>{1, 9}));
    const auto first = UpgradeCatalogue::ById(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name, "line 1");
    EXPECT_EQ(first->Descr, "line 2");
    EXPECT_EQ(UpgradeCatalogue::ByStage(1, 1), first);
    // Number 2 of stage 1 was asked for only by the rejected repeat of id 1, so nothing fills it.
    EXPECT_EQ(UpgradeCatalogue::ByStage(1, 2), nullptr);
}

TEST_F(UpgradeCatalogueTest, TheShippedCatalogueOffersFiveUpgradesInEveryStage) {
    AppDirs::SetBaseDir(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/");
    DataProblems problems;
    UpgradeCatalogue::Load(AppDirs::BaseDir() + "Data/Upgrades.txt", nullptr, &problems);
    // The message is built only when the expectation fails, so front() is read only when the list
    // holds a problem.
    EXPECT_TRUE(problems.empty()) << problems.front().ToString();
    for (int stage = 1; stage <= TProfile::kStages; ++stage)
        for (int k = 1; k <= TProfile::kStageUpgrades; ++k)
            EXPECT_TRUE(UpgradeCatalogue::ByStage(stage, k)) << stage << "-" << k;
}

}  // namespace

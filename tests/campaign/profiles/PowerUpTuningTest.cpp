// Power-up tuning values that would break the slots are reported and replaced: a collect
// need that is not above 0, an unlocker that names no upgrade.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "campaign/profiles/PowerUpTuning.h"
#include "campaign/profiles/TProfile.h"
#include "core/Log.h"
#include "datafiles/GlobalVars.h"

namespace {
struct PowerUpTuningTest : ::testing::Test {
    int need[6] = {}, unlocker[5] = {};
    std::vector<int> declared;
    void SetUp() override {
        std::copy(std::begin(Tuning::PowerUpCollectNeed), std::end(Tuning::PowerUpCollectNeed), need);
        std::copy(std::begin(Tuning::PowerUpUnlocker), std::end(Tuning::PowerUpUnlocker), unlocker);
        declared = TProfile::DeclaredUpgrades();
        Log::SetQuiet(true);
    }
    void TearDown() override {
        std::copy(std::begin(need), std::end(need), Tuning::PowerUpCollectNeed);
        std::copy(std::begin(unlocker), std::end(unlocker), Tuning::PowerUpUnlocker);
        TProfile::DeclaredUpgrades() = declared;
        Log::SetQuiet(false);
    }
};

TEST_F(PowerUpTuningTest, GoodValuesPass) {
    const int good[6] = {18, 22, 26, 30, 34, 40};
    std::copy(std::begin(good), std::end(good), Tuning::PowerUpCollectNeed);
    const int unlockers[5] = {2, 6, 11, 16, 21};
    std::copy(std::begin(unlockers), std::end(unlockers), Tuning::PowerUpUnlocker);
    TProfile::DeclaredUpgrades().clear();
    for (int id = 1; id <= 25; ++id) TProfile::DeclaredUpgrades().push_back(id);
    EXPECT_TRUE(CheckPowerUpTuning().empty());
    EXPECT_TRUE(std::equal(std::begin(good), std::end(good), Tuning::PowerUpCollectNeed));
}

TEST_F(PowerUpTuningTest, NeedsAtOrBelowZeroAndUnlockersOfNoUpgradeAreReplaced) {
    const int needs[6] = {0, -3, 26, 30, 34, 40};
    std::copy(std::begin(needs), std::end(needs), Tuning::PowerUpCollectNeed);
    const int unlockers[5] = {0, 6, 99, 16, 21};
    std::copy(std::begin(unlockers), std::end(unlockers), Tuning::PowerUpUnlocker);
    TProfile::DeclaredUpgrades().clear();
    for (int id = 1; id <= 25; ++id) TProfile::DeclaredUpgrades().push_back(id);
    const DataProblems found = CheckPowerUpTuning();
    EXPECT_EQ(found.size(), 4u);
    EXPECT_TRUE(Mentions(found, "PowerUp1CollectNeed"));
    EXPECT_TRUE(Mentions(found, "PowerUp2CollectNeed"));
    EXPECT_TRUE(Mentions(found, "PowerUp2Unlocker"));
    EXPECT_TRUE(Mentions(found, "PowerUp4Unlocker"));
    EXPECT_GT(Tuning::PowerUpCollectNeed[0], 1);
    EXPECT_GT(Tuning::PowerUpCollectNeed[1], 1);
    EXPECT_EQ(Tuning::PowerUpUnlocker[0], 2);
    EXPECT_EQ(Tuning::PowerUpUnlocker[2], 11);
    // Reported once: the replacements pass the next look.
    EXPECT_TRUE(CheckPowerUpTuning().empty());
}

TEST_F(PowerUpTuningTest, UnlockersWaitForTheShopToDeclareItsUpgrades) {
    const int unlockers[5] = {0, 6, 99, 16, 21};
    std::copy(std::begin(unlockers), std::end(unlockers), Tuning::PowerUpUnlocker);
    TProfile::DeclaredUpgrades().clear();
    EXPECT_FALSE(Mentions(CheckPowerUpTuning(), "Unlocker"));
    EXPECT_EQ(Tuning::PowerUpUnlocker[2], 99);
}
}  // namespace

// The shipped levels pay for the shipped upgrades at a steady pace. A level can only be won by
// clearing every layer, so it always pays its coins, and the gold a player has after each level
// is known. A player who buys as soon as the shop lets them (the stage's two first-offered
// upgrades first, then the cheapest) must get the first upgrade of a stage after its first
// level, the fifth only in the stage's last fifth, never more than two after one level, and all
// five by the stage's end, with a small slack carried into the next stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "datafiles/GlobalVars.h"
#include "datafiles/TBlockFile.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

namespace {

constexpr int kStages = 5;
constexpr int kLevelsOfStage[kStages] = {14, 20, 21, 22, 23};

struct Upgrade {
    int id = 0, number = 0, price = 0;
};

// What the levels of each stage pay, in play order.
std::vector<std::vector<int>> ShippedCoins() {
    TM3Game game;
    for (const auto& p : game.LoadDefinitions(AppDirs::BaseDir() + "data/Match3Engine/")) ADD_FAILURE() << p;
    std::vector<std::vector<int>> coins(kStages);
    for (int s = 1; s <= kStages; ++s)
        for (int n = 1; n <= kLevelsOfStage[s - 1]; ++n) {
            auto lvl = TM3Level::Create(LevelFilePath(s, n), game);
            for (const auto& p : lvl->Problems()) ADD_FAILURE() << p;
            coins[s - 1].push_back(lvl->TotalCoins);
        }
    return coins;
}

std::map<int, std::vector<Upgrade>> ShippedUpgrades() {
    std::map<int, std::vector<Upgrade>> byStage;
    const auto root = LoadBlockFile(FileSystem::Resolve(AppDirs::BaseDir() + "data/Upgrades.txt"));
    for (const auto& b : GetBlocks(root, "Upgrade"))
        byStage[ReadInt(b, "Stage")].push_back(
            {ReadInt(b, "Id"), ReadInt(b, "UpgradeNumber"), ReadInt(b, "Price")});
    return byStage;
}

// When an eager buyer gets each upgrade of a stage: the level after which each purchase falls,
// in buying order, and the gold left at the end. The shop offers the first-offered two before
// the rest; the cheapest of what is offered is bought first.
struct StagePurchases {
    std::vector<int> afterLevel;
    int left = 0;
};

StagePurchases BuyEagerly(int carry, const std::vector<int>& coins, std::vector<Upgrade> upgrades, int a,
                          int b) {
    std::stable_sort(upgrades.begin(), upgrades.end(), [&](const Upgrade& x, const Upgrade& y) {
        const bool xFirst = x.number == a || x.number == b, yFirst = y.number == a || y.number == b;
        if (xFirst != yFirst) return xFirst;
        return x.price < y.price;
    });
    StagePurchases out;
    int gold = carry;
    size_t next = 0;
    for (size_t level = 0; level < coins.size(); ++level) {
        gold += coins[level];
        while (next < upgrades.size() && gold >= upgrades[next].price) {
            gold -= upgrades[next].price;
            out.afterLevel.push_back(static_cast<int>(level) + 1);
            ++next;
        }
    }
    out.left = gold;
    return out;
}

TEST(GoldPacing, EveryStagesUpgradesArePaidForAtASteadyPace) {
    GlobalVars::RegisterTuningVars();
    ASSERT_TRUE(GlobalVars::LoadGlobalVars(AppDirs::BaseDir() + "Data/GlobalVars.txt"));
    const auto coins = ShippedCoins();
    auto upgrades = ShippedUpgrades();
    int carry = 0;
    for (int s = 1; s <= kStages; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        auto& list = upgrades[s];
        ASSERT_EQ(list.size(), 5u) << "five upgrades a stage";
        std::sort(list.begin(), list.end(),
                  [](const Upgrade& x, const Upgrade& y) { return x.number < y.number; });
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(list[k].number, k + 1);
            EXPECT_GT(list[k].price, 0);
            if (k > 0) {
                EXPECT_GT(list[k].price, list[k - 1].price) << "upgrade " << k + 1 << " costs more";
            }
        }
        const int n = kLevelsOfStage[s - 1];
        const auto& paid = coins[s - 1];
        int stageCoins = 0;
        for (int c : paid) stageCoins += c;
        const StagePurchases p =
            BuyEagerly(carry, paid, list, Tuning::ChapterUpgradeA[s - 1], Tuning::ChapterUpgradeB[s - 1]);
        ASSERT_EQ(p.afterLevel.size(), 5u) << "the stage's gold, with what was carried in, buys all five";
        EXPECT_EQ(p.afterLevel.front(), 1) << "the first upgrade comes after the first level";
        EXPECT_GT(p.afterLevel.back() * 5, n * 4) << "the fifth comes only in the last fifth of the stage";
        for (int level = 1; level <= n; ++level)
            EXPECT_LE(std::count(p.afterLevel.begin(), p.afterLevel.end(), level), 2)
                << "purchases bunch after level " << level;
        EXPECT_LE(p.left * 100, stageCoins * 15) << "the slack at the stage's end stays small";
        carry = p.left;
    }
}

}  // namespace

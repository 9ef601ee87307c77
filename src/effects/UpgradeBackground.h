#pragma once
// What the upgrades change on the shared stage background: for upgrade k, the object
// "UPGRADE-k" (what is built; its upgrade pointer is where the shop's spark sits) and the
// optional "DELETE-k" (what the building replaces). The shop, the game screen and the
// dialog screen show a stage as its upgrades have left it.

#include <array>

class TBackground;

namespace UpgradeBackground {
void ShowUpgrade(TBackground& bg, int k);
void HideDeleteNow(TBackground& bg, int k);
void HideUpgradeNow(TBackground& bg, int k);
void FadeInUpgrade(TBackground& bg, int k);
void FadeOutDelete(TBackground& bg, int k);
// Bought upgrades (flag k-1 set) shown with what they replace gone; the rest hidden.
void Apply(TBackground& bg, const std::array<int, 5>& bought);
// The same on the shared stage background, when there is one.
void ApplyToCurrent(const std::array<int, 5>& bought);
}  // namespace UpgradeBackground

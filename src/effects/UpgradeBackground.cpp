/*
 * Shows and hides a stage background's upgrade objects by name: upgrade k's built object is looked
 * up as "UPGRADE-k" and what it replaces as "DELETE-k", and any name the background does not
 * return is skipped. Apply sets all five upgrades at once from the bought flags.
 */
#include "effects/UpgradeBackground.h"

#include <string>

#include "effects/TBackground.h"

namespace {
TBackgroundObject* Built(TBackground& bg, int k) {
    return bg.GetObject("UPGRADE-" + std::to_string(k));
}
TBackgroundObject* Replaced(TBackground& bg, int k) {
    return bg.GetObject("DELETE-" + std::to_string(k));
}
}  // namespace

namespace UpgradeBackground {
void ShowUpgrade(TBackground& bg, int k) {
    if (auto* o = Built(bg, k)) o->ShowNow();
}
void HideDeleteNow(TBackground& bg, int k) {
    if (auto* o = Replaced(bg, k)) o->HideNow();
}
void HideUpgradeNow(TBackground& bg, int k) {
    if (auto* o = Built(bg, k)) o->HideNow();
}
void FadeInUpgrade(TBackground& bg, int k) {
    if (auto* o = Built(bg, k)) o->Show();
}
void FadeOutDelete(TBackground& bg, int k) {
    if (auto* o = Replaced(bg, k)) o->Hide();
}

// Flag k-1 belongs to upgrade k, and any nonzero flag counts as bought: with {1,0,0,0,0},
// UPGRADE-1 shows and DELETE-1 hides, while UPGRADE-2 to 5 hide and their DELETE objects show at
// once.
void Apply(TBackground& bg, const std::array<int, 5>& bought) {
    for (int k = 1; k <= 5; ++k) {
        if (bought[static_cast<size_t>(k - 1)]) {
            ShowUpgrade(bg, k);
            HideDeleteNow(bg, k);
        } else {
            HideUpgradeNow(bg, k);
            if (auto* o = Replaced(bg, k)) o->ShowNow();
        }
    }
}

void ApplyToCurrent(const std::array<int, 5>& bought) {
    if (auto& bg = CurrentBackground()) Apply(*bg, bought);
}
}  // namespace UpgradeBackground

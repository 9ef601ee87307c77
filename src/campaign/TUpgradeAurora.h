#pragma once
// Aurora at the shop window with her harp (layout kind "AURORA"): one still picture for
// now; the jointed, swaying figure comes with the figures.

#include "ui/TUIImage.h"

class TUpgradeAurora : public TUIImage {
  public:
    static constexpr const char* kPicture = "gfx/gui/upgrades/aurora/Upgrade-Aurora.png";
    // Makes the kind known to layout files (once is enough; again changes nothing).
    static void Register();
    void LoadTypeData(const TBlockFilePtr& block) override;
};

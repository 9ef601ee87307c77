#pragma once
// Aurora at the shop (layout kind "AURORA"): the jointed harpist of the band, breathing and
// playing softly while the player shops and harder during the chant after a purchase. She
// stands where the stage's landscape leaves room (Chant_Stage_<n>_X/Y: her feet); the
// layout's position is used when a stage gives none.

#include <memory>

#include "ui/TUIImage.h"

class TBandAurora;

class TUpgradeAurora : public TUIImage {
  public:
    TUpgradeAurora();
    ~TUpgradeAurora() override;
    // Makes the kind known to layout files (once is enough; again changes nothing).
    static void Register();
    void LoadTypeData(const TBlockFilePtr& block) override;
    void OnUpdate() override;
    void OnDraw() override;

    // Her feet on the screen for a stage.
    void PlaceForStage(int stage);
    // How hard she plays: 0 idle .. 1 the chant.
    void SetChant(float strength) { chant_ = strength; }
    // Where the harp's strings are, for the notes (after the last update).
    bool HarpPoint(float& hx, float& hy) const;
    bool HasFigure() const;

    float FeetX = 0, FeetY = 0;

  private:
    std::unique_ptr<TBandAurora> figure_;
    float chant_ = 0;
};

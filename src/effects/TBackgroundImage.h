#pragma once
// IMAGE: a still picture, or a strip that scrolls sideways and wraps seamlessly.

#include <memory>

#include "effects/TBackgroundObject.h"

class Image;

class TBackgroundImage : public TBackgroundObject {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Load() override;
    void Free() override;
    void Update() override;
    void Draw() override;
    void UpdateShowEffect() override;
    void AddCover(std::vector<Graphics::Area>& areas) const override;

    int Flags = -1;
    std::shared_ptr<Image> Picture;
    float Speed = 0;  // units per 60 Hz frame; 0 = still
    float MoveX = 0;

  protected:
    void DrawCopies();
};

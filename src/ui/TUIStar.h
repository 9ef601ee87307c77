#pragma once
// One of the game screen's stars: it fades in with a shower of sparkles and fades out.

#include <functional>
#include <memory>
#include <string>

#include "ui/TUIImage.h"

class TUIStar : public TAppObj {
  public:
    void OnUpdate() override;
    void Hide();
    void Show();

    std::shared_ptr<TUIImage> Image;
    float p = 0;
    float dp = 0;

    // The sparkle burst at a star that appears, drawn by the game screen's effects.
    static std::function<void(int x, int y)> ShowerAt;
};

std::shared_ptr<TUIStar> NewUIStar(const std::string& path, float x, float y, TAppObj* parent);

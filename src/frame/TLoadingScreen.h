#pragma once
// The first screen: it fades in over a backdrop and a progress bar, sets up one screen,
// pop-up or loading job per frame, and moves on to the main menu when all is loaded.

#include <memory>

#include "frame/TScreen.h"

class Image;

class TLoadingScreen : public TScreen {
  public:
    void OnSetup() override;
    void OnDraw() override;
    void OnUpdate() override;

    std::shared_ptr<Image> Back;
    std::shared_ptr<Image> BarPanel;
    std::shared_ptr<Image> Bar;
    float Fade = 1.0f;
    int ByloStart = 0;
    // Where loading ends up (the main menu).
    std::string NextScreen = "MainMenu";
};

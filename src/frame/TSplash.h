#pragma once
// The start-up pictures shown before the loading screen: each fades in from black, stays
// a few seconds and fades out; a click or Enter, Space or Escape fades the shown one out
// at once. Runs in the main loop like any screen, so the window keeps answering and tests
// can drive it; it hands over to the loading screen when the last picture is black.

#include <cstdint>
#include <memory>
#include <vector>

#include "frame/TScreen.h"

class Image;

class TSplash : public TScreen {
  public:
    static constexpr const char* kName = "Splash";
    static constexpr int kPictures = 5;
    static constexpr int64_t kShowMs = 3000;
    static constexpr float kFadeSpeed = 0.05f;

    void OnSetup() override;
    void OnUpdate() override;
    void Draw() override;
    void Interface() override;

    bool Finished() const { return shown_ >= images_.size(); }
    size_t Shown() const { return shown_; }
    size_t Pictures() const { return images_.size(); }
    float Fade() const { return fade_; }

  private:
    std::vector<std::shared_ptr<Image>> images_;
    size_t shown_ = 0;
    float fade_ = 1;  // the black cover: 1 black, 0 clear
    float target_ = 0;
    int64_t fadeOutAt_ = 0;
    bool started_ = false;
    bool handedOver_ = false;
};

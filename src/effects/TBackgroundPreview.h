#pragma once
// The developer's background preview ("testbackground.txt" names the folder): one
// background alone on the screen, before anything else of the game. L reads it again from
// its file (the background's own developer keys work too, with "Cheats.txt"); Escape goes
// on into the game. It runs in the main loop like any screen, so the window keeps
// answering and tests can drive it.

#include <memory>
#include <string>

#include "frame/TScreen.h"

class TBackground;

class TBackgroundPreview : public TScreen {
  public:
    static constexpr const char* kName = "BackgroundPreview";

    // `folder` holds the background's "Background.txt"; `next` is the screen the game
    // starts with once the preview closes.
    TBackgroundPreview(std::string folder, std::shared_ptr<TScreen> next);
    ~TBackgroundPreview() override;

    void OnSetup() override;
    void OnUpdate() override;
    void Draw() override;
    void Interface() override;

    const TBackground* Background() const { return background_.get(); }
    bool Closed() const { return closed_; }

  private:
    std::string folder_;
    std::shared_ptr<TScreen> next_;
    std::unique_ptr<TBackground> background_;
    bool closed_ = false;
    bool started_ = false;
};

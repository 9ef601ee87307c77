#pragma once
// The story screens that open and close the campaign. These are stand-ins until the story
// scenes are built: a night sky with the story's first line for a few seconds (a click goes
// on at once). The intro then goes on to the map; the outro ends the campaign and goes on
// to the credits, or to the main menu while the credits cannot be left.

#include <cstdint>

#include "frame/TScreen.h"

class Image;
class TUIImage;
class TUIText;

class TStory : public TScreen {
  public:
    static constexpr int kShowMs = 4000;

    void OnSetup() override;
    void OnPrepare() override;
    void OnUpdate() override;
    void Interface() override;

  protected:
    // Once per visit, when the story has been shown.
    virtual void OnStoryEnd() = 0;
    // The line shown.
    virtual int LineShown() const { return 1; }

  private:
    void End();
    TUIText* text_ = nullptr;
    int64_t endTime_ = 0;
    bool ended_ = false;
};

class TIntro : public TStory {
  protected:
    void OnStoryEnd() override;
};

class TOutro : public TStory {
  protected:
    void OnStoryEnd() override;
    int LineShown() const override;
};

#pragma once
// The story screens that open and close the campaign: scenes in which pictures glide and
// turn along key-framed tracks, one narration line per scene on a band at the bottom, the
// look of an old film over everything (drifting scratches, a pulsing light, dark corners)
// and a skip button. Each scene fades in from black and out to black in its last second;
// a scene stays at least as long as its line needs to be read. Skipping fades to black and
// ends the story. The story is read again from its file on every visit and ends exactly
// once: the intro then goes on to the map, the outro finishes the campaign and rolls the
// credits.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/story/TMovieLine.h"
#include "frame/TScreen.h"

class Image;
class TStoryScene;
class TUIImage;
class TUILightButton;
class TUIText;

class TStory : public TScreen {
  public:
    // Narration is on screen at least this long per character.
    static constexpr int kReadMsPerChar = 60;
    // Time to fade a scene in and bring its line up, on top of the reading time.
    static constexpr int kReadLeadMs = 1000;
    static constexpr float kFadeSpeed = 0.025f;
    static constexpr float kTextSpeed = 0.01f;
    static constexpr int kTextX = 90, kTextY = 652, kTextW = 790, kTextH = 108;
    // Large text: a taller box, raised so that four lines still end above the screen's edge.
    static constexpr int kLargeTextY = 584, kLargeTextH = 180;
    static int TextY();
    static int TextH();
    // The dark band under the narration: from kBandY to the foot of the screen, its top
    // quarter fading in (gfx/story/bar.png). A longer line raises it.
    static constexpr float kBandY = 648, kBandFadeShare = 0.25f, kBandGap = 8;

    TStory();
    ~TStory() override;

    void OnSetup() override;
    void OnPrepare() override;
    void OnUpdate() override;
    void OnDraw() override;
    void OnDrawEnd() override;
    void OnLeave() override;
    void Interface() override;
    // Keys and pad: Enter (A) goes on to the next scene, Escape (B) skips the story.
    void Navigate() override;

    // The story's file under the data folder.
    virtual std::string StoryPath() const = 0;
    // Reads the story from a file (tests give their own).
    void LoadStory(const std::string& path);
    // The least life of a scene whose narration is `line`.
    static int ReadingTimeMs(const std::string& line);

    // What tests and the autoplayer look at.
    int SceneNumber() const { return TextNumber; }
    int ScenesLeft() const { return static_cast<int>(PlayingScenes.size()); }
    bool Ended() const { return ended_; }
    int EndCount() const { return endCount_; }
    const TStoryScene* Scene() const { return CurrScene.get(); }
    // When set, the story's end runs this instead of going on with the campaign (the
    // developer's story-only mode).
    std::function<void()> OnStoryEndInstead;
    // Puts a narration line on the band, raising the band when the line needs more room.
    void ShowLine(const std::string& line);
    // Where the line's first row and the band's solid part (below its fade) begin.
    float LineTop() const;
    float BandSolidTop() const;

    TUIImage* TextImage = nullptr;
    TUILightButton* ButtonSkip = nullptr;
    TUIText* StoryText = nullptr;
    std::deque<std::unique_ptr<TStoryScene>> PlayingScenes;
    std::unique_ptr<TStoryScene> CurrScene;
    int isSkiping = 0;
    int isSceneSwitching = 0;
    float Fade = 1;
    float GlobalFade = 0;
    int TextNumber = 0;
    float MoviePer = 0, dMoviePer = 0;
    int64_t timex = 0;
    float moviespeed = 0.01f;

  protected:
    // Once per visit, when the story has been shown or skipped.
    virtual void OnStoryEnd() = 0;

  private:
    void GetNextScene();
    // Reads the story's file again and starts it over (the developer key P).
    void Rebuild();
    void End();
    void UpdateMovieMask();
    void DrawDarkMask() const;
    void DrawMovieMask() const;
    void DrawMovieLines() const;

    std::shared_ptr<Image> darkMask_, movieMask_;
    std::array<std::shared_ptr<Image>, 2> scratches_;
    std::vector<TMovieLine> movieLines_;
    std::vector<std::unique_ptr<TStoryScene>> playedScenes_;
    int64_t nextLineBirth_ = 0;
    bool ended_ = false;
    int endCount_ = 0;
};

class TIntro : public TStory {
  public:
    std::string StoryPath() const override;

  protected:
    void OnStoryEnd() override;
};

class TOutro : public TStory {
  public:
    std::string StoryPath() const override;

  protected:
    void OnStoryEnd() override;
};

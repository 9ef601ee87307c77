#pragma once
// One scene of a story: pictures gliding and turning along their tracks over the scene's
// life, an ambient sound that starts after its delay and an optional voice once the scene
// has fully shown. Progress follows the frame step, so a scene lasts its life time at any
// frame rate, and a fixed step plays it the same way every time.

#include <memory>
#include <string>
#include <vector>

#include "campaign/story/StoryFile.h"
#include "ui/TDim.h"
#include "ui/TTFR.h"

class Image;
class TAppSound;

class TStoryPicture {
  public:
    std::shared_ptr<Image> obj;  // null when the picture is missing: nothing is drawn
    TTrack Track;
    TTransform Transform;
    float hx = 0, hy = 0;
    float CurrPer = 0;
    TDim At;
    TTFR Tfr;

    // Places the picture at the scene's progress per (0..1).
    void Update(float per);
    void Draw(float alpha) const;
    // Where a still picture (reduced motion) holds its size and turn.
    static constexpr float kStillPer = 0.5f;
};

class TStoryScene {
  public:
    // The scene fades out during its last second.
    static constexpr int kFadeOutMs = 1000;

    // Pictures are loaded here; a missing one is reported once (per path, per run) and
    // the scene shows without it. `minLifeMs` stretches a scene whose narration needs
    // longer to be read.
    TStoryScene(const StorySceneData& data, const std::string& source, int minLifeMs, bool sound);
    ~TStoryScene();

    // One frame; `shown` says the scene has fully faded in.
    void Update(bool shown);
    void Draw() const;
    void ResetSoundTime();
    // The scene has run its life but its last second.
    bool Done() const { return DonePer >= 1; }
    // The ambient sound and voice fade away.
    void Silence();

    int LifeTime = 0;
    float Per = 0;
    float DonePer = 0;
    std::shared_ptr<TAppSound> Chat;
    std::shared_ptr<TAppSound> StorySound;
    int DelayTime = 0;
    float StartVolume = 0, TargetVolume = 0;
    int byloShowed = 0;
    int byloPlayed = 0;
    int64_t soundWaitTime = 0;
    std::vector<TStoryPicture> Pictures;
};

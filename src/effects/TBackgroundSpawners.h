#pragma once
// The kinds that send moving pictures across a background: birds between two areas,
// pictures along a track, drifting clouds and fog, and a flock of butterflies. Each keeps
// its live sprites in a list of its own; a sprite that ends is dropped after the list has
// been walked.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "effects/BackgroundMotion.h"
#include "effects/TBackgroundObject.h"
#include "ui/TTrack.h"

class Image;

// Pictures named by the `url` entries of the block's "Images" block.
struct TBackgroundPictureList {
    void Read(const TBlockFilePtr& block, const std::string& folder);
    void Load(int flags);
    void Free() { Images.clear(); }
    // A random loaded picture, or null when none loaded.
    Image* Pick() const;

    std::vector<std::string> Urls;
    std::vector<float> hx, hy;  // per picture, when the entries give handles
    std::vector<std::shared_ptr<Image>> Images;
};

// A spawner keeps at most this many sprites, whatever its keys say.
inline constexpr size_t kMaxSprites = 400;

struct TBackgroundBird {
    Image* Img = nullptr;
    BackgroundMotion::Point start, end;
    float speed = 0, p = 0;
    int64_t startTime = 0;
};

// BIRDROUTE: flocks flying from the Dim rectangle to the TargetDim rectangle.
class TBackgroundBirdRoute : public TBackgroundObject {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Load() override;
    void Free() override;
    void Update() override;
    void Draw() override;
    bool Usable() const override { return !Pictures.Urls.empty(); }
    void Emit();

    TDim TargetDim;
    std::pair<float, float> Speed;
    float Rotation = 0;
    std::pair<int, int> Interval, Count;
    int StartSpread = 0;
    TEmitTimer Timer;
    TBackgroundPictureList Pictures;
    std::vector<TBackgroundBird> Birds;
};

struct TRouteObj {
    Image* Img = nullptr;
    float hx = 0, hy = 0;
    TDim d;
    float p = 0, speed = 0;
    bool fresh = true;  // drawn once at p = 0 before it moves
};

// ROUTE: pictures sent along a track, fading in and out at its ends.
class TBackgroundRoute : public TBackgroundObject {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Load() override;
    void Free() override;
    void Update() override;
    void Draw() override;
    bool Usable() const override { return !Pictures.Urls.empty() && !Track.dim.empty(); }
    // A sprite's own alpha at progress p.
    float AlphaAt(float p) const;

    TTrack Track;
    float Speed = 0;
    std::pair<int, int> EmitTime;
    float MinP = 0, MaxP = 1;
    TEmitTimer Timer;
    TBackgroundPictureList Pictures;
    std::vector<TRouteObj> Objects;
};

struct TCloudObj {
    Image* Img = nullptr;
    float x = 0, y = 0, speed = 0, strength = 1, alpha = 0;
    bool gone = false;
};

// CLOUDAREA: clouds drifting across the Dim rectangle, fading in at the edge they enter by
// and out at the one they leave by (either way).
class TBackgroundCloudArea : public TBackgroundObject {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Load() override;
    void Free() override;
    void Update() override;
    void Draw() override;
    bool Usable() const override { return !Pictures.Urls.empty(); }

    std::pair<float, float> Speed, Alpha;
    std::pair<int, int> Interval;
    int Count = 0;
    TEmitTimer Timer;
    TBackgroundPictureList Pictures;
    std::vector<TCloudObj> Clouds;
};

struct TFogObj {
    Image* Img = nullptr;
    float x = 0, y = 0, speed = 0, scale = 1, strength = 1;
    float fade = 0, target = 1;
    int64_t endTime = 0;
};

// FOG: patches that appear in the Dim rectangle, drift, and fade away after their time.
class TBackgroundFog : public TBackgroundObject {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Load() override;
    void Free() override;
    void Update() override;
    void Draw() override;
    bool Usable() const override { return !Pictures.Urls.empty(); }

    std::pair<float, float> Speed, Alpha, Scale;
    std::pair<int, int> Interval, LifeTime;
    int Count = 0;
    TEmitTimer Timer;
    TBackgroundPictureList Pictures;
    std::vector<TFogObj> Patches;
};

struct TBackButterfly {
    size_t picture = 0;
    float speed = 0, p = 0;
    BackgroundMotion::Point at, from, c1, c2, to;
    int64_t waitUntil = 0;
    bool flying = false;
};

// BUTTERFLYS: a flock that flits from point to point of the Dim rectangle for ever.
class TBackgroundButterflys : public TBackgroundObject {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Load() override;
    void Free() override;
    void Update() override;
    void Draw() override;
    bool Usable() const override { return !Pictures.Urls.empty(); }

    TBackgroundPictureList Pictures;
    std::vector<TBackButterfly> Flock;
};

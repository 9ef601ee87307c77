#pragma once
// Single pictures that move in place: a rocking boat, a pulsing glow, a waving branch, a
// head that turns, a working hand, fairies, a butterfly, a flag, the map's waves, a
// walker on a path, a face at a window and a guard on his round.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/TPulsar.h"
#include "effects/BackgroundMotion.h"
#include "effects/TBackgroundImage.h"
#include "effects/TBackgroundObject.h"

class Image;
class TParticlePackage;

// A kind drawn from its own picture `Url` with a handle.
class TBackgroundPicture : public TBackgroundObject {
  public:
    void Load() override;
    void Free() override;
    void UpdateShowEffect() override;

    std::shared_ptr<Image> Picture;
    float hx = 0, hy = 0;
    bool centred = false;  // handle in the middle instead of (hx, hy)
    int Flags = 6;

  protected:
    void ReadHandle(const TBlockFilePtr& block);
    void DrawPicture(float x, float y);
};

// BOAT: rocks and bobs on the water.
class TBackgroundBoat : public TBackgroundPicture {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    void Draw() override;
    TSwing Angle, Jump;
};

// PULSEIMAGE: a picture whose alpha breathes.
class TBackgroundPulseImage : public TBackgroundPicture {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    void Draw() override;
    float Base = 0, Amount = 0;
    TPulsar Pulsar;
};

// WAVINGOBJECT: a picture rocking round its handle.
class TBackgroundWavingObject : public TBackgroundPicture {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    void Draw() override;
    float Speed = 0, Rotation = 0, p = 0, target = 1;
};

// HEAD: turns, holds a while, turns back.
class TBackgroundHead : public TBackgroundPicture {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    void Draw() override;
    float Speed = 0, Rotation = 0, p = 0, target = 0;
    int64_t wait = 0;

  private:
    void Step();
};

struct THandMove {
    float rotation = 0, offset = 0;
    int pause = 0;
};

// HAND: works through a cycle of moves (turn, shift, pause).
class TBackgroundHand : public TBackgroundPicture {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    void Draw() override;
    bool Usable() const override { return !Moves.empty(); }
    std::vector<THandMove> Moves;
    size_t current = 0;
    float offset = 0, rotation = 0;
    int64_t wait = 0;

  private:
    void Step();
};

struct TFairieCase {
    TDim start, target, mod;
    float speed = 0, rot1 = 0, rot2 = 0, scaleFactor = 1;
};

// FAIRIE: flies between areas on curves, leaving a glowing trail, and rests between flights.
class TBackgroundFairie : public TBackgroundPicture {
  public:
    TBackgroundFairie();
    ~TBackgroundFairie() override;
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Free() override;
    void Update() override;
    void Draw() override;
    bool Usable() const override { return !Cases.empty(); }
    // The trail's pool.
    int ParticleSlots() const override { return kTrailSlots; }
    void MakePools() override;
    void StartFairie();

    std::vector<TFairieCase> Cases;
    std::pair<int, int> Time;
    std::unique_ptr<TParticlePackage> Package;
    size_t caseIndex = 0;
    BackgroundMotion::Point from, control, to, at;
    float p = 0, rotation = 0;
    bool resting = false;
    int64_t restUntil = 0, trailTime = 0;

  protected:
    static constexpr int kTrailSlots = 300;
    void UpdateTrail();
    void DrawPool();
};

// FAIRIE2: a fairy hovering in place with its trail.
class TBackgroundFairie2 : public TBackgroundFairie {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    void Draw() override;
    bool Usable() const override { return true; }
    TSwing Angle, Jump;
};

// SINGLEBUTTERFLY: one butterfly beating its wings in place.
class TBackSingleButterfly : public TBackgroundObject {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Load() override;
    void Free() override;
    void Update() override;
    void Draw() override;
    TSwing Angle, Move;
    float ScaleFactor = 1;
    int n = 0, frame = 0;
    int64_t frameTime = 0;
    std::vector<std::shared_ptr<Image>> Frames;
};

// FLAG: a flag fluttering on its pole.
class TBackFlag : public TBackgroundObject {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Load() override;
    void Free() override;
    void Update() override;
    void Draw() override;
    TBackPulse Pulse;
    std::shared_ptr<Image> Picture;
};

// WAVE: one of the map's three shimmering wave pictures.
class TBackWaves : public TBackgroundObject {
  public:
    // The three wave pictures, loaded once.
    static void Setup();
    static Image* WavePicture(int index);

    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Load() override;
    void Update() override;
    void Draw() override;
    int ImageIndex = 0;
    float rot = 0, rotTarget = 0, width = 0, widthTarget = 0, height = 0, heightTarget = 0;
    float shine = 0, shineTarget = 1;

  private:
    void Step();
};

struct TWalkPoint {
    float x = 0, y = 0, speed = 0;
    int waitMin = 0, waitMax = 0;
};

// WALKINGHUMAN: walks a loop of points, pausing at each.
class TWalkingHuman : public TBackgroundPicture {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    void Draw() override;
    bool Usable() const override { return !Points.empty(); }
    BackgroundMotion::Point CountPosition() const;

    std::vector<TWalkPoint> Points;
    size_t from = 0;
    float p = 0;
    int64_t waitUntil = 0;
};

// WINDOWCHAR: a face that comes to a window and goes again.
class TBackgroundWindowChar : public TBackgroundImage {
  public:
    void Update() override;
    void Draw() override;
    int state = 0;
    float fade = 0, target = 0;
    int64_t wait = 0;
};

// GUARD: a soldier pacing to and fro.
class TBackgroundGuard : public TBackgroundImage {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Load() override;
    void Update() override;
    void Draw() override;
    float Dist = 0, GuardSpeed = 0, p = 0, target = 0;
    int64_t wait = 0;
    bool waiting = false;
};

#pragma once
// The particle kinds of a background: water, falls, streams, fire, stars, shines, snow,
// sparks in a polygon, smoke and a fountain. Each owns a pool sized by its `Particles`
// key and emits batches on a timer; the pool is drawn with the background's alpha. An
// emitter that can emit nothing (no slots, no batch, no points) is left out of the
// background and never makes its pool.

#include <memory>
#include <utility>
#include <vector>

#include "effects/BackgroundMotion.h"
#include "effects/TBackgroundObject.h"

class TParticlePackage;

class TBackgroundEmitter : public TBackgroundObject {
  public:
    TBackgroundEmitter();
    ~TBackgroundEmitter() override;
    void Free() override;
    void Draw() override;
    bool Usable() const override { return Slots > 0 && CanEmit(); }
    int ParticleSlots() const override { return Slots; }
    void MakePools() override;
    // Slots in use (tests and the bench).
    int Live() const;

    std::unique_ptr<TParticlePackage> Package;
    TEmitTimer Timer;
    // The pool's size, read with the description; the pool is made by MakePools.
    int Slots = 0;

  protected:
    // False when the kind's keys leave it nothing to emit.
    virtual bool CanEmit() const { return true; }
    // The pool's alpha; the fountain leaves the background's alpha out.
    virtual float PoolAlpha() const;
};

// WATERFIELD: glints at random points of the Dim rectangle.
class TBackgroundWaterField : public TBackgroundEmitter {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    bool CanEmit() const override { return EmitCount > 0; }
    int EmitTime = 0, EmitCount = 0;
};

// WATERFALL: drops falling from the ellipse around Dim.
class TBackgroundWaterfall : public TBackgroundEmitter {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    bool CanEmit() const override { return EmitCount > 0; }
    std::pair<float, float> Dist;
    std::pair<int, int> LifeTime;
    int EmitTime = 0, EmitCount = 0;
    float Spread = 0;
    int Size = 0;
};

// WATERFLOW: a stream of particles from the ellipse around Dim to the one around Target.
class TBackgroundWaterFlow : public TBackgroundEmitter {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    bool CanEmit() const override { return EmitCount > 0; }
    int EmitTime = 0, EmitCount = 0, Size = 0;
    std::pair<int, int> LifeTime;
    float Alpha = 1;
    TDim Target;
};

// FIREPLACE: flames (three sizes) and, with the standard flame, smoke.
class TBackgroundFirePlace : public TBackgroundEmitter {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    bool CanEmit() const override { return EmitPerOne > 0; }
    void Standard_Emit();
    void Small_Emit();
    void Tiny_Emit();
    void EmitSmoke();
    int EmitPerOne = 0, EmitTime = 0, FireType = 0;
    std::pair<float, float> EmitDir, EmitDist;

  private:
    // Start, end and curve of one flame.
    struct Flame {
        int sx, sy, ex, ey;
    };
    Flame NewFlame() const;
    void EmitFlame(float s1lo, float s1hi, float s2lo, float s2hi, bool coloured, int life);
};

// STARFIELD: twinkles at random points of the Dim rectangle.
class TBackgroundStarfield : public TBackgroundEmitter {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    bool CanEmit() const override { return EmitCount > 0; }
    std::pair<int, int> EmitTime;
    int EmitCount = 0;
};

// SHINES: golden sparkles at points chosen from a list.
class TBackgroundShine : public TBackgroundEmitter {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    bool CanEmit() const override { return EmitCount > 0 && !Points.empty(); }
    std::vector<BackgroundMotion::Point> Points;
    std::pair<int, int> EmitTime;
    int EmitCount = 0;
};

// SNOW: flakes drifting left as they fall from the ellipse around Dim.
class TBackgroundSnow : public TBackgroundEmitter {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    bool CanEmit() const override { return EmitCount > 0; }
    std::pair<int, int> Distance, Move, LifeTime;
    int EmitTime = 0, EmitCount = 0;
};

// SPARKS: glints inside a polygon (even-odd rule).
class TBackSparks : public TBackgroundEmitter {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    bool CanEmit() const override { return EmitCount > 0 && !Corners.empty(); }
    bool Inside(float x, float y) const;
    std::vector<BackgroundMotion::Point> Corners;  // in the wide space
    int EmitTime = 0, EmitCount = 0;
};

// SMOKE: grey puffs rising from the ellipse around Dim.
class TBackgroundSmoke : public TBackgroundEmitter {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    bool CanEmit() const override { return EmitCount > 0 && Size == 0; }
    std::pair<float, float> Distance;
    std::pair<int, int> LifeTime;
    float Spread = 0;
    int EmitTime = 0, EmitCount = 0, Size = 0;
};

// FOUNTAIN: spray thrown up and out from Dim, five drops every 20 ms.
class TBackgroundFountain : public TBackgroundEmitter {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;

  protected:
    float PoolAlpha() const override;
};

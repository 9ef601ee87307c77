#pragma once
// The jointed figures of a background, each loaded from a figure folder (Url) and moved part
// by part: an orc drinking by the fire, an orc beating a drum, a dragon beating its wings.
// A figure that does not load, or lacks a part it moves, is reported once and draws nothing.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "effects/BackgroundMotion.h"
#include "effects/TBackgroundObject.h"

class TAppVector;
class TAppVectorObj;

class TBackgroundVectorFigure : public TBackgroundObject {
  public:
    TBackgroundVectorFigure();
    ~TBackgroundVectorFigure() override;
    void Load() override;
    void Free() override;
    // The figure at Dim, unturned.
    void Draw() override;
    bool Loaded() const { return Obj != nullptr; }
    // The figure as loaded (null when it did not load or was left out).
    TAppVectorObj* Figure() const { return Obj.get(); }

  protected:
    // The parts the kind moves, found once the figure is loaded; false leaves it out.
    virtual bool FindParts() = 0;
    // The figure's part of that name (which FindParts has checked exists).
    TAppVector* Part(std::string_view name) const;
    bool HasParts(std::initializer_list<std::string_view> names) const;
    // White, alpha blending at the object's alpha, unscaled and turned by `rotation`; the
    // figure drawn with its root at (x, y).
    void DrawFigure(float x, float y, float rotation);

    std::unique_ptr<TAppVectorObj> Obj;
};

// The breathing and swaying of an orc's body: two swings from rest.
struct TOrcBody {
    TSwing breath, sway;
    // Applies both to the body part (breathing scales it, the sway turns it).
    void Breathe(TAppVector& body);
    void Sway(TAppVector& body);
};

// DRUNKORC: raises his tankard now and then, holds it at his mouth, lowers it.
class TBackDrunkOrc : public TBackgroundVectorFigure {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    void UpdateShowEffect() override;

    std::array<int, 2> InterTime{4000, 7000};  // ms between drinks
    float HandSpeed = 0.01f, HandAngle = 8;
    TOrcBody body;
    float hPer = 0, dHPer = 0;  // the hand: 0 down, 1 at the mouth
    int64_t CurrTime = 0;
    int CurrState = 0;  // 0 waiting, 1 raising, 2 drinking, 3 lowering

  protected:
    bool FindParts() override;

  private:
    void UpdateHand();
    TAppVector* Body = nullptr;
    TAppVector* Hand = nullptr;
};

// DRUMORC: strikes the drum with one hand or the other every MinTime..MaxTime ms; with a
// SoundType (1 or 2) each stroke sounds, but only while the drummer is shown.
class TBackDrumOrc : public TBackgroundVectorFigure {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    void UpdateShowEffect() override;

    float HandSpeed = 0.2f;
    std::array<float, 2> DrumAngle{12, 12};
    TOrcBody body;
    std::array<float, 2> hPer{0, 0}, dhPer{0, 0};  // left and right: 0 raised, 1 on the drum
    int State = 0;                                 // 0 waiting, 1 striking, 2 lifting
    int64_t Time = 0;
    int Curr = 0;  // the hand striking: 0 left, 1 right
    int MinTime = 200, MaxTime = 300;
    int SoundType = 0;
    int strokes = 0;  // strokes that reached the drum, heard or not

  protected:
    bool FindParts() override;

  private:
    void UpdateDrum();
    TAppVector* Body = nullptr;
    TAppVector* LeftHand = nullptr;
    TAppVector* RightHand = nullptr;
};

// DRAGON: hovers, bobbing and tilting, and plays its animation 0 (a wing beat) for ever.
class TBackDragon : public TBackgroundVectorFigure {
  public:
    void LoadData(const TBlockFilePtr& block, const std::string& folder) override;
    void Update() override;
    void Draw() override;
    void UpdateHideEffect() override;

    TSwing angle = TSwing::FromRest(4, 0.02f);
    TSwing move = TSwing::FromRest(32, 0.005f);
    float AnimSpeed = 0.025f;
    float Anim = 0;

  protected:
    bool FindParts() override;
};

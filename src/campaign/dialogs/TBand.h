#pragma once
// The band of companions on the level summary: Aurora (harp), Amethys (flute), the dwarf
// (drum) and the bard (lute), each a jointed figure that breathes, turns its head and
// plays through small angle sequences computed here. Phases advance in Update and only
// for members on show; Draw only draws.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/TAppVector.h"

// A sequence of small angles a part swings through, easing from one to the next.
struct TAnglePlayer {
    std::vector<int> angles;
    float start = 0, end = 0, per = 0, curr = 0;
    int64_t time = 0;  // game time at which the next angle starts; 0 = moving
    int index = 0;
    float speed = 0.01f;
    int pauseUnitMs = 250;  // pause after each angle: 1..3 units
    bool oneShot = false;   // plays its angles once and empties (the dwarf's strokes)

    void Update(int64_t now, float delta);
};

class TBand {
  public:
    static constexpr int kMembers = 4;
    enum Member { AURORA = 0, AMETHYS = 1, DWARF = 2, BARD = 3 };

    virtual ~TBand() = default;
    // Loads the four members (once; again changes nothing).
    static void Setup();
    // Member i, or null when its figure could not be loaded.
    static TBand* Get(int i);
    static void FreeAll();
    // Members on show at a stage: Aurora always, one more with each stage from the second.
    static int CountAtStage(int stage);

    // One step of breathing, head and playing.
    void Step();
    // Draws the figure standing at (DrawX, DrawY + yOffset) under the current drawing state.
    void Draw(float yOffset);

    float HeadRotationAngle = 3;
    float breathspeed = 0, HeadMove = 0;
    std::unique_ptr<TAppVectorObj> Obj;
    TAppVector *Body = nullptr, *Head = nullptr, *Down = nullptr;
    float BPer = 0, dBPer = 1, HPer = 0, dHPer = 1;
    int64_t HeadTime = 0;
    int DrawX = 0, DrawY = 770;

  protected:
    TBand();
    // Loads the figure and finds the parts every member has; false when it cannot be used.
    bool Load(const std::string& relativePath, std::initializer_list<std::string_view> parts);
    void UpdateBreath();
    void UpdateHeadMove();
    virtual void UpdateHead();
    virtual void Update() {}
    std::string path_;
};

class TBandAurora : public TBand {
  public:
    TBandAurora();
    TAppVector *LeftArmBase = nullptr, *RightArmBase = nullptr, *RightArmHand = nullptr, *Fingers = nullptr;
    float RHandSpeed = 0.01f, ArmPlaySpeed = 0.025f, HandPlaySpeed = 0.05f;
    TAnglePlayer Arm, Hand;
    float RPer = 0, dRPer = 0;
    // How hard she plays: 1 on the summary; the shop raises it during the chant.
    float Vigour = 1;

  protected:
    void Update() override;
};

class TBandAmethys : public TBand {
  public:
    TBandAmethys();
    TAppVector *Eyes = nullptr, *LeftArm = nullptr, *RightArm = nullptr, *Flute = nullptr;
    TAnglePlayer LeftArmPlayer;
    int64_t EyesTime = 0;
    int EyesSwitch = 0;

  protected:
    void Update() override;
};

class TBandDwarf : public TBand {
  public:
    TBandDwarf();
    TAppVector *LeftArm = nullptr, *LeftArmHand = nullptr, *RightArm = nullptr, *RightArmHand = nullptr;
    TAnglePlayer Left, HLeft, Right, HRight;
    std::array<int, 8> Routine{2, 0, 0, 1, 2, 1, 1, 0};
    int RIndex = 0;
    int64_t RoutineTime = 0;
    void LeftHit();
    void RightHit();

  protected:
    void Update() override;
};

class TBandBard : public TBand {
  public:
    TBandBard();
    TAppVector *BodyMore = nullptr, *RightArm = nullptr, *Guitar = nullptr, *LeftArm = nullptr;
    TAnglePlayer LeftArmPlayer, RightArmPlayer;

  protected:
    void UpdateHead() override;
    void Update() override;
};

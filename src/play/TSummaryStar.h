#pragma once
// The one to three stars the level summary awards: each waits for its delay, spins twice
// around while it grows into place at its tilt, and bursts into sparks when it lands.

#include <cstdint>
#include <memory>
#include <vector>

class Image;
class TParticlePackage;

class TSummaryStar {
  public:
    // Grows and spins the star once its time has come; bursts it when it lands.
    void Update();
    // Draws at the pop-up's current vertical offset dy; nothing before the star's time.
    void Draw(float dy) const;
    void Blow();

    float ScaleX = 1, ScaleY = 1;
    float Rot = 0;
    float Alpha = 1;
    float x = 0, y = 0;
    float dRot = 0;  // the final tilt, degrees
    float per = 0;
    int64_t StartTime = 0;
    int bylo = 0;  // 1 once burst
};

// The summary's stars, their picture and the pool their sparks go into.
struct SummaryStars {
    static std::vector<TSummaryStar>& List();
    static void Add(float x, float y, float rotation, int delayMs);
    static void Clear();
    // Every frame, drawn or not.
    static void UpdateAll();
    static void DrawAll(float dy);
    static std::shared_ptr<Image>& Picture();
    static TParticlePackage*& Pool();
};

#pragma once
// One scratch of the old-film look over a story: a thin vertical line (light or dark) that drifts sideways,
// blinks, fades in and out, and goes. A story keeps its own list and adds one every
// quarter second or so.

#include <cstdint>
#include <memory>
#include <vector>

class TMovieLine {
  public:
    // Where scratches may be: the wide screen, less half a scratch picture at each side.
    static constexpr float kLeft = -171 + 8, kRight = 1195 - 8;
    // A new scratch born now.
    static TMovieLine Born();
    // One frame; false once the scratch has lived its life.
    bool Update();
    void Draw() const;

    int n = 0;
    float x = 0;
    float MoveDist = 0;
    float Alpha = 0;
    float Per = 0;
    float PerSpeed = 0;
    int BlinkSwitch = 0;
    int64_t BlinkTime = 0;

    // Births and deaths of a story's scratches, one frame.
    static void UpdateAll(std::vector<TMovieLine>& lines, int64_t& nextBirth);
};

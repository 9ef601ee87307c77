#pragma once
// One scratch of the old-film look over a story: a thin vertical line (light or dark) that
// drifts sideways, blinks, fades in and out, and goes. A story keeps its own list and adds one every
// quarter second or so.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Image;

class TMovieLine {
  public:
    // Where scratches may be: the wide screen, less half a scratch picture at each side.
    static constexpr float kLeft = -171 + 8, kRight = 1195 - 8;
    // A new scratch born now.
    static TMovieLine Born();
    // One frame; false once the scratch has lived its life.
    bool Update();
    // Draws with the light (n = 0) or the dark (n = 1) scratch picture.
    void Draw(const std::array<std::shared_ptr<Image>, 2>& pictures) const;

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

#pragma once
// Mixes a sound's notes, adds its room, folds a looped track's tail onto its start, and
// sets its loudness so that effects and music sit together at the same player volume.

#include "Recipe.h"
#include "Voice.h"

struct RenderResult {
    StereoBuffer audio;  // `right` is empty for mono sounds
    double seconds = 0;
    double loudness = 0;  // dB, weighted, after the gain
    double peak = 0;      // linear, after the gain
    double gain = 1;
};

class Renderer {
  public:
    static constexpr int kRate = 44100;
    static RenderResult Render(const SoundDef& sound);
};

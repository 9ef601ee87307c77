#pragma once
// The particle picture list: a particle's image number indexes it in file order. The
// pictures are white or grey so that particles can tint them.

#include <string>
#include <vector>

#include "resources/TImg.h"

// Positions in the list that the recipes draw.
namespace ParticlePic {
enum : int {
    Twinkle = 0,
    Star4 = 1,
    Glint = 2,
    Dot = 3,
    Glow = 5,
    Streak = 7,
    Smoke = 8,
    Spark = 9,
    Flame = 10,
    GlowRound = 12,
    StarSmall = 13,
    FlameTongue = 14,
    Note1 = 15,
    Note3 = 17,
};
}

// The list as loaded so far (empty until LoadParticleImages).
std::vector<TImgPtr>& ParticleImages();
// "gfx/Effects/Particles/ParticlesList.txt" under the data folder.
std::string DefaultParticleListPath();
// Replaces the list from a list file: one picture path per line, relative to the data
// folder; each picture is centre-handled; a line that yields no picture is skipped.
// Returns false when the list file cannot be read (the list is then empty).
bool LoadParticleImages(const std::string& listPath = DefaultParticleListPath());

#pragma once
// The level tools' random numbers: a Mersenne twister seeded from a whole number the way
// the tools' Python scripts seed theirs, and a pick from a list made the way Python's
// random.choice makes it. The board generator draws with it so that, given a shipped
// level's maps and seed, it lays the same starting chips the tools laid.

#include <array>
#include <cstdint>
#include <vector>

class LevelRandom {
  public:
    explicit LevelRandom(uint64_t seed);
    // The next 32 raw bits.
    uint32_t Next32();
    // A whole number in [0, n), drawn by rejection from just enough bits (n > 0).
    int Below(int n);
    // One of the items, or 0 from an empty list.
    int Pick(const std::vector<int>& items);
    // True with the chance `percent` in 100.
    bool Chance(int percent) { return Below(100) < percent; }

  private:
    void Reload();
    std::array<uint32_t, 624> mt_{};
    int index_ = 624;
};

#pragma once
// A level the player left in the middle: which level it is, its board, the game screen's
// counters and clocks, the power-up charges and where the random streams stand, so that
// the level goes on exactly as it would have. Plain data: the game screen makes and takes
// it (TMainGame::TakeProgress, TMainGame::ResumeLevel), the save file stores it.

#include <array>
#include <cstdint>

#include "core/RandomStream.h"
#include "match3/M3SavedBoard.h"

struct LevelInProgress {
    static constexpr int kSlots = 6;

    int stage = 0, level = 0;
    M3SavedBoard board;
    RandomStream::State gameplay, cosmetic;
    int reshuffles = 0, uselessShuffles = 0, calmFrames = 0, powerUpsUsed = 0;
    std::array<int, kSlots> charges{};
    // Milliseconds left, when the level was left, until the next second counts, the next
    // hint and the next light wave.
    int msToSecond = 0, msToHint = 0, msToLights = 0;

    bool operator==(const LevelInProgress&) const = default;
};

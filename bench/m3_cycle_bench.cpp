// The board cycle measured: engine updates per second (update and control only) on a
// 10 x 10 board kept in continuous cascades and on a 64 x 64 board, the headless player's
// resolved moves per second, and its wall time over all stage-1 levels with 5 seeds.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "match3/M3ChipRandomizer.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "play/M3AutoPlayer.h"

namespace {
using Wall = std::chrono::steady_clock;
const std::string kGame = std::string(LARKSPIRE_SOURCE_DIR) + "/Game/";

double Seconds(Wall::time_point a) {
    return std::chrono::duration<double>(Wall::now() - a).count();
}

// A full rectangle of two-layer tiles with random chips and a creator on every column.
std::string WriteBoard(int rows, int cols) {
    RandomStream rnd(42);
    const auto fill = M3ChipRandomizer::RandomizeArray(rows, cols, "1 2 3 4 5 6", rnd);
    std::string text =
        "level {\n\tdata {\n\t\tavailableChips = \"1 2 3 4 5 6\"\n\t\tsize = " + std::to_string(rows) + ", " +
        std::to_string(cols) + "\n\t}\n\ttile {\n";
    for (int r = 0; r < rows; ++r) {
        text += "\t\trow" + std::to_string(r) + " = ";
        for (int c = 0; c < cols; ++c)
            text += (c ? ", \"3 " : "\"3 ") + std::to_string(fill.ids[static_cast<size_t>(r) * cols + c]) +
                    " 0 0 0\"";
        text += "\n";
    }
    text += "\t}\n\tcreators {\n\t\ti = " + std::to_string(cols) + "\n";
    for (int c = 0; c < cols; ++c)
        text += "\t\tc" + std::to_string(c + 1) + " = 0, " + std::to_string(c) + "\n";
    text += "\t}\n}\n";
    const std::string path =
        "/tmp/larkspire-bench-" + std::to_string(rows) + "x" + std::to_string(cols) + ".txt";
    std::ofstream(path) << text;
    return path;
}

// Frames of update and control while a random row is blown away whenever the board rests.
void EngineRate(TM3Game& engine, int rows, int cols, int frames) {
    Clock::UseManual();
    ResetGameTime();
    Random::SeedAll(5);
    auto level = TM3Level::Create(WriteBoard(rows, cols), engine);
    engine.SetLevel(level);
    RandomStream rnd(9);
    double inEngine = 0;
    int blasts = 0;
    for (int f = 0; f < frames; ++f) {
        if (engine.isBoardAtRest()) {
            const int r = rnd.Int(0, rows - 1);
            for (int c = 0; c < cols; ++c)
                if (auto* t = engine.GetTileRC(r, c); t && t->chip) t->chip->Destroy(0, 0);
            ++blasts;
        }
        Clock::Advance(f % 3 == 2 ? 16 : 17);
        GameTime();
        Delta = 1;
        const auto t0 = Wall::now();
        engine.update();
        engine.CONTROL_INTERFACE();
        inEngine += Seconds(t0);
    }
    std::printf("engine %dx%d: %.0f updates/s, %.2f us per update (%d row blasts in %d frames)\n", rows, cols,
                frames / inEngine, inEngine / frames * 1e6, blasts, frames);
    engine.SetLevel(nullptr);
}
}  // namespace

int main() {
    TM3Game engine;
    engine.LoadDefinitions(kGame + "data/Match3Engine/");
    EngineRate(engine, 10, 10, 20000);
    EngineRate(engine, 64, 64, 1000);

    int moves = 0, frames = 0, won = 0, runs = 0;
    const auto t0 = Wall::now();
    for (int level = 1; level <= 14; ++level)
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            M3AutoPlayer player(engine);
            player.Load(kGame + "data/levels/stage-1/Level-" + std::to_string(level) + ".txt", seed);
            const M3PlayResult r = player.Play(60 * 60 * 10);
            moves += r.moves;
            frames += r.frames;
            won += r.won ? 1 : 0;
            ++runs;
        }
    const double wall = Seconds(t0);
    std::printf(
        "player: stage 1 x 5 seeds: %d/%d won, %.3f s wall, %d moves (%.0f moves/s), %d frames (%.0f "
        "frames/s)\n",
        won, runs, wall, moves, moves / wall, frames, frames / wall);
    return 0;
}

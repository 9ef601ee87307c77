// Costs of the board's pattern searches: the exact move search (every possible move) on
// boards of the sizes levels use, and filling a 10 x 10 board without lines.
// Build optimised (Release, no sanitizers) and run: ./match3_bench
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/RandomStream.h"
#include "match3/M3ChipRandomizer.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "platform/AppDirs.h"

namespace {
using Clock = std::chrono::steady_clock;

// A level file of rows x cols one-layer tiles whose chips form no line.
std::string BoardText(int rows, int cols, uint64_t seed) {
    RandomStream rnd(seed);
    const auto ids = M3ChipRandomizer::RandomizeArray(rows, cols, "1 2 3 4 5 6", rnd).ids;
    std::string out =
        "level {\n\tdata {\n\t\tavailableChips = \"1 2 3 4 5 6\"\n\t\tsize = " + std::to_string(rows) + ", " +
        std::to_string(cols) + "\n\t}\n\ttile {\n";
    for (int r = 0; r < rows; ++r) {
        out += "\t\trow" + std::to_string(r) + " = ";
        for (int c = 0; c < cols; ++c)
            out += (c ? ", \"2 " : "\"2 ") + std::to_string(ids[r * cols + c]) + "\"";
        out += "\n";
    }
    return out + "\t}\n}\n";
}

template <typename F>
double NanosPerCall(F&& f) {
    // Grow the batch until it takes a measurable time, then keep the best of five.
    long n = 1;
    for (;;) {
        const auto t0 = Clock::now();
        for (long i = 0; i < n; ++i) f();
        if (Clock::now() - t0 > std::chrono::milliseconds(50)) break;
        n *= 2;
    }
    double best = 1e30;
    for (int rep = 0; rep < 5; ++rep) {
        const auto t0 = Clock::now();
        for (long i = 0; i < n; ++i) f();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / n;
        best = std::min(best, ns);
    }
    return best;
}
}  // namespace

int main(int argc, char** argv) {
    std::string base = argc > 1 ? argv[1] : "Game/";
    if (base.back() != '/') base += '/';
    AppDirs::SetBaseDir(base);
    TM3Game game;
    const auto problems = game.LoadDefinitions(base + "data/Match3Engine/");
    if (!problems.empty()) {
        std::fprintf(stderr, "definitions: %s\n(run from the repository root or pass the Game folder)\n",
                     problems[0].ToString().c_str());
        return 1;
    }
    const auto dir = std::filesystem::temp_directory_path() / "larkspire-match3-bench";
    std::filesystem::create_directories(dir);
    volatile long sink = 0;

    std::printf("%-34s %12s %12s %8s\n", "board", "all moves", "any move", "moves");
    const int sizes[][2] = {{8, 8}, {10, 10}, {16, 12}};
    for (const auto& s : sizes) {
        double all = 0, any = 0;
        long moves = 0;
        const int seeds = 8;  // averaged over several boards: move counts differ
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto path = (dir / "board.txt").string();
            std::ofstream(path) << BoardText(s[0], s[1], seed);
            auto lvl = TM3Level::Create(path, game);
            game.SetLevel(lvl);
            moves += static_cast<long>(game.GetPossibleMoves().size());
            all += NanosPerCall([&] { sink = sink + static_cast<long>(game.GetPossibleMoves().size()); });
            any += NanosPerCall([&] { sink = sink + game.isAnyMoveAvailable_SWAP(); });
        }
        std::printf("exact move search %2dx%-2d %13s %9.0f ns %9.0f ns %8.1f\n", s[0], s[1], "", all / seeds,
                    any / seeds, static_cast<double>(moves) / seeds);
    }

    RandomStream rnd(1);
    const double fill = NanosPerCall(
        [&] { sink = sink + M3ChipRandomizer::RandomizeArray(10, 10, "1 2 3 4 5 6", rnd).ids[99]; });
    std::printf("randomize 10x10, 6 kinds %25.0f ns\n", fill);
    std::filesystem::remove_all(dir);
    return sink == -1;
}

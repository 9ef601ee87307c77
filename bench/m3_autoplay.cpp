// The headless player as a program: plays stage levels through the real board engine and
// prints, per run, won or stuck, frames, moves, reversals, reshuffles, score, coins and the
// trace hash (a hash of the board every frame: equal hashes, equal games).
//   m3_autoplay [stage] [first level] [last level] [seeds]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "match3/TM3Game.h"
#include "play/M3AutoPlayer.h"

int main(int argc, char** argv) {
    const std::string game = std::string(LARKSPIRE_SOURCE_DIR) + "/Game/";
    const int stage = argc > 1 ? std::atoi(argv[1]) : 1;
    const int first = argc > 2 ? std::atoi(argv[2]) : 1;
    const int last = argc > 3 ? std::atoi(argv[3]) : 14;
    const int seeds = argc > 4 ? std::atoi(argv[4]) : 1;
    TM3Game engine;
    for (const auto& p : engine.LoadDefinitions(game + "data/Match3Engine/"))
        std::printf("> %s\n", p.ToString().c_str());
    int failures = 0;
    std::printf("%-8s %-5s %-6s %7s %6s %6s %6s %7s %9s %16s\n", "level", "seed", "result", "frames", "moves",
                "revs", "shuf", "score", "coins", "trace");
    for (int level = first; level <= last; ++level)
        for (int seed = 1; seed <= seeds; ++seed) {
            M3AutoPlayer player(engine);
            const std::string path = game + "data/levels/stage-" + std::to_string(stage) + "/Level-" +
                                     std::to_string(level) + ".txt";
            player.Load(path, static_cast<uint64_t>(seed));
            const M3PlayResult r = player.Play(60 * 60 * 10);
            failures += r.won ? 0 : 1;
            std::printf("%d-%-6d %-5d %-6s %7d %6d %6d %6d %7d %4d/%-4d %016llx%s%s\n", stage, level, seed,
                        r.won ? "won" : "stuck", r.frames, r.moves, r.reversals, r.reshuffles, r.score,
                        r.coins, r.totalCoins, static_cast<unsigned long long>(r.traceHash),
                        r.won ? "" : "  ", r.why.c_str());
        }
    return failures == 0 ? 0 : 1;
}

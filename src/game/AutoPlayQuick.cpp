// Quick play for the autoplayer: each seed is one run (a trial or an endless run, in the
// play kind asked for), started as the quick-play pop-up starts it, played through every
// board it makes, and seen to its summary. A run passes when it ended by its own rule.
#include <cinttypes>

#include "campaign/quick/QuickRun.h"
#include "game/AutoPlay.h"
#include "play/TMainGame.h"

bool AutoPlay::Quick() const {
    return !line_.quick.empty();
}

bool AutoPlay::OpenQuickRun(TMainGame& game, int seed) {
    (void)game;
    QuickRunSetup setup;
    setup.mode = line_.quick == "endless" ? QuickMode::Endless : QuickMode::Trial;
    setup.land = 1;
    setup.matchType = line_.kind;
    setup.seed = static_cast<uint64_t>(seed);
    setup.maxBoards = line_.maxBoards;
    // A new player's slots: the first one alone.
    return QuickRun::Start(setup);
}

void AutoPlay::FinishQuick(const std::string& why) {
    auto run = QuickRun::Current();
    const bool byRule = run && run->EndedByRule();
    Finish(byRule, byRule ? "" : why);
}

void AutoPlay::FillQuickRow(AutoPlayRow& row) const {
    auto run = QuickRun::Current();
    if (!run) return;
    row.level = run->BoardsCleared();
    row.score = run->Score();
    row.moves = quickMoves_;
}

void AutoPlay::PrintQuickHeader() const {
    if (!out_) return;
    std::fprintf(out_, "%-8s %-5s %-6s %7s %8s %6s %6s %6s %4s %16s\n", "run", "seed", "result", "frames",
                 "score", "boards", "moves", "shuf", "pups", "trace");
}

void AutoPlay::PrintQuickRow(const AutoPlayRow& r) const {
    if (!out_) return;
    std::fprintf(out_, "%-8s %-5d %-6s %7d %8d %6d %6d %6d %4d %016" PRIx64 "%s%s\n", line_.quick.c_str(),
                 r.seed, r.won ? "passed" : "failed", r.frames, r.score, r.level, r.moves, r.reshuffles,
                 r.powerUps, r.traceHash, r.why.empty() ? "" : "  ", r.why.c_str());
    std::fflush(out_);
}

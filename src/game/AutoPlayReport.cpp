// The report: one row per level and seed as it ends, the screens passed and the count.
#include "game/AutoPlay.h"

#include <cinttypes>

void AutoPlay::PrintHeader() const {
    if (!out_) return;
    if (Quick()) {
        PrintQuickHeader();
        return;
    }
    std::fprintf(out_, "%-8s %-5s %-6s %7s %6s %6s %6s %7s %9s %16s %5s %5s %5s %4s\n", "level", "seed",
                 "result", "frames", "moves", "revs", "shuf", "score", "coins", "trace", "stars", "secs",
                 "limit", "pups");
}

void AutoPlay::PrintRow(const AutoPlayRow& r) const {
    if (!out_) return;
    if (Quick()) {
        PrintQuickRow(r);
        return;
    }
    std::fprintf(out_, "%d-%-6d %-5d %-6s %7d %6d %6d %6d %7d %4d/%-4d %016" PRIx64 " %5d %5d %5d %4d%s%s\n",
                 r.stage, r.level, r.seed,
                 r.won    ? "won"
                 : r.left ? "left"
                          : "lost",
                 r.frames, r.moves, r.reversals, r.reshuffles, r.score, r.coins, r.totalCoins, r.traceHash,
                 r.stars, r.seconds, r.maxSeconds, r.powerUps, r.why.empty() ? "" : "  ", r.why.c_str());
    std::fflush(out_);
}

void AutoPlay::PrintClosing(int frames, double seconds) const {
    if (!out_) return;
    if (line_.campaign) {
        std::string path;
        for (const std::string& name : path_) path += (path.empty() ? "" : " > ") + name;
        std::fprintf(out_, "screens: %s\n", path.c_str());
        if (!stoppedAt_.empty()) std::fprintf(out_, "campaign stopped: %s\n", stoppedAt_.c_str());
        if (finished_) std::fprintf(out_, "campaign finished: the outro and the credits came\n");
    }
    std::fprintf(out_, "%d frames in %.1f s of real time (%.0f a second)\n", frames, seconds,
                 seconds > 0 ? frames / seconds : 0.0);
    const int won = WonLevels(), left = LeftLevels();
    std::fprintf(out_, "%d passed, %d failed%s\n", won,
                 static_cast<int>(rows_.size()) - won - left + Unplayed(),
                 left > 0 ? (", " + std::to_string(left) + " left to go on with").c_str() : "");
    std::fflush(out_);
}

int AutoPlay::WonLevels() const {
    int won = 0;
    for (const AutoPlayRow& r : rows_) won += r.won ? 1 : 0;
    return won;
}

int AutoPlay::LeftLevels() const {
    int left = 0;
    for (const AutoPlayRow& r : rows_) left += r.left ? 1 : 0;
    return left;
}

int AutoPlay::Unplayed() const {
    // The campaign plays what it can reach; it counts what it played.
    if (line_.campaign) return 0;
    if (runs_.empty())
        return line_.lastLevel >= line_.firstLevel && line_.firstLevel > 0
                   ? (line_.lastLevel - line_.firstLevel + 1) * line_.seeds
                   : 0;
    return static_cast<int>(runs_.size() - rows_.size());
}

int AutoPlay::ExitCode() const {
    if (line_.campaign) {
        if (stopped_) return 1;
    } else if (runs_.empty() || Unplayed() > 0) {
        return 1;
    }
    for (const AutoPlayRow& r : rows_)
        if (!r.won && !r.left) return 1;
    return 0;
}

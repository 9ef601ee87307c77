// Cost of the flying objects, headless (drawing is a no-op without a renderer, as in the
// fast run's undrawn frames): a board's fly-in of N tile copies from launch until the
// last one lands, and a steady stream of coins with their sparks. Per frame: the list's
// update, and the questions the game screen asks every frame (Count, the finished kept
// count, and whether a bomb flies, once per power-up slot).
//
//   fly_bench [tiles...]      (default: 100 1000 10000)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "effects/TParticlePackage.h"
#include "match3/TM3Tile.h"
#include "play/FlyList.h"

namespace {
using Clk = std::chrono::steady_clock;
using Us = std::chrono::duration<double, std::micro>;
constexpr int kFrameMs = 17;

struct BenchHost : TFlyHost {
    int cash = 0;
    TParticlePackage second{2000};
    void AddCash() override { ++cash; }
    TParticlePackage& SecondPackage() override { return second; }
};

struct Figures {
    int frames = 0;
    double updateUs = 0, worstUpdateUs = 0, askUs = 0;
    long objectUpdates = 0;
};

void Step() {
    Clock::Advance(kFrameMs);
    GameTime();
    Delta = 1;
}

// Runs frames until `done`, timing the update and the screen's questions apart.
template <class Done>
Figures Run(FlyList& list, Done done) {
    Figures f;
    int sink = 0;
    while (!done() && f.frames < 100000) {
        Step();
        f.objectUpdates += list.Count();
        const auto t0 = Clk::now();
        list.Update();
        const auto t1 = Clk::now();
        sink += list.Count() + list.CountFlyObjects();
        for (int slot = 0; slot < 6; ++slot) sink += list.IsFlyBombInFlight() ? 1 : 0;
        const auto t2 = Clk::now();
        const double u = Us(t1 - t0).count();
        f.updateUs += u;
        f.worstUpdateUs = std::max(f.worstUpdateUs, u);
        f.askUs += Us(t2 - t1).count();
        ++f.frames;
    }
    if (sink == -1) std::puts("");
    return f;
}

void FlyIn(int n) {
    BenchHost host;
    FlyList list(host);
    std::vector<std::unique_ptr<TM3Tile>> tiles;
    for (int i = 0; i < n; ++i) tiles.push_back(std::make_unique<TM3Tile>());
    RandomStream& rnd = Random::Cosmetic();
    const auto t0 = Clk::now();
    // As the column-by-column fly-in launches them: 15 ms apart, one second each.
    for (int i = 0; i < n; ++i) {
        const float x = 200 + static_cast<float>(i % 10) * 64, y = 100 + static_cast<float>(i / 10 % 10) * 64;
        const float sy = static_cast<float>(rnd.Int(0, 768));
        list.CreateM3FlyingTile(*tiles[static_cast<size_t>(i)],
                                FlyingCopyPath{.x1 = 1500,
                                               .y1 = sy,
                                               .x2 = x,
                                               .y2 = y,
                                               .mx1 = 1500 + (x - 1500) * 0.25f,
                                               .my1 = sy,
                                               .mx2 = 1500 + (x - 1500) * 0.75f,
                                               .my2 = y,
                                               .delay = 15 * i,
                                               .life = 1000,
                                               .startA = 0,
                                               .startS = 0});
    }
    const double launchUs = Us(Clk::now() - t0).count();
    const Figures f = Run(list, [&] { return list.Count() == 0; });
    std::printf(
        "fly-in %6d tiles: launch %8.1f us | %6d frames, update %8.2f us/frame avg, %9.2f worst, "
        "%6.1f ns/object | questions %7.2f us/frame\n",
        n, launchUs, f.frames, f.updateUs / f.frames, f.worstUpdateUs,
        f.objectUpdates ? f.updateUs * 1000 / static_cast<double>(f.objectUpdates) : 0, f.askUs / f.frames);
}

void Coins(int inFlight, int paid) {
    BenchHost host;
    FlyList list(host);
    RandomStream& rnd = Random::Cosmetic();
    int launched = 0;
    auto top = [&] {
        while (list.Count() < inFlight && launched < paid) {
            list.CreateFlyingCash(rnd.Int(250, 1100), rnd.Int(150, 700));
            ++launched;
        }
    };
    top();
    Figures total;
    while (host.cash < paid) {
        Step();
        total.objectUpdates += list.Count();
        const auto t0 = Clk::now();
        list.Update();
        const double u = Us(Clk::now() - t0).count();
        total.updateUs += u;
        total.worstUpdateUs = std::max(total.worstUpdateUs, u);
        ++total.frames;
        top();
    }
    std::printf(
        "coins  %6d in flight, %d paid: %6d frames, update %8.2f us/frame avg, %9.2f worst, "
        "%6.1f ns/coin (sparks included)\n",
        inFlight, paid, total.frames, total.updateUs / total.frames, total.worstUpdateUs,
        total.updateUs * 1000 / static_cast<double>(total.objectUpdates));
}
}  // namespace

int main(int argc, char** argv) {
    Clock::UseManual(1000);
    ResetGameTime();
    GameTime();
    Random::SeedAll(1);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {100, 1000, 10000};
    for (int n : sizes) FlyIn(n);
    Coins(50, 2000);
    return 0;
}

// Cost of particle play at the game screen's fullest: 6,000 live particles in its two
// pools (4,000 and 2,000 slots a blend), updated and drawn every frame, and the heap
// allocations per frame once warmed up (which must be 0).
//
//   particles_bench [software|opengl] [frames] [picture]
//
// With a picture index (ParticlesList.txt order, from 0) every particle uses that one
// picture: a small one shows the cost per particle, a large one the cost of filling.
//
// software: SDL_VIDEODRIVER=dummy (the software renderer); opengl: SDL_VIDEODRIVER=offscreen
// with SDL_RENDER_DRIVER=opengl. Without an argument, PARTICLES_BENCH_RENDERER or software.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "BenchRenderer.h"

#include "core/Clock.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "effects/ParticleEmit.h"
#include "effects/ParticleImages.h"
#include "effects/TParticlePackage.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Window.h"
#include "support/AllocationCounter.h"

namespace {
using Ms = std::chrono::duration<double, std::milli>;
constexpr int kLive = 6000;
constexpr int kFrameMs = 16;

// -1: the usual mix of pictures.
int gOnlyPicture = -1;

int Rand(int lo, int hi) {
    return Random::Cosmetic().Int(lo, hi);
}

// One particle of the kinds the board shows most: sparks and glows (light), stars and
// smoke (alpha), spread over the board, 0.5..1.5 s long.
bool EmitOne(TParticlePackage* pool) {
    const int kind = Rand(0, 3);
    const int x = Rand(250, 1100), y = Rand(100, 700);
    const int blend = kind < 2 ? Blend::Light : Blend::Alpha;
    static constexpr int kImages[4] = {12, 9, 13, 8};
    static constexpr float kScales[4] = {0.75f, 1.0f, 1.0f, 0.75f};
    const float s = kScales[kind];
    return EmitParticle(0, gOnlyPicture >= 0 ? gOnlyPicture : kImages[kind], x, y, x + Rand(-60, 60),
                        y + Rand(20, 90), x, y - Rand(10, 40), 0, 0, 255, Rand(150, 255), Rand(0, 255), 255,
                        255, 0, 1, 0, s * 0.5f, s * 1.5f, s * 0.5f, s * 1.5f, 0,
                        static_cast<float>(Rand(-360, 360)), blend, 0, Rand(500, 1500), pool, 0) != nullptr;
}

// Tops the pools back up to kLive particles (the main pool takes two thirds).
void Refill(TParticlePackage& main, TParticlePackage& second, int& live) {
    while (live < kLive) {
        TParticlePackage* pool = Rand(0, 2) < 2 ? &main : &second;
        if (!EmitOne(pool) && !EmitOne(pool == &main ? &second : &main)) break;
        ++live;
    }
}

struct Figures {
    double draw = 0, frame = 0;
    long allocations = 0;
    int drawn = 0;
    long drawCalls = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const char* env = std::getenv("PARTICLES_BENCH_RENDERER");
    const std::string which = argc > 1 ? argv[1] : env ? env : "software";
    const int frames = argc > 2 ? std::max(10, std::atoi(argv[2])) : 300;
    if (argc > 3) gOnlyPicture = std::atoi(argv[3]);
    PickRenderer(which);
    AppDirs::SetBaseDir(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/");
    if (!Window::Open(1366, 768, false)) {
        std::fprintf(stderr, "no window for the %s renderer\n", which.c_str());
        return 1;
    }
    Window::SetFrameLimit(0);
    Graphics::SetVirtualResolution(1366, 768);
    if (!LoadParticleImages() || ParticleImages().size() < 18) {
        std::fprintf(stderr, "particle pictures missing (build the content target)\n");
        return 1;
    }
    if (gOnlyPicture >= static_cast<int>(ParticleImages().size())) {
        std::fprintf(stderr, "no particle picture %d\n", gOnlyPicture);
        return 1;
    }
    Clock::UseManual();
    ResetGameTime();
    GameTime();
    Random::Cosmetic().Seed(1);

    auto main_ = NewPackage(4000);
    auto second = NewPackage(2000);
    int live = 0;
    Figures f;
    const int warmUp = 120;
    for (int k = 0; k < warmUp + frames; ++k) {
        const bool measured = k >= warmUp;
        std::optional<AllocationCounter> counter;
        if (measured) counter.emplace();
        Clock::Advance(kFrameMs);
        GameTime();
        Refill(*main_, *second, live);

        const auto t1 = std::chrono::steady_clock::now();
        Graphics::Cls();
        main_->draw();
        second->draw();
        const auto t2 = std::chrono::steady_clock::now();
        Window::Present();  // the renderer works through the frame here
        const auto t3 = std::chrono::steady_clock::now();
        if (counter) f.allocations += counter->Count();
        counter.reset();

        live = main_->CountInUse() + second->CountInUse();
        if (measured) {
            f.drawCalls += Graphics::LastFrameStats().drawCalls;
            f.draw += Ms(t2 - t1).count();
            f.frame += Ms(t3 - t1).count();
            f.drawn += main_->Counter + second->Counter;
        }
    }

    // An empty frame on the same renderer, to tell the particles' share from the fixed cost.
    double empty = 0;
    for (int k = 0; k < frames; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        Graphics::Cls();
        Window::Present();
        empty += Ms(std::chrono::steady_clock::now() - t0).count();
    }

    // Which OpenGL implementation did the work (a software one such as llvmpipe on machines
    // without a graphics card).
    std::string gl;
    if (which == "opengl") {
        using GetString = const unsigned char* (*)(unsigned);
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* name = get(0x1F01))  // GL_RENDERER
                gl = std::string(", GL renderer ") + reinterpret_cast<const char*>(name);
    }

    const double n = frames;
    std::printf("renderer: %s (%s%s), %d measured frames after %d warm-up frames\n",
                Window::RendererName().c_str(), which.c_str(), gl.c_str(), frames, warmUp);
    std::printf("particles drawn per frame:             %.0f\n", f.drawn / n);
    std::printf("renderer draw calls per frame:         %.0f\n", f.drawCalls / n);
    std::printf("update and draw calls per frame:       %.3f ms\n", f.draw / n);
    std::printf("whole frame incl. rendering/present:   %.3f ms\n", f.frame / n);
    std::printf("empty frame (clear + present):         %.3f ms\n", empty / n);
    std::printf("particles' share of a frame:           %.3f ms\n", (f.frame - empty) / n);
    std::printf("heap allocations per frame:            %.3f (%ld in all)\n", f.allocations / n,
                f.allocations);
    Window::Shutdown();
    return f.allocations == 0 ? 0 : 2;
}

#pragma once
// One background drawn alone, frame after frame, as a screen draws it: the window cleared,
// the background, the frame presented. Time is manual (one 60 Hz frame per frame), so a
// run shows the same motion however fast the machine is. The frame bench measures it;
// background_strip saves frames of it to look at.

#include <time.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "effects/ParticleImages.h"
#include "effects/TBackground.h"
#include "effects/TBackgroundMovers.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/VirtualScreen.h"
#include "platform/Window.h"

// The seven backgrounds of the game, by folder under gfx/backgrounds/.
inline const std::vector<std::string>& BackgroundFolders() {
    static const std::vector<std::string> folders = {"mainmenu", "mapscreen", "Forest",  "Mountain",
                                                     "Town",     "Orcs",      "Imperial"};
    return folders;
}

// Opens a 1366 x 768 window on the data folder `base` (ending in "/") with the particle
// pictures and the wave pictures loaded. False when there is no window.
inline bool OpenForBackgrounds(const std::string& base) {
    AppDirs::SetBaseDir(base);
    if (!Window::Open(1366, 768, false)) return false;
    VirtualScreen::FitVirtualScreen(1366, 768, 0);
    VirtualScreen::SetVirtualOrigin(171, 0);
    LoadParticleImages();
    TBackWaves::Setup();
    Clock::UseManual(1000);
    ResetGameTime();
    GameTime();
    return true;
}

// This thread's CPU time in ms: the objects' own work, without the renderer's threads.
inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Draws `frames` frames of the background in `folder` (a folder name under
// gfx/backgrounds/); `afterFrame`(i) runs after frame i is drawn and before it is presented.
// `drawMs`, when given, receives each frame's CPU time of the background's Draw (the
// objects' updates and their draw calls).
inline bool RunBackground(const std::string& folder, int frames, const std::function<void(int)>& afterFrame,
                          std::vector<double>* drawMs = nullptr) {
    Random::SeedAll(1);
    TBackground background(AppDirs::BaseDir() + "gfx/backgrounds/" + folder);
    background.LoadData();
    if (background.Objects.empty()) return false;
    background.Load();
    Delta = 1;
    for (int i = 0; i < frames; ++i) {
        Clock::Advance(i % 3 == 2 ? 16 : 17);  // 50 ms every three frames: 60 Hz
        GameTime();
        Window::PollEvents();
        Graphics::Cls();
        {
            Random::DrawingScope drawing;
            Graphics::SetAlpha(1);
            const double t0 = ThreadCpuMs();
            background.Draw();
            if (drawMs) drawMs->push_back(ThreadCpuMs() - t0);
        }
        if (afterFrame) afterFrame(i);
        Window::Present();
    }
    background.Free();
    return true;
}

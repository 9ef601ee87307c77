// Prints what sound costs: the time to load one effect (as the loading screen does, one
// per frame) and the memory music playback takes while two tracks cross-fade.
// Run from the folder that holds "Game". SDL_AUDIODRIVER picks the device (default: dummy).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "audio/GlobalSnd.h"
#include "core/FrameStep.h"
#include "datafiles/Settings.h"
#include "platform/AppDirs.h"
#include "platform/AudioDevice.h"
#include "platform/FileSystem.h"
#include "platform/OggDecoder.h"

namespace {
// Resident memory of this process in MB.
double RssMb() {
    // Reads VmRSS from /proc/self/status, in kB, and divides by 1024; it returns 0 when the file
    // or the line is missing.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// Runs `count` frames of about 16 ms each and keeps in `peakMb` the highest RSS sampled after each
// frame.
void Frames(int count, double& peakMb) {
    for (int i = 0; i < count; ++i) {
        Delta = 1;
        GlobalSnd::Update();
        SDL_Delay(16);
        peakMb = std::max(peakMb, RssMb());
    }
}
}  // namespace

int main() {
    // The last argument 0 keeps an SDL_AUDIODRIVER that is already set and falls back to dummy
    // only when there is none.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AppDirs::Discover();
    Settings::ResetToDefaults();
    const bool audible = AudioDevice::Open();
    std::printf("device: %s (%s)\n", audible ? "open" : "none, silent", SDL_GetCurrentAudioDriver());
    // Taken before Setup, so the later difference counts the effects alone.
    const double baseMb = RssMb();

    GlobalSnd::Setup();
    using Clock = std::chrono::steady_clock;
    int effects = 0;
    double totalMs = 0, worstMs = 0;
    // The call that returns true loaded nothing, so its time is left out: 3 effects take 4 calls,
    // and the fourth breaks before counting.
    for (;;) {
        const auto t0 = Clock::now();
        const bool done = GlobalSnd::LoadSingleSound();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (done) break;
        ++effects;
        totalMs += ms;
        worstMs = std::max(worstMs, ms);
    }
    const double effectsMb = RssMb();
    std::printf("LoadSingleSound: %d effects, %.2f ms each on average, %.2f ms at most\n", effects,
                effects ? totalMs / effects : 0.0, worstMs);
    std::printf("RSS: %.1f MB after opening the device, %.1f MB with every effect loaded (+%.1f MB)\n",
                baseMb, effectsMb, effectsMb - baseMb);

    double peakMb = effectsMb;
    const auto t0 = Clock::now();
    // Times only this call, not the decoding that later frames do.
    GlobalSnd::PlayMusicById(108);
    const double firstPlayMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    // 60 frames at 16 ms each make about one second of a single track.
    Frames(60, peakMb);
    const double oneTrackMb = RssMb();
    GlobalSnd::PlayMusicById(301);
    Frames(20, peakMb);  // the cross-fade: both tracks decode and sound
    Frames(40, peakMb);
    std::printf(
        "music: first play of a track %.2f ms; RSS %.1f MB with one track, peak %.1f MB while two cross "
        "(+%.1f MB over the effects)\n",
        firstPlayMs, oneTrackMb, peakMb, peakMb - effectsMb);

    long long pcmBytes = 0;
    // A missing file reaches the decoder as empty data.
    for (const char* track : {"menu.ogg", "town.ogg"}) {
        auto bytes = FileSystem::ReadBytes(AppDirs::BaseDir() + "sfx/music/" + track);
        const OggDecoder d(std::make_shared<const std::string>(bytes.value_or("")));
        // 4 bytes per frame, 2 channels of 16 bits: 1,000,000 frames give 4,000,000 bytes, about
        // 3.8 MB.
        pcmBytes += d.Frames() * 4;
    }
    std::printf("for comparison, the same two tracks decoded whole as 16-bit stereo: %.1f MB\n",
                static_cast<double>(pcmBytes) / (1024.0 * 1024.0));
    GlobalSnd::Reset();
    AudioDevice::Close();
    return 0;
}

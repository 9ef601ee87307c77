#pragma once
// A sound registry on the recording back end, with frames stepped by hand: each frame is
// one 60 Hz step (Delta 1) of 17 ms on the game clock.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "audio/FakeAudioBackend.h"
#include "audio/GlobalSnd.h"
#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/Settings.h"
#include "platform/AppDirs.h"
#include "platform/AudioDevice.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

class SoundTest : public testing::Test {
  protected:
    static constexpr int kFrameMs = 17;

    void SetUp() override {
        Clock::UseManual();
        ResetGameTime();
        GameTime();
        Delta = 1;
        Settings::ResetToDefaults();
        Switches().noSound = false;
        Tuning::isMusicContinued = 0;
        Random::SeedAll(7);
        audio = dynamic_cast<FakeAudioBackend*>(&AudioDevice::Use(std::make_unique<FakeAudioBackend>()));
        GlobalSnd::Reset();
    }

    void TearDown() override {
        GlobalSnd::Reset();
        AudioDevice::Close();
        Clock::UseSystem();
        Settings::ResetToDefaults();
        Switches() = savedSwitches;
        Tuning::isMusicContinued = savedContinued;
        AppDirs::SetBaseDir(savedBase);
        FileSystem::ClearCache();
        Delta = 1;
    }

    // The game's own registry, with its effects loaded as the loading screen does.
    void UseGameRegistry(bool load = true) {
        GlobalSnd::Setup();
        if (load) LoadAll();
    }
    void LoadAll() {
        while (!GlobalSnd::LoadSingleSound()) {
        }
        audio->channels.clear();  // the warm-up plays are of no interest
    }

    // A registry of our own in a temporary data folder. "[SFX]" in the text stands for the
    // game's sound folder, so entries can name real files or missing ones.
    void UseRegistry(std::string text, bool load = true) {
        const std::string sfx = std::string(LARKSPIRE_SOURCE_DIR) + "/Game/sfx/";
        for (size_t at; (at = text.find("[SFX]")) != std::string::npos;) text.replace(at, 5, sfx);
        FileSystem::CreateFolder(dir.Path() + "sfx");
        std::ofstream(dir.Path() + "sfx/Sounds.txt") << text;
        FileSystem::ClearCache();
        AppDirs::SetBaseDir(dir.Path());
        GlobalSnd::Setup();
        if (load) LoadAll();
    }

    // One frame in the order of the main loop: sound, then the game clock.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Clock::Advance(kFrameMs);
            Delta = 1;
            GlobalSnd::Update();
            GameTime();
            audio->Advance(kFrameMs);
        }
    }

    FakeAudioBackend::Channel& Music() { return audio->At(GlobalSnd::CurrMusicChannel); }

    FakeAudioBackend* audio = nullptr;
    TempDir dir;

  private:
    DevSwitches savedSwitches = Switches();
    int savedContinued = Tuning::isMusicContinued;
    std::string savedBase = AppDirs::BaseDir();
};

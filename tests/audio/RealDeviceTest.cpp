// The registry on the real mixer, written to a file by SDL's disk audio driver: a real
// effect and a real music track are heard.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "audio/GlobalSnd.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/Settings.h"
#include "frame/App.h"
#include "frame/Control.h"
#include "game/Game.h"
#include "platform/AudioDevice.h"
#include "platform/FileSystem.h"
#include "support/HeadlessRun.h"
#include "support/TempDir.h"

namespace {

// RMS of the 16-bit stereo samples from `fromByte` on.
double Rms(const std::string& raw, size_t fromByte) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = fromByte & ~size_t{1}; i + 1 < raw.size(); i += 2, ++n) {
        const auto s =
            static_cast<int16_t>(static_cast<uint8_t>(raw[i]) | (static_cast<uint8_t>(raw[i + 1]) << 8));
        sum += static_cast<double>(s) * s;
    }
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0;
}

class RealDeviceTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        savedDriver = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
        Settings::ResetToDefaults();
        Switches().noSound = false;
        ResetGameTime();
        GlobalSnd::Reset();
        AudioDevice::Close();
    }
    void TearDown() override {
        GlobalSnd::Reset();
        AudioDevice::Close();
        setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }
    // Frames in real time, as the main loop runs them.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Delta = 1;
            GlobalSnd::Update();
            GameTime();
            SDL_Delay(17);
        }
    }

    TempDir dir;
    std::string raw = dir.Path() + "out.raw";
    std::string savedDriver;
};

TEST_F(RealDeviceTest, EffectAndMusicAreHeard) {
    ASSERT_TRUE(AudioDevice::Open()) << "the disk driver should open";
    EXPECT_TRUE(AudioDevice::Backend().IsAudible());
    GlobalSnd::Setup();
    while (!GlobalSnd::LoadSingleSound()) {
    }
    const auto bomb = GlobalSnd::GetSoundById(10);
    ASSERT_TRUE(bomb && bomb->snd);
    EXPECT_GT(bomb->SoundTime, 100);

    const size_t effectFrom = FileSystem::ReadBytes(raw).value_or("").size();
    GlobalSnd::PlaySoundById(10, 1.0f);
    ASSERT_EQ(GlobalSnd::ActiveSounds.size(), 1u);
    EXPECT_TRUE(AudioDevice::Backend().IsPlaying(bomb->chn));
    RunFrames(5);
    const size_t musicFrom = FileSystem::ReadBytes(raw).value_or("").size();

    GlobalSnd::PlayMusicById(108);
    ASSERT_TRUE(GlobalSnd::CurrMusicChannel);
    RunFrames(40);
    EXPECT_TRUE(AudioDevice::Backend().IsPlaying(GlobalSnd::CurrMusicChannel));
    GlobalSnd::PlayMusicById(301);  // a real cross-fade: both streams sound for a moment
    RunFrames(5);
    EXPECT_TRUE(AudioDevice::Backend().IsPlaying(GlobalSnd::LastMusicChannel));
    EXPECT_TRUE(AudioDevice::Backend().IsPlaying(GlobalSnd::CurrMusicChannel));

    GlobalSnd::PauseAllSounds();
    EXPECT_FALSE(AudioDevice::Backend().IsPlaying(GlobalSnd::CurrMusicChannel));
    GlobalSnd::ResumeAllSounds();
    EXPECT_TRUE(AudioDevice::Backend().IsPlaying(GlobalSnd::CurrMusicChannel));
    AudioDevice::Close();

    const std::string out = FileSystem::ReadBytes(raw).value_or("");
    ASSERT_GT(out.size(), musicFrom + 44100u);  // the device ran for a while
    EXPECT_GT(Rms(out.substr(0, musicFrom), effectFrom), 300.0) << "the effect was not heard";
    EXPECT_GT(Rms(out, musicFrom), 300.0) << "the music was not heard";
}

// The whole program on the disk driver: once the loading screen has crossed to the main
// menu, the menu music plays and is heard.
TEST_F(RealDeviceTest, TheMainMenuPlaysItsMusic) {
    TempDir user;
    App::Options options = HeadlessRun(user, 900);
    int menuFrame = 0, musicId = 0;
    bool playing = false;
    size_t menuFrom = 0;
    options.afterFrame = [&](int frame) {
        if (!menuFrame) {
            if (Control::CurrScreen() != Control::GetScreenByName("MainMenu")) return;
            menuFrame = frame;
            menuFrom = FileSystem::ReadBytes(raw).value_or("").size();
        }
        SDL_Delay(17);  // the menu in real time, so that the device writes what it plays
        if (frame < menuFrame + 60) return;
        musicId = GlobalSnd::CurrMusic ? GlobalSnd::CurrMusic->id : 0;
        playing = AudioDevice::Backend().IsPlaying(GlobalSnd::CurrMusicChannel);
        Control::Quit();
    };
    ASSERT_EQ(Game::Run(options), 0);
    ASSERT_GT(menuFrame, 0) << "the main menu was never reached";
    EXPECT_EQ(musicId, 108);
    EXPECT_TRUE(playing);
    const std::string out = FileSystem::ReadBytes(raw).value_or("");
    EXPECT_GT(Rms(out, menuFrom), 300.0) << "the menu music was not heard";
}

// With no device the game goes on: sounds load with their lengths, plays are dropped, and
// the player is told once.
TEST_F(RealDeviceTest, WithoutADeviceTheGameRunsSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::Clear();
    EXPECT_FALSE(AudioDevice::Open());
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_EQ(Log::Count(LogLevel::Error, "No audio device could be opened"), 1);

    GlobalSnd::Setup();
    while (!GlobalSnd::LoadSingleSound()) {
    }
    ASSERT_NE(GlobalSnd::GetSoundById(10), nullptr);
    EXPECT_GT(GlobalSnd::GetSoundById(10)->SoundTime, 100);
    GlobalSnd::PlaySoundById(10, 1.0f);
    GlobalSnd::PlayMusicById(108);
    GlobalSnd::Update();
    EXPECT_TRUE(GlobalSnd::ActiveSounds.empty());
    ASSERT_NE(GlobalSnd::CurrMusic, nullptr);
    EXPECT_EQ(GlobalSnd::CurrMusic->id, 108);
    EXPECT_FALSE(GlobalSnd::CurrMusicChannel);
}

}  // namespace

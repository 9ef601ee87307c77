// Music: cross-fades with at most two tracks sounding, the music settings, the volume
// factor, the level-music order and the hand-over after a jingle.
#include <gtest/gtest.h>

#include <set>

#include "audio/SoundTestFixture.h"
#include "core/Log.h"
#include "frame/Control.h"
#include "platform/Input.h"

namespace {

class MusicTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        UseGameRegistry();
    }
    int CurrId() const { return GlobalSnd::CurrMusic ? GlobalSnd::CurrMusic->id : 0; }
};

TEST_F(MusicTest, TrackFadesInOverTwentyFramesAndIsLoadedOnFirstPlay) {
    const size_t effects = audio->loads.size();
    GlobalSnd::PlayMusicById(108);
    ASSERT_EQ(audio->loads.size(), effects + 1);
    EXPECT_TRUE(Music().streamed && Music().looped && Music().Playing());
    EXPECT_FLOAT_EQ(Music().volume, 0.0f);
    Frame(10);
    EXPECT_NEAR(Music().volume, 0.5f * 0.7f, 1e-5f);
    Frame(10);
    EXPECT_FLOAT_EQ(Music().volume, 0.7f);
    GlobalSnd::PlayMusicById(303);
    GlobalSnd::PlayMusicById(108);
    EXPECT_EQ(audio->loads.size(), effects + 2);  // each track is read once
}

TEST_F(MusicTest, PlayingTheCurrentTrackAgainDoesNotRestartIt) {
    GlobalSnd::PlayMusicById(108);
    Frame(30);
    const int64_t at = Music().positionMs;
    GlobalSnd::PlayMusicById(108);
    Frame();
    EXPECT_EQ(audio->Count("menu.ogg"), 1);
    EXPECT_EQ(Music().positionMs, at + kFrameMs);
    EXPECT_FLOAT_EQ(Music().volume, 0.7f);
}

// Three switches within a few frames: the first track stops at once when the third starts,
// the second fades out from where it was, the third fades in; never more than two sound.
TEST_F(MusicTest, TripleSwitchKeepsAtMostTwoTracks) {
    GlobalSnd::PlayMusicById(301);
    Frame(30);
    const AudioChannel first = GlobalSnd::CurrMusicChannel;
    GlobalSnd::PlayMusicById(302);
    Frame(4);
    const AudioChannel second = GlobalSnd::CurrMusicChannel;
    EXPECT_TRUE(audio->At(first).Audible());
    EXPECT_NEAR(audio->At(second).volume, 4 * 0.05f * 0.7f, 1e-5f);

    GlobalSnd::PlayMusicById(303);
    const AudioChannel third = GlobalSnd::CurrMusicChannel;
    EXPECT_TRUE(audio->At(first).stopped);
    EXPECT_EQ(GlobalSnd::LastMusic->id, 302);
    EXPECT_NEAR(GlobalSnd::LastMusicFade, 0.2f, 1e-5f);
    for (int frame = 1; frame <= 25; ++frame) {
        Frame();
        EXPECT_LE(audio->AudibleMusic(), 2) << "frame " << frame;
    }
    EXPECT_TRUE(audio->At(second).stopped);  // faded out within 4 frames
    EXPECT_EQ(GlobalSnd::LastMusic, nullptr);
    EXPECT_EQ(CurrId(), 303);
    EXPECT_FLOAT_EQ(audio->At(third).volume, 0.7f);
}

TEST_F(MusicTest, CrossFadeTakesTwentyFramesEachWay) {
    GlobalSnd::PlayMusicById(108);
    Frame(20);
    const AudioChannel old = GlobalSnd::CurrMusicChannel;
    GlobalSnd::PlayMusicById(301);
    Frame(10);
    EXPECT_NEAR(audio->At(old).volume, 0.5f * 0.7f, 1e-5f);
    EXPECT_NEAR(Music().volume, 0.5f * 0.7f, 1e-5f);
    Frame(9);
    EXPECT_TRUE(audio->At(old).Playing());
    Frame();
    EXPECT_TRUE(audio->At(old).stopped);
    EXPECT_FLOAT_EQ(Music().volume, 0.7f);
}

TEST_F(MusicTest, SoundOffStillSwitchesMusic) {
    Settings::SoundOn = 0;
    GlobalSnd::PlayMusicById(108);
    EXPECT_EQ(CurrId(), 108);
    EXPECT_TRUE(Music().Playing());
}

// With music off the switch happens silently and the new track waits, paused, at its
// start; switching music on resumes it. Switching it off mid-track pauses it where it is.
TEST_F(MusicTest, MusicOnPausesAndResumes) {
    Settings::MusicOn = 0;
    GlobalSnd::PlayMusicById(108);
    Frame(5);
    EXPECT_EQ(CurrId(), 108);
    EXPECT_FALSE(Music().Playing());
    EXPECT_EQ(Music().positionMs, 0);
    Settings::MusicOn = 1;
    Frame();
    EXPECT_TRUE(Music().Playing());
    Frame(30);
    Settings::MusicOn = 0;
    Frame();
    const int64_t at = Music().positionMs;
    Frame(10);
    EXPECT_FALSE(Music().Playing());
    EXPECT_EQ(Music().positionMs, at);
    // A suspension while music is off does not let it sound.
    GlobalSnd::PauseAllSounds();
    GlobalSnd::ResumeAllSounds();
    EXPECT_FALSE(Music().Playing());
}

TEST_F(MusicTest, MusicVolumeAndFactorApplyEveryFrame) {
    GlobalSnd::PlayMusicById(108);
    Frame(20);
    Settings::MusicVolume = 0.4f;
    Frame();
    EXPECT_FLOAT_EQ(Music().volume, 0.4f);
    GlobalSnd::MusicFactorTarget = 0.45f;
    Frame(5);
    EXPECT_NEAR(GlobalSnd::MusicFactor, 0.75f, 1e-5f);
    EXPECT_NEAR(Music().volume, 0.4f * 0.75f, 1e-5f);
    Frame(10);
    EXPECT_FLOAT_EQ(GlobalSnd::MusicFactor, 0.45f);
    GlobalSnd::MusicFactorTarget = 1;
    Frame(11);
    EXPECT_FLOAT_EQ(GlobalSnd::MusicFactor, 1.0f);
}

TEST_F(MusicTest, LevelMusicInSequence) {
    Tuning::isMusicContinued = 1;
    Log::Clear();
    std::vector<int> ids;
    for (int level = 0; level < 6; ++level) {
        PlayLevelMusic();
        ids.push_back(CurrId());
        Frame(3);
    }
    EXPECT_EQ(ids, (std::vector<int>{301, 302, 303, 304, 305, 301}));
    EXPECT_TRUE(Log::Has(LogLevel::Info, "Music: 305"));
    EXPECT_EQ(GlobalSnd::CurrLevelMusic, 301);
}

// At random, every choice is one of the five; a repeated choice goes on playing.
TEST_F(MusicTest, LevelMusicAtRandom) {
    std::set<int> seen;
    int switches = 0, last = 0;
    for (int level = 0; level < 40; ++level) {
        PlayLevelMusic();
        const int id = CurrId();
        EXPECT_GE(id, 301);
        EXPECT_LE(id, 305);
        EXPECT_EQ(GlobalSnd::CurrLevelMusic, id);
        seen.insert(id);
        switches += id != last;
        last = id;
        Frame(30);
    }
    EXPECT_EQ(seen.size(), 5u);
    ASSERT_LT(switches, 40);  // the seed gives repeats
    EXPECT_EQ(static_cast<int>(audio->channels.size()), switches);
}

// A jingle marked to hand over gives the music back to the level's track when it ends.
TEST_F(MusicTest, JingleHandsOverToTheLevelMusic) {
    Tuning::isMusicContinued = 1;
    for (int jingle : {103, 104}) {
        SCOPED_TRACE(jingle);
        PlayLevelMusic();
        const int level = GlobalSnd::CurrLevelMusic;
        Frame(40);
        GlobalSnd::PlayMusicById(jingle);
        const AudioChannel channel = GlobalSnd::CurrMusicChannel;
        EXPECT_FALSE(Music().looped);
        Frame(30);
        EXPECT_TRUE(audio->At(channel).Playing());
        EXPECT_EQ(CurrId(), jingle);
        const int64_t left = audio->At(channel).lengthMs - audio->At(channel).positionMs;
        Frame(static_cast<int>(left / kFrameMs) + 1);
        Frame();  // the frame that sees the jingle has ended
        EXPECT_EQ(CurrId(), level);
        EXPECT_NE(GlobalSnd::CurrMusicChannel, channel);
        EXPECT_TRUE(Music().Playing());
        Frame(20);
        EXPECT_FLOAT_EQ(Music().volume, 0.7f);
        EXPECT_LE(audio->AudibleMusic(), 1);
    }
}

TEST_F(MusicTest, SuspensionPausesBothTracksAndResumesThem) {
    GlobalSnd::PlayMusicById(108);
    Frame(30);
    GlobalSnd::PlayMusicById(301);
    Frame(5);
    GlobalSnd::PauseAllSounds();
    EXPECT_FALSE(audio->At(GlobalSnd::CurrMusicChannel).Playing());
    EXPECT_FALSE(audio->At(GlobalSnd::LastMusicChannel).Playing());
    GlobalSnd::ResumeAllSounds();
    EXPECT_TRUE(audio->At(GlobalSnd::CurrMusicChannel).Playing());
    EXPECT_TRUE(audio->At(GlobalSnd::LastMusicChannel).Playing());
}

// The game always pauses when its window goes to the background; the music pauses with it
// unless the player chose to keep it playing. (A close request ends the pause here.)
TEST_F(MusicTest, InTheBackgroundTheMusicPausesOrPlaysOnAsChosen) {
    for (const int mute : {1, 0}) {
        SCOPED_TRACE(mute ? "muted in the background" : "playing on");
        Settings::MuteInBackground = mute;
        Control::Reset();
        Input::Reset();
        GlobalSnd::PlayMusicById(108);
        Frame(30);
        Input::OnFocus(false);
        Input::OnCloseRequest();
        Control::SuspendLoop();
        EXPECT_TRUE(Control::IsQuitting());
        EXPECT_EQ(audio->At(GlobalSnd::CurrMusicChannel).Playing(), mute == 0);
        GlobalSnd::ResumeAllSounds();
    }
    Control::Reset();
    Input::Reset();
}

TEST_F(MusicTest, UnknownIdsChangeNothing) {
    GlobalSnd::PlayMusicById(108);
    GlobalSnd::PlayMusicById(999);
    GlobalSnd::PlaySoundById(999, 1);
    EXPECT_EQ(CurrId(), 108);
    EXPECT_EQ(audio->channels.size(), 1u);
}

}  // namespace

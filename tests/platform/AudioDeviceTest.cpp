// The audio platform below the sound registry: Ogg decoding from memory and the two
// music streams that cross-fade, mixed by hand so every sample can be checked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/MusicStreams.h"
#include "platform/OggDecoder.h"

namespace {

// Reads a track from the source tree's Game/sfx folder. A missing file fails the test through the
// EXPECT but still yields an empty buffer rather than a null one.
std::shared_ptr<const std::string> Track(const std::string& name) {
    auto bytes = FileSystem::ReadBytes(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/sfx/" + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return std::make_shared<const std::string>(bytes.value_or(""));
}

// The buffer holds interleaved stereo, two samples per frame, and starts zero-filled, so a stream
// that contributes nothing reads back as exact silence.
std::vector<int16_t> Mix(MusicStreams& streams, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 0);
    streams.MixInto(out.data(), frames);
    return out;
}

// Root mean square over every sample; an empty vector gives 0 instead of dividing by zero.
double Rms(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(OggDecoderTest, ReadsLengthAndRejectsOtherData) {
    const OggDecoder win(Track("music/win.ogg"));
    ASSERT_TRUE(win.IsOpen());
    EXPECT_EQ(win.Rate(), 44100);
    // The length uses integer division, so 88200 frames at 44100 Hz gives 2000 ms.
    EXPECT_EQ(win.LengthMs(), win.Frames() * 1000 / 44100);
    EXPECT_GT(win.LengthMs(), 1000);
    EXPECT_FALSE(OggDecoder(std::make_shared<const std::string>("RIFF not an ogg")).IsOpen());
    EXPECT_FALSE(OggDecoder(nullptr).IsOpen());
}

TEST(MusicStreamsTest, CuedStreamIsSilentUntilResumedAndFollowsItsVolume) {
    MusicStreams full(44100), half(44100);
    const auto bytes = Track("music/menu.ogg");
    const AudioChannel a = full.Cue(bytes, true);
    const AudioChannel b = half.Cue(bytes, true);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(full.IsPlaying(a));
    full.Resume(a);
    // Resume alone is silent because a cued stream starts at volume 0.
    EXPECT_EQ(Rms(Mix(full, 4096)), 0.0);  // resumed at volume 0
    full.SetVolume(a, 1.0f);
    half.SetVolume(b, 0.5f);
    half.Resume(b);
    // Advances the half-volume stream by the same 4096 frames already mixed from the full one, so
    // both compared buffers start at the same point in the track.
    Mix(half, 4096);
    const auto loud = Mix(full, 44100);
    const auto soft = Mix(half, 44100);
    ASSERT_GT(Rms(loud), 500.0);
    // A tolerance of 1 allows for rounding when a sample is halved.
    for (size_t i = 0; i < loud.size(); ++i) ASSERT_NEAR(soft[i], loud[i] * 0.5, 1.0) << i;
    full.Pause(a);
    EXPECT_FALSE(full.IsPlaying(a));
    EXPECT_EQ(Rms(Mix(full, 4096)), 0.0);
}

TEST(MusicStreamsTest, TrackEndsOnceAndLoopedTrackWraps) {
    const auto bytes = Track("music/win.ogg");
    const int64_t frames = OggDecoder(bytes).Frames();
    for (bool looped : {false, true}) {
        SCOPED_TRACE(looped ? "looped" : "once");
        MusicStreams streams(44100);
        const AudioChannel c = streams.Cue(bytes, looped);
        streams.SetVolume(c, 1);
        streams.Resume(c);
        int64_t mixed = 0;
        // The extra second of frames bounds the loop, since a looped track never stops on its own.
        while (streams.IsPlaying(c) && mixed < frames + 44100) {
            Mix(streams, 1024);
            mixed += 1024;
        }
        if (looped) {
            EXPECT_TRUE(streams.IsPlaying(c));
            EXPECT_GT(Rms(Mix(streams, 4096)), 100.0);  // the wrap goes on sounding
        } else {
            EXPECT_FALSE(streams.IsPlaying(c));
            // A one-shot track stops within two 1024-frame blocks of its decoded length.
            EXPECT_NEAR(static_cast<double>(mixed), static_cast<double>(frames), 2048.0);
            // Once the track has ended, no stream slot stays in use.
            EXPECT_EQ(streams.Busy(), 0);
        }
    }
}

TEST(MusicStreamsTest, TwoStreamsAtMostAndStaleHandlesDoNothing) {
    MusicStreams streams(44100);
    const auto bytes = Track("music/menu.ogg");
    const AudioChannel a = streams.Cue(bytes, true);
    const AudioChannel b = streams.Cue(bytes, true);
    ASSERT_TRUE(a && b);
    // With two streams already cued, a third cue fails, and data that does not decode fails as
    // well.
    EXPECT_FALSE(streams.Cue(bytes, true));
    EXPECT_FALSE(streams.Cue(std::make_shared<const std::string>("junk"), true));
    streams.Stop(a);
    const AudioChannel c = streams.Cue(bytes, true);
    ASSERT_TRUE(c);
    // The new play reuses the freed slot, so the stale handle a must be told apart from c by more
    // than its slot.
    EXPECT_EQ(c.slot, a.slot);
    streams.Resume(c);
    streams.Resume(a);  // the stopped play's handle must not reach the new play
    streams.Pause(a);
    streams.SetVolume(a, 1);
    EXPECT_TRUE(streams.IsPlaying(c));
    EXPECT_FALSE(streams.IsPlaying(a));
    // Nothing sounds: c was resumed at volume 0 and b was never resumed.
    EXPECT_EQ(Rms(Mix(streams, 2048)), 0.0);  // c is at volume 0, b is still paused
}

}  // namespace

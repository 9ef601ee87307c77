#pragma once
// The audio operations the game relies on, free of SDL so that the sound registry can run
// on the real mixer, on no device at all, or on a recording fake in tests.

#include <cstdint>
#include <memory>
#include <string>

// A loaded sound. Each back end derives its own kind; the game only reads the length.
class AudioSound {
  public:
    virtual ~AudioSound() = default;
    int64_t LengthMs = 0;  // sample count / rate x 1000, truncated
    bool Looped = false;
    bool Streamed = false;  // music: decoded while it plays, never held as whole PCM
};

// One play of a sound. Channels are reused by later plays, so a handle carries the serial
// of its play: once the channel is taken by another play, the old handle reads as ended
// and commands through it do nothing.
struct AudioChannel {
    int slot = -1;
    uint32_t serial = 0;

    explicit operator bool() const { return slot >= 0; }
    bool operator==(const AudioChannel&) const = default;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // True when sound really reaches an output device.
    virtual bool IsAudible() const = 0;
    // An Ogg Vorbis file, looping when asked; null when it cannot be read or decoded.
    // A streamed sound keeps only the compressed file and decodes on each play.
    virtual std::shared_ptr<AudioSound> Load(const std::string& path, bool looped, bool streamed) = 0;
    // Starts decoding a whole (not streamed) sound in the background, so that a later Load
    // of the same path only waits for what is not done yet. A back end may ignore it.
    virtual void Prefetch(const std::string& path) { (void)path; }
    // True when the background decoding of the path has finished (Load will not wait).
    virtual bool IsPrefetched(const std::string& path) {
        (void)path;
        return false;
    }
    // A new channel with the sound ready and paused at volume 0; none when no channel is free.
    virtual AudioChannel Cue(const std::shared_ptr<AudioSound>& sound) = 0;
    // Volume 0..1, audible at once.
    virtual void SetVolume(AudioChannel channel, float volume) = 0;
    // Pause keeps the position; Resume continues from it (and starts a cued channel).
    virtual void Pause(AudioChannel channel) = 0;
    virtual void Resume(AudioChannel channel) = 0;
    // The channel ends and reads as not playing from now on.
    virtual void Stop(AudioChannel channel) = 0;
    // True while the channel sounds: false when paused, finished, stopped or reused.
    virtual bool IsPlaying(AudioChannel channel) = 0;
};

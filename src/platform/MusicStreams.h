#pragma once
// Music decoded while it plays: two streams, so that one track can fade in while the
// previous one fades out, each reading its compressed file a block at a time. A track
// then costs its file size plus a small decoder, not minutes of PCM.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/AudioBackend.h"

class OggDecoder;

class MusicStreams {
  public:
    static constexpr int kSlots = 2;

    // Output: interleaved signed 16-bit stereo at `outputRate` frames per second.
    explicit MusicStreams(int outputRate);
    ~MusicStreams();
    MusicStreams(const MusicStreams&) = delete;
    MusicStreams& operator=(const MusicStreams&) = delete;

    // A paused play at volume 0 in a free slot (channel slot 0 or 1); none when both slots
    // are busy or the file does not decode.
    AudioChannel Cue(std::shared_ptr<const std::string> bytes, bool looped);
    void SetVolume(AudioChannel channel, float volume);
    void Pause(AudioChannel channel);
    void Resume(AudioChannel channel);
    void Stop(AudioChannel channel);
    bool IsPlaying(AudioChannel channel);
    // Streams in use (playing, paused or cued).
    int Busy();

    // Adds every playing stream into `out` (`frames` stereo frames). Called on the audio
    // thread; allocates nothing.
    void MixInto(int16_t* out, int frames);

  private:
    struct Slot;
    Slot* Find(AudioChannel channel);  // caller holds mutex_
    int MixSlot(Slot& slot, int16_t* out, int frames);

    int outputRate_;
    std::mutex mutex_;
    std::array<std::unique_ptr<Slot>, kSlots> slots_;
    uint32_t nextSerial_ = 1;
};

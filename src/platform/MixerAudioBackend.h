#pragma once
// Sound through SDL_mixer: effects are decoded once into mixer chunks and played on the
// mixer's channels; music goes through two decoding streams hooked into the mixer, which
// can cross-fade (the mixer's own single music stream cannot).

#include <memory>
#include <vector>

#include "platform/AudioBackend.h"

class MusicStreams;

class MixerAudioBackend : public AudioBackend {
  public:
    // Opens the output device chosen by SDL_AUDIODRIVER; null (with `error` set) when none
    // opens.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool IsAudible() const override { return true; }
    std::shared_ptr<AudioSound> Load(const std::string& path, bool looped, bool streamed) override;
    AudioChannel Cue(const std::shared_ptr<AudioSound>& sound) override;
    void SetVolume(AudioChannel channel, float volume) override;
    void Pause(AudioChannel channel) override;
    void Resume(AudioChannel channel) override;
    void Stop(AudioChannel channel) override;
    bool IsPlaying(AudioChannel channel) override;

    // Music channels are numbered from here, after the effect channels.
    static constexpr int kMusicSlotBase = 1000;
    static constexpr int kEffectChannels = 32;

  private:
    struct Key {
        explicit Key() = default;
    };

  public:
    MixerAudioBackend(Key, int rate);  // only Open() makes one

  private:
    static void MixMusic(void* self, unsigned char* stream, int len);
    bool IsCurrentEffect(AudioChannel channel) const;

    std::unique_ptr<MusicStreams> music_;
    std::vector<uint32_t> serials_;  // the latest play on each effect channel
    uint32_t nextSerial_ = 1;
};

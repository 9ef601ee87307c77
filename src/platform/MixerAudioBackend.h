#pragma once
// Sound through SDL_mixer: effects are decoded once into mixer chunks and played on the
// mixer's channels; music goes through two decoding streams hooked into the mixer, which
// can cross-fade (the mixer's own single music stream cannot).

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/DecodeWorker.h"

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
    // Decodes on the background thread into the device's own sample format.
    void Prefetch(const std::string& path) override;
    bool IsPrefetched(const std::string& path) override;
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

    // A sound decoded in the background: PCM in the device format, made with SDL's
    // allocator so that the mixer frees it with the chunk.
    struct Decoded {
        std::unique_ptr<uint8_t, void (*)(void*)> pcm{nullptr, nullptr};
        uint32_t bytes = 0;
        int64_t lengthMs = 0;
    };
    static Decoded DecodeFile(const std::string& resolvedPath, int rate);

    int rate_;
    std::unique_ptr<MusicStreams> music_;
    std::vector<uint32_t> serials_;  // the latest play on each effect channel
    uint32_t nextSerial_ = 1;
    std::unordered_map<std::string, std::future<Decoded>> prefetched_;
    DecodeWorker worker_;  // last: it stops before the results it writes go
};

#pragma once
// The back end without an output device: sounds load (their lengths are real) but no
// channel is ever free, so every play is dropped.

#include "platform/AudioBackend.h"

class SilentAudioBackend : public AudioBackend {
  public:
    bool IsAudible() const override { return false; }
    std::shared_ptr<AudioSound> Load(const std::string& path, bool looped, bool streamed) override;
    AudioChannel Cue(const std::shared_ptr<AudioSound>&) override { return {}; }
    void SetVolume(AudioChannel, float) override {}
    void Pause(AudioChannel) override {}
    void Resume(AudioChannel) override {}
    void Stop(AudioChannel) override {}
    bool IsPlaying(AudioChannel) override { return false; }
};

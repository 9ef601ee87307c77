#include "platform/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/FileSystem.h"
#include "platform/MusicStreams.h"
#include "platform/OggDecoder.h"

namespace {
constexpr int kRate = 44100;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

class MixerSound : public AudioSound {
  public:
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;  // effects
    std::shared_ptr<const std::string> bytes;        // streamed music: the compressed file
};
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: SDL converts to the device, so the music streams can
    // always write 16-bit stereo.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    auto backend = std::make_unique<MixerAudioBackend>(Key{}, kRate);
    Mix_HookMusic(&MixerAudioBackend::MixMusic, backend.get());
    return backend;
}

MixerAudioBackend::MixerAudioBackend(Key, int rate)
    : music_(std::make_unique<MusicStreams>(rate)), serials_(kEffectChannels, 0) {}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HookMusic(nullptr, nullptr);  // before the streams go
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::MixMusic(void* self, unsigned char* stream, int len) {
    auto* backend = static_cast<MixerAudioBackend*>(self);
    backend->music_->MixInto(reinterpret_cast<int16_t*>(stream), len / 4);
}

std::shared_ptr<AudioSound> MixerAudioBackend::Load(const std::string& path, bool looped, bool streamed) {
    auto data = FileSystem::ReadBytes(FileSystem::Resolve(path));
    if (!data) return nullptr;
    auto bytes = std::make_shared<const std::string>(std::move(*data));
    const OggDecoder probe(bytes);
    if (!probe.IsOpen()) return nullptr;

    auto sound = std::make_shared<MixerSound>();
    sound->LengthMs = probe.LengthMs();
    sound->Looped = looped;
    sound->Streamed = streamed;
    if (streamed) {
        sound->bytes = std::move(bytes);
    } else {
        sound->chunk.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
        if (!sound->chunk) return nullptr;
    }
    return sound;
}

AudioChannel MixerAudioBackend::Cue(const std::shared_ptr<AudioSound>& sound) {
    const auto* own = dynamic_cast<const MixerSound*>(sound.get());
    if (!own) return {};
    if (own->Streamed) {
        AudioChannel channel = music_->Cue(own->bytes, own->Looped);
        if (channel) channel.slot += kMusicSlotBase;
        return channel;
    }
    for (int i = 0; i < kEffectChannels; ++i) {
        if (Mix_Playing(i)) continue;  // paused channels count as playing: they stay taken
        // Silent before it starts, so the instant between play and pause cannot be heard.
        Mix_Volume(i, 0);
        if (Mix_PlayChannel(i, own->chunk.get(), own->Looped ? -1 : 0) < 0) return {};
        Mix_Pause(i);
        serials_[static_cast<size_t>(i)] = nextSerial_++;
        return {i, serials_[static_cast<size_t>(i)]};
    }
    return {};
}

bool MixerAudioBackend::IsCurrentEffect(AudioChannel channel) const {
    return channel.slot >= 0 && channel.slot < kEffectChannels &&
           serials_[static_cast<size_t>(channel.slot)] == channel.serial;
}

namespace {
AudioChannel MusicChannel(AudioChannel channel) {
    return {channel.slot - MixerAudioBackend::kMusicSlotBase, channel.serial};
}
bool IsMusic(AudioChannel channel) {
    return channel.slot >= MixerAudioBackend::kMusicSlotBase;
}
}  // namespace

void MixerAudioBackend::SetVolume(AudioChannel channel, float volume) {
    if (IsMusic(channel)) return music_->SetVolume(MusicChannel(channel), volume);
    if (IsCurrentEffect(channel))
        Mix_Volume(channel.slot,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::Pause(AudioChannel channel) {
    if (IsMusic(channel)) return music_->Pause(MusicChannel(channel));
    if (IsCurrentEffect(channel)) Mix_Pause(channel.slot);
}

void MixerAudioBackend::Resume(AudioChannel channel) {
    if (IsMusic(channel)) return music_->Resume(MusicChannel(channel));
    if (IsCurrentEffect(channel)) Mix_Resume(channel.slot);
}

void MixerAudioBackend::Stop(AudioChannel channel) {
    if (IsMusic(channel)) return music_->Stop(MusicChannel(channel));
    if (IsCurrentEffect(channel)) {
        Mix_HaltChannel(channel.slot);
        serials_[static_cast<size_t>(channel.slot)] = 0;
    }
}

bool MixerAudioBackend::IsPlaying(AudioChannel channel) {
    if (IsMusic(channel)) return music_->IsPlaying(MusicChannel(channel));
    return IsCurrentEffect(channel) && Mix_Playing(channel.slot) && !Mix_Paused(channel.slot);
}

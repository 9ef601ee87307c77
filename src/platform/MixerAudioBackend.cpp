/*
 * Plays sound through SDL_mixer. Effects are fully decoded chunks played on a fixed set of
 * channels. Streamed music is mixed by MusicStreams from the audio thread's music hook. Each
 * channel handle is a slot and a serial, and music slots are offset by kMusicSlotBase so that both
 * kinds share one handle space. Prefetch decodes an Ogg file on the worker thread into a future,
 * and a later non-streamed Load takes the samples from it; without a prefetch, Load decodes the
 * file itself.
 */
#include "platform/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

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
    // Shared with the decoders that MusicStreams creates at each Cue.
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
    // serials_ holds one entry per effect channel, and a handle is valid only while its serial
    // matches.
    Mix_AllocateChannels(kEffectChannels);
    // SDL picks its converters on first use; done here, the background thread only uses them.
    SDL_AudioCVT warm;
    SDL_BuildAudioCVT(&warm, AUDIO_S16SYS, 1, 22050, AUDIO_S16SYS, 2, kRate);
    auto backend = std::make_unique<MixerAudioBackend>(Key{}, kRate);
    // The hook receives the raw pointer, so the destructor removes the hook before anything else
    // goes away.
    Mix_HookMusic(&MixerAudioBackend::MixMusic, backend.get());
    return backend;
}

MixerAudioBackend::MixerAudioBackend(Key, int rate)
    : rate_(rate), music_(std::make_unique<MusicStreams>(rate)), serials_(kEffectChannels, 0) {}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HookMusic(nullptr, nullptr);  // before the streams go
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::MixMusic(void* self, unsigned char* stream, int len) {
    auto* backend = static_cast<MixerAudioBackend*>(self);
    // One frame of 16-bit stereo is 4 bytes, so len is turned into a frame count. For example,
    // 4096 bytes are 1024 frames.
    backend->music_->MixInto(reinterpret_cast<int16_t*>(stream), len / 4);
}

// This runs on the worker thread. It decodes the whole Ogg file to interleaved int16 and converts
// it to stereo at the output rate. On any failure it returns an empty Decoded.
MixerAudioBackend::Decoded MixerAudioBackend::DecodeFile(const std::string& resolvedPath, int rate) {
    Decoded out;
    std::ifstream in(resolvedPath, std::ios::binary);
    if (!in) return out;
    auto bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                                     std::istreambuf_iterator<char>());
    OggDecoder decoder(bytes);
    if (!decoder.IsOpen() || decoder.Channels() <= 0 || decoder.Frames() <= 0) return out;
    std::vector<int16_t> samples(static_cast<size_t>(decoder.Frames()) * decoder.Channels());
    size_t frames = 0;
    // Read may return fewer frames than asked, so the loop repeats. It stops at zero or an error
    // and keeps whatever was decoded.
    while (frames < static_cast<size_t>(decoder.Frames())) {
        const int n = decoder.Read(samples.data() + frames * decoder.Channels(),
                                   static_cast<int>(decoder.Frames() - static_cast<int64_t>(frames)));
        if (n <= 0) break;
        frames += static_cast<size_t>(n);
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(decoder.Channels()), decoder.Rate(),
                          AUDIO_S16SYS, 2, rate) < 0)
        return out;
    cvt.len = static_cast<int>(frames * decoder.Channels() * sizeof(int16_t));
    // SDL converts in place, so the buffer needs len*len_mult bytes. For example, mono 22050 Hz to
    // stereo 44100 Hz can grow the data fourfold.
    auto* buffer = static_cast<uint8_t*>(SDL_malloc(static_cast<size_t>(cvt.len) * cvt.len_mult));
    if (!buffer) return out;
    std::memcpy(buffer, samples.data(), static_cast<size_t>(cvt.len));
    cvt.buf = buffer;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(buffer);
        return out;
    }
    out.pcm = {buffer, SDL_free};
    // After a conversion the valid length is len_cvt. Otherwise it is the original len.
    out.bytes = static_cast<uint32_t>(cvt.needed ? cvt.len_cvt : cvt.len);
    out.lengthMs = decoder.LengthMs();
    return out;
}

void MixerAudioBackend::Prefetch(const std::string& path) {
    // A path that is already prefetched or pending is not queued again.
    if (prefetched_.count(path)) return;
    const std::string resolved = FileSystem::Resolve(path);
    if (resolved.empty()) return;
    auto task = std::make_shared<std::packaged_task<Decoded()>>(
        [resolved, rate = rate_] { return DecodeFile(resolved, rate); });
    prefetched_.emplace(path, task->get_future());
    worker_.Queue([task] { (*task)(); });
}

bool MixerAudioBackend::IsPrefetched(const std::string& path) {
    auto it = prefetched_.find(path);
    // A zero wait checks whether the future is ready without blocking.
    return it != prefetched_.end() &&
           it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<AudioSound> MixerAudioBackend::Load(const std::string& path, bool looped, bool streamed) {
    // get() blocks until the worker has finished decoding. A failed decode falls through to
    // loading from the file.
    if (auto it = prefetched_.find(path); it != prefetched_.end() && !streamed) {
        Decoded decoded = it->second.get();
        prefetched_.erase(it);
        if (decoded.pcm && decoded.bytes > 0) {
            auto sound = std::make_shared<MixerSound>();
            sound->LengthMs = decoded.lengthMs;
            sound->Looped = looped;
            sound->chunk.reset(Mix_QuickLoad_RAW(decoded.pcm.get(), decoded.bytes));
            if (!sound->chunk) return nullptr;
            // The pointer is released only after the chunk exists, so the samples have exactly one
            // owner.
            decoded.pcm.release();
            sound->chunk->allocated = 1;  // the mixer frees the samples with the chunk
            return sound;
        }
    }
    auto data = FileSystem::ReadBytes(FileSystem::Resolve(path));
    if (!data) return nullptr;
    auto bytes = std::make_shared<const std::string>(std::move(*data));
    // The probe rejects data that is not Ogg and supplies the length.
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
    // A sound from another backend yields an empty channel.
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
        // The effect starts paused at volume 0, and the caller then sets the volume and resumes
        // it. A loop count of -1 repeats it forever.
        if (Mix_PlayChannel(i, own->chunk.get(), own->Looped ? -1 : 0) < 0) return {};
        Mix_Pause(i);
        // A fresh serial makes old handles to a reused slot stale. For example, a handle of slot 3
        // with serial 7 stops matching once slot 3 gets serial 12.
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
    // The volume is clamped to 0..1 and scaled to the mixer's range. For example, 0.5 becomes 64
    // of 128.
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
        // Clearing the serial makes the handle of the halted effect stop matching.
        serials_[static_cast<size_t>(channel.slot)] = 0;
    }
}

bool MixerAudioBackend::IsPlaying(AudioChannel channel) {
    if (IsMusic(channel)) return music_->IsPlaying(MusicChannel(channel));
    // A paused effect reads as not playing, even though its channel stays taken.
    return IsCurrentEffect(channel) && Mix_Playing(channel.slot) && !Mix_Paused(channel.slot);
}

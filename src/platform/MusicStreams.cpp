/*
 * Mixes up to two Ogg Vorbis music plays into the audio output, each decoding its compressed bytes
 * a block at a time and resampling through an SDL audio stream to stereo at the output rate. The
 * game thread's calls and the audio thread's MixInto all take one mutex over the slot array. A
 * play is named by its slot index plus a serial from a counter, so a handle whose slot was later
 * reused by another Cue matches nothing and is ignored. A cued play is paused at volume 0 until
 * Resume and SetVolume.
 */
#include "platform/MusicStreams.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/OggDecoder.h"

namespace {
// Sizes both per-slot buffers and caps each MixSlot call, so a 4096-frame request is mixed in four
// passes per stream.
constexpr int kBlock = 1024;  // frames decoded or mixed at a time
}

// One play: its decoder, converter and scratch buffers, all built in Cue before the lock is taken,
// so the mix does not create them.
struct MusicStreams::Slot {
    std::unique_ptr<OggDecoder> decoder;
    SDL_AudioStream* convert = nullptr;  // file rate and channels to the output's
    bool looped = false;
    bool paused = true;
    bool ended = false;     // finished or failed; the slot can be taken again
    bool draining = false;  // the decoder is done, the converter still holds samples
    float volume = 0;
    // Copy of the serial in the handle Cue returned; Find compares the two.
    uint32_t serial = 0;
    // Sized in Cue to kBlock times the file's channel count, e.g. 2048 samples for a stereo file.
    std::vector<int16_t> decoded;           // one block of the file's frames
    std::array<int16_t, kBlock * 2> mixed;  // one block of output frames

    ~Slot() {
        if (convert) SDL_FreeAudioStream(convert);
    }
};

MusicStreams::MusicStreams(int outputRate) : outputRate_(outputRate) {}
MusicStreams::~MusicStreams() = default;

// Everything is built outside the lock; an unreadable file or a failed converter returns an empty
// handle before any slot is touched.
AudioChannel MusicStreams::Cue(std::shared_ptr<const std::string> bytes, bool looped) {
    auto fresh = std::make_unique<Slot>();
    fresh->decoder = std::make_unique<OggDecoder>(std::move(bytes));
    if (!fresh->decoder->IsOpen()) return {};
    const int channels = fresh->decoder->Channels();
    fresh->convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), fresh->decoder->Rate(),
                                        AUDIO_S16SYS, 2, outputRate_);
    if (!fresh->convert) return {};
    fresh->decoded.resize(static_cast<size_t>(kBlock) * static_cast<size_t>(channels));
    fresh->looped = looped;

    AudioChannel channel;
    {
        std::lock_guard lock(mutex_);
        // Takes the first slot that is empty or whose play has ended; when both hold live plays,
        // nothing is swapped and `channel` stays default.
        for (int i = 0; i < kSlots; ++i) {
            auto& slot = slots_[static_cast<size_t>(i)];
            if (slot && !slot->ended) continue;
            fresh->serial = nextSerial_++;
            channel = {i, fresh->serial};
            slot.swap(fresh);  // the finished stream leaves the lock in `fresh`
            break;
        }
    }
    return channel;
}

// Stop empties the slot, so a handle that was stopped finds nothing afterwards.
MusicStreams::Slot* MusicStreams::Find(AudioChannel channel) {
    if (channel.slot < 0 || channel.slot >= kSlots) return nullptr;
    Slot* slot = slots_[static_cast<size_t>(channel.slot)].get();
    return slot && slot->serial == channel.serial ? slot : nullptr;
}

void MusicStreams::SetVolume(AudioChannel channel, float volume) {
    std::lock_guard lock(mutex_);
    // Values clamp to 0..1, e.g. 1.5 plays at full level.
    if (Slot* slot = Find(channel)) slot->volume = std::clamp(volume, 0.0f, 1.0f);
}

void MusicStreams::Pause(AudioChannel channel) {
    std::lock_guard lock(mutex_);
    if (Slot* slot = Find(channel)) slot->paused = true;
}

void MusicStreams::Resume(AudioChannel channel) {
    std::lock_guard lock(mutex_);
    if (Slot* slot = Find(channel)) slot->paused = false;
}

void MusicStreams::Stop(AudioChannel channel) {
    std::unique_ptr<Slot> gone;  // freed outside the lock so the audio thread never waits on it
    std::lock_guard lock(mutex_);
    if (Find(channel)) gone.swap(slots_[static_cast<size_t>(channel.slot)]);
}

bool MusicStreams::IsPlaying(AudioChannel channel) {
    std::lock_guard lock(mutex_);
    const Slot* slot = Find(channel);
    return slot && !slot->ended && !slot->paused;
}

int MusicStreams::Busy() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s && !s->ended; }));
}

void MusicStreams::MixInto(int16_t* out, int frames) {
    std::lock_guard lock(mutex_);
    for (auto& slot : slots_) {
        if (!slot || slot->ended || slot->paused) continue;
        // Each pass covers at most kBlock frames; the loop stops early once the play ends, adding
        // nothing to the rest of `out`.
        for (int done = 0; done < frames && !slot->ended;)
            done += MixSlot(*slot, out + done * 2, std::min(kBlock, frames - done));
    }
}

// Returns `frames` even when the stream ran dry, so MixInto's counter always advances; a short
// read leaves the tail of `out` as it was.
int MusicStreams::MixSlot(Slot& slot, int16_t* out, int frames) {
    const int need = frames * 2 * static_cast<int>(sizeof(int16_t));
    bool rewound = false;  // a looped file that yields nothing after a rewind is over
    // Decodes until the converter holds one full output block (frames x 2 channels x 2 bytes, 4096
    // bytes for 1024 frames) or the whole file has been handed over.
    while (!slot.draining && SDL_AudioStreamAvailable(slot.convert) < need) {
        const int n = slot.decoder->Read(slot.decoded.data(), kBlock);
        if (n > 0) {
            SDL_AudioStreamPut(slot.convert, slot.decoded.data(), n * slot.decoder->Channels() * 2);
            rewound = false;
        } else if (slot.looped && !rewound && slot.decoder->Rewind()) {
            rewound = true;  // the loop wraps at the file's last sample
        } else {
            // Flushing releases the samples SDL's resampler still holds back, so the end of the
            // track is heard; no more input is put in after this.
            SDL_AudioStreamFlush(slot.convert);
            slot.draining = true;
        }
    }
    const int got = std::max(0, SDL_AudioStreamGet(slot.convert, slot.mixed.data(), need));
    const int samples = got / static_cast<int>(sizeof(int16_t));
    for (int i = 0; i < samples; ++i) {
        // Each sample is scaled by the volume, summed with what is there and clamped to 16 bits:
        // 30000 already present plus 10000 at full volume gives 32767, not a wrapped negative.
        const int v =
            out[i] + static_cast<int>(static_cast<float>(slot.mixed[static_cast<size_t>(i)]) * slot.volume);
        out[i] = static_cast<int16_t>(std::clamp(v, -32768, 32767));
    }
    // The play ends only once the flushed converter can no longer fill a block; Cue may then take
    // the slot.
    if (got < need && slot.draining) slot.ended = true;
    return frames;
}

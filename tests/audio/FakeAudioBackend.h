/*
 * Load probes each file with the Ogg decoder and keeps its length; Cue appends a fresh Channel
 * record per play and hands back its index as the handle; the control calls look that handle up
 * and change the record's flags. Advance is the only step that moves positions, and the counting
 * helpers only read the records.
 */
#pragma once
// A back end that records every play instead of sounding, with time moved by hand: tests
// read exact volumes and states, and end sounds by advancing their position.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/FileSystem.h"
#include "platform/OggDecoder.h"

class FakeAudioBackend : public AudioBackend {
  public:
    // Record of one cue; it starts paused, so a channel sounds only after Resume.
    struct Channel {
        std::string path;
        bool looped = false;
        bool streamed = false;
        float volume = 0;
        bool paused = true;
        bool stopped = false;
        bool ended = false;
        int64_t positionMs = 0;
        int64_t lengthMs = 0;

        // Busy includes paused channels; only a stop or an end frees one from the channel limit.
        bool Busy() const { return !stopped && !ended; }
        bool Playing() const { return Busy() && !paused; }
        // Heard right now: playing above silence.
        bool Audible() const { return Playing() && volume > 0; }
    };

    // Limits on busy channels, counted apart for effects and for streamed music.
    int effectChannels = 32;
    int musicStreams = 2;
    std::vector<std::string> loads;  // every path loaded, in order
    std::vector<Channel> channels;   // every cue, in order; a slot is never reused

    bool IsAudible() const override { return true; }

    std::shared_ptr<AudioSound> Load(const std::string& path, bool looped, bool streamed) override {
        loads.push_back(path);
        auto bytes = FileSystem::ReadBytes(path);
        // A missing or undecodable file yields null, and its path is still recorded in loads.
        if (!bytes) return nullptr;
        const OggDecoder probe(std::make_shared<const std::string>(std::move(*bytes)));
        if (!probe.IsOpen()) return nullptr;
        auto sound = std::make_shared<Sound>();
        sound->LengthMs = probe.LengthMs();
        sound->Looped = looped;
        sound->Streamed = streamed;
        sound->path = path;
        return sound;
    }

    AudioChannel Cue(const std::shared_ptr<AudioSound>& sound) override {
        const auto* own = dynamic_cast<const Sound*>(sound.get());
        if (!own) return {};
        // Only busy channels of the same kind count; once the limit is reached the play gets an
        // empty handle and nothing is recorded.
        const auto busy = std::count_if(channels.begin(), channels.end(), [&](const Channel& c) {
            return c.Busy() && c.streamed == own->Streamed;
        });
        if (busy >= (own->Streamed ? musicStreams : effectChannels)) return {};
        Channel c;
        c.path = own->path;
        c.looped = own->Looped;
        c.streamed = own->Streamed;
        c.lengthMs = own->LengthMs;
        channels.push_back(c);
        // The handle's first member is the slot index; since slots are never reused, an old handle
        // still reaches its own record.
        return {static_cast<int>(channels.size()) - 1, 1};
    }

    void SetVolume(AudioChannel c, float volume) override {
        if (Channel* ch = Find(c)) ch->volume = volume;
    }
    void Pause(AudioChannel c) override {
        if (Channel* ch = Find(c)) ch->paused = true;
    }
    void Resume(AudioChannel c) override {
        // Resume leaves a stopped or ended channel as it is.
        if (Channel* ch = Find(c); ch && ch->Busy()) ch->paused = false;
    }
    void Stop(AudioChannel c) override {
        if (Channel* ch = Find(c)) ch->stopped = true;
    }
    bool IsPlaying(AudioChannel c) override {
        const Channel* ch = Find(c);
        return ch && ch->Playing();
    }

    // Playing channels move on; those that are not looped end at their length.
    void Advance(int64_t ms) {
        for (Channel& c : channels) {
            if (!c.Playing()) continue;
            c.positionMs += ms;
            // A looped channel wraps, e.g. 1500 ms on a 1000 ms track becomes 500, and never ends;
            // a non-looped one ends once its position reaches its length, and a looped one of
            // length 0 takes that ending branch too.
            if (c.looped && c.lengthMs > 0)
                c.positionMs %= c.lengthMs;
            else if (c.positionMs >= c.lengthMs)
                c.ended = true;
        }
    }

    // At throws on a bad handle, unlike Find, through which the control calls ignore it.
    Channel& At(AudioChannel c) { return channels.at(static_cast<size_t>(c.slot)); }
    int Count(const std::string& pathEnd) const {
        return static_cast<int>(std::count_if(channels.begin(), channels.end(), [&](const Channel& c) {
            // Matches by path suffix, so "menu.ogg" counts every cue of that file.
            return c.path.size() >= pathEnd.size() &&
                   c.path.compare(c.path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0;
        }));
    }
    int AudibleMusic() const {
        return static_cast<int>(std::count_if(channels.begin(), channels.end(),
                                              [](const Channel& c) { return c.streamed && c.Audible(); }));
    }

  private:
    struct Sound : AudioSound {
        std::string path;
    };
    Channel* Find(AudioChannel c) {
        // A negative or out-of-range slot, as an empty handle may carry, finds nothing.
        if (c.slot < 0 || static_cast<size_t>(c.slot) >= channels.size()) return nullptr;
        return &channels[static_cast<size_t>(c.slot)];
    }
};

/*
 * Renders one SoundDef into its final audio. The score is expanded into notes and each note gets a
 * patch. Each voice is mixed into a dry bus and a reverb send, and the room runs over the send
 * into the dry bus. A looped track then has its overhang folded onto its start, while a one-shot
 * has its silent end trimmed. Last, mono sounds are downmixed and the whole sound is scaled toward
 * a loudness target under a peak ceiling.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "Loudness.h"
#include "Patch.h"
#include "Reverb.h"
#include "Score.h"

namespace {
// Targets in weighted dB. Music is measured over the whole track; an effect by its
// loudest 400 ms, which is what the ear judges a short sound by.
constexpr double kMusicTarget = -20.0;
constexpr double kEffectTarget = -17.0;
constexpr double kPeakCeiling = 0.84;  // -1.5 dBFS: room for the encoder's overshoot

void RemoveDc(std::vector<float>& x) {
    // One-pole high-pass, y = x - x_prev + r * y_prev; at 15 Hz and 44.1 kHz r is about 0.9979, so
    // a constant offset dies away and no longer adds to the peak that caps the gain.
    const double r = std::exp(-2.0 * M_PI * 15.0 / Renderer::kRate);
    double prevIn = 0, prevOut = 0;
    for (float& v : x) {
        double out = v - prevIn + r * prevOut;
        prevIn = v;
        prevOut = out;
        v = static_cast<float>(out);
    }
}
}  // namespace

RenderResult Renderer::Render(const SoundDef& s) {
    std::vector<NoteEvent> events = s.events;
    // Score notes are appended after the recipe's timed events; scoreSeconds is the song's length,
    // 0 without a song, and is the loop length used below.
    const double scoreSeconds = Score::Expand(s, events);
    if (events.empty()) throw std::runtime_error(s.source + ": the sound plays no notes");
    if (s.loop && scoreSeconds <= 0) throw std::runtime_error(s.source + ": a looped sound needs a song");

    // Build each patch once; notes with their own changes get a patch of their own.
    std::map<std::string, Patch> patches;
    auto patchOf = [&](const NoteEvent& e) {
        auto def = s.patches.find(e.patch);
        if (def == s.patches.end()) throw std::runtime_error(s.source + ": no patch named '" + e.patch + "'");
        try {
            // The lambda's return type is deduced as Patch, so every entry of built is its own
            // copy, whether it comes from the cache or was merged.
            if (e.overrides.Empty() && !patches.count(e.patch))
                patches[e.patch] = Patch::FromParams(e.patch, def->second);
            if (e.overrides.Empty()) return patches[e.patch];
            Params merged = def->second;
            merged.Merge(e.overrides);
            return Patch::FromParams(e.patch, merged);
        } catch (const std::exception& ex) {
            throw std::runtime_error(s.source + " (line " + std::to_string(e.line) + ", patch " + e.patch +
                                     "): " + ex.what());
        }
    };

    std::vector<Patch> built;
    built.reserve(events.size());
    double end = scoreSeconds;
    for (const NoteEvent& e : events) {
        built.push_back(patchOf(e));
        // The buffer must reach the end of the longest-ringing note, which can lie past the end of
        // the song.
        end = std::max(end, e.time + Voice::Length(built.back(), e.duration));
    }
    const double tail = s.hasReverb ? s.tail : 0.02;
    // Example: an end of 2.5 s with a reverb tail of 4 s gives 6.5 * 44100 + 1 = 286651 samples;
    // without reverb the tail is only 20 ms.
    const size_t total = static_cast<size_t>((end + tail) * kRate) + 1;

    StereoBuffer dry, send;
    dry.Resize(total);
    send.Resize(total);
    for (size_t i = 0; i < events.size(); ++i) {
        const NoteEvent& e = events[i];
        const Patch& p = built[i];
        double freq = e.freq > 0 ? e.freq : p.pitch;
        // The seed mixes the sound's seed with the note's index, so each note gets its own noise
        // while the same recipe always renders the same audio.
        StereoBuffer note = Voice::Render(p, freq, e.duration, e.velocity, kRate, s.seed * 1000003u + i);
        double pan = std::clamp(p.pan + e.pan, -1.0, 1.0);
        // Panning only turns down the far side: pan 0 keeps both gains at 1, and pan 0.5 gives 0.5
        // on the left and 1 on the right.
        float gl = static_cast<float>(std::min(1.0, 1.0 - pan)),
              gr = static_cast<float>(std::min(1.0, 1.0 + pan));
        float sendGain = static_cast<float>(p.reverbSend);
        size_t start = static_cast<size_t>(std::llround(e.time * kRate));
        size_t n = std::min(note.Size(), total > start ? total - start : 0);
        for (size_t k = 0; k < n; ++k) {
            float l = note.left[k] * gl, r = note.right[k] * gr;
            dry.left[start + k] += l;
            dry.right[start + k] += r;
            send.left[start + k] += l * sendGain;
            send.right[start + k] += r * sendGain;
        }
    }
    if (s.hasReverb) {
        Reverb room(s.reverb.Num("size", 0.6), s.reverb.Num("damp", 0.5), s.reverb.Num("width", 1),
                    s.reverb.Num("predelay", 0.01), kRate);
        // The wet signal is added into dry, so from here on the dry bus holds the full mix.
        room.Process(send, dry, s.reverb.Num("mix", 0.25));
        auto unknown = s.reverb.Unused();
        if (!unknown.empty())
            throw std::runtime_error(s.source + ": unknown reverb key '" + unknown.front() + "'");
    }
    RemoveDc(dry.left);
    RemoveDc(dry.right);

    RenderResult result;
    StereoBuffer& out = result.audio;
    if (s.loop) {
        // Whatever rings past the loop end sounds again at the start of the next pass.
        const size_t length = static_cast<size_t>(std::llround(scoreSeconds * kRate));
        out.Resize(length);
        for (size_t i = 0; i < total; ++i) {
            // Example: in a 4 s loop, the sample at 5 s is added onto 1 s, so the tail rings into
            // the next pass.
            out.left[i % length] += dry.left[i];
            out.right[i % length] += dry.right[i];
        }
    } else {
        // Cut the silent end, then fade the last 20 ms so the cut never clicks.
        float peak = 1e-9f;
        for (size_t i = 0; i < total; ++i)
            peak = std::max({peak, std::abs(dry.left[i]), std::abs(dry.right[i])});
        const float floor = peak * 1e-3f;  // -60 dB below the peak
        size_t last = total;
        while (last > 1 && std::abs(dry.left[last - 1]) < floor && std::abs(dry.right[last - 1]) < floor)
            --last;
        // Keeps 882 samples (20 ms) past the last sample above the floor, so the fade below covers
        // only near-silence.
        last = std::min(total, last + kRate / 50);
        dry.left.resize(last);
        dry.right.resize(last);
        const size_t fade = std::min<size_t>(last, kRate / 50);
        for (size_t k = 0; k < fade; ++k) {
            float g = static_cast<float>(k) / fade;
            dry.left[last - 1 - k] *= g;
            dry.right[last - 1 - k] *= g;
        }
        out = std::move(dry);
    }
    if (s.channels == 1) {
        for (size_t i = 0; i < out.Size(); ++i) out.left[i] = 0.5f * (out.left[i] + out.right[i]);
        out.right.clear();
    }

    const double measured = s.music ? Loudness::Integrated(out, kRate) : Loudness::MaxShortTerm(out, kRate);
    const double target = s.level != 0 ? s.level : (s.music ? kMusicTarget : kEffectTarget);
    double peak = 1e-9;
    for (float v : out.left) peak = std::max(peak, static_cast<double>(std::abs(v)));
    for (float v : out.right) peak = std::max(peak, static_cast<double>(std::abs(v)));
    double gain = std::pow(10.0, (target - measured) / 20.0);
    // Example: a target of -17 with a measured -23 asks for about 2.0x, but a peak of 0.6 caps the
    // gain at 0.84 / 0.6 = 1.4, so the reported loudness is -23 + 2.9, about -20.1 dB.
    gain = std::min(gain, kPeakCeiling / peak);
    for (float& v : out.left) v = static_cast<float>(v * gain);
    for (float& v : out.right) v = static_cast<float>(v * gain);
    result.seconds = static_cast<double>(out.Size()) / kRate;
    result.gain = gain;
    result.peak = peak * gain;
    result.loudness = measured + 20.0 * std::log10(gain);
    return result;
}

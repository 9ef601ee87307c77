/*
 * Expands a sound's song into NoteEvents. Run walks the song's part names in order. Part gathers
 * each patch's bars from all its lines, and Track walks them word by word, keeping one held note
 * that "-" lengthens. Flush turns a finished note into events: a drum hit, a block or strummed
 * chord, or an arpeggio. One seeded generator supplies all timing and velocity jitter, so the
 * order of parts, patches and notes fixes the output.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Patch.h"
#include "Pitch.h"
#include "Rng.h"

namespace {

// A note waiting for its end: its start and length are counted in beats, and word is the text it
// came from.
struct Held {
    bool active = false;
    double beat = 0, length = 0;
    std::string word;
};

std::vector<std::vector<std::string>> SplitBars(const std::string& text) {
    std::vector<std::vector<std::string>> bars;
    std::stringstream in(text);
    std::string segment;
    // Empty segments, such as those before a leading '|' or after a trailing one, are skipped.
    while (std::getline(in, segment, '|')) {
        std::stringstream words(segment);
        std::vector<std::string> bar;
        std::string w;
        while (words >> w) bar.push_back(w);
        if (bar.empty()) continue;
        if (bar.size() == 1 && bar[0] == "%") {
            // "%" only sees bars split from this same text, so it cannot repeat the last bar of an
            // earlier line.
            if (bars.empty()) throw std::runtime_error("'%' needs a bar before it");
            bars.push_back(bars.back());
            continue;
        }
        bool grid =
            bar.size() == 1 && bar[0].size() > 1 && bar[0].find_first_not_of("xXo.-") == std::string::npos;
        if (grid) {
            std::vector<std::string> chars;
            for (char c : bar[0]) chars.emplace_back(1, c);
            bar = chars;
        }
        bars.push_back(bar);
    }
    return bars;
}

class Expander {
  public:
    Expander(const SoundDef& s, std::vector<NoteEvent>& out)
        : s_(s), out_(out), rng_(s.seed * 977 + 5), beatSeconds_(60.0 / s.tempo) {}

    double Run() {
        if (s_.song.empty()) return 0;
        std::map<std::string, const ScorePart*> parts;
        for (const ScorePart& p : s_.parts) parts[p.name] = &p;
        double barOffset = 0;
        for (const std::string& name : s_.song) {
            auto it = parts.find(name);
            if (it == parts.end())
                throw std::runtime_error(s_.source + ": song names unknown part '" + name + "'");
            barOffset += Part(*it->second, barOffset);
        }
        // Parts follow one another in whole bars: at tempo 100 a beat is 0.6 s, so 8 bars in 4/4
        // last 8 * 4 * 0.6 = 19.2 s.
        return barOffset * s_.meter * beatSeconds_;
    }

  private:
    // Plays one part starting at `barOffset`; returns its length in bars.
    double Part(const ScorePart& part, double barOffset) {
        // Lines of the same patch in one part continue each other.
        std::vector<std::string> order;
        std::map<std::string, std::vector<std::vector<std::string>>> tracks;
        std::map<std::string, int> lines;
        for (const ScoreTrack& t : part.tracks) {
            // order keeps patches in order of first appearance, so the generator is drawn in
            // recipe order rather than name order; lines keeps that first line for messages.
            if (!tracks.count(t.patch)) order.push_back(t.patch), lines[t.patch] = t.line;
            try {
                auto bars = SplitBars(t.bars);
                auto& all = tracks[t.patch];
                all.insert(all.end(), bars.begin(), bars.end());
            } catch (const std::exception& e) {
                throw std::runtime_error(s_.source + " (line " + std::to_string(t.line) + "): " + e.what());
            }
        }
        size_t length = 0;
        // A part lasts as long as its longest track; shorter tracks simply fall silent.
        for (const auto& kv : tracks) length = std::max(length, kv.second.size());
        for (const std::string& name : order) {
            try {
                Track(name, tracks[name], barOffset);
            } catch (const std::exception& e) {
                throw std::runtime_error(s_.source + " (line " + std::to_string(lines[name]) +
                                         "): " + e.what());
            }
        }
        return static_cast<double>(length);
    }

    const Patch& PatchOf(const std::string& name) {
        auto it = cache_.find(name);
        if (it != cache_.end()) return it->second;
        auto def = s_.patches.find(name);
        if (def == s_.patches.end()) throw std::runtime_error("no patch named '" + name + "'");
        // Entries of a std::map keep their address when others are inserted, so the returned
        // reference stays valid.
        return cache_[name] = Patch::FromParams(name, def->second);
    }

    void Track(const std::string& name, const std::vector<std::vector<std::string>>& bars, double barOffset) {
        const Patch& patch = PatchOf(name);
        Held held;
        for (size_t b = 0; b < bars.size(); ++b) {
            const auto& bar = bars[b];
            // Each bar is split evenly: in 4/4, "c4 - e4 g4" gives a step of 1 beat, so c4 lasts 2
            // beats.
            double step = static_cast<double>(s_.meter) / bar.size();
            for (size_t k = 0; k < bar.size(); ++k) {
                double beat = (barOffset + b) * s_.meter + k * step;
                const std::string& w = bar[k];
                if (w == "-") {
                    if (held.active) held.length += step;
                    continue;
                }
                Flush(patch, held);
                if (w != ".") held = {true, beat, step, w};
            }
        }
        // held carries over bar lines, so a "-" that opens a bar lengthens the previous bar's last
        // note; this call ends the track's final note.
        Flush(patch, held);
    }

    double TimeOf(double beat, const Patch& patch) {
        double frac = beat - std::floor(beat);
        // Only a position exactly halfway through a beat moves, by swing beats: swing 0.1 at tempo
        // 100 moves beat 2.5 to 2.6, 60 ms later.
        if (std::abs(frac - 0.5) < 1e-6) beat += s_.swing;
        double t = beat * beatSeconds_ + rng_.Bipolar() * patch.humanize;
        // Jitter of up to plus or minus humanize seconds can land before zero, hence the clamp.
        return std::max(0.0, t);
    }

    void Emit(const Patch& patch, double time, double midi, double seconds, double velocity) {
        NoteEvent e;
        e.time = time;
        e.patch = patch.name;
        e.freq = Pitch::MidiToHz(midi);
        e.duration = seconds;
        e.velocity = velocity * (1.0 + 0.06 * rng_.Bipolar());
        out_.push_back(e);
    }

    void Flush(const Patch& patch, Held& held) {
        if (!held.active) return;
        held.active = false;
        std::string word = held.word;
        double velocity = patch.velocity;
        // Drum words play at the patch's own pitch: X plays at 1.3x and o at 0.55x the patch
        // velocity.
        if (word == "x" || word == "X" || word == "o") {
            velocity *= word == "X" ? 1.3 : word == "o" ? 0.55 : 1.0;
            Emit(patch, TimeOf(held.beat, patch), Pitch::HzToMidi(patch.pitch), held.length * beatSeconds_,
                 velocity);
            return;
        }
        if (word.back() == '!')
            velocity *= 1.25, word.pop_back();
        else if (word.back() == '?')
            velocity *= 0.6, word.pop_back();

        std::vector<int> notes;
        std::stringstream parts(word);
        std::string item;
        while (std::getline(parts, item, '+')) {
            // A negative result means the item is not a single note name, so it is tried as a
            // chord.
            int midi = Pitch::NoteNumber(item);
            if (midi >= 0) {
                notes.push_back(midi);
                continue;
            }
            Pitch::Chord chord;
            if (!Pitch::ParseChord(item, chord))
                throw std::runtime_error("'" + item + "' is not a note or chord");
            int base = 12 * (patch.octave + 1);
            for (int iv : chord.intervals) {
                int pc = (chord.rootClass + iv) % 12;
                // Each chord tone goes to the first matching pitch at or above base. With octave
                // 4, base is 60, so a root class of 9 with intervals 0, 3, 7 gives 69, 60, 64, and
                // chordBass adds 57.
                int m = base + ((pc - base % 12) + 12) % 12;
                notes.push_back(m);
            }
            if (patch.chordBass) notes.push_back(base - 12 + ((chord.rootClass - base % 12) + 12) % 12);
        }
        std::sort(notes.begin(), notes.end());
        // Sorting sets the strum order from low to high, and dropping repeats keeps a note given
        // twice from sounding twice.
        notes.erase(std::unique(notes.begin(), notes.end()), notes.end());

        const double seconds = held.length * beatSeconds_;
        if (patch.arp > 0 && notes.size() > 1) {
            std::vector<int> ladder;
            for (int octave = 0; octave < 3; ++octave)
                for (int n : notes) ladder.push_back(n + 12 * octave);
            std::vector<double> seq = patch.arpSequence;
            if (seq.empty()) {
                // The default sequence goes up and back: three notes give 0, 1, 2, 3, 2, 1, where
                // 3 is the lowest note one octave up.
                for (size_t i = 0; i <= notes.size(); ++i) seq.push_back(static_cast<double>(i));
                for (size_t i = notes.size() - 1; i > 0; --i) seq.push_back(static_cast<double>(i));
            }
            const double stepBeats = 1.0 / patch.arp;
            const double noteBeats = patch.arpLength > 0 ? patch.arpLength : stepBeats;
            for (size_t k = 0; k * stepBeats < held.length - 1e-9; ++k) {
                size_t index = std::min(ladder.size() - 1, static_cast<size_t>(seq[k % seq.size()]));
                Emit(patch, TimeOf(held.beat + k * stepBeats, patch), ladder[index], noteBeats * beatSeconds_,
                     velocity * (k % seq.size() == 0 ? 1.0 : 0.85));
            }
            return;
        }
        double start = TimeOf(held.beat, patch);
        for (size_t i = 0; i < notes.size(); ++i)
            Emit(patch, start + i * patch.strum, notes[i], seconds,
                 velocity / std::sqrt(static_cast<double>(notes.size())));
    }

    const SoundDef& s_;
    std::vector<NoteEvent>& out_;
    Rng rng_;
    double beatSeconds_;
    std::map<std::string, Patch> cache_;
};

}  // namespace

double Score::Expand(const SoundDef& sound, std::vector<NoteEvent>& out) {
    return Expander(sound, out).Run();
}

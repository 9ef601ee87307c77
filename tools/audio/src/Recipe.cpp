/*
 * Parses a recipe file into SoundDef records. Parser reads the file line by line, splits each line
 * into words and dispatches on the first word. Patch lines define instruments, a sound line opens
 * a new SoundDef, and every other line edits the most recent sound or adds events to it. Patches
 * defined before the first sound are copied into each sound as it opens. play, burst and seq
 * expand into NoteEvents, part lines open sections that the following '|' lines fill with tracks,
 * and any error is rethrown prefixed with the file and line.
 */
#include "Recipe.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Pitch.h"
#include "Rng.h"

namespace {

// Splits a line into words; "quoted text" is one word; a word starting with '#' ends the line.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // A '#' ends the line only at the start of a word, so words like 'c#4' and 'F#m' survive
        // intact.
        if (i >= line.size() || line[i] == '#') break;
        // Quotes count only at the start of a word. Quoted text may hold spaces or be empty, and a
        // quote inside a bare word stays part of it.
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw std::runtime_error("unclosed quote");
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        out.push_back(line.substr(start, i - start));
    }
    return out;
}

double ToNumber(const std::string& text, const char* what) {
    double v = 0;
    if (!Pitch::ParseNumber(text, v))
        throw std::runtime_error(std::string(what) + " needs a number, not '" + text + "'");
    return v;
}

// "lo..hi" or a single value.
void ToRange(const std::string& text, double& lo, double& hi) {
    // '0.1..0.3' gives lo 0.1 and hi 0.3, and 'c4..c5' gives the two note frequencies. An empty
    // side, as in '1..', throws.
    size_t dots = text.find("..");
    if (dots == std::string::npos) {
        lo = hi = ToNumber(text, "a value");
        return;
    }
    lo = ToNumber(text.substr(0, dots), "a range");
    hi = ToNumber(text.substr(dots + 2), "a range");
}

bool SplitKeyValue(const std::string& word, std::string& key, std::string& value) {
    size_t eq = word.find('=');
    // Splits at the first '='. A word starting with '=' is not a pair, while 'k=' gives an empty
    // value.
    if (eq == std::string::npos || eq == 0) return false;
    key = word.substr(0, eq);
    value = word.substr(eq + 1);
    return true;
}

Params KeyValues(const std::vector<std::string>& words, size_t from) {
    Params p;
    for (size_t i = from; i < words.size(); ++i) {
        std::string k, v;
        if (!SplitKeyValue(words[i], k, v))
            throw std::runtime_error("expected key=value, got '" + words[i] + "'");
        p.Set(k, v);
    }
    return p;
}

class Parser {
  public:
    explicit Parser(std::string path) : path_(std::move(path)) {}

    std::vector<SoundDef> Run() {
        std::ifstream in(path_);
        if (!in) throw std::runtime_error(path_ + ": cannot open");
        std::string line;
        while (std::getline(in, line)) {
            // The count goes up before Line runs, so error messages and sound sources carry the
            // 1-based number of the line being read.
            ++lineNo_;
            try {
                Line(line);
            } catch (const std::exception& e) {
                // Every error from a line gains 'path:line: ' here, so the helpers throw plain
                // messages.
                throw std::runtime_error(path_ + ":" + std::to_string(lineNo_) + ": " + e.what());
            }
        }
        return std::move(sounds_);
    }

  private:
    SoundDef& Current() {
        if (sounds_.empty()) throw std::runtime_error("this line belongs inside a sound");
        return sounds_.back();
    }

    void Line(const std::string& text) {
        std::vector<std::string> w = Words(text);
        if (w.empty()) return;
        const std::string& key = w[0];
        // patch and sound are dispatched before Current because both are allowed before any sound
        // exists.
        if (key == "patch") return Patch(w);
        if (key == "sound") return Sound(w);
        SoundDef& s = Current();
        // A track line is a name followed by a word starting with '|', once a part exists. The
        // stored text runs unsplit from the line's first '|' to its end, and the line number is
        // kept with it. Without a part, the line falls through to the keywords below.
        if (w.size() >= 2 && w[1].rfind("|", 0) == 0 && !s.parts.empty()) {
            size_t bar = text.find('|');
            s.parts.back().tracks.push_back({key, text.substr(bar), lineNo_});
            return;
        }
        auto need = [&](size_t n) {
            if (w.size() < n) throw std::runtime_error("'" + key + "' needs more values");
        };
        // Each need(2) runs first in its comma expression and throws before w[1] is read.
        if (key == "volume")
            need(2), s.volume = ToNumber(w[1], "volume");
        else if (key == "flags")
            Flags(s, w);
        else if (key == "channels")
            need(2), s.channels = static_cast<int>(ToNumber(w[1], "channels"));
        else if (key == "quality")
            need(2), s.quality = ToNumber(w[1], "quality");
        else if (key == "level")
            need(2), s.level = ToNumber(w[1], "level");
        else if (key == "tail")
            need(2), s.tail = ToNumber(w[1], "tail");
        else if (key == "seed")
            need(2), s.seed = static_cast<uint64_t>(ToNumber(w[1], "seed"));
        else if (key == "reverb")
            s.hasReverb = true, s.reverb = KeyValues(w, 1);
        else if (key == "play")
            Play(s, w);
        else if (key == "burst")
            Burst(s, w);
        else if (key == "seq")
            Seq(s, w);
        else if (key == "tempo")
            need(2), s.tempo = ToNumber(w[1], "tempo");
        else if (key == "meter")
            need(2), s.meter = static_cast<int>(ToNumber(w[1], "meter"));
        else if (key == "swing")
            need(2), s.swing = ToNumber(w[1], "swing");
        else if (key == "part")
            need(2), s.parts.push_back({w[1], {}});
        else if (key == "song")
            s.song.assign(w.begin() + 1, w.end());
        else
            throw std::runtime_error("unknown word '" + key + "'");
        // Checked after every keyword line, so a bad channels value fails on its own line.
        if (s.channels != 1 && s.channels != 2) throw std::runtime_error("channels must be 1 or 2");
    }

    // patch NAME [like=OTHER] key=value ...
    void Patch(const std::vector<std::string>& w) {
        if (w.size() < 2) throw std::runtime_error("patch needs a name");
        Params p = KeyValues(w, 2);
        // Before the first sound, patches go to the file table; afterwards they go to the latest
        // sound's own table. File-level patches can therefore only be defined above the first
        // sound line.
        std::map<std::string, Params>& table = sounds_.empty() ? filePatches_ : sounds_.back().patches;
        if (p.Has("like")) {
            std::string base = p.Str("like", "");
            Params merged;
            // The current table is searched before the file table, so a sound's patch shadows a
            // file patch of the same name.
            if (table.count(base))
                merged = table.at(base);
            else if (filePatches_.count(base))
                merged = filePatches_.at(base);
            else
                throw std::runtime_error("patch '" + base + "' is not defined yet");
            Params own;
            // own holds this line's pairs without like, so the merged set keeps the base's keys
            // while this line's values win. Every word already passed SplitKeyValue inside
            // KeyValues, so its result goes unchecked here.
            for (size_t i = 2; i < w.size(); ++i) {
                std::string k, v;
                SplitKeyValue(w[i], k, v);
                if (k != "like") own.Set(k, v);
            }
            merged.Merge(own);
            p = merged;
        }
        // Redefining a name replaces the earlier patch in that table.
        table[w[1]] = p;
    }

    // sound ID FILE "Name"
    void Sound(const std::vector<std::string>& w) {
        if (w.size() < 4) throw std::runtime_error("sound needs an id, a file and a name");
        SoundDef s;
        s.id = static_cast<int>(ToNumber(w[1], "sound id"));
        s.file = w[2];
        s.name = w[3];
        // The default seed comes from the id, e.g. id 3 gives 3 * 7919 + 17 = 23774. A later seed
        // line replaces it.
        s.seed = static_cast<uint64_t>(s.id) * 7919u + 17u;
        s.patches = filePatches_;
        s.source = path_ + ":" + std::to_string(lineNo_);
        sounds_.push_back(s);
    }

    void Flags(SoundDef& s, const std::vector<std::string>& w) {
        for (size_t i = 1; i < w.size(); ++i) {
            if (w[i] == "music")
                s.music = true;
            else if (w[i] == "loop")
                s.loop = true;
            else if (w[i] == "playnext")
                s.playNext = true;
            else if (w[i] == "restoremusic")
                s.restoreMusic = true;
            else if (w[i] == "unlisted")
                s.unlisted = true;
            else
                throw std::runtime_error("unknown flag '" + w[i] + "'");
        }
    }

    // Reads dur=, vel=, pan= (ranges allowed) and keeps the rest as patch changes.
    NoteEvent EventFrom(SoundDef& s, const std::vector<std::string>& w, size_t from, Rng* rng, double* freqLo,
                        double* freqHi) {
        NoteEvent e;
        e.line = lineNo_;
        for (size_t i = from; i < w.size(); ++i) {
            std::string k, v;
            // Bare words are accepted only when freqLo is given, as burst does, and are read as a
            // pitch range. Otherwise they throw.
            if (!SplitKeyValue(w[i], k, v)) {
                if (!freqLo) throw std::runtime_error("unexpected '" + w[i] + "'");
                ToRange(w[i], *freqLo, *freqHi);
                continue;
            }
            double lo, hi;
            if (k == "dur" || k == "vel" || k == "pan") {
                ToRange(v, lo, hi);
                // With an rng, dur, vel and pan are each drawn within their range; without one,
                // the low end is used.
                double x = rng ? rng->Range(lo, hi) : lo;
                (k == "dur" ? e.duration : k == "vel" ? e.velocity : e.pan) = x;
            } else if (rng && v.find("..") != std::string::npos) {
                ToRange(v, lo, hi);
                e.overrides.Set(k, std::to_string(rng->Range(lo, hi)));
            } else {
                e.overrides.Set(k, v);
            }
        }
        (void)s;
        return e;
    }

    void CheckPatch(const SoundDef& s, const std::string& name) {
        if (!s.patches.count(name)) throw std::runtime_error("no patch named '" + name + "'");
    }

    // play TIME PATCH [PITCH[+PITCH...]] [key=value...]
    void Play(SoundDef& s, const std::vector<std::string>& w) {
        if (w.size() < 3) throw std::runtime_error("play needs a time and a patch");
        CheckPatch(s, w[2]);
        // w[0] is placed first so that EventFrom, reading from index 1, sees only the key=value
        // words.
        std::vector<std::string> rest = {w[0]};
        std::string pitches;
        for (size_t i = 3; i < w.size(); ++i) {
            if (w[i].find('=') != std::string::npos)
                rest.push_back(w[i]);
            else if (pitches.empty())
                pitches = w[i];
            else
                throw std::runtime_error("unexpected '" + w[i] + "'");
        }
        NoteEvent e = EventFrom(s, rest, 1, nullptr, nullptr, nullptr);
        e.time = ToNumber(w[1], "time");
        e.patch = w[2];
        if (pitches.empty()) return s.events.push_back(e);
        // 'c4+e4+g4' adds three events that share their time and settings. A trailing '+' leaves
        // an empty pitch, which throws.
        for (size_t start = 0; start <= pitches.size();) {
            size_t plus = pitches.find('+', start);
            if (plus == std::string::npos) plus = pitches.size();
            e.freq = ToNumber(pitches.substr(start, plus - start), "pitch");
            s.events.push_back(e);
            start = plus + 1;
        }
    }

    // burst FROM TO COUNT PATCH [LO..HI] [key=value...]: notes at seeded random times and pitches.
    void Burst(SoundDef& s, const std::vector<std::string>& w) {
        if (w.size() < 5) throw std::runtime_error("burst needs from, to, count and a patch");
        CheckPatch(s, w[4]);
        // Seeded from the sound's seed and this line's number. The notes repeat across runs but
        // change when the line moves or the seed changes.
        Rng rng(s.seed * 31 + static_cast<uint64_t>(lineNo_));
        double t0 = ToNumber(w[1], "time"), t1 = ToNumber(w[2], "time");
        int count = static_cast<int>(ToNumber(w[3], "count"));
        for (int i = 0; i < count; ++i) {
            double lo = -1, hi = -1;
            // The draws for each event come in a fixed order: EventFrom's first, then the time,
            // then the pitch. Reordering them changes every later note.
            NoteEvent e = EventFrom(s, w, 5, &rng, &lo, &hi);
            e.time = rng.Range(t0, t1);
            e.patch = w[4];
            // The pitch is drawn in MIDI numbers, so notes spread evenly in pitch: 220..880 Hz
            // maps to 57..81. Without a range, lo stays -1 and freq keeps the value NoteEvent
            // gives it.
            if (lo > 0) e.freq = Pitch::MidiToHz(rng.Range(Pitch::HzToMidi(lo), Pitch::HzToMidi(hi)));
            s.events.push_back(e);
        }
    }

    // seq START STEP PATCH NOTE NOTE ... [key=value...]: notes one after another; "." rests.
    void Seq(SoundDef& s, const std::vector<std::string>& w) {
        if (w.size() < 5) throw std::runtime_error("seq needs a start, a step, a patch and notes");
        CheckPatch(s, w[3]);
        double t = ToNumber(w[1], "start"), step = ToNumber(w[2], "step");
        std::vector<std::string> notes, rest = {w[0]};
        for (size_t i = 4; i < w.size(); ++i) {
            if (w[i].find('=') != std::string::npos)
                rest.push_back(w[i]);
            else
                notes.push_back(w[i]);
        }
        // 'seq 0 0.25 lead c4 . e4' puts c4 at 0 and e4 at 0.5. A rest still advances the time,
        // and '+' stacks notes at the same time.
        for (const std::string& n : notes) {
            if (n != ".") {
                for (size_t start = 0; start <= n.size();) {
                    size_t plus = n.find('+', start);
                    if (plus == std::string::npos) plus = n.size();
                    NoteEvent e = EventFrom(s, rest, 1, nullptr, nullptr, nullptr);
                    e.time = t;
                    e.patch = w[3];
                    e.freq = ToNumber(n.substr(start, plus - start), "note");
                    s.events.push_back(e);
                    start = plus + 1;
                }
            }
            t += step;
        }
    }

    std::string path_;
    int lineNo_ = 0;
    // Holds the patches defined before the first sound line.
    std::map<std::string, Params> filePatches_;
    std::vector<SoundDef> sounds_;
};

}  // namespace

std::vector<SoundDef> Recipe::Load(const std::string& path) {
    return Parser(path).Run();
}

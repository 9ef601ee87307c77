#pragma once
// A recipe file: one or more sounds, each with its registry entry, its instruments and
// the notes to play (timed events, a bar-grid score, or both).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Params.h"

// One note to render: a time in seconds, a patch, and per-note changes to the patch.
struct NoteEvent {
    double time = 0;
    std::string patch;
    double freq = -1;  // -1: the patch's own pitch
    double duration = 0.1;
    double velocity = 1;
    double pan = 0;
    Params overrides;
    int line = 0;
};

struct ScoreTrack {
    std::string patch;
    std::string bars;  // the text after the patch name: "| c4 - e4 g4 | ... |"
    int line = 0;
};

struct ScorePart {
    std::string name;
    std::vector<ScoreTrack> tracks;
};

struct SoundDef {
    // Registry entry.
    int id = 0;
    std::string file;  // below the sfx folder, e.g. "music/forest.ogg"
    std::string name;
    double volume = 1;
    bool music = false, loop = false, playNext = false, restoreMusic = false;
    // Loaded by the game from its path, never by number: left out of the registry, so that
    // it is not decoded with the effects at start.
    bool unlisted = false;

    // Rendering.
    int channels = 1;
    double quality = 0.3;
    double level = 0;  // loudness target in dB; 0 = the default of its kind
    double tail = 4;   // seconds rendered past the last note (folded back when looping)
    uint64_t seed = 1;
    bool hasReverb = false;
    Params reverb;
    std::map<std::string, Params> patches;
    std::vector<NoteEvent> events;

    // Score.
    double tempo = 100;
    int meter = 4;
    double swing = 0;
    std::vector<ScorePart> parts;
    std::vector<std::string> song;

    std::string source;  // "file:line" of the sound line, for messages
};

class Recipe {
  public:
    // Reads a recipe file; throws std::runtime_error naming the file and line.
    static std::vector<SoundDef> Load(const std::string& path);
};

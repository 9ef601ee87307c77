#pragma once
// Note names, frequencies and chord symbols as the recipes write them.

#include <string>
#include <vector>

namespace Pitch {

// MIDI number of a lower-case note name ("c4" = 60, "f#5", "bb3"); -1 when it is not one.
int NoteNumber(const std::string& text);
double MidiToHz(double midi);
double HzToMidi(double hz);
// "440", "-0.5" or "c5" (as Hz) into `out`; false when the text is none of these.
bool ParseNumber(const std::string& text, double& out);

// A chord symbol with an upper-case root ("Am", "F#m7", "Bbmaj7", "Gsus4", "C5").
struct Chord {
    int rootClass = 0;           // 0 = C .. 11 = B
    std::vector<int> intervals;  // semitones above the root, root included
};
// False when the text is not a chord symbol.
bool ParseChord(const std::string& text, Chord& out);

}  // namespace Pitch

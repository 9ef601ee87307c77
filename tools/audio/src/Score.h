#pragma once
// Turns the bar grid of a sound's parts and song into timed notes.
//
// A track line is a patch name and bars between '|'. Each bar is split evenly among its
// words: a note ("e5", "f#4", "c4+e4+g4"), a chord symbol ("Am", "G7", voiced near the
// patch's octave), "-" holds the previous note, "." rests, "%" repeats the previous bar.
// A bar of only x/X/o/./- characters ("x..x..x.") is a drum grid: x hit, X accent, o soft.
// A word may end in '!' (accent) or '?' (soft).

#include <vector>

#include "Recipe.h"

class Score {
  public:
    // Appends the score's notes to `out`; returns the score's length in seconds (0 when
    // the sound has no song).
    static double Expand(const SoundDef& sound, std::vector<NoteEvent>& out);
};

#pragma once
// Weighted loudness in the manner of broadcast meters: a high-pass and a presence shelf
// before the mean square, so deep booms do not count for more than the ear hears.
// A mono buffer counts as if played on both speakers, as the game's mixer does.

#include "Voice.h"

class Loudness {
  public:
    // Mean over the whole buffer, in dB.
    static double Integrated(const StereoBuffer& audio, int rate);
    // The loudest 400 ms window, in dB.
    static double MaxShortTerm(const StereoBuffer& audio, int rate);
};

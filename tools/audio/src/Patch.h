#pragma once
// One instrument of a recipe: how a note is made (oscillator, envelopes, filter) and how
// the score plays it (chord voicing, arpeggio, strum). Built from a `patch` line.

#include <string>
#include <vector>

#include "Params.h"

struct Partial {
    double ratio = 1, amp = 1, decayScale = 1;
};

struct Patch {
    enum class Osc { Sine, Tri, Saw, Square, Noise, Pluck, Fm, Partials };

    std::string name;
    Osc osc = Osc::Sine;
    double gain = 1, pan = 0, reverbSend = 1;
    double pitch = 440;  // for drum hits and pitchless events

    // Amplitude envelope: attack, decay (time to fall 60 dB toward sustain), sustain
    // level, release (60 dB). A ringing note ignores its note-off, like a plucked string.
    double attack = 0.005, decay = 0.3, sustain = 1, release = 0.15;
    bool ring = false;

    // Pitch: a start offset that fades out (drums, chirps), a slide over the note
    // (sweeps), and vibrato that sets in after a delay.
    double bend = 0, bendTime = 0.05, slide = 0, slideTime = 0;
    double vibrato = 0, vibratoHz = 5, vibratoDelay = 0.2;

    int unison = 1;
    double detune = 0, spread = 0;
    double pulseWidth = 0.5;
    double fmCarrier = 1, fmModulator = 1, fmIndex = 0, fmIndexDecay = 0, fmIndexSustain = 0;
    std::vector<Partial> partials;
    double pluckBright = 0.5, pluckDamp = 0.5;

    // Noise layered on the tone, with its own decay and band-pass (breath, snare wires).
    double noise = 0, noiseDecay = 0, noiseCut = 0, noiseQ = 1;
    bool noiseKeyed = false;

    enum class Filter { None, Low, High, Band };
    Filter filter = Filter::None;
    double cutoff = 20000, q = 0.707, filterEnv = 1, filterDecay = 0.2, filterSlide = 1, keyTrack = 0;
    int poles = 2;

    double drive = 0, crackle = 0, crackleMs = 4, tremolo = 0, tremoloHz = 5;

    // Score-side settings.
    int octave = 4;
    bool chordBass = false;
    double arp = 0, arpLength = 0, strum = 0, humanize = 0.004, velocity = 0.8;
    std::vector<double> arpSequence;

    // Reads every key of `p`; throws on bad values and on keys it does not know.
    static Patch FromParams(const std::string& name, const Params& p);
};

#pragma once
// Scale and rotation blended between keys with an easing shape per segment, driven by a
// position from 0 to 1.

#include <string>
#include <string_view>
#include <vector>

#include "ui/KeyFrames.h"
#include "ui/TTFR.h"

class TTransform {
  public:
    std::vector<TTFR> tfr;  // keys in ascending order of Position
    float position = 0;     // kept for the owner; the blend does not read it

    // A new key at position p.
    TTFR GetTfr(float p) const;
    // Writes scale and rotation at position p into t (a single key is copied); the easing
    // mode of the segment's first key shapes the blend. t's Position is left alone.
    void PutTfr(TTFR& t, float p) const;
    KeySegment FindTwo(float p) const;
    void Sort();
    // Positive when b lies after a by 0.001 or more; 0 for keys that close.
    static int TFRSortFunction(const TTFR& a, const TTFR& b);

    // Key forms joined by "#"; reading does not sort.
    std::string ToString() const;
    void FromString(std::string_view text);
};

// Two keys whose second sits at 0 mean "from start to end": the second moves to 1.
TTransform NewTransform(std::vector<TTFR> keys);
TTransform NewTransformFromString(std::string_view text);

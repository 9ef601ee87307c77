#pragma once
// A rectangle moving along a path of keys (straight, quadratic or cubic segments), driven
// by a position from 0 to 1. Story scenes and background routes move objects with it.

#include <string>
#include <string_view>
#include <vector>

#include "ui/KeyFrames.h"
#include "ui/TDim.h"

class TTrack {
  public:
    std::vector<TDim> dim;  // keys in ascending order of position

    // A new rectangle at position p.
    TDim GetDim(float p) const;
    // Writes the value at position p into an existing rectangle: a single key is copied;
    // otherwise x and y follow the segment's curve (w and h only on straight segments).
    void PutDim(TDim& out, float p) const;
    void Sort();
    // Positive when b lies after a by 0.001 or more; 0 for keys that close.
    static int TrackSortFunction(const TDim& a, const TDim& b);
    KeySegment FindTwo(float p) const;

    // Full key forms joined by "|"; reading does not sort.
    std::string ToString() const;
    void FromString(std::string_view text);
};

// Two keys whose second sits at 0 mean "from start to end": the second moves to 1.
TTrack NewTrack(std::vector<TDim> keys);
TTrack NewTrackFromString(std::string_view text);

#pragma once
// Scale and rotation with a key position: one key of a transform tween, with the easing
// shape of the segment that starts at it.

#include <string>
#include <string_view>

class TTFR {
  public:
    float sx = 1, sy = 1;
    float Rotation = 0;      // degrees
    float Position = 0;      // key position
    int isSplaszczenie = 0;  // easing mode, see GetSplatPer

    // The same scale, rotation and position; easing mode 0.
    TTFR Copy() const;
    void SetData(float nsx, float nsy, float nrotation, float nposition);
    void SetDataFromOtherTFR(const TTFR& t);
    // The eased fraction for t in 0..1: 0 t, 1 sin 90t, 2 sin 180t, 3 sin 360t, 4 cos 90t,
    // 5 cos 180t, 6 cos 360t (degrees); other modes 0. Modes 2 and 3 come back to the
    // start at t = 1, modes 4 to 6 start at the end value.
    float GetSplatPer(float t) const;

    // "sx,sy,Rotation,Position,isSplaszczenie".
    std::string ToString() const;
    // Values are assigned in order as far as the text goes; the rest keep their values.
    void FromString(std::string_view text);
};

TTFR NewTFR(float sx, float sy, float rotation, float position);
TTFR NewTFRFromString(std::string_view text);

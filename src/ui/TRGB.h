#pragma once
// A colour with alpha, and the key position it has when it is one key of a colour ramp.

#include <string>
#include <string_view>

class TRGB {
  public:
    int r = 0, g = 0, b = 0;  // 0..255
    float a = 1;
    float position = 1;

    // A colour near this one: each channel moved by its own random step in -v..v (a
    // cosmetic number), clamped to 0..255; alpha and position are 1.
    TRGB GetClose(int v) const;
    TRGB Copy() const { return *this; }
    void SetData(int nr, int ng, int nb, float na, float nposition);
    void SetDataFromOtherRGB(const TRGB& c) { *this = c; }

    // "r,g,b,a,position".
    std::string ToString() const;
    // Values are assigned in order as far as the text goes; the rest keep their values.
    void FromString(std::string_view text);

    bool operator==(const TRGB&) const = default;
};

TRGB NewRGB(int r, int g, int b, float a = 1, float position = 1);
TRGB NewRGBFromString(std::string_view text);

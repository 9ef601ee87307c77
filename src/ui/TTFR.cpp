/*
 * Transform keys: NewTFR and SetData fill scale, rotation and position, and ToString and
 * FromString carry those plus the easing mode as five comma-joined values. GetSplatPer turns a
 * segment fraction into the eased fraction that TTransform blends with.
 */
#include "ui/TTFR.h"

#include <cmath>
#include <numbers>

#include "datafiles/NumberText.h"
#include "ui/ValueText.h"

TTFR TTFR::Copy() const {
    return NewTFR(sx, sy, Rotation, Position);
}

void TTFR::SetData(float nsx, float nsy, float nrotation, float nposition) {
    sx = nsx;
    sy = nsy;
    Rotation = nrotation;
    Position = nposition;
}

void TTFR::SetDataFromOtherTFR(const TTFR& t) {
    SetData(t.sx, t.sy, t.Rotation, t.Position);
}

float TTFR::GetSplatPer(float t) const {
    // In double, so that sin(180 degrees) comes back to the start value exactly in float.
    const double rad = static_cast<double>(t) * std::numbers::pi / 180.0;
    // rad is t degrees in radians, so the cases take the angle 90t, 180t or 360t degrees. Example:
    // t 0.5 gives about 0.707 in mode 1, 1 in mode 2 (the top of the hump) and -1 in mode 6. Mode
    // 5 at t 1 gives -1, so a blend there swings as far past the first key as the second key lies
    // beyond it.
    switch (isSplaszczenie) {
        case 0:
            return t;
        case 1:
            return static_cast<float>(std::sin(90 * rad));
        case 2:
            return static_cast<float>(std::sin(180 * rad));
        case 3:
            return static_cast<float>(std::sin(360 * rad));
        case 4:
            return static_cast<float>(std::cos(90 * rad));
        case 5:
            return static_cast<float>(std::cos(180 * rad));
        case 6:
            return static_cast<float>(std::cos(360 * rad));
        default:
            return 0;
    }
}

std::string TTFR::ToString() const {
    using NumberText::FloatToText;
    return ValueText::Join({FloatToText(sx), FloatToText(sy), FloatToText(Rotation), FloatToText(Position),
                            NumberText::IntToText(isSplaszczenie)});
}

void TTFR::FromString(std::string_view text) {
    const auto p = ValueText::Pieces(text);
    sx = ValueText::Float(p, 0, sx);
    sy = ValueText::Float(p, 1, sy);
    Rotation = ValueText::Float(p, 2, Rotation);
    Position = ValueText::Float(p, 3, Position);
    isSplaszczenie = ValueText::Int(p, 4, isSplaszczenie);
}

TTFR NewTFR(float sx, float sy, float rotation, float position) {
    TTFR t;
    t.SetData(sx, sy, rotation, position);
    return t;
}

TTFR NewTFRFromString(std::string_view text) {
    TTFR t;
    t.FromString(text);
    return t;
}

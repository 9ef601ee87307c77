/*
 * Colour keys: SetData and FromString fill the five fields, ToString writes them back in the same
 * order, and NewRGB and NewRGBFromString build a key on top of the defaults. GetClose derives a
 * randomly shifted colour from this one.
 */
#include "ui/TRGB.h"

#include <algorithm>
#include <cstdlib>

#include "core/RandomStream.h"
#include "datafiles/NumberText.h"
#include "ui/ValueText.h"

TRGB TRGB::GetClose(int v) const {
    // A negative v spreads as far as a positive one. Example: r 250 with v 10 gives 240..260
    // before the clamp, so 240..255.
    const int spread = std::abs(v);
    auto& random = Random::Cosmetic();
    auto near = [&](int c) { return std::clamp(c + random.Int(-spread, spread), 0, 255); };
    const int nr = near(r), ng = near(g), nb = near(b);
    return NewRGB(nr, ng, nb, 1, 1);
}

void TRGB::SetData(int nr, int ng, int nb, float na, float nposition) {
    r = nr;
    g = ng;
    b = nb;
    a = na;
    position = nposition;
}

std::string TRGB::ToString() const {
    using NumberText::IntToText;
    return ValueText::Join({IntToText(r), IntToText(g), IntToText(b), NumberText::FloatToText(a),
                            NumberText::FloatToText(position)});
}

void TRGB::FromString(std::string_view text) {
    const auto p = ValueText::Pieces(text);
    r = ValueText::Int(p, 0, r);
    g = ValueText::Int(p, 1, g);
    b = ValueText::Int(p, 2, b);
    a = ValueText::Float(p, 3, a);
    position = ValueText::Float(p, 4, position);
}

TRGB NewRGB(int r, int g, int b, float a, float position) {
    TRGB c;
    c.SetData(r, g, b, a, position);
    return c;
}

TRGB NewRGBFromString(std::string_view text) {
    TRGB c;
    // Fields the text does not reach keep the defaults, so "255,128" gives 255, 128, 0, alpha 1,
    // position 1.
    c.FromString(text);
    return c;
}

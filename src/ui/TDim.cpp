/*
 * Builds, copies, draws and converts the rectangle that also serves as a track key. ToString
 * writes eleven comma-separated fields in a fixed order, and FromString reads them back by the
 * same indexes. The short form reads only x, y and position, at indexes of its own. NewDim and the
 * two New...FromString makers start from a default TDim and fill it through these methods, so any
 * field they do not set stays 0.
 */
#include "ui/TDim.h"

#include "datafiles/NumberText.h"
#include "platform/Graphics.h"
#include "ui/ValueText.h"

TDim TDim::Copy() const {
    // Passing no corner arguments lets NewDim's defaults of 0 stand for x1..y2.
    return NewDim(x, y, w, h, position);
}

void TDim::SetDataFromOtherDim(const TDim& d) {
    x = d.x;
    y = d.y;
    w = d.w;
    h = d.h;
    x1 = d.x1;
    y1 = d.y1;
    x2 = d.x2;
    y2 = d.y2;
    position = d.position;
    isBezier = d.isBezier;
}

void TDim::SetData(float nx, float ny, float nw, float nh) {
    x = nx;
    y = ny;
    w = nw;
    h = nh;
}

void TDim::DrawDimRect() {
    // The corners are recomputed from x, y, w and h first, so any curve control points a track key
    // holds in x1..y2 are overwritten by drawing.
    CountCorners();
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    // Only when both sizes are zero is a 1x1 rectangle drawn; a zero width with a height still
    // draws the four lines.
    if (w == 0 && h == 0) {
        Graphics::DrawRect(x, y, 1, 1);
        return;
    }
    Graphics::DrawLine(x1, y1, x2, y1);
    Graphics::DrawLine(x2, y1, x2, y2);
    Graphics::DrawLine(x2, y2, x1, y2);
    Graphics::DrawLine(x1, y2, x1, y1);
}

void TDim::CountCorners() {
    x1 = x;
    y1 = y;
    // For example, x = 10 and w = 30 give x2 = 40.
    x2 = x + w;
    y2 = y + h;
}

std::string TDim::ToString() const {
    using NumberText::FloatToText;
    // The order here fixes the indexes FromString reads: position is index 8, then isBezier and
    // isSplaszczenie as whole numbers.
    return ValueText::Join({FloatToText(x), FloatToText(y), FloatToText(w), FloatToText(h), FloatToText(x1),
                            FloatToText(y1), FloatToText(x2), FloatToText(y2), FloatToText(position),
                            NumberText::IntToText(isBezier), NumberText::IntToText(isSplaszczenie)});
}

void TDim::FromString(std::string_view text) {
    // Each field passes its current value as the fallback, so the text "5,6" changes only x and y.
    const auto p = ValueText::Pieces(text);
    x = ValueText::Float(p, 0, x);
    y = ValueText::Float(p, 1, y);
    w = ValueText::Float(p, 2, w);
    h = ValueText::Float(p, 3, h);
    x1 = ValueText::Float(p, 4, x1);
    y1 = ValueText::Float(p, 5, y1);
    x2 = ValueText::Float(p, 6, x2);
    y2 = ValueText::Float(p, 7, y2);
    position = ValueText::Float(p, 8, position);
    isBezier = ValueText::Int(p, 9, isBezier);
    isSplaszczenie = ValueText::Int(p, 10, isSplaszczenie);
}

// Position is index 2 here but index 8 in the long form, so the two texts cannot be swapped.
void TDim::FromStringShort(std::string_view text) {
    const auto p = ValueText::Pieces(text);
    x = ValueText::Float(p, 0, x);
    y = ValueText::Float(p, 1, y);
    position = ValueText::Float(p, 2, position);
}

TDim NewDim(float x, float y, float w, float h, float position, float x1, float y1, float x2, float y2) {
    TDim d;
    d.SetData(x, y, w, h);
    d.position = position;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    return d;
}

// Fields the text does not reach stay at their default of 0.
TDim NewDimFromString(std::string_view text) {
    TDim d;
    d.FromString(text);
    return d;
}

TDim NewDimFromShortString(std::string_view text) {
    TDim d;
    d.FromStringShort(text);
    return d;
}

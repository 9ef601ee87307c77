#pragma once
// A rectangle with a key position: where things are drawn, and one key of a track (with
// the control points of the curve that starts at it).

#include <memory>
#include <string>
#include <string_view>

class TDim {
  public:
    float x = 0, y = 0;
    float w = 0, h = 0;
    float cx = 0, cy = 0;  // centre offset kept by the owner; not in the text form
    // Corners after CountCorners, or the curve control points of a track key.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float position = 0;       // key position on a track
    int isBezier = 0;         // curve from this key: 0 straight, 1 quadratic, 2 cubic
    int isSplaszczenie = 0;   // easing mode; only kept in the text form
    std::shared_ptr<void> o;  // whatever the owner attaches

    // x, y, w, h and position; everything else starts fresh.
    TDim Copy() const;
    // Everything a track key carries (not cx, cy, isSplaszczenie or o).
    void SetDataFromOtherDim(const TDim& d);
    void SetData(float nx, float ny, float nw, float nh);
    // A debug outline of the rectangle (a dot when it has no size).
    void DrawDimRect();
    void CountCorners();

    // "x,y,w,h,x1,y1,x2,y2,position,isBezier,isSplaszczenie".
    std::string ToString() const;
    // Values are assigned in order as far as the text goes; the rest keep their values.
    void FromString(std::string_view text);
    // "x,y,position".
    void FromStringShort(std::string_view text);
};

TDim NewDim(float x, float y, float w, float h, float position = 0, float x1 = 0, float y1 = 0, float x2 = 0,
            float y2 = 0);
TDim NewDimFromString(std::string_view text);
TDim NewDimFromShortString(std::string_view text);

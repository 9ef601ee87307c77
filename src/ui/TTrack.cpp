/*
 * Track keys are kept in a vector by position: Sort orders them with TrackSortFunction, FindTwo
 * finds the segment around a position and PutDim blends inside it by the first key's isBezier
 * mode. ToString and FromString keep one key text per key, joined by '|'.
 */
#include "ui/TTrack.h"

#include "datafiles/TextSplit.h"

TDim TTrack::GetDim(float p) const {
    TDim d;
    PutDim(d, p);
    return d;
}

void TTrack::PutDim(TDim& out, float p) const {
    if (dim.empty()) return;  // loaders always give a key; nothing sensible to write without one
    // A single key is copied whole, its position included, whatever p is.
    if (dim.size() == 1) {
        out.SetDataFromOtherDim(dim.front());
        return;
    }
    out.position = p;
    const KeySegment s = FindTwo(p);
    const TDim& A = dim[s.a];
    const TDim& B = dim[s.b];
    const float t = s.t;
    switch (A.isBezier) {
        case 0:
            // Example: A.x 0, B.x 100 and t 0.25 give x 25.
            out.x = A.x + t * (B.x - A.x);
            out.y = A.y + t * (B.y - A.y);
            out.w = A.w + t * (B.w - A.w);
            out.h = A.h + t * (B.h - A.h);
            break;
        case 1: {
            // A.x1 and A.y1 are the control point. Example: a 0, c 100, b 0 and t 0.5 give 50. w
            // and h keep the values out already had.
            auto quad = [t](float a, float c, float b) {
                return a + 2 * t * (c - a) + t * t * (a - 2 * c + b);
            };
            out.x = quad(A.x, A.x1, B.x);
            out.y = quad(A.y, A.y1, B.y);
            break;
        }
        case 2: {
            const float u = 1 - t;
            // A.x1, A.y1 and A.x2, A.y2 are the two control points; t 0 gives A and t 1 gives B.
            auto cubic = [t, u](float a, float c1, float c2, float b) {
                return u * u * u * a + 3 * t * u * u * c1 + 3 * t * t * u * c2 + t * t * t * b;
            };
            out.x = cubic(A.x, A.x1, A.x2, B.x);
            out.y = cubic(A.y, A.y1, A.y2, B.y);
            break;
        }
        // Any other mode leaves x, y, w and h as out had them; only position changes.
        default:
            break;
    }
}

void TTrack::Sort() {
    MergeSortKeys(dim, TrackSortFunction);
}

int TTrack::TrackSortFunction(const TDim& a, const TDim& b) {
    return KeyOrder(a.position, b.position);
}

KeySegment TTrack::FindTwo(float p) const {
    return FindKeySegment(dim, p, [](const TDim& d) { return d.position; });
}

std::string TTrack::ToString() const {
    std::string out;
    for (size_t i = 0; i < dim.size(); ++i) {
        if (i > 0) out += '|';
        out += dim[i].ToString();
    }
    return out;
}

void TTrack::FromString(std::string_view text) {
    dim.clear();
    for (const std::string& piece : SplitChar(text, '|')) dim.push_back(NewDimFromString(piece));
}

TTrack NewTrack(std::vector<TDim> keys) {
    TTrack track;
    track.dim = std::move(keys);
    if (track.dim.size() == 2 && track.dim[1].position == 0) track.dim[1].position = 1;
    return track;
}

TTrack NewTrackFromString(std::string_view text) {
    TTrack track;
    track.FromString(text);
    return track;
}

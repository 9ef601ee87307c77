/*
 * Transform tweens: keys are ordered by Position through TFRSortFunction, FindTwo finds the
 * segment around a position, and PutTfr blends scale and rotation there by the eased fraction from
 * the first key's GetSplatPer. Keys are stored as text joined by '#'.
 */
#include "ui/TTransform.h"

#include "datafiles/TextSplit.h"

TTFR TTransform::GetTfr(float p) const {
    TTFR t;
    PutTfr(t, p);
    return t;
}

void TTransform::PutTfr(TTFR& t, float p) const {
    if (tfr.empty()) return;  // loaders always give a key; nothing sensible to write without one
    if (tfr.size() == 1) {
        t.SetDataFromOtherTFR(tfr.front());
        return;
    }
    const KeySegment s = FindTwo(p);
    const TTFR& A = tfr[s.a];
    const TTFR& B = tfr[s.b];
    // Example: A.sx 1 and B.sx 2 in mode 2 give e 1 at t 0.5, so sx 2, and e near 0 at t 1, so sx
    // returns to 1. Mode 5 at t 1 gives e -1, so sx 0.
    const float e = A.GetSplatPer(s.t);
    t.sx = A.sx + e * (B.sx - A.sx);
    t.sy = A.sy + e * (B.sy - A.sy);
    t.Rotation = A.Rotation + e * (B.Rotation - A.Rotation);
}

KeySegment TTransform::FindTwo(float p) const {
    return FindKeySegment(tfr, p, [](const TTFR& k) { return k.Position; });
}

void TTransform::Sort() {
    MergeSortKeys(tfr, TFRSortFunction);
}

int TTransform::TFRSortFunction(const TTFR& a, const TTFR& b) {
    return KeyOrder(a.Position, b.Position);
}

std::string TTransform::ToString() const {
    std::string out;
    for (size_t i = 0; i < tfr.size(); ++i) {
        if (i > 0) out += '#';
        out += tfr[i].ToString();
    }
    return out;
}

void TTransform::FromString(std::string_view text) {
    tfr.clear();
    for (const std::string& piece : SplitChar(text, '#')) tfr.push_back(NewTFRFromString(piece));
}

TTransform NewTransform(std::vector<TTFR> keys) {
    TTransform transform;
    transform.tfr = std::move(keys);
    if (transform.tfr.size() == 2 && transform.tfr[1].Position == 0) transform.tfr[1].Position = 1;
    return transform;
}

TTransform NewTransformFromString(std::string_view text) {
    TTransform transform;
    transform.FromString(text);
    return transform;
}

#pragma once
// What the two tweens share: finding the segment for a position and sorting keys.

#include <cstddef>
#include <vector>

// The segment that holds a position: keys a and b (indices) and how far along it is.
struct KeySegment {
    size_t a = 0, b = 0;
    float t = 1;
};

// The first neighbours a, b with a's position <= p < b's position; when none qualify (p at
// or after the last key, before the first, or not a number) both are the last key and
// t = 1. Needs at least one key.
template <typename Key, typename PositionOf>
KeySegment FindKeySegment(const std::vector<Key>& keys, float p, PositionOf positionOf) {
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const float pa = positionOf(keys[i]), pb = positionOf(keys[i + 1]);
        if (pa <= p && p < pb) return {i, i + 1, (p - pa) / (pb - pa)};
    }
    const size_t last = keys.empty() ? 0 : keys.size() - 1;
    return {last, last, 1};
}

// The integer part of (b x 1000 - a x 1000): positive when b lies after a by 0.001 or
// more. Clamped, so keys far apart (or not numbers) never overflow the conversion.
inline int KeyOrder(float a, float b) {
    const double d = static_cast<double>(b) * 1000 - static_cast<double>(a) * 1000;
    if (!(d > -2e9)) return d != d ? 0 : -2000000000;
    if (d > 2e9) return 2000000000;
    return static_cast<int>(d);
}

// Stable merge sort by a three-way comparison that need not be transitive (keys closer
// than 0.001 compare equal): a right-hand key moves ahead only when it compares below.
template <typename Key, typename Compare>
void MergeSortKeys(std::vector<Key>& keys, Compare compare) {
    if (keys.size() < 2) return;
    const size_t mid = keys.size() / 2;
    std::vector<Key> left(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(mid));
    std::vector<Key> right(keys.begin() + static_cast<std::ptrdiff_t>(mid), keys.end());
    MergeSortKeys(left, compare);
    MergeSortKeys(right, compare);
    size_t i = 0, j = 0, k = 0;
    while (i < left.size() && j < right.size()) {
        if (compare(left[i], right[j]) < 0)
            keys[k++] = std::move(right[j++]);
        else
            keys[k++] = std::move(left[i++]);
    }
    while (i < left.size()) keys[k++] = std::move(left[i++]);
    while (j < right.size()) keys[k++] = std::move(right[j++]);
}

#pragma once
// Reading the keys of one background object. A value a kind cannot use (a negative count,
// a pool too large, a range written backwards) is reported once with the file and line of
// its key and clamped, so a slip in a description never divides by zero or loops.

#include <string>
#include <string_view>
#include <utility>

#include "datafiles/TBlockFile.h"

namespace BackgroundKeys {
// Reports a problem with the key (or with the block when the key is missing).
void Report(const TBlockFilePtr& block, std::string_view key, const std::string& text);
// A whole number, `fallback` when the key or the value is missing, clamped to lo..hi.
int Int(const TBlockFilePtr& block, std::string_view key, int index, int fallback, int lo, int hi);
// A real number, likewise.
float Float(const TBlockFilePtr& block, std::string_view key, int index, float fallback, float lo, float hi);
// Two whole numbers at index and index + 1 that form a range; a range written backwards
// is reported and turned round.
std::pair<int, int> IntRange(const TBlockFilePtr& block, std::string_view key, int index,
                             std::pair<int, int> fallback, int lo, int hi);
std::pair<float, float> FloatRange(const TBlockFilePtr& block, std::string_view key, int index,
                                   std::pair<float, float> fallback, float lo, float hi);
// Particle pools: 0 .. 5000 slots.
int PoolSize(const TBlockFilePtr& block);
}  // namespace BackgroundKeys

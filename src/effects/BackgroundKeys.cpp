/*
 * Reads numeric keys of a background block with fallbacks and range limits, and reports every
 * value it has to change. Float and Int clamp and report; the range readers read two neighbouring
 * indexes through them and then turn a backwards pair round; all reports go through Report.
 */
#include "effects/BackgroundKeys.h"

#include <algorithm>

#include "datafiles/DataProblem.h"

namespace BackgroundKeys {
namespace {
constexpr int kMaxPool = 5000;

// Shortest form of to_string's six decimals: 2.5f gives "2.5", 3.0f gives "3".
std::string Number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

void Report(const TBlockFilePtr& block, std::string_view key, const std::string& text) {
    // The line of the key's own node is preferred; a missing key reports at the block, and with no
    // block or no source the problem goes to the general list under "background".
    const TBlockFilePtr entry = block ? block->isBlock(key) : nullptr;
    const TBlockFilePtr& at = entry ? entry : block;
    const std::string file = at && at->Source ? at->Source->path : std::string("background");
    const int line = at ? at->Line : 0;
    if (at && at->Source) {
        at->Source->Report(line,
                           std::string(block ? block->name : "") + " " + std::string(key) + ": " + text);
    } else {
        ReportDataProblem({file, line, std::string(key) + ": " + text});
    }
}

float Float(const TBlockFilePtr& block, std::string_view key, int index, float fallback, float lo, float hi) {
    const std::optional<float> read = ReadNumber(block, key, index);
    const float v = read ? *read : fallback;
    // The fallback is checked like a read value, so an out-of-range fallback is reported too.
    if (v < lo || v > hi) {
        const float clamped = std::clamp(v, lo, hi);
        Report(block, key, Number(v) + " is out of range, " + Number(clamped) + " is used");
        return clamped;
    }
    return v;
}

int Int(const TBlockFilePtr& block, std::string_view key, int index, int fallback, int lo, int hi) {
    const std::optional<float> read = ReadNumber(block, key, index);
    // Whole numbers only: a large real is clamped before it is turned into an int.
    const float v = read ? *read : static_cast<float>(fallback);
    // v != v is true only for NaN, which then reads as lo.
    if (v < static_cast<float>(lo) || v > static_cast<float>(hi) || v != v) {
        const int clamped =
            v != v ? lo : static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
        Report(block, key, Number(v) + " is out of range, " + std::to_string(clamped) + " is used");
        return clamped;
    }
    // Example: 2.9 gives 2; 7000.5 with hi 5000 was reported above as "7000.5 is out of range,
    // 5000 is used".
    return static_cast<int>(v);
}

std::pair<int, int> IntRange(const TBlockFilePtr& block, std::string_view key, int index,
                             std::pair<int, int> fallback, int lo, int hi) {
    int a = Int(block, key, index, fallback.first, lo, hi);
    int b = Int(block, key, index + 1, fallback.second, lo, hi);
    // Example: values 10 and 3 are reported as "3..10" and returned as {3, 10}.
    if (b < a) {
        Report(
            block, key,
            "the range is written backwards, " + std::to_string(b) + ".." + std::to_string(a) + " is used");
        std::swap(a, b);
    }
    return {a, b};
}

std::pair<float, float> FloatRange(const TBlockFilePtr& block, std::string_view key, int index,
                                   std::pair<float, float> fallback, float lo, float hi) {
    float a = Float(block, key, index, fallback.first, lo, hi);
    float b = Float(block, key, index + 1, fallback.second, lo, hi);
    if (b < a) {
        Report(block, key, "the range is written backwards, " + Number(b) + ".." + Number(a) + " is used");
        std::swap(a, b);
    }
    return {a, b};
}

int PoolSize(const TBlockFilePtr& block) {
    return Int(block, "Particles", 0, 0, 0, kMaxPool);
}
}  // namespace BackgroundKeys

/*
 * Mersenne-twister state: the constructor mixes the seed's 32-bit words into 624 state words,
 * Reload regenerates all of them once they are used up, and Next32 tempers one word per call.
 * Below and Pick build on Next32. index_ starts at kN, so the first Next32 reloads.
 */
#include "match3/LevelRandom.h"

namespace {
constexpr int kN = 624, kM = 397;
constexpr uint32_t kMatrixA = 0x9908b0dfu, kUpper = 0x80000000u, kLower = 0x7fffffffu;
}  // namespace

// Seed 0 gives the key {0}; seed 2^32 gives {0, 1}.
LevelRandom::LevelRandom(uint64_t seed) {
    // The seed's 32-bit words, low word first; zero is one word.
    std::vector<uint32_t> key;
    do {
        key.push_back(static_cast<uint32_t>(seed & 0xffffffffu));
        seed >>= 32;
    } while (seed != 0);
    mt_[0] = 19650218u;
    for (int i = 1; i < kN; ++i)
        mt_[i] = 1812433253u * (mt_[i - 1] ^ (mt_[i - 1] >> 30)) + static_cast<uint32_t>(i);
    int i = 1;
    size_t j = 0;
    // This pass runs max(kN, key size) steps, cycling through the key and wrapping i back to 1.
    for (int k = kN > static_cast<int>(key.size()) ? kN : static_cast<int>(key.size()); k > 0; --k) {
        mt_[i] =
            (mt_[i] ^ ((mt_[i - 1] ^ (mt_[i - 1] >> 30)) * 1664525u)) + key[j] + static_cast<uint32_t>(j);
        ++i;
        ++j;
        if (i >= kN) {
            mt_[0] = mt_[kN - 1];
            i = 1;
        }
        if (j >= key.size()) j = 0;
    }
    for (int k = kN - 1; k > 0; --k) {
        mt_[i] = (mt_[i] ^ ((mt_[i - 1] ^ (mt_[i - 1] >> 30)) * 1566083941u)) - static_cast<uint32_t>(i);
        ++i;
        if (i >= kN) {
            mt_[0] = mt_[kN - 1];
            i = 1;
        }
    }
    mt_[0] = 0x80000000u;
    index_ = kN;
}

void LevelRandom::Reload() {
    for (int k = 0; k < kN; ++k) {
        // Indices wrap modulo kN, so the last words mix with the first.
        const uint32_t y = (mt_[k] & kUpper) | (mt_[(k + 1) % kN] & kLower);
        mt_[k] = mt_[(k + kM) % kN] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    }
    index_ = 0;
}

uint32_t LevelRandom::Next32() {
    if (index_ >= kN) Reload();
    uint32_t y = mt_[index_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

// `bits` is n's bit length. For n = 6 it is 3, so the draws fall in 0 to 7, and 6 and 7 are drawn
// again.
int LevelRandom::Below(int n) {
    if (n <= 1) return 0;
    int bits = 0;
    while ((n >> bits) != 0) ++bits;
    for (;;) {
        const uint32_t r = Next32() >> (32 - bits);
        if (r < static_cast<uint32_t>(n)) return static_cast<int>(r);
    }
}

int LevelRandom::Pick(const std::vector<int>& items) {
    if (items.empty()) return 0;
    return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
}

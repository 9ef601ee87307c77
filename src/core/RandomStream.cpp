/*
 * Runs a xoroshiro128+ generator per stream, seeded through SplitMix, and hands out three
 * process-wide streams: gameplay, update cosmetics and drawing cosmetics. Cosmetic chooses between
 * the last two by a flag that DrawingScope raises for its lifetime. SeedAll reseeds all three from
 * one number.
 */
#include "core/RandomStream.h"

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must lie in 1..63, since a shift by 64 is undefined; the callers use 24 and 37.
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void RandomStream::Seed(uint64_t seed) {
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
    // Two successive SplitMix outputs; the all-zero state would stay zero for ever, so it is
    // nudged to 1.
    if (state_[0] == 0 && state_[1] == 0) state_[0] = 1;
}

bool RandomStream::SetState(State state) {
    if (state.s0 == 0 && state.s1 == 0) return false;
    state_[0] = state.s0;
    state_[1] = state.s1;
    return true;
}

uint32_t RandomStream::NextU32() {
    // xoroshiro128+: fast, and plenty for a game; the high bits are the good ones.
    uint64_t s0 = state_[0], s1 = state_[1];
    uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = Rotl(s1, 37);
    return static_cast<uint32_t>(result >> 32);
}

int RandomStream::Int(int lo, int hi) {
    if (hi <= lo) return lo;
    // Span is worked out in 64 bits, so Int(INT_MIN, INT_MAX) gives 2^32 without overflow; for
    // 1..6 and a draw of 0x80000000, (2^31 * 6) >> 32 = 3, giving 4.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

float RandomStream::Float() {
    // The top 24 bits fit a float's mantissa exactly, so the largest result is 1 - 2^-24 and never
    // 1.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
}

float RandomStream::Float(float lo, float hi) {
    return lo + (hi - lo) * Float();
}

RandomStream& Random::Gameplay() {
    static RandomStream stream(1);
    return stream;
}

namespace {
bool gDrawing = false;

RandomStream& DrawingStream() {
    static RandomStream stream(3);
    return stream;
}

RandomStream& UpdateCosmetic() {
    static RandomStream stream(2);
    return stream;
}
}  // namespace

RandomStream& Random::Cosmetic() {
    return gDrawing ? DrawingStream() : UpdateCosmetic();
}

RandomStream& Random::CosmeticUpdates() {
    return UpdateCosmetic();
}

void Random::SeedAll(uint64_t seed) {
    Gameplay().Seed(seed);
    UpdateCosmetic().Seed(seed ^ 0xC0FFEEull);
    DrawingStream().Seed(seed ^ 0xD2A3ull);
}

// Saving the outer flag lets nested scopes restore it on exit instead of clearing it.
Random::DrawingScope::DrawingScope() : outer_(gDrawing) {
    gDrawing = true;
}

Random::DrawingScope::~DrawingScope() {
    gDrawing = outer_;
}

bool Random::Drawing() {
    return gDrawing;
}

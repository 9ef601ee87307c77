#pragma once
// Seedable random numbers. The game draws from separate streams so that gameplay can be
// replayed from a seed while cosmetic effects use numbers of their own.

#include <cstdint>

class RandomStream {
  public:
    explicit RandomStream(uint64_t seed = 1) { Seed(seed); }

    // Where the stream stands, so a game put aside goes on drawing the same numbers.
    struct State {
        uint64_t s0 = 0, s1 = 0;
        bool operator==(const State&) const = default;
    };
    State GetState() const { return {state_[0], state_[1]}; }
    // False, and nothing changes, for the all-zero state: the generator never leaves it.
    bool SetState(State state);

    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Whole number from lo to hi, both included (hi < lo gives lo).
    int Int(int lo, int hi);
    // Float in [0, 1).
    float Float();
    // Float in [lo, hi).
    float Float(float lo, float hi);

  private:
    uint64_t state_[2] = {};
};

// The program's streams.
class Random {
  public:
    static RandomStream& Gameplay();
    // While a frame is drawn this is a stream of its own: what drawing draws (a particle
    // dropping sparks, a fairy choosing a path) then never shifts the numbers the updates
    // draw, so a game plays the same however many of its frames are drawn.
    static RandomStream& Cosmetic();
    // The cosmetic stream that updates draw from (what Cosmetic is outside drawing).
    static RandomStream& CosmeticUpdates();
    // Seeds every stream from one number (each gets its own derived seed).
    static void SeedAll(uint64_t seed);

    // Open while a frame is drawn.
    class DrawingScope {
      public:
        DrawingScope();
        ~DrawingScope();
        DrawingScope(const DrawingScope&) = delete;
        DrawingScope& operator=(const DrawingScope&) = delete;

      private:
        bool outer_;
    };
    static bool Drawing();
};

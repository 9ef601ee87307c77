#pragma once
// Where each tile of the board flies when a level begins, is won or is lost. The patterns
// only plan: each returns, per tile, the curve, timing and look of its flying copy, and
// the game screen hands every plan to the fly list. Randomness comes from the stream
// given (the screen passes the cosmetic one: the board is frozen while tiles fly).

#include <vector>

class RandomStream;

// One cell of the board that has a tile: its row, column and centre on the screen.
struct FlightCell {
    int r = 0, c = 0;
    float x = 0, y = 0;
};

// The flight of one tile's copy.
struct PlannedFlight {
    int cell = 0;  // index into the cells given to the pattern
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;  // the cubic curve's control points
    int delayMs = 0, lifeMs = 0;
    float startA = 1, endA = 1;
    float startRot = 0, endRot = 0;  // degrees
    float startS = 1, endS = 1;
    bool keep = false;  // the copy stays at its end (the board is gone for good)
};

namespace FlightPatterns {
inline constexpr int kFlyInCount = 5;
inline constexpr int kFlyAwayCount = 3;

// The board flies in: every tile from off-screen onto its own cell, fading in and
// growing. pattern 1..5 (anything else is taken as 1):
// 1 column by column from the right, 2 tile by tile from above, 3 row by row from above
// with a scatter, 4 rows from alternating sides, 5 columns from alternating ends.
std::vector<PlannedFlight> FlyIn(int pattern, const std::vector<FlightCell>& cells, RandomStream& rnd);
// The cleared board flies away, fading and tipping over; pattern 1..3: 1 rows from the
// top rise off the screen, 2 rows from the bottom sweep off to the right, 3 rows from
// the bottom scatter and fall.
std::vector<PlannedFlight> FlyAway(int pattern, const std::vector<FlightCell>& cells, RandomStream& rnd);
// A lost board falls apart from the bottom row up.
std::vector<PlannedFlight> FallAway(const std::vector<FlightCell>& cells, RandomStream& rnd);
// The same flight for a player who wants no motion: the copy stays on its cell, upright
// and at full size, and only fades as the flight would; its timing is the flight's own,
// so the level runs exactly as with the flight.
PlannedFlight InPlace(const PlannedFlight& flight, const FlightCell& cell);
// When the last of these flights ends, in ms from their launch.
int LongestMs(const std::vector<PlannedFlight>& flights);
}  // namespace FlightPatterns

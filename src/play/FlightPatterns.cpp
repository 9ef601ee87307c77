/*
 * Plans one flight per tile for the board's arrival, its clearing and its collapse. Each pattern
 * sorts the cells' indices into an order, walks it, and turns each cell into a PlannedFlight. A
 * flight's delay grows with its place in that order, or with its row or column step. Straight
 * builds a cubic whose control points lie on the line, and Arriving and Leaving set its timing,
 * fade, scale and rotation. Random numbers are drawn while walking the order, so the same stream
 * state yields the same plans.
 */
#include "play/FlightPatterns.h"

#include <algorithm>
#include <numeric>

#include "core/RandomStream.h"
#include "core/ScreenGeometry.h"

namespace {
constexpr float kScreenH = ScreenGeometry::kHeight;
constexpr float kWideW = ScreenGeometry::kWideWidth;

// The cells' indices in a pattern's order.
template <class Less>
std::vector<int> Order(const std::vector<FlightCell>& cells, Less less) {
    // Indices rather than cells are sorted, so each flight can name its cell. stable_sort keeps
    // the input order among cells the comparator treats as equal.
    std::vector<int> idx(cells.size());
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return less(cells[a], cells[b]); });
    return idx;
}

// A flight from (x1, y1) to (x2, y2) with its control points a third and two thirds of
// the way.
PlannedFlight Straight(int cell, float x1, float y1, float x2, float y2) {
    PlannedFlight f;
    f.cell = cell;
    f.x1 = x1, f.y1 = y1, f.x2 = x2, f.y2 = y2;
    // Control points at 0.33 and 0.66 of the way keep the curve on the straight line. For example,
    // going from x 0 to x 300 puts them at 99 and 198.
    f.mx1 = x1 + 0.33f * (x2 - x1), f.my1 = y1 + 0.33f * (y2 - y1);
    f.mx2 = x1 + 0.66f * (x2 - x1), f.my2 = y1 + 0.66f * (y2 - y1);
    return f;
}

PlannedFlight Arriving(PlannedFlight f, int delayMs, int lifeMs) {
    f.delayMs = delayMs, f.lifeMs = lifeMs;
    // The copy fades in from 0 and grows from scale 0 to 1. Rotation stays at its default of 0.
    f.startA = 0, f.endA = 1;
    f.startS = 0, f.endS = 1;
    return f;
}

PlannedFlight Leaving(PlannedFlight f, int delayMs, int lifeMs) {
    f.delayMs = delayMs, f.lifeMs = lifeMs;
    f.startA = 1, f.endA = 0;
    f.startRot = 0, f.endRot = -90;
    // Leaving copies stay at their end, faded out and tipped 90 degrees.
    f.keep = true;
    return f;
}

// Counts the rows (or columns) begun so far while walking an order: the first is 0.
class StepCounter {
  public:
    int Next(int key) {
        // step_ starts at -1, so the first key gives 0, and every change of key adds one. Keys
        // must therefore come grouped, as the sorted orders give them: rows 7, 7, 6 give steps 0,
        // 0, 1.
        if (!started_ || key != last_) ++step_;
        started_ = true;
        last_ = key;
        return step_;
    }

  private:
    int step_ = -1, last_ = 0;
    bool started_ = false;
};

// Tile by tile from beyond the right edge, column by column, top to bottom, each on a
// curve of its own.
std::vector<PlannedFlight> FromTheRight(const std::vector<FlightCell>& cells, RandomStream& rnd) {
    std::vector<PlannedFlight> out;
    int i = 0;
    for (int k : Order(cells, [](auto&a, auto&b) { return a.c != b.c ? a.c < b.c : a.r < b.r; })) {
        const FlightCell& t = cells[k];
        PlannedFlight f;
        f.cell = k;
        // The start x is fixed off the right edge and the start y is random within the screen's
        // height. Every tile draws six random numbers in the walking order.
        f.x1 = 1500, f.y1 = static_cast<float>(rnd.Int(0, static_cast<int>(kScreenH)));
        f.x2 = t.x, f.y2 = t.y;
        f.mx1 = f.x1 + rnd.Float(0.1f, 0.4f) * (f.x2 - f.x1);
        f.my1 = f.y1 + rnd.Float(0.1f, 0.4f) * (f.y2 - f.y1);
        f.mx2 = f.x1 + rnd.Float(0.6f, 0.9f) * (f.x2 - f.x1);
        f.my2 = f.y1 + rnd.Float(0.6f, 0.9f) * (f.y2 - f.y1);
        // Each tile in column order starts 15 ms after the one before it and flies for 1000 ms.
        out.push_back(Arriving(f, 15 * i++, 1000));
    }
    return out;
}

// A greater row index comes first, then left to right within the row.
auto RowsBottomUp = [](const FlightCell& a, const FlightCell& b) {
    return a.r != b.r ? a.r > b.r : a.c < b.c;
};

std::vector<PlannedFlight> FromAboveTileByTile(const std::vector<FlightCell>& cells) {
    std::vector<PlannedFlight> out;
    int i = 0;
    for (int k : Order(cells, RowsBottomUp)) {
        const FlightCell& t = cells[k];
        // The tile starts one screen height above its cell, 10 ms after the tile before it.
        out.push_back(Arriving(Straight(k, t.x, t.y - kScreenH, t.x, t.y), 10 * i++, 750));
    }
    return out;
}

std::vector<PlannedFlight> FromAboveRowByRow(const std::vector<FlightCell>& cells, RandomStream& rnd) {
    std::vector<PlannedFlight> out;
    StepCounter rows;
    for (int k : Order(cells, RowsBottomUp)) {
        const FlightCell& t = cells[k];
        // Each row waits 250 ms more than the previous one, plus a random 0 to 250 ms. The third
        // row, at step 2, therefore starts from 500 ms.
        const int delay = 250 * rows.Next(t.r) + rnd.Int(0, 250);
        out.push_back(Arriving(Straight(k, t.x, t.y - kScreenH, t.x, t.y), delay, 750));
    }
    return out;
}

std::vector<PlannedFlight> RowsFromAlternateSides(const std::vector<FlightCell>& cells) {
    std::vector<PlannedFlight> out;
    StepCounter rows;
    for (int k : Order(cells, RowsBottomUp)) {
        const FlightCell& t = cells[k];
        const int step = rows.Next(t.r);
        // Even steps enter from kWideW to the right and odd steps from the left. Each row starts
        // 75 ms after the previous one.
        const float from = t.x + (step % 2 == 0 ? kWideW : -kWideW);
        out.push_back(Arriving(Straight(k, from, t.y, t.x, t.y), 75 * step, 1500));
    }
    return out;
}

std::vector<PlannedFlight> ColumnsFromAlternateEnds(const std::vector<FlightCell>& cells) {
    std::vector<PlannedFlight> out;
    StepCounter columns;
    for (int k : Order(cells, [](auto&a, auto&b) { return a.c != b.c ? a.c < b.c : a.r > b.r; })) {
        const FlightCell& t = cells[k];
        const int step = columns.Next(t.c);
        // Columns run left to right, each walked bottom-up. Even columns rise from below the
        // screen and odd columns drop from above.
        const float from = t.y + (step % 2 == 0 ? kScreenH : -kScreenH);
        out.push_back(Arriving(Straight(k, t.x, from, t.x, t.y), 75 * step, 1500));
    }
    return out;
}
}  // namespace

namespace FlightPatterns {

std::vector<PlannedFlight> FlyIn(int pattern, const std::vector<FlightCell>& cells, RandomStream& rnd) {
    switch (pattern) {
        case 2:
            return FromAboveTileByTile(cells);
        case 3:
            return FromAboveRowByRow(cells, rnd);
        case 4:
            return RowsFromAlternateSides(cells);
        case 5:
            return ColumnsFromAlternateEnds(cells);
        default:
            // Pattern 1 lands here, as does any number outside 2 to 5.
            return FromTheRight(cells, rnd);
    }
}

std::vector<PlannedFlight> FlyAway(int pattern, const std::vector<FlightCell>& cells, RandomStream& rnd) {
    std::vector<PlannedFlight> out;
    int i = 0;
    // Every pattern other than 2 and 3 takes the rising path, starting with the top row.
    if (pattern != 2 && pattern != 3) {
        // Rows from the top rise off the screen, swaying a little.
        for (int k : Order(cells, [](auto&a, auto&b) { return a.r != b.r ? a.r < b.r : a.c < b.c; })) {
            const FlightCell& t = cells[k];
            PlannedFlight f = Straight(k, t.x, t.y, t.x, t.y - kScreenH - 64);
            // Shifting the two control points 48 px in opposite directions bends the straight path
            // into a sway.
            f.mx1 += 48, f.mx2 -= 48;
            // Clearing flights start after 1100 ms, 10 ms apart, and last 2000 ms.
            out.push_back(Leaving(f, 1100 + 10 * i++, 2000));
        }
        return out;
    }
    for (int k : Order(cells, RowsBottomUp)) {
        const FlightCell& t = cells[k];
        PlannedFlight f;
        if (pattern == 2) {
            // Swept off to the right on a rising arc.
            f = Straight(k, t.x, t.y, t.x + kWideW, t.y - 160);
            // Raising only the first control point turns the line into an arc.
            f.my1 -= 96;
        } else {
            // Scattered: a small hop, then down past the bottom edge.
            const float dx = static_cast<float>(rnd.Int(-128, 128));
            f = Straight(k, t.x, t.y, t.x + dx, t.y + kScreenH);
            // With the first control point 64 px above the cell, the tile hops up before it drops.
            f.my1 = t.y - 64;
        }
        out.push_back(Leaving(f, 1100 + 10 * i++, 2000));
    }
    return out;
}

std::vector<PlannedFlight> FallAway(const std::vector<FlightCell>& cells, RandomStream& rnd) {
    std::vector<PlannedFlight> out;
    int i = 0;
    for (int k : Order(cells, RowsBottomUp)) {
        const FlightCell& t = cells[k];
        const float dx = static_cast<float>(rnd.Int(-128, 128));
        PlannedFlight f = Straight(k, t.x, t.y, t.x + dx, t.y + kScreenH);
        f.my1 = t.y - 24;
        // Tiles start only 1 ms apart after 100 ms, so the whole board falls almost at once.
        out.push_back(Leaving(f, 100 + i++, 2000));
    }
    return out;
}

int LongestMs(const std::vector<PlannedFlight>& flights) {
    int longest = 0;
    // An empty list gives 0. A flight with a 945 ms delay and a 1000 ms life ends at 1945.
    for (const PlannedFlight& f : flights) longest = std::max(longest, f.delayMs + f.lifeMs);
    return longest;
}

}  // namespace FlightPatterns

PlannedFlight FlightPatterns::InPlace(const PlannedFlight& flight, const FlightCell& cell) {
    // The copy keeps its timing, alpha and keep flag; only its position, rotation and scale are
    // pinned.
    PlannedFlight still = flight;
    still.x1 = still.x2 = still.mx1 = still.mx2 = cell.x;
    still.y1 = still.y2 = still.my1 = still.my2 = cell.y;
    still.startRot = still.endRot = 0;
    still.startS = still.endS = 1;
    return still;
}

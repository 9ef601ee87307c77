// The quick-play boards' maps: how a difficulty number becomes a board. Everything grows
// with it in small steps, and every board is mirrored left to right, as the hand-drawn
// levels are.
#include <algorithm>

#include "match3/BoardGenerator.h"
#include "match3/LevelRandom.h"

namespace {
enum Shape { kRectangle, kCutCorners, kNotches, kCentreHole, kSplit };

bool IsHere(const std::vector<std::string>& t, int r, int c) {
    return r >= 0 && r < static_cast<int>(t.size()) && c >= 0 && c < static_cast<int>(t[0].size()) &&
           t[r][c] != '.';
}

// Cells with no room for a line of three become holes, until none is left.
void PruneLonelyCells(std::vector<std::string>& t) {
    const int rows = static_cast<int>(t.size()), cols = static_cast<int>(t[0].size());
    auto span = [&](int r, int c, int dr, int dc) {
        int k = 1;
        while (IsHere(t, r + dr * k, c + dc * k)) ++k;
        return k - 1;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (IsHere(t, r, c) && span(r, c, 0, -1) + span(r, c, 0, 1) < 2 &&
                    span(r, c, -1, 0) + span(r, c, 1, 0) < 2) {
                    t[r][c] = '.';
                    changed = true;
                }
    }
}

void CutShape(std::vector<std::string>& t, int shape) {
    const int rows = static_cast<int>(t.size()), cols = static_cast<int>(t[0].size());
    const int mid = cols / 2;
    switch (shape) {
        case kCutCorners:
            for (int r : {0, rows - 1})
                for (int c : {0, cols - 1}) t[r][c] = '.';
            break;
        case kNotches:
            for (int r : {0, rows - 1}) {
                t[r][mid] = '.';
                if (cols % 2 == 0) t[r][mid - 1] = '.';
            }
            break;
        case kCentreHole:
            for (int r = rows / 2 - 1; r <= rows / 2; ++r) {
                t[r][mid] = '.';
                if (cols % 2 == 0) t[r][mid - 1] = '.';
            }
            break;
        case kSplit:
            for (int r = 0; r < rows / 2; ++r) {
                t[r][mid] = '.';
                if (cols % 2 == 0) t[r][mid - 1] = '.';
            }
            break;
        default:
            break;
    }
}
}  // namespace

BoardMaps BoardGenerator::MapsFor(int difficulty, uint64_t seed, int matchType) {
    const int d = std::clamp(difficulty, 0, kMaxDifficulty);
    LevelRandom rnd(seed);
    const int rows = std::min(9, 5 + d / 30 + rnd.Below(2));
    const int cols = std::min(10, 6 + d / 25 + rnd.Below(2));
    BoardMaps maps;
    maps.time = 180;
    maps.tiles.assign(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), '2'));
    maps.obst.assign(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), '-'));
    maps.frost.assign(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), '-'));

    std::vector<int> shapes = {kRectangle};
    if (d >= 10) shapes.push_back(kCutCorners);
    if (d >= 25) shapes.push_back(kNotches);
    if (d >= 40 && rows >= 6 && cols >= 6) shapes.push_back(kCentreHole);
    if (d >= 55 && cols >= 8) shapes.push_back(kSplit);
    CutShape(maps.tiles, rnd.Pick(shapes));
    PruneLonelyCells(maps.tiles);

    // Layers, frost and chains, drawn for the left half and mirrored.
    const int half = (cols + 1) / 2;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < half; ++c) {
            const int m = cols - 1 - c;
            if (maps.tiles[r][c] == '.') continue;
            char tile = '2';
            if (d < 15 && rnd.Chance((15 - d) * 2)) tile = '1';
            if (rnd.Chance(std::min(70, d))) tile = '3';
            if (d >= 40 && rnd.Chance(d - 40)) tile = '4';
            maps.tiles[r][c] = maps.tiles[r][m] = tile;
            if (d >= 20 && rnd.Chance(std::min(20, (d - 20) / 4))) maps.frost[r][c] = maps.frost[r][m] = 'f';
            char obst = '-';
            if (d >= 10 && rnd.Chance((d - 10) / 8)) obst = 'a';
            if (d >= 35 && rnd.Chance((d - 35) / 10)) obst = 'b';
            maps.obst[r][c] = maps.obst[r][m] = obst;
        }
    // Chests and strongboxes, in mirrored pairs below the top row.
    auto place = [&](char mark, int count) {
        for (int placed = 0, tries = 0; placed < count && tries < 50; ++tries) {
            const int r = 1 + rnd.Below(std::max(1, rows - 1)), c = rnd.Below(half), m = cols - 1 - c;
            if (r >= rows || maps.tiles[r][c] == '.' || maps.obst[r][c] != '-') continue;
            maps.obst[r][c] = maps.obst[r][m] = mark;
            ++placed;
        }
    };
    if (d >= 50) place('c', 1 + (d - 50) / 20);
    if (d >= 70) place('d', 1 + (d - 70) / 20);
    maps.kinds = d < 35 ? EasyKinds() : std::vector<int>{1, 2, 3, 4, 5, 6};
    // At the top a seventh and then an eighth kind: lines grow rare and reshuffles come, so
    // an endless run does end. The six slot kinds stay first.
    if (d >= 75) maps.kinds.push_back(7);
    if (d >= 90) maps.kinds.push_back(8);
    // Groups need touching chips of a kind: four kinds come three times as often as the
    // other two (which stay, for their slots).
    if (matchType == 2) maps.kinds = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 1, 2, 3, 4};
    return maps;
}

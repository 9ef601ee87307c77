/*
 * Fills a rows x cols grid, row by row and left to right, with chip-kind ids drawn from a
 * whitespace-separated list, rejecting any draw that would complete a line of three with chips
 * already placed. The anonymous Board is a view over the result vector that reads off-grid cells
 * as 0. Each cell gets up to kMaxDraws random tries. After that it picks among the list entries
 * that still fit. If none fit, it keeps its last draw and gaveUp counts the cell.
 */
#include "match3/M3ChipRandomizer.h"

#include "core/RandomStream.h"
#include "datafiles/NumberText.h"
#include "datafiles/TextSplit.h"

namespace {
struct Board {
    int rows, cols;
    std::vector<int>& a;
    // Cells not yet filled still hold the 0 written at the start, just like off-grid cells. So for
    // a nonzero id, only the cells above and to the left can take part in a match.
    int at(int r, int c) const { return r < 0 || c < 0 || r >= rows || c >= cols ? 0 : a[r * cols + c]; }
    bool MatchVertical(int id, int r, int c) const {
        // Tests the three windows of three along the column: the cell in the middle, at the top
        // end, or at the bottom end.
        return (at(r - 1, c) == id && at(r + 1, c) == id) || (at(r + 1, c) == id && at(r + 2, c) == id) ||
               (at(r - 1, c) == id && at(r - 2, c) == id);
    }
    bool MatchHorizontal(int id, int r, int c) const {
        return (at(r, c - 1) == id && at(r, c + 1) == id) || (at(r, c + 1) == id && at(r, c + 2) == id) ||
               (at(r, c - 1) == id && at(r, c - 2) == id);
    }
    bool ChipNoMatch(int id, int r, int c) const {
        return !MatchVertical(id, r, c) && !MatchHorizontal(id, r, c);
    }
};
}  // namespace

M3ChipRandomizer::Result M3ChipRandomizer::RandomizeArray(int rows, int cols, std::string_view ids) {
    return RandomizeArray(rows, cols, ids, Random::Gameplay());
}

M3ChipRandomizer::Result M3ChipRandomizer::RandomizeArray(int rows, int cols, std::string_view idText,
                                                          RandomStream& rnd) {
    Result res;
    if (rows <= 0 || cols <= 0) return res;
    // The board is zeroed before any draw so that Board::at reads unfilled cells as empty.
    res.ids.assign(static_cast<size_t>(rows) * cols, 0);
    std::vector<int> words;
    for (const std::string& w : SplitWords(idText)) words.push_back(NumberText::ReadInt(w));
    if (words.empty()) return res;  // nothing to draw from: the board stays empty
    const int last = static_cast<int>(words.size()) - 1;
    Board b{rows, cols, res.ids};
    std::vector<int> allowed;
    allowed.reserve(words.size());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The first draw is uniform over list positions, so an id listed twice is twice as
            // likely.
            int id = words[rnd.Int(0, last)];
            bool ok = b.ChipNoMatch(id, r, c);
            // The first draw counts as draw 0, so a cell gets at most kMaxDraws random tries in
            // all.
            for (int draw = 1; !ok && draw < kMaxDraws; ++draw) {
                id = words[rnd.Int(0, last)];
                ok = b.ChipNoMatch(id, r, c);
            }
            if (!ok) {
                // Keep the weights of repeated ids: choose among the allowed words.
                allowed.clear();
                for (int w : words)
                    if (b.ChipNoMatch(w, r, c)) allowed.push_back(w);
                // Example with the list "1 2": the two cells above hold 1 and the two to the left
                // hold 2, so neither id fits. The cell keeps its last rejected id and the give-up
                // is counted.
                if (!allowed.empty())
                    id = allowed[rnd.Int(0, static_cast<int>(allowed.size()) - 1)];
                else
                    ++res.gaveUp;
            }
            res.ids[static_cast<size_t>(r) * cols + c] = id;
        }
    }
    return res;
}

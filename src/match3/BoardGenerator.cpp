/*
 * Turns board maps into a level file. CheckMaps rejects maps the game cannot use. MakeChips lays
 * starting chips with no line standing, redrawing from one random stream until CountMoves finds at
 * least kMinMoves swaps. LevelText writes the level from the maps and chips. MakeLevelText ties
 * these to MapsFor over a series of derived seeds, and Make loads each text into the engine and
 * keeps the first level EngineCheck passes. The anonymous Grid wraps one BoardMaps for the bounds,
 * hole and obstacle lookups these steps share, and ReadRecipe parses the tools' line-based recipe
 * into maps and a seed.
 */
#include "match3/BoardGenerator.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "match3/LevelRandom.h"
#include "match3/SwapMatchFinder.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"

namespace {
// LevelText appends it to a cell's tile digit as a second layer, as in "3|5", when the frost map
// marks the cell 'f'.
constexpr int kFrostKind = 5;   // the upper-layer tile kind
// Written as the charData of the single character that LevelText places on each route start.
constexpr int kWalkerKind = 1;  // the board character that walks routes
// MakeChips draws this many fresh layouts from one random stream before it gives up.
constexpr int kChipTries = 1000;
// Used by both MakeLevelText and Make. Each of Make's tries runs a whole MakeLevelText, so one
// Make can draw up to 24 × 24 sets of maps.
constexpr int kBoardTries = 24;

// Holds a reference, so it must not outlive the maps. All sizes come from the tiles map, with row
// 0 giving the column count; CheckMaps checks the other maps against that before they are indexed.
struct Grid {
    const BoardMaps& m;
    int rows() const { return static_cast<int>(m.tiles.size()); }
    int cols() const { return m.tiles.empty() ? 0 : static_cast<int>(m.tiles[0].size()); }
    bool Here(int r, int c) const {
        // Off-board positions and '.' both count as "not a cell", so callers can probe neighbours
        // without checking bounds first.
        return r >= 0 && r < rows() && c >= 0 && c < cols() && m.tiles[r][c] != '.';
    }
    // With no obstacle map every cell reads as '-'. Otherwise (r, c) must be inside the board,
    // because nothing here checks it.
    char Obst(int r, int c) const { return m.obst.empty() ? '-' : m.obst[r][c]; }
    // The obstacle ids of a mark.
    static std::vector<int> Ids(char mark) {
        // Marks 'a' to 'd' give the single ids 1 to 4; '-' and any other mark give none, which
        // LevelText writes as "0".
        switch (mark) {
            case 'a':
                return {1};
            case 'b':
                return {2};
            case 'c':
                return {3};
            case 'd':
                return {4};
            default:
                return {};
        }
    }
    // Chests keep their chip out of lines.
    bool NonMatch(int r, int c) const { return Obst(r, c) == 'c' || Obst(r, c) == 'd'; }
};

// A line of three or more through (r, c) if the cell held kind k.
template <typename At>
bool LineThrough(int k, int r, int c, At at) {
    // Counts how many of the next two cells in one direction hold k; two partners are all a line
    // of three needs.
    auto run = [&](int dr, int dc) {
        int n = 0;
        for (int s = 1; s <= 2; ++s) {
            if (at(r + dr * s, c + dc * s) != k) break;
            ++n;
        }
        return n;
    };
    // The cell plus two partners in a column or in a row makes three. For example, k on the left
    // and k on the right give 1 + 1 = 2.
    return run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2;
}

// Counts the cells in a row going one way from (r, c), stopping at the first hole or edge; (r, c)
// itself is not counted.
int Span(const Grid& g, int r, int c, int dr, int dc) {
    int k = 1;
    while (g.Here(r + dr * k, c + dc * k)) ++k;
    return k - 1;
}

// Whether any straight run of three could ever include this cell, whatever the chips. A cell with
// holes on both sides still passes if the cells above and below it are both cells.
bool InALine(const Grid& g, int r, int c) {
    return Span(g, r, c, 0, -1) + Span(g, r, c, 0, 1) >= 2 || Span(g, r, c, -1, 0) + Span(g, r, c, 1, 0) >= 2;
}

// Splits on '|'. Empty text gives no rows, which CheckMaps treats as an absent map; an empty
// middle row, as in "12||12", fails the row-length check there.
std::vector<std::string> SplitRows(const std::string& text) {
    std::vector<std::string> rows;
    std::stringstream in(text);
    std::string row;
    while (std::getline(in, row, '|')) rows.push_back(row);
    return rows;
}
}  // namespace

// The repeats make Pick choose each of 1 to 5 with chance 2/11 and 6 with chance 1/11.
const std::vector<int>& BoardGenerator::EasyKinds() {
    static const std::vector<int> kinds = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5};
    return kinds;
}

// Returns the first problem found. Sizes are checked first so that the per-cell loop below indexes
// every present map within range.
std::string BoardGenerator::CheckMaps(const BoardMaps& maps) {
    const Grid g{maps};
    const int rows = g.rows(), cols = g.cols();
    if (rows == 0 || cols == 0) return "the board has no cells";
    // Absent maps are skipped. The tiles map fixes rows and cols, but its own rows can still
    // differ in length, which this loop also catches.
    for (const auto* m : {&maps.tiles, &maps.obst, &maps.frost, &maps.route}) {
        if (m->empty()) continue;
        if (static_cast<int>(m->size()) != rows) return "the maps are not all of one size";
        for (const auto& row : *m)
            if (static_cast<int>(row.size()) != cols) return "a map's rows are not all of one length";
    }
    bool any = false;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string at = " at (" + std::to_string(r) + ", " + std::to_string(c) + ")";
            // Every tiles character must be a hole or a floor with zero to three layers.
            if (std::string(".1234").find(maps.tiles[r][c]) == std::string::npos) return "unknown tile" + at;
            const bool here = g.Here(r, c);
            any = any || here;
            if (!maps.obst.empty()) {
                if (std::string("-abcd").find(maps.obst[r][c]) == std::string::npos)
                    return "unknown obstacle" + at;
                // Any obstacle, frost or route mark placed on a hole is rejected, as below.
                if (maps.obst[r][c] != '-' && !here) return "an obstacle on a hole" + at;
            }
            if (!maps.frost.empty()) {
                if (maps.frost[r][c] != '-' && maps.frost[r][c] != 'f') return "unknown frost mark" + at;
                if (maps.frost[r][c] == 'f' && !here) return "frost on a hole" + at;
            }
            if (!maps.route.empty()) {
                const char mark = maps.route[r][c];
                if (std::string("-rse").find(mark) == std::string::npos) return "unknown route mark" + at;
                if (mark != '-' && !here) return "a route over a hole" + at;
                // A route's end must be bare floor ('1').
                if (mark == 'e' && maps.tiles[r][c] != '1') return "the walker stops on grey it keeps" + at;
            }
            // Grey is only cleared by a line over it: every cell needs room for three.
            if (here && !InALine(g, r, c)) return "a cell that can never be in a line" + at;
        }
    // Reached only when every cell check has passed.
    if (!any) return "the board has only holes";
    // MakeChips would have nothing to draw from.
    if (maps.kinds.empty()) return "no chip kinds";
    if (!maps.route.empty()) {
        // One start, one end, and the engine's walk (the first unvisited route neighbour,
        // looked for up, left, down, right) goes through every route square to the end.
        std::set<std::pair<int, int>> cells, starts, ends;
        // Gathers the route cells, starts and ends. A route map made only of '-' leaves cells
        // empty and passes.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const char mark = maps.route[r][c];
                if (mark == '-') continue;
                cells.insert({r, c});
                if (mark == 's') starts.insert({r, c});
                if (mark == 'e') ends.insert({r, c});
            }
        if (!cells.empty()) {
            if (starts.size() != 1 || ends.size() != 1) return "a route needs one start and one end";
            // Each step moves to a cell not seen before, so the walk ends after at most one step
            // per route cell.
            std::set<std::pair<int, int>> seen{*starts.begin()};
            auto cur = *starts.begin();
            while (cur != *ends.begin()) {
                bool moved = false;
                for (auto [dr, dc] : {std::pair{-1, 0}, {0, -1}, {1, 0}, {0, 1}}) {
                    const std::pair<int, int> next{cur.first + dr, cur.second + dc};
                    if (cells.count(next) && !seen.count(next)) {
                        cur = next;
                        seen.insert(cur);
                        moved = true;
                        break;
                    }
                }
                // A dead end before 'e', where every neighbour is seen or off the route.
                if (!moved) return "the route stops before its end";
            }
            // Catches side branches the walk passes by. In a T-shaped route, for example, one arm
            // is never visited.
            if (seen.size() != cells.size()) return "the walk misses route squares";
        }
    }
    return "";
}

// Tries each pair of orthogonal neighbours once, taking only the right and down neighbour of each
// cell. Both cells must hold a chip and carry no obstacle. The swap is simulated through `at`
// rather than by copying chips.
int BoardGenerator::CountMoves(const BoardMaps& maps, const BoardChips& chips) {
    const Grid g{maps};
    const int rows = g.rows(), cols = g.cols();
    auto kind = [&](int r, int c) {
        // Edges, holes, chests and strongboxes read as 0 and never extend a line. Chained chips
        // still count as line partners, though they cannot be swapped.
        if (r < 0 || r >= rows || c < 0 || c >= cols || chips[r][c] == 0 || g.NonMatch(r, c)) return 0;
        return chips[r][c];
    };
    auto swappable = [&](int r, int c) {
        return r >= 0 && r < rows && c >= 0 && c < cols && chips[r][c] != 0 && g.Obst(r, c) == '-';
    };
    int moves = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            for (auto [r2, c2] : {std::pair{r, c + 1}, {r + 1, c}}) {
                if (!swappable(r, c) || !swappable(r2, c2)) continue;
                const int a = chips[r][c], b = chips[r2][c2];
                auto at = [&](int rr, int cc) {
                    if (rr == r && cc == c) return b;
                    if (rr == r2 && cc == c2) return a;
                    return kind(rr, cc);
                };
                // A swap counts once, even when both moved chips land in lines.
                if (LineThrough(b, r, c, at) || LineThrough(a, r2, c2, at)) ++moves;
            }
    return moves;
}

// Fills the board row by row. Each cell draws only from kinds that form no line with chips already
// placed above and to its left; cells below and to the right are still 0.
BoardChips BoardGenerator::MakeChips(const BoardMaps& maps, uint64_t seed) {
    const Grid g{maps};
    const int rows = g.rows(), cols = g.cols();
    LevelRandom rnd(seed);
    for (int attempt = 0; attempt < kChipTries; ++attempt) {
        BoardChips chips(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(cols), 0));
        auto at = [&](int r, int c) { return r >= 0 && r < rows && c >= 0 && c < cols ? chips[r][c] : 0; };
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (!g.Here(r, c)) continue;
                std::vector<int> allowed;
                for (int k : maps.kinds)
                    if (!LineThrough(k, r, c, at)) allowed.push_back(k);
                // When every kind would complete a line (for example with kinds {1} after two 1s),
                // the call fails at once instead of retrying.
                if (allowed.empty()) return {};
                // The same rnd carries over across attempts, so each attempt is a different
                // layout, and the result depends only on the maps and the seed.
                chips[r][c] = rnd.Pick(allowed);
            }
        if (CountMoves(maps, chips) >= kMinMoves) return chips;
    }
    return {};
}

// Each layer digit pays its value minus one: '1' pays 0 and '4' pays 3, so a 2x3 board of '3' pays
// 12.
int BoardGenerator::Coins(const BoardMaps& maps) {
    int coins = 0;
    for (const auto& row : maps.tiles)
        for (char ch : row)
            if (ch != '.') coins += ch - '1';
    return coins;
}

std::string BoardGenerator::LevelText(const BoardMaps& maps, const BoardChips& chips) {
    const Grid g{maps};
    const int rows = g.rows(), cols = g.cols();
    std::string kinds;
    // Duplicates are kept in order, so EasyKinds writes "1 2 3 4 5 6 1 2 3 4 5".
    for (int k : maps.kinds) kinds += (kinds.empty() ? "" : " ") + std::to_string(k);
    std::ostringstream out;
    out << "level {\n\tdata {\n\t\tavailableChips = \"" << kinds << "\"\n\t\tsize = " << rows << ", " << cols
        << "\n\t\tposition = 0, 0\n\t\ttime = " << maps.time << "\n\t\tscore = 0\n\t}\n\ttile {\n";
    for (int r = 0; r < rows; ++r) {
        out << "\t\trow" << r << " = ";
        for (int c = 0; c < cols; ++c) {
            if (c) out << ", ";
            // Holes are written as "0".
            if (!g.Here(r, c)) {
                out << "\"0\"";
                continue;
            }
            // The cell reads "layers chip obstacles trace 0". For example, a tile '3' with frost,
            // chip 4, one chain and route 'r' gives "3|5 4 1 1 0".
            std::string layers(1, maps.tiles[r][c]);
            if (!maps.frost.empty() && maps.frost[r][c] == 'f') layers += "|" + std::to_string(kFrostKind);
            std::string obst;
            for (int id : Grid::Ids(g.Obst(r, c))) obst += (obst.empty() ? "" : "|") + std::to_string(id);
            if (obst.empty()) obst = "0";
            int trace = 0;
            if (!maps.route.empty()) {
                const char mark = maps.route[r][c];
                // Route marks 'r', 's' and 'e' become traces 1, 2 and 3; '-' becomes 0.
                trace = mark == 'r' ? 1 : mark == 's' ? 2 : mark == 'e' ? 3 : 0;
            }
            out << '"' << layers << ' ' << chips[r][c] << ' ' << obst << ' ' << trace << " 0\"";
        }
        out << "\n";
    }
    // A creator sits on every cell that has no cell directly above it, including cells just below
    // a hole.
    std::vector<std::pair<int, int>> creators;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (g.Here(r, c) && !g.Here(r - 1, c)) creators.push_back({r, c});
    // Although they are collected column by column, sorting the pairs puts creators in row-major
    // order.
    std::sort(creators.begin(), creators.end());
    // The count comes first, then c1 to cN, numbered from 1.
    out << "\t}\n\tcreators {\n\t\ti = " << creators.size() << "\n";
    for (size_t k = 0; k < creators.size(); ++k)
        out << "\t\tc" << k + 1 << " = " << creators[k].first << ", " << creators[k].second << "\n";
    out << "\t}\n";
    // Writes one characters block per 's' cell; maps that pass CheckMaps have at most one.
    for (int r = 0; r < rows && !maps.route.empty(); ++r)
        for (int c = 0; c < cols; ++c)
            if (maps.route[r][c] == 's')
                out << "\tcharacters {\n\t\ti = 1\n\t\tchar1 {\n\t\t\tid = 1\n\t\t\tcharData = "
                    << kWalkerKind << "\n\t\t\tposition = " << r << ", " << c
                    << "\n\t\t\tdir = 3\n\t\t\tisPlayer = 1\n\t\t}\n\t}\n";
    out << "}\n";
    return out.str();
}

// Reads the text line by line. Blank lines and words starting with '#' are skipped, and a repeated
// key overwrites the earlier value.
bool BoardGenerator::ReadRecipe(const std::string& text, Recipe& recipe, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string key;
        if (!(words >> key) || key[0] == '#') continue;
        std::string rest;
        // `rest` is the rest of the line after the key, with leading whitespace dropped.
        std::getline(words >> std::ws, rest);
        // The whole of `rest` must be one number within [lo, hi]. "12x" fails because `used` stops
        // short, and stoll throws on text that is not a number or is out of range.
        auto whole = [&](long long lo, long long hi, long long& v) {
            try {
                size_t used = 0;
                v = std::stoll(rest, &used);
                return used == rest.size() && v >= lo && v <= hi;
            } catch (...) {
                return false;
            }
        };
        long long v = 0;
        bool ok = true;
        if (key == "seed") {
            ok = whole(0, 1LL << 40, v);
            recipe.seed = static_cast<uint64_t>(v);
        } else if (key == "time") {
            ok = whole(1, 100000, v);
            recipe.maps.time = static_cast<int>(v);
        } else if (key == "difficulty") {
            ok = whole(0, kMaxDifficulty, v);
            recipe.difficulty = static_cast<int>(v);
        } else if (key == "kinds") {
            // Each word in turn is put in `rest` and checked by `whole`, with at most 64 kinds.
            recipe.maps.kinds.clear();
            std::istringstream ks(rest);
            std::string k;
            while (ok && ks >> k) {
                rest = k;
                ok = whole(1, 99, v) && recipe.maps.kinds.size() < 64;
                recipe.maps.kinds.push_back(static_cast<int>(v));
            }
        } else if (key == "tiles" || key == "obst" || key == "frost" || key == "route") {
            auto& m = key == "tiles"   ? recipe.maps.tiles
                      : key == "obst"  ? recipe.maps.obst
                      : key == "frost" ? recipe.maps.frost
                                       : recipe.maps.route;
            // Only sizes, at most 64 by 64, are checked here; the marks themselves are left to
            // CheckMaps.
            m = SplitRows(rest);
            ok = m.size() <= 64 && std::all_of(m.begin(), m.end(), [](auto& r) { return r.size() <= 64; });
        } else {
            // An unknown key fails the whole recipe.
            ok = false;
        }
        if (!ok) {
            // The line number is 1-based, and the line is quoted with any '\r' already removed.
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
    }
    return true;
}

// The engine's checks run in order and return the first failure; the level must already be set on
// `game`.
std::string BoardGenerator::EngineCheck(TM3Game& game) {
    TM3Level* level = game.level.get();
    if (!level) return "no level";
    // Only the first problem's text is reported.
    if (!level->isValid()) return level->Problems().front().text;
    if (level->CountDistinctKinds() < 6) return "fewer than six chip kinds";
    if (!game.isAnyMoveAvailable_SWAP()) return "no move at the start";
    // Any chip that already forms a match means a line is standing; the first such tile's row and
    // column are reported.
    for (auto& t : level->tiles)
        if (t->chip && !SwapMatchFinder::FindMatches(&game, t.get()).empty())
            return "a line stands at (" + std::to_string(t->r) + ", " + std::to_string(t->c) + ")";
    return "";
}

std::string BoardGenerator::MakeLevelText(int difficulty, uint64_t seed, int matchType) {
    for (int attempt = 0; attempt < kBoardTries; ++attempt) {
        // Tries seed, seed + 7919, seed + 2 × 7919 and so on. Maps that fail CheckMaps, or that
        // yield no chips, move on to the next seed.
        const uint64_t s = seed + static_cast<uint64_t>(attempt) * 7919u;
        const BoardMaps maps = MapsFor(difficulty, s, matchType);
        if (!CheckMaps(maps).empty()) continue;
        const BoardChips chips = MakeChips(maps, s);
        if (!chips.empty()) return LevelText(maps, chips);
    }
    return "";
}

std::shared_ptr<TM3Level> BoardGenerator::Make(TM3Game& game, int difficulty, uint64_t seed, int matchType) {
    for (int attempt = 0; attempt < kBoardTries; ++attempt) {
        // Steps by 104729 here, while MakeLevelText adds its own 7919 steps to each of these
        // seeds.
        const uint64_t s = seed + static_cast<uint64_t>(attempt) * 104729u;
        const std::string text = MakeLevelText(difficulty, s, matchType);
        if (text.empty()) continue;
        auto level = TM3Level::CreateFromText("board " + std::to_string(difficulty) + "-" + std::to_string(s),
                                              text, game);
        // Set before EngineCheck, because that check reads the level the game holds.
        game.SetLevel(level);
        if (EngineCheck(game).empty()) return level;
    }
    // When every try fails, the game is left with no level.
    game.SetLevel(nullptr);
    return nullptr;
}

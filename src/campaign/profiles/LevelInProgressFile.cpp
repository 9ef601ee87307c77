/*
 * Writes and reads the LevelInProgress block of a save file. Write lays values out as indexed
 * entries (Level, Size, Counters, Charges, Clocks, Random), one text entry per board row and one
 * per character. Read takes them back in the same order through Reader, which keeps only the first
 * failure in why and makes every later call return 0 or empty without looking. Board rows are cut
 * into cells with Split, whose piece limit keeps a long row from growing past the board width.
 * Every scalar is range-checked before any cell is built.
 */
#include "campaign/profiles/LevelInProgressFile.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {
// Counters far beyond any real level; beyond them the block is damaged.
constexpr int kMaxCounter = 1000000000;
// One hour in milliseconds; each of the three countdown clocks is refused beyond it.
constexpr int kMaxClockMs = 3600 * 1000;

// Sixteen zero-padded lowercase hex digits plus the terminator fill the 17 bytes: 255 becomes
// "00000000000000ff".
std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

template <typename T>
bool Whole(std::string_view text, T& value, int base = 10) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size();
}

// The cells of one row: "base:upper:chip:x:y:locked:obstacles" with the chip's offset as
// float bits in hex and the obstacles joined by ",", cells apart by one space.
std::string RowText(const M3SavedBoard& b, int r) {
    std::string out;
    for (int c = 0; c < b.cols; ++c) {
        // Cells are stored row-major: cell (r, c) sits at r * cols + c.
        const M3SavedBoard::Cell& cell = b.cells[static_cast<size_t>(r) * b.cols + c];
        char head[96];
        // chipX and chipY go out as %x hex; ReadCell takes at most 8 hex digits for each on the
        // way back.
        std::snprintf(head, sizeof head, "%d:%d:%d:%x:%x:%d:", cell.base, cell.upper, cell.chip, cell.chipX,
                      cell.chipY, cell.locked);
        if (c > 0) out += ' ';
        out += head;
        // Obstacles follow the last colon with no trailing comma; a cell with none ends in ':'.
        for (size_t i = 0; i < cell.obstacles.size(); ++i)
            out += (i ? "," : "") + std::to_string(cell.obstacles[i]);
    }
    return out;
}

// Splits at `sep`; false when there would be more than `most` pieces.
bool Split(std::string_view text, char sep, size_t most, std::vector<std::string_view>& pieces) {
    pieces.clear();
    for (size_t start = 0;;) {
        // The check comes before each push, so at most `most` pieces are ever stored: "a:b:c" with
        // most = 2 stops at the third piece and returns false.
        if (pieces.size() == most) return false;
        const size_t end = text.find(sep, start);
        pieces.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // An empty text or a trailing separator still yields a last, empty piece: "a," gives "a"
        // and "".
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// Reads indexed entries of one block; the caller can read many fields in a row and check why once
// at the end.
class Reader {
  public:
    explicit Reader(const TBlockFilePtr& block) : block_(block) {}
    std::string why;

    // Value `index` of `key` as a whole number in lo..hi.
    int Int(std::string_view key, int index, int lo, int hi) {
        int v = 0;
        const std::string text = Value(key, index);
        // A missing entry already set why, so the range message is skipped and the first reason
        // stands.
        if (!why.empty()) return 0;
        if (!Whole(std::string_view(text), v) || v < lo || v > hi)
            Fail("\"" + std::string(key) + "\" holds \"" + text + "\" where a number from " +
                 std::to_string(lo) + " to " + std::to_string(hi) + " belongs");
        return v;
    }
    uint64_t Hex64(std::string_view key, int index) {
        uint64_t v = 0;
        const std::string text = Value(key, index);
        // Write always produces 16 digits; anything longer is refused even if its value would fit.
        if (why.empty() && (text.size() > 16 || !Whole(std::string_view(text), v, 16)))
            Fail("\"" + std::string(key) + "\" holds \"" + text + "\" where a random stream belongs");
        return v;
    }
    std::string Value(std::string_view key, int index) {
        if (!why.empty()) return {};
        TBlockFilePtr entry = block_->isBlock(key);
        // The key must name a value entry, not a nested block, and must have the requested index.
        if (!entry || entry->MyType != TBlockFile::ENTRY || !entry->isIndex(index)) {
            Fail("\"" + std::string(key) + "\" is missing");
            return {};
        }
        return entry->Value[static_cast<size_t>(index)];
    }
    void Fail(const std::string& text) {
        if (why.empty()) why = text;
    }

  private:
    TBlockFilePtr block_;
};

bool ReadCell(std::string_view text, M3SavedBoard::Cell& cell) {
    std::vector<std::string_view> f;
    // Split refuses an eighth piece and the size check refuses fewer than seven, so exactly seven
    // fields pass.
    if (!Split(text, ':', 7, f) || f.size() != 7) return false;
    int ids[3] = {};
    for (int i = 0; i < 3; ++i)
        if (!Whole(f[static_cast<size_t>(i)], ids[i]) || ids[i] < 0 || ids[i] > kMaxCounter) return false;
    cell.base = ids[0];
    cell.upper = ids[1];
    cell.chip = ids[2];
    // Eight hex digits is 32 bits; Whole then needs the whole field to parse into the cell's
    // member.
    if (f[3].size() > 8 || f[4].size() > 8 || !Whole(f[3], cell.chipX, 16) || !Whole(f[4], cell.chipY, 16))
        return false;
    if (!Whole(f[5], cell.locked) || cell.locked < 0 || cell.locked > 1) return false;
    cell.obstacles.clear();
    if (f[6].empty()) return true;
    std::vector<std::string_view> obstacles;
    // More than kMaxObstacles ids fails the whole cell.
    if (!Split(f[6], ',', M3SavedBoard::kMaxObstacles, obstacles)) return false;
    for (std::string_view o : obstacles) {
        int id = 0;
        // Obstacle ids start at 1, while the three ids above may be 0.
        if (!Whole(o, id) || id < 1 || id > kMaxCounter) return false;
        cell.obstacles.push_back(id);
    }
    return true;
}
}  // namespace

// Entries are keyed by name and index: "Level" holds the stage at 0 and the level at 1, "Size"
// rows then cols, in the order Read expects.
void LevelInProgressFile::Write(const TBlockFilePtr& root, const LevelInProgress& p) {
    auto block = NewBlock(kBlock, root);
    SetIntValue(block, "Version", kVersion);
    SetIntValue(block, "Level", p.stage, 0);
    SetIntValue(block, "Level", p.level, 1);
    const M3SavedBoard& b = p.board;
    SetIntValue(block, "Size", b.rows, 0);
    SetIntValue(block, "Size", b.cols, 1);
    // The order of this list is the file format: Read fills its pointer list in the same order, so
    // both must change together.
    const int counters[] = {b.score,         b.cash,       b.totalCoins,      b.seconds,    b.swapsResolved,
                            b.swapsReversed, p.reshuffles, p.uselessShuffles, p.calmFrames, p.powerUpsUsed};
    for (int i = 0; i < static_cast<int>(std::size(counters)); ++i)
        SetIntValue(block, "Counters", counters[i], i);
    for (int i = 0; i < LevelInProgress::kSlots; ++i)
        SetIntValue(block, "Charges", p.charges[static_cast<size_t>(i)], i);
    SetIntValue(block, "Clocks", p.msToSecond, 0);
    SetIntValue(block, "Clocks", p.msToHint, 1);
    SetIntValue(block, "Clocks", p.msToLights, 2);
    const uint64_t streams[] = {p.gameplay.s0, p.gameplay.s1, p.cosmetic.s0, p.cosmetic.s1};
    // Each stream half goes out as 16-digit hex text, read back by Hex64.
    for (int i = 0; i < 4; ++i) SetStringValue(block, "Random", Hex(streams[i]), i);
    // Rows are numbered from 1: board row 0 is written as "Row1".
    for (int r = 0; r < b.rows; ++r) SetStringValue(block, "Row" + std::to_string(r + 1), RowText(b, r));
    // The count comes before the Character entries so Read can bound it by kMaxCharacters before
    // looking for them.
    SetIntValue(block, "Characters", static_cast<int>(b.characters.size()));
    for (size_t i = 0; i < b.characters.size(); ++i) {
        const M3SavedBoard::Character& ch = b.characters[i];
        const std::string key = "Character" + std::to_string(i + 1);
        const int values[] = {ch.r, ch.c, ch.dir, ch.hp, ch.mana, ch.moves};
        for (int v = 0; v < 6; ++v) SetIntValue(block, key, values[v], v);
    }
}

std::string LevelInProgressFile::Read(const TBlockFilePtr& block, LevelInProgress& p) {
    // Reset first; on a failure the fields read so far, such as stage and level, stay set so the
    // caller can name the dropped level.
    p = LevelInProgress{};
    if (!block || block->MyType != TBlockFile::BLOCK) return "it is not a block";
    Reader in(block);
    // The version first: a newer block may well look damaged to this reader.
    const std::string version = in.Value("Version", 0);
    int v = 0;
    // A version below 1 or not a number stops the read; the newer-version test runs only when the
    // version parsed.
    if (in.why.empty() && (!Whole(std::string_view(version), v) || v < 1))
        in.Fail("its version is unreadable");
    // Returned at once, before any range check, so a newer layout is reported as newer rather than
    // as damaged.
    if (in.why.empty() && v > kVersion) return "it was written by a newer version of the game";
    p.stage = in.Int("Level", 0, 1, 999999);
    p.level = in.Int("Level", 1, 1, 999999);
    M3SavedBoard& b = p.board;
    b.rows = in.Int("Size", 0, 1, M3SavedBoard::kMaxSide);
    b.cols = in.Int("Size", 1, 1, M3SavedBoard::kMaxSide);
    int* counters[] = {&b.score,         &b.cash,       &b.totalCoins,      &b.seconds,    &b.swapsResolved,
                       &b.swapsReversed, &p.reshuffles, &p.uselessShuffles, &p.calmFrames, &p.powerUpsUsed};
    for (int i = 0; i < static_cast<int>(std::size(counters)); ++i)
        *counters[i] = in.Int("Counters", i, 0, kMaxCounter);
    // cash above totalCoins is refused: cash 12 with totalCoins 10 fails the block.
    if (in.why.empty() && b.cash > b.totalCoins) in.Fail("more coins were taken than the level holds");
    for (int i = 0; i < LevelInProgress::kSlots; ++i)
        p.charges[static_cast<size_t>(i)] = in.Int("Charges", i, 0, kMaxCounter);
    p.msToSecond = in.Int("Clocks", 0, 0, kMaxClockMs);
    p.msToHint = in.Int("Clocks", 1, 0, kMaxClockMs);
    p.msToLights = in.Int("Clocks", 2, 0, kMaxClockMs);
    p.gameplay = {in.Hex64("Random", 0), in.Hex64("Random", 1)};
    p.cosmetic = {in.Hex64("Random", 2), in.Hex64("Random", 3)};
    // A stream whose state equals a default-constructed State is refused for either stream.
    if (in.why.empty() && (p.gameplay == RandomStream::State{} || p.cosmetic == RandomStream::State{}))
        in.Fail("a random stream stands where none can");
    // Every scalar is checked before any cell is built, so the loop below runs with rows and cols
    // in 1..kMaxSide.
    if (!in.why.empty()) return in.why;

    std::vector<std::string_view> cells;
    for (int r = 0; r < b.rows; ++r) {
        const std::string key = "Row" + std::to_string(r + 1);
        const std::string text = in.Value(key, 0);
        if (!in.why.empty()) return in.why;
        // With b.cols as the limit, Split stops at one cell too many, so a long row never yields
        // more pieces than the board is wide.
        if (!Split(text, ' ', static_cast<size_t>(b.cols), cells) ||
            cells.size() != static_cast<size_t>(b.cols))
            return "row " + std::to_string(r + 1) + " does not have " + std::to_string(b.cols) + " cells";
        for (int c = 0; c < b.cols; ++c) {
            M3SavedBoard::Cell cell;
            if (!ReadCell(cells[static_cast<size_t>(c)], cell))
                return "the cell at row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) +
                       " is unreadable";
            // The cell list grows by one per parsed cell, so memory follows what was read, not a
            // size the file claims.
            b.cells.push_back(std::move(cell));
        }
    }
    // The count is bounded before the loop, and the loop also stops at the first failure.
    const int count = in.Int("Characters", 0, 0, M3SavedBoard::kMaxCharacters);
    for (int i = 0; i < count && in.why.empty(); ++i) {
        const std::string key = "Character" + std::to_string(i + 1);
        M3SavedBoard::Character ch;
        // A character must stand on the board: on a 5x5 board, row and column each lie in 0..4.
        ch.r = in.Int(key, 0, 0, b.rows - 1);
        ch.c = in.Int(key, 1, 0, b.cols - 1);
        ch.dir = in.Int(key, 2, 0, 3);
        ch.hp = in.Int(key, 3, 0, kMaxCounter);
        ch.mana = in.Int(key, 4, 0, kMaxCounter);
        ch.moves = in.Int(key, 5, 0, kMaxCounter);
        b.characters.push_back(ch);
    }
    // Empty when the whole block was read.
    return in.why;
}

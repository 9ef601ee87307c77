/*
 * Keeps the hall-of-fame table in one process-wide State. Load reads the per-user file through
 * Read, which parses it quietly, keeps only rows with a clean name and a score that is not
 * negative, and sorts and trims them with SortAndTrim. A damaged file is logged and moved aside,
 * and the player is shown a localized message; if it cannot be moved, writable goes false so Write
 * never replaces it this run. Add cleans and clamps the new row, re-sorts, and writes the whole
 * table back through Text. Reset clears the rows and restores writability, and Load calls it
 * first.
 */
#include "campaign/profiles/HallOfFame.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "campaign/profiles/ProfileFile.h"
#include "campaign/profiles/ProfileList.h"
#include "core/Log.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/Localization.h"
#include "datafiles/TBlockFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/TextEncoding.h"

namespace {
// Shared by every HallOfFame method through S(); Read and Add leave rows sorted best first and at
// most kRows long.
struct State {
    std::vector<HallOfFameRow> rows;
    // False while a damaged file that could not be moved aside sits where ours would go.
    bool writable = true;
};
// A function-local static, so the state is built on first use rather than during static
// initialisation.
State& S() {
    static State s;
    return s;
}

// Best first; a stable sort keeps equal scores in the order they were finished.
void SortAndTrim(std::vector<HallOfFameRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const HallOfFameRow& a, const HallOfFameRow& b) { return a.score > b.score; });
    // Trimming after the sort drops the lowest scores: with seven rows and kRows = 6 the
    // seventh-best is lost, and on a tie at the cutoff the row finished later goes.
    if (rows.size() > HallOfFame::kRows) rows.resize(HallOfFame::kRows);
}

bool Write(const std::vector<HallOfFameRow>& rows) {
    const std::string path = HallOfFame::Path();
    // A background preview never touches the player's files.
    if (path.empty() || !S().writable || !Switches().testBackground.empty()) return false;
    // FileBytes adds a byte-order mark only when some text is not ASCII; a failed write leaves
    // S().rows untouched, so the row still shows this run.
    if (FileSystem::WriteBytes(path, ProfileFile::FileBytes(HallOfFame::Text(rows)))) return true;
    Log::Error("The hall of fame could not be saved in " + path + "; the previous file is kept");
    return false;
}
}  // namespace

// Each row becomes a "Row" block with Name and Score under a "halloffame" root, in the order
// given; Write always passes them already sorted.
std::string HallOfFame::Text(const std::vector<HallOfFameRow>& rows) {
    auto root = NewBlock("halloffame", nullptr);
    for (const HallOfFameRow& r : rows) {
        auto block = NewBlock("Row", root);
        SetStringValue(block, "Name", r.name);
        SetIntValue(block, "Score", r.score);
    }
    return BlockFileText(root);
}

HallOfFame::ReadResult HallOfFame::Read(std::string_view text, std::string_view source) {
    ReadResult result;
    // A damaged file is the player's trouble, told in plain words, not a data problem.
    const TBlockFilePtr root = ProfileFile::ParseQuietly(text, source);
    // Only the first parse problem becomes the detail, but the rows that did parse are still read
    // below.
    if (const DataProblems problems = BlockProblems(root); !problems.empty()) {
        result.damaged = true;
        result.detail = problems.front().ToString();
    }
    for (const TBlockFilePtr& block : GetBlocks(root, "Row")) {
        const std::string name = ProfileFile::CleanName(ReadString(block, "Name"));
        const int score = ProfileFile::ReadAmount(block, "Score");
        // ReadAmount gives -1 for anything that is not a whole number in 0..kMaxAmount, so score <
        // 0 catches every unusable score; a row fault sets detail only when no parse problem was
        // recorded first.
        if (name.empty() || score < 0) {
            if (!result.damaged) result.detail = "a row without a usable name or score";
            result.damaged = true;
            continue;
        }
        result.rows.push_back({name, score});
    }
    // Nothing but blanks is an empty table; anything else that holds no row is not ours.
    if (result.rows.empty() && !result.damaged && root && !root->SubFiles.empty()) {
        // A root with children but no usable Row holds something else; a root with no children, as
        // from an empty or blank file, stays an undamaged empty table.
        result.damaged = true;
        result.detail = "no row in it";
    }
    // A hand-edited file with more than kRows rows keeps only its best ones.
    SortAndTrim(result.rows);
    return result;
}

std::string HallOfFame::Path() {
    const std::string& dir = AppDirs::UserDir();
    // No separator is inserted between dir and the relative part.
    return dir.empty() ? std::string() : dir + "Data/HallOfFame.txt";
}

void HallOfFame::Load() {
    Reset();
    const std::string path = Path();
    // A missing file is a normal first run: the table stays empty and writable.
    if (path.empty() || !FileSystem::Exists(path)) return;
    ReadResult read;
    // The size is checked before reading, so an oversized file is never loaded; a size that cannot
    // be found counts as unreadable.
    const std::optional<uint64_t> size = FileSystem::SizeOf(path);
    const std::optional<std::string> text =
        size && *size <= kMaxFileBytes ? FileSystem::ReadText(path) : std::nullopt;
    if (text) {
        read = Read(*text, path);
    } else {
        read.damaged = true;
        read.detail = size && *size > kMaxFileBytes ? "it is far larger than any hall of fame"
                                                    : "the file cannot be read";
    }
    // Whatever rows could be read are kept even when the file is damaged.
    S().rows = read.rows;
    if (!read.damaged) return;

    Log::Error("The hall of fame " + path + " cannot be used as it is: " + read.detail);
    // An empty result means the file could not be moved.
    const std::string bad = FileSystem::MoveAside(path);
    std::string told;
    if (bad.empty()) {
        // With the damaged file still in place, every later Write returns false, so it is never
        // overwritten this run.
        S().writable = false;
        told = Localization::Message(Msg::HallLeftAlone, {path});
    } else {
        told = read.rows.empty()
                   ? Localization::Message(Msg::HallMovedEmpty, {bad})
                   : Localization::Message(Msg::HallMovedKept, static_cast<int64_t>(read.rows.size()), {bad});
        // Salvaged rows go to a fresh file at once, so they last even if nothing is added this
        // run; with no rows, no file exists until the next Add.
        if (!read.rows.empty()) Write(S().rows);
    }
    MessageBox::Show("Larkspire", told);
}

const std::vector<HallOfFameRow>& HallOfFame::Rows() {
    return S().rows;
}

bool HallOfFame::Add(const std::string& name, int score) {
    // Profile names are clean already; a row must read back whatever it was given.
    const std::string clean = ProfileFile::CleanName(name);
    S().rows.push_back(
        {clean.empty() ? std::string("?") : clean, std::clamp(score, 0, ProfileFile::kMaxAmount)});
    SortAndTrim(S().rows);
    // The row is already in S().rows whether or not the write succeeds.
    return Write(S().rows);
}

void HallOfFame::Reset() {
    S().rows.clear();
    S().writable = true;
}

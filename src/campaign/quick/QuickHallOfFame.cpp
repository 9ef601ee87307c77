/*
 * Keeps the two quick-play score tables in memory and in their files. Load reads each file with a
 * size cap, parses it and keeps whatever rows pass. A damaged file is logged and moved aside, and
 * the player gets a message box. If rows could be saved from it, they are written back at once.
 * Add cleans the new row, inserts it, sorts and trims the table, finds the row's place, then
 * writes the whole table. A table that could not be moved aside is marked unwritable, and writes
 * skip it.
 */
#include "campaign/quick/QuickHallOfFame.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <optional>

#include "campaign/profiles/ProfileFile.h"
#include "core/Log.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/Localization.h"
#include "datafiles/TBlockFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/TextEncoding.h"

namespace {
struct QuickTable {
    std::vector<QuickScoreRow> rows;
    bool writable = true;  // false while a damaged file that could not be moved sits there
};
// Index 0 holds Time Trial and index 1 Endless, chosen by TableOf; both live for the whole
// process.
std::array<QuickTable, 2>& Tables() {
    static std::array<QuickTable, 2> tables;
    return tables;
}
QuickTable& TableOf(QuickMode mode) {
    return Tables()[mode == QuickMode::Trial ? 0 : 1];
}

void SortQuickRows(std::vector<QuickScoreRow>& rows) {
    // The stable sort keeps earlier rows ahead of later ones with the same score, so a newly
    // appended row ranks below existing equals. Anything past kRows is then dropped.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QuickScoreRow& a, const QuickScoreRow& b) { return a.score > b.score; });
    if (rows.size() > QuickHallOfFame::kRows) rows.resize(QuickHallOfFame::kRows);
}

bool WriteQuickTable(QuickMode mode) {
    const std::string path = QuickHallOfFame::Path(mode);
    // No user folder, an unwritable table or a set testBackground switch skip the write and return
    // false. The rows in memory stay as they are either way.
    if (path.empty() || !TableOf(mode).writable || !Switches().testBackground.empty()) return false;
    if (FileSystem::WriteBytes(path, ProfileFile::FileBytes(QuickHallOfFame::Text(TableOf(mode).rows))))
        return true;
    Log::Error("The quick-play hall of fame could not be saved in " + path + "; the previous file is kept");
    return false;
}

void LoadQuickTable(QuickMode mode) {
    QuickTable& table = TableOf(mode);
    // Resetting first means a missing file leaves an empty, writable table; a file that does not
    // exist is not damage.
    table = QuickTable{};
    const std::string path = QuickHallOfFame::Path(mode);
    if (path.empty() || !FileSystem::Exists(path)) return;
    QuickHallOfFame::ReadResult read;
    const std::optional<uint64_t> size = FileSystem::SizeOf(path);
    // The size is checked before reading, so an oversized file is never loaded; an unknown size
    // also falls to the "cannot be read" case.
    const std::optional<std::string> text =
        size && *size <= QuickHallOfFame::kMaxFileBytes ? FileSystem::ReadText(path) : std::nullopt;
    if (text) {
        read = QuickHallOfFame::Read(*text, path);
    } else {
        read.damaged = true;
        read.detail = size && *size > QuickHallOfFame::kMaxFileBytes
                          ? "it is far larger than any hall of fame"
                          : "the file cannot be read";
    }
    // Rows that were read are kept even when the file is damaged.
    table.rows = read.rows;
    if (!read.damaged) return;
    Log::Error("The quick-play hall of fame " + path + " cannot be used as it is: " + read.detail);
    // An empty result means the move failed; the table then stops writing so the damaged file
    // stays where it is.
    const std::string bad = FileSystem::MoveAside(path);
    std::string told;
    if (bad.empty()) {
        table.writable = false;
        told = Localization::Message(Msg::HallLeftAlone, {path});
    } else {
        told = read.rows.empty()
                   ? Localization::Message(Msg::HallMovedEmpty, {bad})
                   : Localization::Message(Msg::HallMovedKept, static_cast<int64_t>(read.rows.size()), {bad});
        // Only salvaged rows are written back; with none, no file exists until a run joins the
        // table.
        if (!read.rows.empty()) WriteQuickTable(mode);
    }
    MessageBox::Show("Larkspire", told);
}
}  // namespace

std::string QuickHallOfFame::Text(const std::vector<QuickScoreRow>& rows) {
    auto root = NewBlock("quickscores", nullptr);
    for (const QuickScoreRow& r : rows) {
        auto block = NewBlock("Row", root);
        SetStringValue(block, "Name", r.name);
        SetIntValue(block, "Score", r.score);
        SetStringValue(block, "Date", r.date);
    }
    return BlockFileText(root);
}

bool QuickHallOfFame::PlainDate(std::string_view date) {
    // Checks shape only: 9999-99-99 passes.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    for (size_t i = 0; i < date.size(); ++i)
        if (i != 4 && i != 7 && (date[i] < '0' || date[i] > '9')) return false;
    return true;
}

std::string QuickHallOfFame::Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    // The 16-byte buffer holds the 10 characters plus the terminator.
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

QuickHallOfFame::ReadResult QuickHallOfFame::Read(std::string_view text, std::string_view source) {
    ReadResult result;
    const TBlockFilePtr root = ProfileFile::ParseQuietly(text, source);
    // Parse problems mark the file damaged, but its Row blocks are still read below.
    if (const DataProblems problems = BlockProblems(root); !problems.empty()) {
        result.damaged = true;
        result.detail = problems.front().ToString();
    }
    for (const TBlockFilePtr& block : GetBlocks(root, "Row")) {
        const std::string name = ProfileFile::CleanName(ReadString(block, "Name"));
        const int score = ProfileFile::ReadAmount(block, "Score");
        const std::string date = TextEncoding::Trim(ReadString(block, "Date"));
        if (name.empty() || score < 0 || !PlainDate(date)) {
            // The detail keeps the first reason found; every bad row is skipped.
            if (!result.damaged) result.detail = "a row without a usable name, score or date";
            result.damaged = true;
            continue;
        }
        result.rows.push_back({name, score, date});
    }
    // A file with blocks in it but no usable row counts as damaged; an empty file does not.
    if (result.rows.empty() && !result.damaged && root && !root->SubFiles.empty()) {
        result.damaged = true;
        result.detail = "no row in it";
    }
    // Sorting and trimming means a file with more than kRows good rows quietly loses the lowest
    // ones.
    SortQuickRows(result.rows);
    return result;
}

std::string QuickHallOfFame::Path(QuickMode mode) {
    const std::string& dir = AppDirs::UserDir();
    if (dir.empty()) return {};
    // The file name is appended directly to the user folder path.
    return dir + (mode == QuickMode::Trial ? "Data/QuickTrial.txt" : "Data/QuickEndless.txt");
}

void QuickHallOfFame::Load() {
    LoadQuickTable(QuickMode::Trial);
    LoadQuickTable(QuickMode::Endless);
}

const std::vector<QuickScoreRow>& QuickHallOfFame::Rows(QuickMode mode) {
    return TableOf(mode).rows;
}

bool QuickHallOfFame::Add(QuickMode mode, const std::string& name, int score, const std::string& date,
                          int* place) {
    const std::string clean = ProfileFile::CleanName(name);
    // An empty cleaned name becomes "?", the score is clamped to 0..kMaxAmount, and a badly shaped
    // date is replaced by today's.
    QuickScoreRow row{clean.empty() ? std::string("?") : clean, std::clamp(score, 0, ProfileFile::kMaxAmount),
                      PlainDate(date) ? date : Today()};
    auto& rows = TableOf(mode).rows;
    rows.push_back(row);
    SortQuickRows(rows);
    if (place) {
        // The new row is the last of its score among equals: the first such from the end.
        *place = 0;
        // If the new row was cut off the end, no equal row remains and place stays 0. Example: ten
        // rows all at 500 or more, adding 500, puts it eleventh, so place is 0.
        for (size_t i = rows.size(); i-- > 0;)
            if (rows[i] == row) {
                *place = static_cast<int>(i) + 1;
                break;
            }
    }
    // The row stays in memory even when the write fails.
    return WriteQuickTable(mode);
}

void QuickHallOfFame::Reset() {
    // Both tables become empty and writable again.
    Tables() = {};
}

/*
 * Formats data problems as "file:line: text", logs each one, and keeps up to 1000 of them in a
 * process-wide record. After loading, TakeNotice turns that record into a single player message,
 * and Forget empties it and allows a new notice.
 */
#include "datafiles/DataProblem.h"

#include <ostream>

#include "core/Log.h"
#include "datafiles/Localization.h"

namespace {
struct ProblemState {
    DataProblems all;
    bool noticeTaken = false;
};

ProblemState& Seen() {
    static ProblemState state;
    return state;
}

// The notice lists this many problems; the log has all of them.
constexpr size_t kNoticeLines = 5;
// A damaged file can yield a problem per line; the run keeps a bounded record.
constexpr size_t kMaxKept = 1000;
}  // namespace

std::string DataProblem::ToString() const {
    if (file.empty()) return line > 0 ? "line " + std::to_string(line) + ": " + text : text;
    std::string out = file;
    if (line > 0) out += ":" + std::to_string(line);
    return out + ": " + text;
}

std::ostream& operator<<(std::ostream& out, const DataProblem& problem) {
    return out << problem.ToString();
}

void ReportDataProblem(DataProblem problem, DataProblems* out) {
    Log::Error(problem.ToString());
    // The cap bounds only the record kept for the notice; the log and `out` still receive every
    // problem.
    if (Seen().all.size() < kMaxKept) Seen().all.push_back(problem);
    if (out) out->push_back(std::move(problem));
}

bool Mentions(const DataProblems& problems, std::string_view part) {
    for (const DataProblem& p : problems)
        if (p.ToString().find(part) != std::string::npos) return true;
    return false;
}

const DataProblems& DataProblemLog::All() {
    return Seen().all;
}

std::string DataProblemLog::TakeNotice() {
    ProblemState& s = Seen();
    // Only Forget clears noticeTaken, so a second call returns "" even when new problems have been
    // reported.
    if (s.noticeTaken || s.all.empty()) return {};
    s.noticeTaken = true;
    std::string text = Localization::Message(Msg::DataProblems) + "\n\n";
    for (size_t i = 0; i < s.all.size() && i < kNoticeLines; ++i) text += s.all[i].ToString() + "\n";
    // With 8 problems the notice lists 5 and then counts the 3 that are not shown.
    if (s.all.size() > kNoticeLines)
        text += Localization::Count(static_cast<int64_t>(s.all.size() - kNoticeLines),
                                    Localization::Message(Msg::MoreProblems)) +
                "\n";
    return text;
}

void DataProblemLog::Forget() {
    // Replacing the whole state clears both the record and the notice-taken flag.
    Seen() = ProblemState{};
}

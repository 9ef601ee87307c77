#pragma once
// A problem in a data file, named by file and line so a content author knows what to fix.
// Readers hand their problems back as data and report each once through the log; the
// player is told once, after loading, that the game data has problems.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

struct DataProblem {
    std::string file;
    int line = 0;  // 0 when the problem concerns the whole file
    std::string text;

    // "file:line: text", or "file: text" without a line.
    std::string ToString() const;
};
using DataProblems = std::vector<DataProblem>;

std::ostream& operator<<(std::ostream& out, const DataProblem& problem);

// Reports the problem through Log::Error, remembers it for the player's notice and, when
// `out` is given, appends it there.
void ReportDataProblem(DataProblem problem, DataProblems* out = nullptr);
// True when one of the problems, written as "file:line: text", contains the part.
bool Mentions(const DataProblems& problems, std::string_view part);

// Every data problem reported since the last Forget, for the notice shown after loading.
class DataProblemLog {
  public:
    static const DataProblems& All();
    // The message for the player when there were problems: how many, the first few and
    // where the rest went; "" when there were none. Returns it only once per run.
    static std::string TakeNotice();
    static void Forget();
};

#pragma once
// The quick-play hall of fame: one table a mode (Time Trial, Endless), the best ten runs
// with the player's name, score and date. Each table is its own file in the per-user
// folder ("Data/QuickTrial.txt", "Data/QuickEndless.txt"), written whole through a
// temporary file the moment a run joins it; a damaged one is moved aside as
// "<file>.bad", the player is told, what could still be read is kept, and the game runs on.
// The campaign's own table (HallOfFame) is untouched.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/quick/QuickRun.h"

struct QuickScoreRow {
    std::string name;
    int score = 0;
    std::string date;  // YYYY-MM-DD
    bool operator==(const QuickScoreRow&) const = default;
};

class QuickHallOfFame {
  public:
    static constexpr size_t kRows = 10;
    // A real table holds a kilobyte or so; anything beyond this is not one of ours.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // ---- a table's text ----
    static std::string Text(const std::vector<QuickScoreRow>& rows);
    struct ReadResult {
        std::vector<QuickScoreRow> rows;  // those that could be read, best first, at most kRows
        bool damaged = false;
        std::string detail;
    };
    static ReadResult Read(std::string_view text, std::string_view source = {});
    // A date as the tables keep it: ten characters, YYYY-MM-DD.
    static bool PlainDate(std::string_view date);
    static std::string Today();

    // ---- the tables of this run ----
    // Reads both tables from the per-user folder (with the profiles).
    static void Load();
    static const std::vector<QuickScoreRow>& Rows(QuickMode mode);
    // A finished run joins its table and the file is written at once. False when it could
    // not be saved (the row still shows this run). The place it took (1..kRows), 0 when
    // it was not good enough to keep, comes back in `place`.
    static bool Add(QuickMode mode, const std::string& name, int score, const std::string& date,
                    int* place = nullptr);
    static std::string Path(QuickMode mode);
    static void Reset();
};

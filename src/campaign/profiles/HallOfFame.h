#pragma once
// The finished campaigns the hall of fame keeps: each one is a row of its own (the
// player's name and score), saved in the per-user folder ("Data/HallOfFame.txt") the
// moment it is added, so a result the game announced stays when the player starts the
// campaign again, is deleted, or the game stops. Only the best rows are kept: a row below
// the best kRows can never be shown again. The file is written whole through a temporary
// file; a damaged one is moved aside as "<file>.bad" and the player is told, and what
// could still be read of it is kept.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct HallOfFameRow {
    std::string name;
    int score = 0;
    bool operator==(const HallOfFameRow&) const = default;
};

class HallOfFame {
  public:
    // The table shows six rows, so six finished campaigns are all that can ever show.
    static constexpr size_t kRows = 6;
    // A real file holds a few hundred bytes; anything beyond this is not one of ours.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // ---- the file's text ----
    static std::string Text(const std::vector<HallOfFameRow>& rows);
    struct ReadResult {
        std::vector<HallOfFameRow> rows;  // those that could be read, best first, at most kRows
        bool damaged = false;
        std::string detail;  // what was wrong (for the log)
    };
    static ReadResult Read(std::string_view text, std::string_view source = {});

    // ---- the rows of this run ----
    // Reads the file from the per-user folder (once, with the profiles). A damaged or
    // oversized file is moved aside and the player told; a file that cannot be moved is
    // left alone and never written over this run.
    static void Load();
    // The kept rows, best first; equal scores in the order they were finished.
    static const std::vector<HallOfFameRow>& Rows();
    // A finished campaign joins the rows and the file is written at once. False when it
    // could not be saved (the row still shows this run).
    static bool Add(const std::string& name, int score);
    // "<user folder>Data/HallOfFame.txt" ("" when there is no user folder).
    static std::string Path();
    // Forgets the rows (tests).
    static void Reset();
};

#pragma once
// The text of the profile files: one save file per profile (blocks Data, PowerUps,
// Upgrades and Levels) and the list file naming every profile and the current one. Pure
// text in, text out: the files themselves are read and written by ProfileList. A save is
// read defensively: values out of range are corrected, and a file that is incomplete,
// damaged or written by a newer version is refused as a whole.

#include <string>
#include <string_view>
#include <vector>

#include "campaign/profiles/TProfile.h"
#include "datafiles/TBlockFile.h"

class ProfileFile {
  public:
    // The save format this version writes; a file with a higher one is not read.
    static constexpr int kVersion = 1;
    // Gold and score are kept below this, so adding a level's result cannot overflow.
    static constexpr int kMaxAmount = 1000000000;

    enum class Status { Ok, Incomplete, Damaged, Newer };
    struct ReadResult {
        Status status = Status::Ok;
        // What was wrong (for the log), when the status is not Ok.
        std::string detail;
        // Values that were out of range and have been corrected, in plain words.
        std::vector<std::string> corrections;
        // The name the file was written for (the list's name is the one used).
        std::string storedName;
        // Why a level in progress in the file was left out, when it was: the profile is
        // read without it.
        std::string levelDropped;
        // That level, "2-5", when its number could be read.
        std::string droppedLevelName;
    };

    // The save file's text (UTF-8).
    static std::string SaveText(const TProfile& profile);
    // Reads a save file's text into the profile. Everything but the name (which the list
    // gives) is replaced. When the status is not Ok the profile holds what could be read and
    // should not be used.
    static ReadResult Read(std::string_view text, TProfile& profile, std::string_view source = {});

    struct ListEntry {
        std::string name;
        std::string id;  // the coded name its save file is stored under; may be ""
    };
    struct List {
        std::string current;  // the coded name of the current profile
        std::vector<ListEntry> entries;
        Status status = Status::Ok;
        std::string detail;
    };
    // The list file's text.
    static std::string ListText(const std::string& currentId, const std::vector<ListEntry>& entries);
    static List ReadList(std::string_view text, std::string_view source = {});
    // A per-user file's block tree: its problems stay in the tree (BlockProblems) for the
    // caller to tell the player in plain words, instead of going to the data-problem report.
    static TBlockFilePtr ParseQuietly(std::string_view text, std::string_view source);

    // The name as it will be stored (see ProfileList::CleanName); "" when it is refused.
    static std::string CleanName(const std::string& typed);
    // A score or an amount of gold written out in digits (a float's digits are too few):
    // 0..kMaxAmount, else -1.
    static int ReadAmount(const TBlockFilePtr& block, std::string_view key);
    // The upper case of one letter of a name, as CleanName stores it.
    static char32_t UpperLetter(char32_t cp);
    static constexpr int kMaxNameLength = 13;

    // A save or list id names a file, so only coded names (digits joined by "-") are used.
    static bool IsSafeId(std::string_view id);
    // The bytes to store: plain text when it is ASCII, else UTF-8 behind a byte-order mark,
    // so names beyond Latin-1 survive (the block-file reader honours the mark).
    static std::string FileBytes(const std::string& text);
};

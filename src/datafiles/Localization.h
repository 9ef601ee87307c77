#pragma once
// The languages of the game: which one this run speaks, its texts with English standing
// in for any text a translation lacks, its counting and number table, and the messages
// that code composes for the player. A language is a folder "local/<code>/" holding
// "language.txt", its text files under "txt/" (addressed by file and line, the key
// "Options:3"), and optionally pictures under "gfx/" and screen layouts under "data/",
// each falling back to the English one of the same name.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/LanguageTable.h"
#include "datafiles/TTxtFile.h"

class Localization {
  public:
    // The language every other one falls back to, and the one the keys are counted from.
    static constexpr const char* kReference = "en";

    // A code that can be part of a path: letters, digits, '_' and '-', at most 10.
    static bool PlainCode(std::string_view code);
    // The codes of the data folder's languages (a folder with a "language.txt"), sorted.
    static std::vector<std::string> Available();
    // The desktop's language among `available`: each entry of LANGUAGE (':'-separated),
    // then the first of LC_ALL, LC_MESSAGES and LANG that is set, read as "de_DE.UTF-8"
    // is read as "de"; English when none is available.
    static std::string FromLocale(const std::function<const char*(const char*)>& getenv,
                                  const std::vector<std::string>& available);

    // Makes `code` the language of the run (AppDirs::Language), reads its table, and
    // reports once which of its texts fall back to English.
    static void Use(const std::string& code);
    static const LanguageTable& Table();

    // The current language's "txt/<name>.txt", each line the language lacks (missing or
    // blank where English has words) taken from English's file.
    static TTxtFile Texts(std::string_view name);
    // "local/<language>/<relative>" when the language has that file, else English's.
    static std::string LocalPath(std::string_view relative);

    // The keys ("File:line") English has and `code` lacks, and those `code` has beyond
    // English's. A missing language folder lacks every key.
    struct KeyReport {
        std::vector<std::string> missing, unused;
    };
    static KeyReport CompareKeys(const std::string& code);
    // "Options:3, 5-7; Dialogs: all 412 lines": the keys in a short form, by file.
    static std::string Summarize(const std::vector<std::string>& keys, size_t maxFiles = 12);

    // The table's number and count forms (LanguageTable::Number, Count), in the current
    // language.
    static std::string Number(int64_t n);
    static std::string Count(int64_t n, std::string_view forms);
    // Line `n` of "Messages.txt" with "%1", "%2", ... replaced by `args`. A data folder
    // without it still tells the player, in English.
    static std::string Message(int n, const std::vector<std::string>& args = {});
    // A message that holds a count: its forms as in Count ('#' the number), then "%1", ...
    // replaced by `args`.
    static std::string Message(int n, int64_t count, const std::vector<std::string>& args = {});
};

// The lines of "Messages.txt": what code tells the player in a message box.
namespace Msg {
enum : int {
    DataProblems = 1,     // the notice after loading
    MoreProblems = 2,     // its last line, a count
    SaveFailed = 3,       // %1 the folder
    LevelUnplayable = 4,  // %1 the level, "2-5"
    SaveLeftAlone = 5,    // %1 the player, %2 why, %3 the file
    SaveMovedAside = 6,   // %1 the player, %2 why, %3 where it went, %4 the player again
    SaveNotFound = 7,     // %1 the player, %2 the folder
    ListRebuilt = 8,      // %1 why, %2 what became of the file; counts the players found
    ListNotMoved = 9,
    ListMovedTo = 10,  // %1 where it went
    WhyDamaged = 11,
    WhyIncomplete = 12,
    WhyNewer = 13,
    NamedPlayer = 14,  // %1 the name
    NamelessPlayer = 15,
    ThePlayer = 16,
    AlreadyRunning = 17,
    NoWindow = 18,
    ListFull = 19,         // %1 how many fit, %2 the player left out, %3 the folder
    SaveNamedTwice = 20,   // %1 the player removed
    SameNames = 21,        // heads the list of renamed players
    Renamed = 22,          // %1 the player, %2 the new name
    UnnamedPlayer = 23,    // a player without a name, as %1 of Renamed
    SavesUnreadable = 24,  // counts the saves moved aside; a list of them follows
    LeftInPlace = 25,      // %1 the file
    HallLeftAlone = 26,    // %1 the file
    HallMovedEmpty = 27,   // %1 where it went
    HallMovedKept = 28,    // %1 where it went; counts the results kept
    NoVideo = 29,
    DataFileMissing = 30,         // %1 the file
    LevelInProgressDamaged = 31,  // %1 the level, "2-5"
};
}

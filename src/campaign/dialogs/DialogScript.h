#pragma once
// The dialog script: the authors' one-line-a-step text (txt/DialogsInput.txt of the
// language folder) compiled into the dialog file the game reads (data/dialogs.dat) and the
// spoken lines of the "Dialogs" pop-up (txt/Dialogs.txt). The build runs the compiler
// (tools/dialogs) and ships both files; the game compiles in memory only when the dialog
// file is missing, and never writes into its data folder. Pure text in and out, so the
// build tool, the game and the fuzz target share it.

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/DataProblem.h"

namespace DialogScript {

// One row of Data/DialogChars.txt: the name the script uses and the character's number.
struct CharId {
    std::string Char;  // upper-cased, as the ini reader gives it
    int CharacterId = 0;
};

// The rows of the character table text, in file order; problems go to `problems`.
std::vector<CharId> ParseChars(std::string_view iniText, std::string_view source, DataProblems* problems);
// The character number of a script name (letter case ignored); 0 when it names nobody.
int CharNumber(const std::vector<CharId>& chars, std::string_view name);

// A show condition as the game uses it.
struct Condition {
    enum Code {
        LevelBegin = 0,
        Build = 1,
        LevelFinished = 2,
        ChapterStart = 3,
        BackgroundShowed = 4,
        ChapterEnd = 5
    };
    int code = LevelBegin;
    int data[2] = {0, 0};
    bool known = false;  // the keyword is one of the known ones
};
// Reads "KEYWORD n [m]". A text that is not a usable condition (unknown keyword, missing
// or bad numbers, a stage, level or upgrade that does not exist) sets `why` and gives
// known = false.
Condition ParseCondition(std::string_view text, std::string* why = nullptr);

struct Output {
    std::string dialogs;  // the dialog file's text (UTF-8)
    std::string lines;    // the spoken lines, one a line (UTF-8)
    DataProblems problems;
};

// Compiles the script text (UTF-8). Everything the script does not make sense of is a
// problem with its line: the result still holds what could be compiled, but the build
// refuses a script with problems.
Output Compile(std::string_view script, const std::vector<CharId>& chars, std::string_view source);

// A translation shares English's dialog file: its script must hold the same dialogs, with
// the same conditions, speakers and order, and as many lines; only the words (and the
// script's own line numbers) may differ. "" when it does; otherwise the first difference
// in words for the translator.
std::string CompareStructure(const Output& reference, const Output& translation);

// The voice file of a script line: 7 gives "007.ogg".
std::string VoiceFileName(int line);
// The bytes a compiled text is stored as: one byte per character when every character
// fits in one, otherwise UTF-16 (little-endian) with a byte-order mark, so the game's
// text readers read it back unchanged.
std::string EncodeForFile(std::string_view utf8);

}  // namespace DialogScript

/*
 * Turns a dialog script into the block text the game reads, plus a list of spoken lines, and
 * reports every problem it finds. Compile cuts the script into numbered lines and feeds each to a
 * Compiler. The Compiler groups SHOWCONDITION, SHOWLEFTCHAR/SHOWRIGHTCHAR and "speaker # text"
 * lines into dialogs, checking conditions with ParseCondition and names against the table from
 * ParseChars; Finish then writes the output. CompareStructure checks a translation's output
 * against the English one, and EncodeForFile writes text either as single bytes or as UTF-16.
 */
#include "campaign/dialogs/DialogScript.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <utility>

#include "campaign/profiles/TProfile.h"
#include "datafiles/IniFile.h"
#include "datafiles/TTL.h"
#include "platform/TextEncoding.h"

namespace DialogScript {

namespace {
// A condition as the dialog file can hold it. Known conditions are words and numbers; an
// unknown one (already reported) may hold quotes, "=" or braces, which would break the
// block the game reads, so only letters, digits, signs and spaces are kept.
std::string BlockSafe(const std::string& text) {
    // For example, `LEVELBEGIN "3"=2` becomes `LEVELBEGIN 32`.
    std::string out;
    for (char ch : text)
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '-' || ch == '+') out += ch;
    return out;
}

// A whole decimal number, nothing else.
bool ReadScriptNumber(std::string_view word, int& out) {
    // Six digits at most, so the value stays below 1000000 and fits an int. Empty words, signs and
    // any other character are refused. For example, "012" reads as 12.
    if (word.empty() || word.size() > 6) return false;
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

// Splits on whatever TextEncoding counts as trim space; a run of such characters yields no empty
// words.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (TextEncoding::IsTrimSpace(c)) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// One part of a dialog. For a speech, line is its script line, which names the voice file;
// character steps keep 0.
struct ScriptStep {
    enum Kind { ShowLeft, ShowRight, HideLeft, HideRight, Talk } kind = Talk;
    int line = 0;
    std::string value;  // the character number, or the spoken text
    bool left = false;  // a speech step on the left
};

struct Dialog {
    // id is the dialog's place in the script counting from 1, set in StartDialog.
    int id = 0;
    int line = 0;  // of its SHOWCONDITION
    std::string condition;
    std::vector<ScriptStep> steps;
};

// Builds dialogs one script line at a time. It keeps the dialogs so far, the names standing left
// and right in the current dialog, the condition keys already taken and the problems. chars_ and
// source_ refer to the caller's data, which must outlive the Compiler.
class Compiler {
  public:
    Compiler(const std::vector<CharId>& chars, std::string_view source) : chars_(chars), source_(source) {}

    // Lines with no tokens are skipped. Keywords match in any case. Any other line is a speech
    // only when its second token is "#".
    void Line(int number, std::string_view text) {
        const TTL ttl = MakeLineTokens(text);
        if (ttl.isEmpty()) return;
        const std::string first = TextEncoding::ToUpper(ttl.First);
        if (first == "SHOWCONDITION") {
            StartDialog(number, ttl.GetLast());
        } else if (first == "SHOWLEFTCHAR" || first == "SHOWRIGHTCHAR") {
            ShowChar(number, first == "SHOWLEFTCHAR", ttl.GetLast());
        } else if (ttl.GetSecondToken() == "#") {
            Speech(number, ttl.First, ttl.GetAfterHash());
        } else {
            Problem(number, "\"" + TextEncoding::Trim(text) +
                                "\" is neither a command nor a speech line (a speaker is written "
                                "directly before the #)");
        }
    }

    // The "nothing spoken" check runs before problems_ is moved out, so its problems reach the
    // output.
    Output Finish() {
        for (const Dialog& d : dialogs_)
            if (std::none_of(d.steps.begin(), d.steps.end(),
                             [](const ScriptStep& s) { return s.kind == ScriptStep::Talk; }))
                Problem(d.line, "the dialog has nothing spoken in it");
        Output out;
        out.problems = std::move(problems_);
        // Text numbers run across all dialogs from 1, so the n-th speech gets Text = n and is the
        // n-th line of out.lines.
        int text = 1;
        for (const Dialog& d : dialogs_) {
            out.dialogs += "Dialog {\n\tid = " + std::to_string(d.id) + "\n\tShowCondition = \"" +
                           BlockSafe(TextEncoding::Trim(d.condition)) + "\"\n";
            for (const ScriptStep& s : d.steps) {
                switch (s.kind) {
                    case ScriptStep::ShowLeft:
                    case ScriptStep::ShowRight:
                        out.dialogs += std::string("\tPart { type = \"ShowChar\"; Side = \"") +
                                       (s.kind == ScriptStep::ShowLeft ? "left" : "right") +
                                       "\"; Char = " + s.value + " }\n";
                        break;
                    case ScriptStep::HideLeft:
                    case ScriptStep::HideRight:
                        out.dialogs += std::string("\tPart { type = \"HideChar\"; Side = \"") +
                                       (s.kind == ScriptStep::HideLeft ? "left" : "right") + "\" }\n";
                        break;
                    case ScriptStep::Talk: {
                        const char* side = s.left ? "left" : "right";
                        out.dialogs += std::string("\tPart { type = \"ShowTalk\"; Side = \"") + side +
                                       "\"; Text = " + std::to_string(text) + "; Sound = \"" +
                                       VoiceFileName(s.line) + "\"; }\n";
                        out.dialogs += "\tPart { type = \"WaitForClick\" }\n";
                        out.dialogs +=
                            std::string("\tPart { type = \"HideTalk\"; Side = \"") + side + "\" }\n";
                        out.lines += s.value + "\n";
                        ++text;
                        break;
                    }
                }
            }
            // Every dialog ends by hiding both sides, whether or not a character was shown.
            out.dialogs += "\t\tPart { type = \"HideChar\"; Side = \"Left\" }\n";
            out.dialogs += "\t\tPart { type = \"HideChar\"; Side = \"Right\" }\n";
            out.dialogs += "}\n";
        }
        return out;
    }

  private:
    void Problem(int line, std::string text) {
        problems_.push_back({std::string(source_), line, std::move(text)});
    }

    // Lines before the first SHOWCONDITION are reported and dropped, since there is no dialog to
    // hold them.
    Dialog* Current(int line, const char* what) {
        if (dialogs_.empty()) {
            Problem(line, std::string(what) + " before the first SHOWCONDITION belongs to no dialog");
            return nullptr;
        }
        return &dialogs_.back();
    }

    // A dialog is added even for an unknown or already-taken condition, so the lines after it
    // still have a home and the ids stay in script order.
    void StartDialog(int line, const std::string& text) {
        std::string why;
        const DialogScript::Condition c = ParseCondition(text, &why);
        if (!c.known) {
            Problem(line, "the condition \"" + text + "\" " + why);
        } else if ((c.code == Condition::LevelBegin && c.data[0] != 0) || c.code == Condition::Build ||
                   c.code == Condition::ChapterStart || c.code == Condition::ChapterEnd) {
            // Only the first dialog of a condition ever plays.
            const auto key = std::make_pair(c.code, c.data[0] * 1000 + c.data[1]);
            // The key joins the two numbers. For example, LEVELBEGIN 3 2 gives (LevelBegin, 3002),
            // and a second such dialog fails the insert.
            if (!conditions_.insert(key).second)
                Problem(line, "another dialog already has the condition \"" + text + "\"");
        }
        Dialog d;
        d.id = static_cast<int>(dialogs_.size()) + 1;
        d.condition = text;
        d.line = line;
        dialogs_.push_back(std::move(d));
        // Each dialog starts with nobody standing on either side.
        left_.clear();
        right_.clear();
    }

    // An unknown name is reported, but its step is still written with Char = 0. A different
    // character on the same side is hidden first; the same name again is shown again without a
    // hide.
    void ShowChar(int line, bool left, const std::string& name) {
        Dialog* d = Current(line, "A character");
        if (!d) return;
        const int number = CharNumber(chars_, name);
        if (number == 0) Problem(line, "\"" + name + "\" is not a character of the character table");
        std::string& standing = left ? left_ : right_;
        if (!standing.empty() && standing != name)
            d->steps.push_back({left ? ScriptStep::HideLeft : ScriptStep::HideRight, 0, {}, false});
        d->steps.push_back(
            {left ? ScriptStep::ShowLeft : ScriptStep::ShowRight, 0, std::to_string(number), false});
        standing = name;
    }

    void Speech(int line, const std::string& speaker, const std::string& text) {
        Dialog* d = Current(line, "A speech line");
        if (!d) return;
        // Names are compared trimmed. A speaker not standing left is put on the right even when it
        // is reported as standing on neither side.
        const bool left = TextEncoding::Trim(speaker) == TextEncoding::Trim(left_);
        if (!left && TextEncoding::Trim(speaker) != TextEncoding::Trim(right_))
            Problem(line, "the speaker \"" + speaker + "\" stands on neither side (left: \"" + left_ +
                              "\", right: \"" + right_ + "\")");
        if (text.empty()) Problem(line, "the speech line says nothing");
        d->steps.push_back({ScriptStep::Talk, line, text, left});
    }

    const std::vector<CharId>& chars_;
    std::string_view source_;
    std::vector<Dialog> dialogs_;
    std::set<std::pair<int, int>> conditions_;
    std::string left_, right_;
    DataProblems problems_;
};

}  // namespace

std::vector<CharId> ParseChars(std::string_view iniText, std::string_view source, DataProblems* problems) {
    std::vector<CharId> chars;
    for (const TIniBlock& section : ParseIniText(iniText, source, problems)) {
        CharId row;
        row.Char = TextEncoding::Trim(section.GetParam("Char"));
        row.CharacterId = section.GetParamInt("CharacterId");
        if (row.Char.empty() || row.CharacterId <= 0) {
            if (problems)
                problems->push_back(
                    {std::string(source), 0,
                     "the section [" + section.name + "] needs a Char name and a CharacterId above 0"});
            continue;
        }
        chars.push_back(std::move(row));
    }
    return chars;
}

int CharNumber(const std::vector<CharId>& chars, std::string_view name) {
    // The name is trimmed and upper-cased, then compared exactly with each stored Char. The result
    // is 0 when none matches, which ShowChar reports.
    const std::string key = TextEncoding::ToUpper(TextEncoding::Trim(name));
    for (const CharId& row : chars)
        if (row.Char == key) return row.CharacterId;
    return 0;
}

// On any failure, known is false and the reason goes to why when given. c.code may already be set
// by then.
Condition ParseCondition(std::string_view text, std::string* why) {
    Condition c;
    const std::vector<std::string> words = Words(text);
    auto fail = [&](std::string reason) {
        c.known = false;
        if (why) *why = std::move(reason);
        return c;
    };
    if (words.empty()) return fail("is empty");
    const std::string key = TextEncoding::ToUpper(words[0]);
    size_t want = 0;
    if (key == "LEVELBEGIN" || key == "LEVELFINISHED") {
        c.code = key == "LEVELBEGIN" ? Condition::LevelBegin : Condition::LevelFinished;
        want = 2;
    } else if (key == "BUILD" || key == "CHAPTERSTART" || key == "CHAPTEREND" || key == "BACKGROUNDSHOWED") {
        c.code = key == "BUILD"          ? Condition::Build
                 : key == "CHAPTERSTART" ? Condition::ChapterStart
                 : key == "CHAPTEREND"   ? Condition::ChapterEnd
                                         : Condition::BackgroundShowed;
        want = 1;
    } else if (key == "ENTERSCREEN") {
        // Accepted, but it never starts a dialog by itself.
        want = 0;
    } else {
        return fail("has an unknown keyword");
    }
    // The word count must be exact. For example, "BUILD" alone fails with "needs 1 number after
    // BUILD".
    if (words.size() != want + 1)
        return fail("needs " + std::to_string(want) + (want == 1 ? " number" : " numbers") + " after " + key);
    for (size_t i = 0; i < want; ++i)
        if (!ReadScriptNumber(words[i + 1], c.data[i]))
            return fail("has \"" + words[i + 1] + "\" where a number belongs");
    // Level conditions hold the level first and the stage second; the others hold a stage or an
    // upgrade first. For example, LEVELBEGIN 21 2 fails, since stage 2 has 20 levels.
    const int stage =
        c.code == Condition::LevelBegin || c.code == Condition::LevelFinished ? c.data[1] : c.data[0];
    if (want && (c.code == Condition::LevelBegin || c.code == Condition::LevelFinished ||
                 c.code == Condition::ChapterStart || c.code == Condition::ChapterEnd)) {
        if (stage < 1 || stage > TProfile::kStages)
            return fail("names stage " + std::to_string(stage) + ", which does not exist");
        if (want == 2 && (c.data[0] < 1 || c.data[0] > TProfile::LevelsInStage(stage)))
            return fail("names level " + std::to_string(c.data[0]) + ", which stage " +
                        std::to_string(stage) + " does not have");
    }
    // Upgrades are numbered across all stages, from 1 to kStages times kStageUpgrades.
    if (c.code == Condition::Build &&
        (c.data[0] < 1 || c.data[0] > TProfile::kStages * TProfile::kStageUpgrades))
        return fail("names upgrade " + std::to_string(c.data[0]) + ", which does not exist");
    c.known = true;
    return c;
}

// Lines are numbered from 1 as they stand in the script, blank lines included, so problem lines
// and voice names match the file. A final newline adds no extra line.
Output Compile(std::string_view script, const std::vector<CharId>& chars, std::string_view source) {
    Compiler compiler(chars, source);
    int number = 0;
    size_t start = 0;
    while (start < script.size()) {
        size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(start, end - start);
        // A script saved with CR LF line ends reads the same.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        compiler.Line(++number, line);
        start = end + 1;
    }
    return compiler.Finish();
}

// Returns an empty string when the two outputs have the same rows. Otherwise it describes the
// first row that differs, naming the last dialog id row seen before it.
std::string CompareStructure(const Output& reference, const Output& translation) {
    // The voice names follow the script's line numbers, which a translation may move.
    const auto steps = [](const std::string& dialogs) {
        std::vector<std::string> rows;
        size_t start = 0;
        while (start < dialogs.size()) {
            size_t end = dialogs.find('\n', start);
            if (end == std::string::npos) end = dialogs.size();
            std::string row = dialogs.substr(start, end - start);
            // 9 is the length of `Sound = "`, so the search finds the closing quote and the whole
            // field, such as `Sound = "007.ogg"`, is removed.
            if (const size_t sound = row.find("Sound = \""); sound != std::string::npos)
                row.erase(sound, row.find('"', sound + 9) + 1 - sound);
            rows.push_back(row);
            start = end + 1;
        }
        return rows;
    };
    const std::vector<std::string> a = steps(reference.dialogs), b = steps(translation.dialogs);
    std::string dialog;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // The dialog name follows the English rows, and the translation's rows once the English
        // ones run out.
        const std::string& row = i < a.size() ? a[i] : b[i];
        if (row.find("id = ") != std::string::npos) dialog = TextEncoding::Trim(row);
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            const std::string where = dialog.empty() ? "at the start" : "in the dialog with " + dialog;
            if (i >= b.size()) return "it ends early, " + where;
            if (i >= a.size()) return "it has more than English, after the last dialog";
            return "it differs from English " + where + ": English has \"" + TextEncoding::Trim(a[i]) +
                   "\" where it has \"" + TextEncoding::Trim(b[i]) + "\"";
        }
    }
    return {};
}

// At least three digits, zero-padded. For example, 7 gives "007.ogg" and 1234 gives "1234.ogg".
std::string VoiceFileName(int line) {
    char name[32];
    std::snprintf(name, sizeof name, "%03d.ogg", line);
    return name;
}

// Text whose code points are all at most 0xFF is written one byte per point; for example, "é"
// (U+00E9) becomes the single byte E9. Anything wider is written as UTF-16 with its mark in front.
std::string EncodeForFile(std::string_view utf8) {
    const std::u32string points = TextEncoding::Utf8ToCodePoints(utf8);
    bool narrow = true;
    for (char32_t c : points) narrow = narrow && c <= 0xFF;
    std::string out;
    if (narrow) {
        for (char32_t c : points) out += static_cast<char>(c);
        // Bytes that would read as a byte-order mark are kept for UTF-16.
        const bool markLike = out.rfind("\xFF\xFE", 0) == 0 || out.rfind("\xFE\xFF", 0) == 0 ||
                              out.rfind("\xEF\xBB\xBF", 0) == 0;
        if (!markLike) return out;
        out.clear();
    }
    // unit writes the low byte first, giving UTF-16 little-endian.
    out = "\xFF\xFE";
    auto unit = [&out](unsigned u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>((u >> 8) & 0xFF);
    };
    for (char32_t c : points) {
        // Points above the 16-bit range become a surrogate pair. For example, U+1F600 gives v =
        // 0xF600, then 0xD83D and 0xDE00.
        if (c >= 0x10000) {
            const unsigned v = static_cast<unsigned>(c) - 0x10000;
            unit(0xD800 + (v >> 10));
            unit(0xDC00 + (v & 0x3FF));
        } else {
            unit(static_cast<unsigned>(c));
        }
    }
    return out;
}

}  // namespace DialogScript

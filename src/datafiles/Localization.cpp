/*
 * Keeps the run's language and answers text questions against it. Use stores the code in AppDirs,
 * reads the folder's language.txt into the one LanguageTable held by TextsHeld, and logs the texts
 * the language lacks. Texts, LocalPath, Number, Count and Message then read that state, so calls
 * made before Use get English's rules. Text files are read on each call from local/<code>/txt/ and
 * merged line by line with English's, and CompareKeys with Summarize turn the differences into
 * short "File:line" lists. Messages come from Messages.txt, fall back to the built-in English
 * lines, and have their numbered placeholders filled in one pass.
 */
#include "datafiles/Localization.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "core/Log.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

namespace {
struct TextState {
    LanguageTable table = LanguageTable::Reference();
};

// A function-local static, built on the first call, so the English table exists before any Use.
TextState& TextsHeld() {
    static TextState s;
    return s;
}

// What the player is told when the data folder cannot say it (no Messages.txt, or a data
// folder gone or damaged): English's file as shipped.
constexpr const char* kEnglishMessages[] = {
    "Some data files have problems; the game goes on with default values where they could not be read.",
    "... and # more (see the error output)|... and # more (see the error output)",
    "Your progress could not be saved in %1 (the disk may be full or write-protected). The last saved game "
    "is kept. The game goes on and tries again at the next save.",
    "Level %1 cannot be played: its file is missing or damaged.",
    "The saved game of %1 %2 and could not be moved aside, so it is left untouched in %3. That player is not "
    "shown until the file is repaired or removed.",
    "The saved game of %1 %2. It was moved to %3 and %4 starts again from the beginning.",
    "The saved game of %1 was not found in %2, so that player was removed from the list.",
    "The list of players %1. %2 # player was found again from their saved games.|The list of players %1. %2 "
    "# players were found again from their saved games.",
    "It could not be moved aside.",
    "It was moved to %1.",
    "is damaged",
    "is incomplete",
    "was written by a newer version of Larkspire",
    "player %1",
    "the player without a name",
    "the player",
    "Larkspire is already running.",
    "The game window could not be opened.",
    "Only %1 players fit in the list, so %2 is left out. That saved game stays in %3.",
    "Two players of the list named the same saved game. It stays with the first, and the other (%1) was "
    "removed from the list.",
    "Two players had the same name, so each keeps their own saved game under its own name:",
    "%1 is now called %2.",
    "a player without a name",
    "# saved game could not be read and was moved aside:|# saved games could not be read and were moved "
    "aside:",
    "%1 (left in place)",
    "The hall of fame file is damaged. It could not be moved aside, so it is left untouched in %1 and no new "
    "result is saved there until it is repaired or removed.",
    "The hall of fame file is damaged. It was moved to %1. No result could be read from it.",
    "The hall of fame file is damaged. It was moved to %1. The # result that could be read from it is "
    "kept.|The hall of fame file is damaged. It was moved to %1. The # results that could be read from it "
    "are kept.",
    "The video system could not be started.",
    "A required data file is missing: %1",
    "The unfinished level %1 could not be restored, so it starts again from the beginning. Everything else "
    "in your saved game is kept.",
};

std::string Folder(const std::string& code) {
    return AppDirs::BaseDir() + "local/" + code + "/";
}

// An empty line counts as blank, so missing and empty lines are treated alike.
bool Blank(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The text files a language is measured against: English's, by name without ".txt".
std::vector<std::string> TextFileNames(const std::string& code) {
    std::vector<std::string> names;
    // Only names with something before ".txt" count, and DialogsInput.txt is never compared or
    // reported.
    for (const std::string& file : FileSystem::List(Folder(code) + "txt"))
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".txt") == 0 && file != "DialogsInput.txt")
            names.push_back(file.substr(0, file.size() - 4));
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<TTxtFile> ReadTexts(const std::string& code, std::string_view name) {
    // The code is checked before it becomes part of a path, so a code such as "../x" reads
    // nothing.
    if (!Localization::PlainCode(code)) return std::nullopt;
    return LoadTxtFile(Folder(code) + "txt/" + std::string(name) + ".txt");
}
}  // namespace

bool Localization::PlainCode(std::string_view code) {
    bool ok = !code.empty() && code.size() <= 10;
    // Example: "pt-BR" passes, "pt.BR" fails on '.', and "" or eleven characters fail the length
    // test.
    for (char c : code) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
    return ok;
}

std::vector<std::string> Localization::Available() {
    std::vector<std::string> codes;
    for (const std::string& name : FileSystem::List(AppDirs::BaseDir() + "local"))
        if (PlainCode(name) && FileSystem::Exists(Folder(name) + "language.txt")) codes.push_back(name);
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::string Localization::FromLocale(const std::function<const char*(const char*)>& getenv,
                                     const std::vector<std::string>& available) {
    std::vector<std::string> wanted;
    // Every entry of LANGUAGE is tried, in the order given, before the one locale variable; "a::b"
    // yields an empty entry that no code from Available matches.
    if (const char* list = getenv("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            wanted.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    // Only the first variable that is set and not empty is used: a set LC_ALL hides LC_MESSAGES
    // and LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value && *value) {
            wanted.emplace_back(value);
            break;
        }
    }
    for (std::string locale : wanted) {
        // Everything from the first '_', '.' or '@' is cut and the rest lower-cased: "de_DE.UTF-8"
        // gives "de" and "sr@latin" gives "sr".
        locale = locale.substr(0, locale.find_first_of("_.@"));
        std::transform(locale.begin(), locale.end(), locale.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (std::find(available.begin(), available.end(), locale) != available.end()) return locale;
    }
    return kReference;
}

void Localization::Use(const std::string& code) {
    // A code that cannot be part of a path is replaced by English before anything is stored.
    const std::string chosen = PlainCode(code) ? code : kReference;
    if (chosen != code) Log::Error("\"" + code + "\" cannot be a language; English is used");
    AppDirs::SetLanguage(chosen);
    // Reset before reading, so a language without a readable language.txt gets English's rules,
    // not those of the language used before.
    TextsHeld().table = LanguageTable::Reference();
    const std::string tablePath = Folder(chosen) + "language.txt";
    if (auto text = FileSystem::ReadText(tablePath)) {
        DataProblems problems;
        TextsHeld().table = LanguageTable::Parse(*text, tablePath, &problems);
        for (DataProblem& p : problems) ReportDataProblem(std::move(p));
    }
    // English is the reference, so there is nothing to compare it against.
    if (chosen == kReference) return;
    if (!FileSystem::Exists(Folder(chosen))) {
        Log::Error("There is no language \"" + chosen + "\" in " + AppDirs::BaseDir() +
                   "local/; English is shown");
        return;
    }
    // The report is logged once per Use; Texts still fills each missing line from English on every
    // read.
    const KeyReport keys = CompareKeys(chosen);
    if (!keys.missing.empty())
        Log::Error("The language \"" + chosen + "\" lacks " + std::to_string(keys.missing.size()) +
                   " texts, shown in English: " + Summarize(keys.missing));
}

const LanguageTable& Localization::Table() {
    return TextsHeld().table;
}

TTxtFile Localization::Texts(std::string_view name) {
    const std::string code = AppDirs::Language();
    std::optional<TTxtFile> own = ReadTexts(code, name);
    // For English, or when English lacks the file, the language's own lines are used unmerged, and
    // a missing file gives an empty one.
    if (code == kReference) return own ? *own : NewTxtFile();
    std::optional<TTxtFile> english = ReadTexts(kReference, name);
    if (!english) return own ? *own : NewTxtFile();
    TTxtFile merged = own ? *own : NewTxtFile();
    // The merged file is at least as long as English's; lines the language has beyond that are
    // kept.
    if (merged.txt.size() < english->txt.size()) merged.txt.resize(english->txt.size());
    for (size_t i = 0; i < english->txt.size(); ++i)
        if (Blank(merged.txt[i]) && !Blank(english->txt[i])) merged.txt[i] = english->txt[i];
    return merged;
}

std::string Localization::LocalPath(std::string_view relative) {
    const std::string own = Folder(AppDirs::Language()) + std::string(relative);
    // English's path is returned even when that file does not exist; other languages fall back
    // only when their own file is absent.
    if (AppDirs::Language() == kReference || FileSystem::Exists(own)) return own;
    return Folder(kReference) + std::string(relative);
}

Localization::KeyReport Localization::CompareKeys(const std::string& code) {
    KeyReport report;
    // English's sorted file names come first, then the language's own extras, so a file only the
    // translation has shows up as unused lines.
    std::vector<std::string> names = TextFileNames(kReference);
    for (const std::string& name : TextFileNames(code))
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    for (const std::string& name : names) {
        const TTxtFile english = ReadTexts(kReference, name).value_or(NewTxtFile());
        const TTxtFile own = ReadTexts(code, name).value_or(NewTxtFile());
        for (size_t i = 0; i < std::max(english.txt.size(), own.txt.size()); ++i) {
            const bool inEnglish = i < english.txt.size() && !Blank(english.txt[i]);
            const bool inOwn = i < own.txt.size() && !Blank(own.txt[i]);
            // Keys count lines from 1, as "Options:3" for the third line; a line blank in both
            // files is in neither list.
            const std::string key = name + ":" + std::to_string(i + 1);
            if (inEnglish && !inOwn) report.missing.push_back(key);
            if (inOwn && !inEnglish) report.unused.push_back(key);
        }
    }
    return report;
}

std::string Localization::Summarize(const std::vector<std::string>& keys, size_t maxFiles) {
    // File by file, runs of lines as "a-b".
    std::vector<std::pair<std::string, std::vector<int>>> files;
    for (const std::string& key : keys) {
        const size_t colon = key.rfind(':');
        const std::string file = key.substr(0, colon);
        const int line = std::atoi(key.c_str() + colon + 1);
        // Only adjacent keys of one file are grouped, so keys must come file by file, as
        // CompareKeys makes them; the part after the last ':' is the line.
        if (files.empty() || files.back().first != file) files.push_back({file, {}});
        files.back().second.push_back(line);
    }
    std::string out;
    for (size_t f = 0; f < files.size() && f < maxFiles; ++f) {
        const auto& [file, lines] = files[f];
        out += (out.empty() ? "" : "; ") + file + ":";
        for (size_t i = 0; i < lines.size();) {
            size_t j = i;
            while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1) ++j;
            out += (i == 0 ? " " : ", ") + std::to_string(lines[i]);
            if (j > i) out += "-" + std::to_string(lines[j]);
            i = j + 1;
        }
    }
    // Beyond maxFiles files only their number is added, as "; and 2 more files".
    if (files.size() > maxFiles) out += "; and " + std::to_string(files.size() - maxFiles) + " more files";
    return out;
}

std::string Localization::Number(int64_t n) {
    return TextsHeld().table.Number(n);
}

std::string Localization::Count(int64_t n, std::string_view forms) {
    return TextsHeld().table.Count(n, forms);
}

namespace {
std::string MessageLine(int n) {
    std::string text = GetLine(Localization::Texts("Messages"), n);
    // A trailing carriage return from a CRLF file is dropped before the emptiness test.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // The built-in line is used only when both the language's and English's file give an empty
    // line and n lies within the array, which is indexed from 1 like Msg.
    if (text.empty() && n >= 1 && n <= static_cast<int>(std::size(kEnglishMessages)))
        text = kEnglishMessages[n - 1];
    return text;
}

// "%1", "%2", ... replaced in one pass, so an argument (a folder, a name) that holds a
// '%' or a '#' is shown as it is. A placeholder without its argument stays.
std::string FillParts(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // At most two digits are taken after '%'; a '%' not followed by a digit is copied as it
        // is.
        size_t digits = 0;
        while (text[i] == '%' && digits < 2 && i + 1 + digits < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[i + 1 + digits])))
            ++digits;
        const size_t arg = digits ? std::stoul(std::string(text.substr(i + 1, digits))) : 0;
        // A number with no argument is not shortened: with three args "%10" stays "%10", and "%0"
        // always stays. The output is never scanned again, so an argument's own "%2" is kept.
        if (arg >= 1 && arg <= args.size()) {
            out += args[arg - 1];
            i += digits;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

std::string Localization::Message(int n, const std::vector<std::string>& args) {
    return FillParts(MessageLine(n), args);
}

std::string Localization::Message(int n, int64_t count, const std::vector<std::string>& args) {
    // Count first picks the form and replaces '#', then the arguments go in, so a '#' inside an
    // argument never becomes the count.
    return FillParts(Count(count, MessageLine(n)), args);
}

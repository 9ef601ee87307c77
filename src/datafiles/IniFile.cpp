/*
 * Parses ini text into named sections of key/value parameters and writes them back. IniWords
 * splits the text into words with their line numbers, and ParseIniText groups them into headers
 * and key "=" value triples, reporting malformed lines. TIniBlock looks keys up regardless of case
 * and sets them by replacing the first match or appending one.
 */
#include "datafiles/IniFile.h"

#include "datafiles/NumberText.h"
#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"

using TextEncoding::EqualsNoCase;

int TIniParam::GetBool() const {
    // Only the word TRUE, in any case, gives 1; everything else, including "", gives 0.
    return EqualsNoCase(data, "TRUE") ? 1 : 0;
}
float TIniParam::GetFloat() const {
    return NumberText::ReadFloat(data);
}
int TIniParam::GetInt() const {
    return NumberText::ReadInt(data);
}

// The first match wins; a missing key yields "", which the numeric getters then read.
std::string TIniBlock::GetParam(std::string_view key) const {
    for (const auto& p : params) {
        if (EqualsNoCase(p.id, key)) return p.data;
    }
    return {};
}

int TIniBlock::GetParamInt(std::string_view key) const {
    return NumberText::ReadInt(GetParam(key));
}
float TIniBlock::GetParamFloat(std::string_view key) const {
    return NumberText::ReadFloat(GetParam(key));
}
void TIniBlock::SetParamInt(std::string_view key, int value) {
    SetParam(key, NumberText::IntToText(value));
}
void TIniBlock::SetParamFloat(std::string_view key, float value) {
    SetParam(key, NumberText::FloatToText(value));
}

void TIniBlock::SetParam(std::string_view key, std::string value) {
    for (auto& p : params) {
        if (EqualsNoCase(p.id, key)) {
            p.data = std::move(value);
            return;
        }
    }
    params.push_back({std::string(key), std::move(value), 0});
}

std::string TIniBlock::ToString() const {
    std::string out = "[" + name + "]\n";
    for (const auto& p : params) out += p.ToString() + "\n";
    return out;
}

namespace {
struct IniWord {
    std::string text;
    int line = 0;
};

// Space, "=" and line feed separate words; "=" is kept as a word of its own.
std::vector<IniWord> IniWords(std::string_view text) {
    std::vector<IniWord> words;
    std::string current;
    int line = 1;
    auto flush = [&] {
        std::string word = TextEncoding::Trim(current);
        // Trimming each word means that repeated separators make no empty words.
        if (!word.empty()) words.push_back({std::move(word), line});
        current.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '=' || c == '\n') {
            flush();
            if (c == '=') words.push_back({"=", line});
            if (c == '\n') ++line;
        } else {
            current += c;
        }
    }
    flush();
    return words;
}

bool IsHeader(const std::string& word) {
    return !word.empty() && word.front() == '[';
}
}  // namespace

std::vector<TIniBlock> ParseIniText(std::string_view text, std::string_view source, DataProblems* problems) {
    const auto words = IniWords(text);
    std::vector<TIniBlock> sections;
    int lastReported = 0;
    // One problem per line: a broken line tends to shift every later group of three.
    auto problem = [&](int line, std::string what) {
        // Only a repeat of the line just reported is suppressed, so a problem on an earlier line
        // can be reported again.
        if (line == lastReported) return;
        lastReported = line;
        ReportDataProblem({std::string(source), line, std::move(what)}, problems);
    };
    size_t i = 0;
    while (i < words.size()) {
        const IniWord& word = words[i];
        if (IsHeader(word.text)) {
            if (word.text.size() < 2 || word.text.back() != ']')
                problem(word.line, "section header " + word.text + " does not end with \"]\"");
            // "[Sounds]" gives the section "Sounds"; a lone "[" gives a section with an empty
            // name.
            sections.push_back(NewIniSection(word.text.size() >= 2 ? word.text.substr(1, word.text.size() - 2)
                                                                   : std::string()));
            ++i;
            continue;
        }
        // Stray words before any header are reported and skipped one word at a time.
        if (sections.empty()) {
            problem(word.line, "\"" + word.text + "\" comes before the first [section] and is ignored");
            ++i;
            continue;
        }
        // A group of three: key, "=", value. A group cut short by a header or the end of
        // the text is dropped so the variable keeps its value.
        size_t n = 1;
        while (n < 3 && i + n < words.size() && !IsHeader(words[i + n].text)) ++n;
        if (n == 3) {
            if (words[i + 1].text != "=" || words[i + 2].text == "=")
                problem(word.line, "\"" + word.text + "\" is not followed by \"= value\"");
            sections.back().params.push_back(
                {TextEncoding::ToUpper(word.text), TextEncoding::ToUpper(words[i + 2].text), word.line});
        } else {
            problem(word.line, "\"" + word.text + "\" has no value and is ignored");
        }
        // Advancing by n, even for a short group, keeps the words after it aligned on the next
        // header or group.
        i += n;
    }
    return sections;
}

std::optional<std::vector<TIniBlock>> LoadIniFile(std::string_view path, DataProblems* problems) {
    auto text = FileSystem::ReadText(path);
    if (!text) return std::nullopt;
    // The path doubles as the source named in reported problems.
    return ParseIniText(*text, path, problems);
}

bool SaveIniFile(const std::vector<TIniBlock>& sections, std::string_view path) {
    std::string text;
    // A blank line separates the sections; the result reports whether WriteText succeeded.
    for (const auto& section : sections) text += section.ToString() + "\n";
    return FileSystem::WriteText(path, text);
}

TIniBlock NewIniSection(std::string_view name) {
    return TIniBlock{std::string(name), {}};
}

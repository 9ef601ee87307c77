#include "datafiles/IniFile.h"

#include "datafiles/NumberText.h"
#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"

using TextEncoding::EqualsNoCase;

int TIniParam::GetBool() const {
    return EqualsNoCase(data, "TRUE") ? 1 : 0;
}
float TIniParam::GetFloat() const {
    return NumberText::ReadFloat(data);
}
int TIniParam::GetInt() const {
    return NumberText::ReadInt(data);
}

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
    params.push_back({std::string(key), std::move(value)});
}

std::string TIniBlock::ToString() const {
    std::string out = "[" + name + "]\n";
    for (const auto& p : params) out += p.ToString() + "\n";
    return out;
}

namespace {
// Space, "=" and line feed separate words; "=" is kept as a word of its own.
std::vector<std::string> IniWords(std::string_view text) {
    std::vector<std::string> words;
    std::string current;
    auto flush = [&] {
        std::string word = TextEncoding::Trim(current);
        if (!word.empty()) words.push_back(std::move(word));
        current.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '=' || c == '\n') {
            flush();
            if (c == '=') words.emplace_back("=");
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

std::vector<TIniBlock> ParseIniText(std::string_view text) {
    const auto words = IniWords(text);
    std::vector<TIniBlock> sections;
    size_t i = 0;
    while (i < words.size()) {
        const std::string& word = words[i];
        if (IsHeader(word)) {
            sections.push_back(
                NewIniSection(word.size() >= 2 ? word.substr(1, word.size() - 2) : std::string()));
            ++i;
            continue;
        }
        if (sections.empty()) {
            ++i;
            continue;
        }
        // A group of three: key, "=", value. A group cut short by a header or the end of
        // the text is dropped so the variable keeps its value.
        size_t n = 1;
        while (n < 3 && i + n < words.size() && !IsHeader(words[i + n])) ++n;
        if (n == 3) {
            sections.back().params.push_back(
                {TextEncoding::ToUpper(word), TextEncoding::ToUpper(words[i + 2])});
        }
        i += n;
    }
    return sections;
}

std::optional<std::vector<TIniBlock>> LoadIniFile(std::string_view path) {
    auto text = FileSystem::ReadText(path);
    if (!text) return std::nullopt;
    return ParseIniText(*text);
}

bool SaveIniFile(const std::vector<TIniBlock>& sections, std::string_view path) {
    std::string text;
    for (const auto& section : sections) text += section.ToString() + "\n";
    return FileSystem::WriteText(path, text);
}

TIniBlock NewIniSection(std::string_view name) {
    return TIniBlock{std::string(name), {}};
}

/*
 * Splits and rewrites strings for the data loaders. SplitChar backs SplitWords and SplitLines;
 * SplitEx and SplitQuoted share one scanner that differs only in whether double quotes shield
 * separators.
 */
#include "datafiles/TextSplit.h"

std::vector<std::string> SplitChar(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t pos = text.find(separator); pos != std::string_view::npos;
         pos = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    // A trailing empty piece is dropped: "a,,b," gives "a", "", "b", and "" gives no pieces at
    // all.
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    return SplitChar(text, ' ');
}
std::vector<std::string> SplitLines(std::string_view text) {
    return SplitChar(text, '\n');
}

namespace {
std::vector<std::string> Split(std::string_view text, std::string_view separator, std::string_view open,
                               std::string_view close, bool honourQuotes) {
    std::vector<std::string> pieces;
    std::string piece;
    bool inRegion = false;
    bool inQuotes = false;
    // A region holds separators back only when both markers are given.
    const bool regions = !open.empty() && !close.empty();
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (honourQuotes && c == '"') {
            inQuotes = !inQuotes;
            piece += c;
            ++i;
            continue;
        }
        if (inQuotes) {
            piece += c;
            ++i;
            continue;
        }
        // Outside a region, or with regions off, the whole separator string is matched here before
        // any marker is looked at.
        if (!separator.empty() && (!inRegion || !regions) && text.substr(i, separator.size()) == separator) {
            pieces.push_back(std::move(piece));
            piece.clear();
            i += separator.size();
            continue;
        }
        // Example: SplitEx("a,(b,c),d", ",", "(", ")") gives "a", "b,c", "d": the parentheses drop
        // out and the inner comma stays.
        ++i;
        if (open.empty()) {
            piece += c;
        } else if (!inRegion && c == open.front()) {
            inRegion = true;
        } else if (!close.empty() && c == close.front()) {
            inRegion = false;
        } else {
            piece += c;
        }
    }
    // Only a final empty piece is lost; empty pieces between separators are kept.
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}
}  // namespace

std::vector<std::string> SplitEx(std::string_view text, std::string_view separator, std::string_view open,
                                 std::string_view close) {
    return Split(text, separator, open, close, false);
}

std::vector<std::string> SplitQuoted(std::string_view text, std::string_view separator, std::string_view open,
                                     std::string_view close) {
    return Split(text, separator, open, close, true);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Built into a new string: linear however many placeholders there are.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t pos = text.find(from); pos != std::string_view::npos; pos = text.find(from, start)) {
        out.append(text.substr(start, pos - start));
        out.append(to);
        // Searching resumes after the match, so ReplaceAll("aaa", "aa", "b") gives "ba".
        start = pos + from.size();
    }
    out.append(text.substr(start));
    return out;
}

/*
 * Cuts a dialog-script line into tokens and reads them back. MakeLineTokens fills Line in order
 * and copies its first token to First; the getters then read Line by position, and isEmpty looks
 * only at First.
 */
#include "datafiles/TTL.h"

#include "platform/TextEncoding.h"

namespace {
// Joins the tokens from index first with single spaces and trims the trailing one.
std::string JoinFrom(const std::vector<std::string>& tokens, size_t first) {
    std::string out;
    for (size_t i = first; i < tokens.size(); ++i) out += tokens[i] + " ";
    return TextEncoding::Trim(out);
}
}  // namespace

std::string TTL::ToString() const {
    std::string out;
    if (!First.empty()) out = "( " + First + " )";
    for (const auto& token : Line) out += token + " ";
    return out;
}

std::string TTL::GetAfterHash() const {
    return JoinFrom(Line, 2);
}
std::string TTL::GetRestLine() const {
    return JoinFrom(Line, 0);
}

bool TTL::isEmpty() const {
    const std::string_view first = TextEncoding::TrimView(First);
    return first.empty() || first.front() == '-';
}

TTL MakeLineTokens(std::string_view line) {
    TTL ttl;
    std::string word;
    bool quoted = false;
    for (char c : line) {
        // '#' and '=' always end the word, even inside quotes, and become tokens of their own; "a
        // #b" gives "a", "", "#", "b".
        if (c == '#' || c == '=') {
            ttl.Line.push_back(std::move(word));
            ttl.Line.emplace_back(1, c);
            word.clear();
        } else if (c == ' ') {
            if (quoted) {
                word += c;
            } else {
                ttl.Line.push_back(std::move(word));
                word.clear();
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else {
            word += c;
        }
    }
    if (!word.empty()) ttl.Line.push_back(std::move(word));
    if (!ttl.Line.empty()) ttl.First = ttl.Line.front();
    return ttl;
}

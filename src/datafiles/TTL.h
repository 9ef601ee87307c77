#pragma once
// One line of a dialog script cut into tokens: words, "#" and "=" separators, and quoted
// phrases that keep their spaces.

#include <string>
#include <string_view>
#include <vector>

struct TTL {
    std::string First;              // the first token, "" when there is none
    std::vector<std::string> Line;  // every token in order; double spaces leave empty tokens

    std::string GetLast() const { return Line.empty() ? std::string() : Line.back(); }
    std::string ToString() const;
    std::string GetSecondToken() const { return Line.size() >= 2 ? Line[1] : std::string(); }
    // Tokens from the third on, joined with spaces.
    std::string GetAfterHash() const;
    std::string GetRestLine() const;
    // Blank lines and lines starting with "-" (comments) are empty.
    bool isEmpty() const;
};

TTL MakeLineTokens(std::string_view line);

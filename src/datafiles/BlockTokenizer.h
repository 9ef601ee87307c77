#pragma once
// Cuts block-file text into tokens: words, quoted strings and the separators that give
// the text its structure.

#include <string>
#include <string_view>
#include <vector>

// Token types; a word becomes a name when "=" or "{" follows it.
enum TokenType : int {
    TOKEN_DATA = 0,
    TOKEN_ENTRY_NAME = 1,
    TOKEN_BLOCK_NAME = 2,
    TOKEN_BLOCK_OPEN = 3,
    TOKEN_BLOCK_CLOSE = 4,
    TOKEN_END_OF_ENTRY = 5,  // ";" or a line break
    TOKEN_EQUALS = 6,
    TOKEN_QUOTE = 7,
    TOKEN_COMMA = 8,
};

// Value kinds stored with each value of an entry.
enum ValueKind : int { KIND_STRING = 0, KIND_INT = 1, KIND_FLOAT = 2, KIND_WORD = 3 };

struct TToken {
    int Char = 0;  // column of the first character, from 1
    int Line = 0;  // from 1
    std::string T;
    int MyType = TOKEN_DATA;

    // The value kind this text is stored with: "TRUE"/"FALSE" are words, digits with an
    // optional leading "-" are integers (floats with a "."), anything else a string.
    int GetEntryType() const;
};

class TokenCreator {
  public:
    // The last value must be followed by a separator, or it is not emitted.
    static std::vector<TToken> CreateTokens(std::string_view text);
};

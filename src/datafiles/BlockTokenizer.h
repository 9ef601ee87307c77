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

// The tokens of a text one at a time, so reading a file never holds all of its tokens: the
// memory it takes does not grow with the text. The last value must be followed by a
// separator, or it is not emitted.
class TokenStream {
  public:
    explicit TokenStream(std::string_view text) : text_(text) {}
    // The next token without taking it; null at the end.
    const TToken* Peek();
    // Takes the next token; false at the end.
    bool Next(TToken& token);

  private:
    void Emit(std::string text, int column);
    // Reads on until a token is ready or the text ends.
    void Fill();

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
    bool quoted_ = false;
    std::string current_;
    int currentColumn_ = 1;
    // A word's type depends on the token after it, so one more is always read ahead.
    std::vector<TToken> pending_;
};

class TokenCreator {
  public:
    // Every token of the text (tests; readers use TokenStream).
    static std::vector<TToken> CreateTokens(std::string_view text);
};

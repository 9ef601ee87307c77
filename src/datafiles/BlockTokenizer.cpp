#include "datafiles/BlockTokenizer.h"

#include "platform/TextEncoding.h"

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '=' || c == '{' || c == '}' || c == '\\' || c == ';';
}

int TypeOfText(std::string_view t) {
    if (t == "{") return TOKEN_BLOCK_OPEN;
    if (t == "}") return TOKEN_BLOCK_CLOSE;
    if (t == ";" || t == "\n") return TOKEN_END_OF_ENTRY;
    if (t == "=") return TOKEN_EQUALS;
    if (t == "\"") return TOKEN_QUOTE;
    if (t == ",") return TOKEN_COMMA;
    return TOKEN_DATA;
}

class Tokenizer {
  public:
    std::vector<TToken> tokens;

    void Emit(std::string text, int column) {
        if (text != "\n" && TextEncoding::TrimView(text).empty()) return;
        TToken token;
        token.Char = column;
        token.Line = line;
        token.MyType = TypeOfText(text);
        token.T = std::move(text);
        if (!tokens.empty()) {
            if (token.MyType == TOKEN_BLOCK_OPEN) tokens.back().MyType = TOKEN_BLOCK_NAME;
            if (token.MyType == TOKEN_EQUALS) tokens.back().MyType = TOKEN_ENTRY_NAME;
        }
        tokens.push_back(std::move(token));
    }

    void Run(std::string_view text) {
        std::string current;
        int currentColumn = 1;
        int column = 1;
        bool quoted = false;
        auto flush = [&] {
            Emit(std::move(current), currentColumn);
            current.clear();
        };
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                flush();
                Emit("\"", column);
                quoted = !quoted;
            } else if (c == '\n') {
                flush();
                Emit("\n", column);
                ++line;
                column = 0;
            } else if (!quoted && IsSeparator(c)) {
                flush();
                Emit(std::string(1, c), column);
            } else {
                if (current.empty()) currentColumn = column;
                current += c;
            }
            // Columns count characters, so UTF-8 continuation bytes do not advance them.
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
        }
        // Whatever is left after the last separator is not a token.
    }

  private:
    int line = 1;
};

}  // namespace

int TToken::GetEntryType() const {
    const std::string_view trimmed = TextEncoding::TrimView(T);
    if (trimmed.empty()) return KIND_STRING;
    if (TextEncoding::EqualsNoCase(trimmed, "TRUE") || TextEncoding::EqualsNoCase(trimmed, "FALSE")) {
        return KIND_WORD;
    }
    bool isFloat = false;
    for (size_t i = 0; i < T.size(); ++i) {
        const char c = T[i];
        if ((c >= '0' && c <= '9') || TextEncoding::IsTrimSpace(c)) continue;
        if (c == '.') {
            isFloat = true;
            continue;
        }
        if (c == '-' && i == 0) continue;
        return KIND_STRING;
    }
    return isFloat ? KIND_FLOAT : KIND_INT;
}

std::vector<TToken> TokenCreator::CreateTokens(std::string_view text) {
    Tokenizer tokenizer;
    tokenizer.Run(text);
    return std::move(tokenizer.tokens);
}

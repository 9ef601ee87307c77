/*
 * Splits text into tokens lazily: Fill reads characters into a word until a separator, quote or
 * line break flushes it, and Emit types each token. Peek keeps two tokens pending, so Emit can
 * retag the earlier one as an entry or block name once "=" or "{" follows it. Next then hands out
 * only tokens whose type is final.
 */
#include "datafiles/BlockTokenizer.h"

#include "platform/TextEncoding.h"

namespace {

// Quotes and line breaks are not listed here because Fill handles them first.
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

}  // namespace

int TToken::GetEntryType() const {
    const std::string_view trimmed = TextEncoding::TrimView(T);
    if (trimmed.empty()) return KIND_STRING;
    if (TextEncoding::EqualsNoCase(trimmed, "TRUE") || TextEncoding::EqualsNoCase(trimmed, "FALSE")) {
        return KIND_WORD;
    }
    // Spaces may sit anywhere among digits, and every '.' counts, so "1 2" is an integer and
    // "1.2.3" a float. A '-' counts only at index 0 of the untrimmed text, so " -5" is a string,
    // while a lone "-" is an integer.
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

void TokenStream::Emit(std::string text, int column) {
    // This drops the empty word that a flush makes between two adjacent separators, but keeps line
    // breaks, which end entries.
    if (text != "\n" && TextEncoding::TrimView(text).empty()) return;
    TToken token;
    token.Char = column;
    token.Line = line_;
    token.MyType = TypeOfText(text);
    token.T = std::move(text);
    if (!pending_.empty()) {
        // Retagging happens here because the earlier token is still pending and has not been
        // handed out.
        if (token.MyType == TOKEN_BLOCK_OPEN) pending_.back().MyType = TOKEN_BLOCK_NAME;
        if (token.MyType == TOKEN_EQUALS) pending_.back().MyType = TOKEN_ENTRY_NAME;
    }
    pending_.push_back(std::move(token));
}

void TokenStream::Fill() {
    const size_t before = pending_.size();
    auto flush = [&] {
        Emit(std::move(current_), currentColumn_);
        current_.clear();
    };
    // Stops as soon as one new token is pending, which keeps the look-ahead at a token or two.
    while (pos_ < text_.size() && pending_.size() == before) {
        const char c = text_[pos_++];
        if (c == '"') {
            flush();
            Emit("\"", column_);
            quoted_ = !quoted_;
        } else if (c == '\n') {
            flush();
            Emit("\n", column_);
            ++line_;
            column_ = 0;
        } else if (!quoted_ && IsSeparator(c)) {
            flush();
            Emit(std::string(1, c), column_);
        } else {
            if (current_.empty()) currentColumn_ = column_;
            current_ += c;
        }
        // Columns count characters, so UTF-8 continuation bytes do not advance them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column_;
    }
    // Whatever is left after the last separator is not a token.
}

const TToken* TokenStream::Peek() {
    // The first token is final once the one after it is known (or the text has ended).
    while (pending_.size() < 2 && pos_ < text_.size()) Fill();
    return pending_.empty() ? nullptr : &pending_.front();
}

bool TokenStream::Next(TToken& token) {
    if (!Peek()) return false;
    token = std::move(pending_.front());
    // Erasing from the front is cheap because Peek keeps only about two tokens pending.
    pending_.erase(pending_.begin());
    return true;
}

std::vector<TToken> TokenCreator::CreateTokens(std::string_view text) {
    TokenStream stream(text);
    std::vector<TToken> tokens;
    TToken token;
    while (stream.Next(token)) tokens.push_back(std::move(token));
    return tokens;
}

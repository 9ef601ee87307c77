#include "datafiles/TBlockParser.h"

#include <cstdio>

#include "platform/TextEncoding.h"

void TBlockParser::ParseError(const TToken& token, std::string_view message) const {
    std::string line;
    if (!Source.empty()) line = Source + ": ";
    line += "ERROR (Line " + std::to_string(token.Line) + " Char " + std::to_string(token.Char) + "): ";
    line.append(message);
    line += "!\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
}

TBlockFilePtr TBlockParser::Parse(std::string_view name, const std::vector<TToken>& tokens) {
    BlockFile->name = TextEncoding::ToUpper(name);
    // An explicit stack instead of recursion: no input can exhaust the call stack.
    std::vector<TBlockFilePtr> open{BlockFile};
    size_t next = 0;
    while (next < tokens.size()) {
        const TToken& token = tokens[next++];
        switch (token.MyType) {
            case TOKEN_BLOCK_NAME: {
                auto child = std::make_shared<TBlockFile>();
                child->name = TextEncoding::ToUpper(token.T);
                if (open.size() <= static_cast<size_t>(MaxDepth)) {
                    open.back()->AddBlock(child);
                } else if (open.size() == static_cast<size_t>(MaxDepth) + 1) {
                    ParseError(token, "Blocks nested too deeply");
                }
                open.push_back(std::move(child));
                break;
            }
            case TOKEN_ENTRY_NAME:
                AddEntry(open.back(), token, tokens, next);
                break;
            case TOKEN_BLOCK_CLOSE:
                open.pop_back();
                if (open.empty()) return BlockFile;
                break;
            default:
                break;  // stray data, ";", line breaks and "{" are passed over
        }
    }
    return BlockFile;
}

void TBlockParser::AddEntry(const TBlockFilePtr& block, const TToken& nameToken,
                            const std::vector<TToken>& tokens, size_t& next) const {
    // The entry exists even when its values turn out to be faulty.
    auto entry = NewEntry(block, TextEncoding::ToLower(nameToken.T));
    int index = 0;
    bool equalsSeen = false;
    bool valuePending = false;
    bool quoteOpen = false;
    while (next < tokens.size()) {
        const TToken& token = tokens[next];
        if (token.MyType == TOKEN_BLOCK_CLOSE) return;  // left for the enclosing block
        ++next;
        if (token.MyType == TOKEN_END_OF_ENTRY) return;
        if (token.MyType == TOKEN_QUOTE) {
            if (quoteOpen) {
                // Empty quotes still count as a value.
                if (!valuePending) entry->AddEntry("", index, KIND_STRING);
                valuePending = true;
            }
            quoteOpen = !quoteOpen;
            continue;
        }
        if (!equalsSeen && token.MyType != TOKEN_EQUALS) {
            ParseError(token, "No '=' character");
            return;
        }
        if (equalsSeen && token.MyType == TOKEN_EQUALS) {
            ParseError(token, "Character '=' found again in the same entry");
            return;
        }
        if (token.MyType == TOKEN_COMMA && !valuePending) {
            ParseError(token, "Coma (',') before data entry!");
            return;
        }
        if (token.MyType == TOKEN_EQUALS) {
            equalsSeen = true;
            continue;
        }
        if (token.MyType == TOKEN_COMMA) {
            ++index;
            valuePending = false;
            continue;
        }
        if (valuePending) return;  // a second value without a comma ends the entry
        entry->AddEntry(token.T, index, token.GetEntryType());
        valuePending = true;
    }
}

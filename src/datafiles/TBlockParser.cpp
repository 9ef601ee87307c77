#include "datafiles/TBlockParser.h"

#include "platform/TextEncoding.h"

void TBlockParser::ParseError(const TToken& token, std::string_view message) const {
    Source->Report(token.Line, std::string(message) + " (column " + std::to_string(token.Char) + ")");
}

TBlockFilePtr TBlockParser::Parse(std::string_view name, const std::vector<TToken>& tokens) {
    BlockFile->name = TextEncoding::ToUpper(name);
    BlockFile->Source = Source;
    // An explicit stack instead of recursion: no input can exhaust the call stack.
    std::vector<TBlockFilePtr> open{BlockFile};
    size_t next = 0;
    int strayLine = 0;  // one report per line of stray text
    while (next < tokens.size()) {
        const TToken& token = tokens[next++];
        switch (token.MyType) {
            case TOKEN_BLOCK_NAME: {
                auto child = std::make_shared<TBlockFile>();
                child->name = TextEncoding::ToUpper(token.T);
                child->Line = token.Line;
                child->Source = Source;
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
                if (open.empty()) {
                    for (size_t i = next; i < tokens.size(); ++i)
                        if (tokens[i].MyType != TOKEN_END_OF_ENTRY) {
                            ParseError(token, "\"}\" closes no block; the rest of the file is ignored");
                            break;
                        }
                    return BlockFile;
                }
                break;
            case TOKEN_DATA:
            case TOKEN_COMMA:
                // Passed over as the format says, but a content author meant something by it;
                // told once a line, and not after an error on that line already said why.
                if (token.Line != strayLine &&
                    (Source->problems.empty() || Source->problems.back().line != token.Line))
                    ParseError(token,
                               "\"" + token.T + "\" is neither an entry nor a block; the line is ignored");
                strayLine = token.Line;
                break;
            default:
                break;  // ";", line breaks and "{" are passed over
        }
    }
    for (size_t i = open.size(); i > 1; --i)
        Source->Report(open[i - 1]->Line, "block " + open[i - 1]->name + " is never closed with \"}\"");
    return BlockFile;
}

void TBlockParser::AddEntry(const TBlockFilePtr& block, const TToken& nameToken,
                            const std::vector<TToken>& tokens, size_t& next) const {
    // The entry exists even when its values turn out to be faulty.
    auto entry = NewEntry(block, TextEncoding::ToLower(nameToken.T));
    entry->Line = nameToken.Line;
    entry->Source = Source;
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

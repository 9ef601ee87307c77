#include "datafiles/TBlockParser.h"

#include "platform/TextEncoding.h"

void TBlockParser::ParseError(const TToken& token, std::string_view message) const {
    Source->Report(token.Line, std::string(message) + " (column " + std::to_string(token.Char) + ")");
}

TBlockFilePtr TBlockParser::Parse(std::string_view name, std::string_view text) {
    BlockFile->name = TextEncoding::ToUpper(name);
    BlockFile->Source = Source;
    TokenStream tokens(text);
    // An explicit stack instead of recursion: no input can exhaust the call stack.
    std::vector<TBlockFilePtr> open{BlockFile};
    // Blocks below the deepest one kept are only counted.
    size_t skipped = 0;
    int strayLine = 0;  // one report per line of stray text
    TToken token;
    while (items_ <= MaxItems && tokens.Next(token)) {
        switch (token.MyType) {
            case TOKEN_BLOCK_NAME: {
                if (skipped > 0 || open.size() > static_cast<size_t>(MaxDepth)) {
                    if (skipped == 0) ParseError(token, "Blocks nested too deeply");
                    ++skipped;
                    break;
                }
                if (!Spend(token)) return BlockFile;
                auto child = std::make_shared<TBlockFile>();
                child->name = TextEncoding::ToUpper(token.T);
                child->Line = token.Line;
                child->Source = Source;
                open.back()->AddBlock(child);
                open.push_back(std::move(child));
                break;
            }
            case TOKEN_ENTRY_NAME:
                if (skipped > 0) {
                    AddEntry(nullptr, token, tokens);
                    break;
                }
                if (!Spend(token)) return BlockFile;
                AddEntry(open.back(), token, tokens);
                break;
            case TOKEN_BLOCK_CLOSE:
                if (skipped > 0) {
                    --skipped;
                    break;
                }
                open.pop_back();
                if (open.empty()) {
                    for (const TToken* rest = tokens.Peek(); rest; rest = tokens.Peek()) {
                        if (rest->MyType != TOKEN_END_OF_ENTRY) {
                            ParseError(token, "\"}\" closes no block; the rest of the file is ignored");
                            break;
                        }
                        TToken end;
                        tokens.Next(end);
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
    if (skipped > 0)
        Source->Report(open.back()->Line, "a block nested too deeply is never closed with \"}\"");
    for (size_t i = open.size(); i > 1; --i)
        Source->Report(open[i - 1]->Line, "block " + open[i - 1]->name + " is never closed with \"}\"");
    return BlockFile;
}

bool TBlockParser::Spend(const TToken& token) {
    if (items_ > MaxItems) return false;
    if (++items_ <= MaxItems) return true;
    ParseError(token, "More than " + std::to_string(MaxItems) +
                          " blocks, entries and values; the rest of the file is ignored");
    return false;
}

void TBlockParser::AddEntry(const TBlockFilePtr& block, const TToken& nameToken, TokenStream& tokens) {
    // The entry exists even when its values turn out to be faulty; under a block that is
    // passed over it is read into a node of its own, freed when it has been read.
    auto entry = block ? NewEntry(block, TextEncoding::ToLower(nameToken.T)) : std::make_shared<TBlockFile>();
    entry->Line = nameToken.Line;
    entry->Source = Source;
    int index = 0;
    bool equalsSeen = false;
    bool valuePending = false;
    bool quoteOpen = false;
    TToken token;
    for (const TToken* next = tokens.Peek(); next; next = tokens.Peek()) {
        if (next->MyType == TOKEN_BLOCK_CLOSE) return;  // left for the enclosing block
        tokens.Next(token);
        if (token.MyType == TOKEN_END_OF_ENTRY) return;
        if (token.MyType == TOKEN_QUOTE) {
            if (quoteOpen) {
                // Empty quotes still count as a value.
                if (!valuePending) {
                    if (!Spend(token)) return;
                    entry->AddEntry("", index, KIND_STRING);
                }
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
        if (!Spend(token)) return;
        entry->AddEntry(token.T, index, token.GetEntryType());
        valuePending = true;
    }
}

#pragma once
// Builds the block tree from tokens. Syntax errors are recorded with their line and parsing
// goes on, so a faulty entry keeps the values read before the error.

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/BlockTokenizer.h"
#include "datafiles/TBlockFile.h"

class TBlockParser {
  public:
    // Deeper blocks are read but dropped, which keeps the tree (and everything that walks
    // it recursively) within a sane depth whatever the input.
    static constexpr int MaxDepth = 64;
    // The most blocks, entries and values one text makes; the rest of a longer text is left
    // out (reported). Far above any real file (the largest has a few thousand), it keeps
    // the tree of a hostile one in bounds.
    static constexpr int MaxItems = 1 << 16;

    TBlockFilePtr BlockFile = std::make_shared<TBlockFile>();
    // The file the text came from; every node of the tree shares it, and syntax errors are
    // recorded there.
    std::shared_ptr<BlockSource> Source = std::make_shared<BlockSource>();

    // Fills BlockFile, named with the upper-cased name, from the text. A "}" that closes
    // nothing ends the text. Tokens are read one at a time and blocks nested deeper than
    // MaxDepth are passed over without being built, so the memory taken stays within a
    // small multiple of the text's size.
    TBlockFilePtr Parse(std::string_view name, std::string_view text);

    // Records "message (column C)" at the token's line in Source.
    void ParseError(const TToken& token, std::string_view message) const;

  private:
    // Reads an entry's values into the block, or passes over them when the block is null.
    void AddEntry(const TBlockFilePtr& block, const TToken& nameToken, TokenStream& tokens);
    // Counts one more item; false (reported once) when there is no room left.
    bool Spend(const TToken& token);
    int items_ = 0;
};

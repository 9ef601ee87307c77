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

    TBlockFilePtr BlockFile = std::make_shared<TBlockFile>();
    // The file the text came from; every node of the tree shares it, and syntax errors are
    // recorded there.
    std::shared_ptr<BlockSource> Source = std::make_shared<BlockSource>();

    // Fills BlockFile, named with the upper-cased name, from the tokens. A "}" that closes
    // nothing ends the text.
    TBlockFilePtr Parse(std::string_view name, const std::vector<TToken>& tokens);

    // Records "message (column C)" at the token's line in Source.
    void ParseError(const TToken& token, std::string_view message) const;

  private:
    void AddEntry(const TBlockFilePtr& block, const TToken& nameToken, const std::vector<TToken>& tokens,
                  size_t& next) const;
};

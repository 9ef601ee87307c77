#pragma once
// The tree of named blocks and entries behind nearly every data file, the settings and
// the save files. Lookups ignore letter case, and anything missing reads as "", 0 or an
// empty block, so data files may leave out whatever has a default.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/DataProblem.h"

class TBlockFile;
using TBlockFilePtr = std::shared_ptr<TBlockFile>;

// The file a tree was read from, shared by its nodes, and the problems found in it: syntax
// errors while parsing, and values read as numbers that are not numbers.
struct BlockSource {
    std::string path;
    DataProblems problems;
    // Problems are only kept here, not reported as the game's data problems: the player's
    // own files (save files) are judged and reported by their reader.
    bool quiet = false;

    // Records and reports a problem once per line and text.
    void Report(int line, std::string text);

  private:
    std::set<std::pair<int, std::string>> reported;
};

// One node: a block (named children) or an entry (a name with an ordered list of values).
class TBlockFile {
  public:
    static constexpr int BLOCK = 0;
    static constexpr int ENTRY = 1;

    std::vector<TBlockFilePtr> SubFiles;  // blocks and entries mixed, in file order
    int MyType = BLOCK;
    std::string name;
    std::vector<std::string> Value;
    std::vector<int> typ;                 // ValueKind of each value
    int Line = 0;                         // the line it was read from; 0 when built by code
    std::shared_ptr<BlockSource> Source;  // null when built by code

    bool isIndex(int i) const { return i >= 0 && static_cast<size_t>(i) < Value.size(); }
    // The first child of that name (block or entry), or null.
    TBlockFilePtr isBlock(std::string_view childName) const;
    // Like isBlock, but a missing child gives a new empty block that is not in the tree.
    TBlockFilePtr GetBlock(std::string_view childName) const;
    TBlockFilePtr GetBlockNO_NEW(std::string_view childName) const { return isBlock(childName); }

    std::string GetString(int i) const;
    // A value that is not a number reads as 0 and is reported with its file and line.
    float GetFloat(int i) const;
    int GetInt(int i) const;
    // The value as a number; nullopt when it is missing or (reported) not a number, so the
    // caller keeps its own default.
    std::optional<float> GetNumber(int i) const;
    // "TRUE" gives 1 and "FALSE" 0 in any letter case; anything else is read as an integer.
    int GetBool(int i) const;

    void AddBlock(TBlockFilePtr child) { SubFiles.push_back(std::move(child)); }
    // Stores a value and its kind, growing the arrays to index + 1 when needed.
    void AddEntry(std::string value, int index, int kind);
    void Resize(int n);
    int GetSize() const { return static_cast<int>(Value.size()); }

    // The node as block-file text; nested blocks are indented one more tab.
    std::string ToString2(const std::string& indent) const;
};

// Reads and parses a text file; the root is named after the path (upper-cased). A file
// that cannot be read gives an empty root and a reported problem.
TBlockFilePtr LoadBlockFile(std::string_view path);
// Parses text already in memory; `source` names it in error messages.
TBlockFilePtr ParseBlockText(std::string_view text, std::string_view rootName, std::string_view source = {});
// Writes every child of the root to the file named by the root's name. False when the
// file could not be written (the previous file is then kept).
bool SaveBlockFile(const TBlockFilePtr& root);
// The text SaveBlockFile writes.
std::string BlockFileText(const TBlockFilePtr& root);

TBlockFilePtr NewBlock(std::string_view name, const TBlockFilePtr& parent);
TBlockFilePtr NewEntry(const TBlockFilePtr& parent, std::string_view name);

// Find the child named key (or append a new one when `replace` is true or nothing is
// found), make it an entry, and store the value at the index.
void SetStringValue(const TBlockFilePtr& parent, std::string_view key, std::string value, int index = 0,
                    bool replace = false);
void SetFloatValue(const TBlockFilePtr& parent, std::string_view key, float value, int index = 0,
                   bool replace = false);
void SetIntValue(const TBlockFilePtr& parent, std::string_view key, int value, int index = 0,
                 bool replace = false);
void SetBoolValue(const TBlockFilePtr& parent, std::string_view key, bool flag, int index = 0,
                  bool replace = false);

// Paths name a child or a chain of children separated by "::".
TBlockFilePtr FindPath(const TBlockFilePtr& block, std::string_view path);       // never null
TBlockFilePtr FindPathNoNew(const TBlockFilePtr& block, std::string_view path);  // null when missing
bool HasPath(const TBlockFilePtr& block, std::string_view path);
std::vector<std::string> SplitBlockPath(std::string_view path);

std::string ReadString(const TBlockFilePtr& block, std::string_view path, int index = 0);
float ReadFloat(const TBlockFilePtr& block, std::string_view path, int index = 0);
int ReadInt(const TBlockFilePtr& block, std::string_view path, int index = 0);
int ReadBool(const TBlockFilePtr& block, std::string_view path, int index = 0);
// nullopt when the key is missing or its value (reported) is not a number.
std::optional<float> ReadNumber(const TBlockFilePtr& block, std::string_view path, int index = 0);
// Everything found wrong so far in the file the tree was read from (empty for trees built
// by code): syntax errors, and numbers that were not numbers when read.
DataProblems BlockProblems(const TBlockFilePtr& root);

// Child blocks (not entries) of that name, in file order.
std::vector<TBlockFilePtr> GetBlocks(const TBlockFilePtr& block, std::string_view name);
std::vector<TBlockFilePtr> GetAllBlocks(const TBlockFilePtr& block);
// Child entries of that name, or every child entry when the name is "".
std::vector<TBlockFilePtr> GetEntries(const TBlockFilePtr& block, std::string_view name);

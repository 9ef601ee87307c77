/*
 * Builds, queries and writes the tree of named blocks and entries. ParseBlockText and
 * LoadBlockFile give a root whose nodes share one BlockSource; the number getters report values
 * that are not numbers to it, and BlockProblems returns what was gathered. Readers walk the tree
 * with "::" paths split by SplitBlockPath, taking the first child whose name matches in any letter
 * case. Writers build a root with NewBlock and the Set*Value helpers, each value tagged with its
 * kind, and SaveBlockFile writes the root's children as ToString2 text to the path held in the
 * root's name.
 */
#include "datafiles/TBlockFile.h"

#include "datafiles/BlockTokenizer.h"
#include "datafiles/NumberText.h"
#include "datafiles/TBlockParser.h"
#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"

using TextEncoding::EqualsNoCase;

void BlockSource::Report(int line, std::string text) {
    // The (line, text) pair is recorded first; a repeat returns here, so reading the same bad
    // value twice gives one problem.
    if (!reported.emplace(line, text).second) return;
    if (quiet) {
        problems.push_back({path, line, std::move(text)});
        return;
    }
    // Not quiet: the problem goes to ReportDataProblem, which is given this source's list as well.
    ReportDataProblem({path, line, std::move(text)}, &problems);
}

namespace {
// A value asked for as a number that is not one, reported where it stands.
void ReportNotNumber(const TBlockFile& node, int i, const char* expected, const char* instead = "0 is used") {
    // Nodes built by code have no source, so nothing is reported for them.
    if (!node.Source) return;
    node.Source->Report(node.Line, node.name + " = \"" + node.Value[static_cast<size_t>(i)] +
                                       "\": " + expected + " was expected; " + instead);
}
}  // namespace

TBlockFilePtr TBlockFile::isBlock(std::string_view childName) const {
    for (const auto& child : SubFiles) {
        if (EqualsNoCase(child->name, childName)) return child;
    }
    return nullptr;
}

TBlockFilePtr TBlockFile::GetBlock(std::string_view childName) const {
    if (auto found = isBlock(childName)) return found;
    // The new block is not attached to the tree, so following missing names never changes the tree
    // and never gives null.
    return std::make_shared<TBlockFile>();
}

std::string TBlockFile::GetString(int i) const {
    return isIndex(i) ? Value[static_cast<size_t>(i)] : std::string();
}

float TBlockFile::GetFloat(int i) const {
    if (!isIndex(i)) return 0.0f;
    const std::string& v = Value[static_cast<size_t>(i)];
    // The value is still read after the report: "12abc" is reported and gives 12, "abc" gives 0.
    if (!NumberText::IsNumber(v)) ReportNotNumber(*this, i, "a number");
    return NumberText::ReadFloat(v);
}

int TBlockFile::GetInt(int i) const {
    if (!isIndex(i)) return 0;
    const std::string& v = Value[static_cast<size_t>(i)];
    if (!NumberText::IsNumber(v)) ReportNotNumber(*this, i, "a number");
    return NumberText::ReadInt(v);
}

std::optional<float> TBlockFile::GetNumber(int i) const {
    if (!isIndex(i)) return std::nullopt;
    const std::string& v = Value[static_cast<size_t>(i)];
    // Unlike GetFloat, a value that is not a number gives nullopt, so the caller keeps its own
    // default.
    if (!NumberText::IsNumber(v)) {
        ReportNotNumber(*this, i, "a number", "the default is used");
        return std::nullopt;
    }
    return NumberText::ReadFloat(v);
}

int TBlockFile::GetBool(int i) const {
    if (!isIndex(i)) return 0;
    // Trimmed so " true " matches as well; IsNumber already ignores the white space around a
    // number.
    const std::string_view v = TextEncoding::TrimView(Value[static_cast<size_t>(i)]);
    if (EqualsNoCase(v, "TRUE")) return 1;
    if (EqualsNoCase(v, "FALSE")) return 0;
    if (!NumberText::IsNumber(v)) ReportNotNumber(*this, i, "TRUE, FALSE or a number");
    // "$FF" gives 255 without a report; "yes" is reported and gives 0.
    return NumberText::ReadInt(v);
}

void TBlockFile::AddEntry(std::string value, int index, int kind) {
    if (index < 0) return;
    // Index 3 on an entry without values grows it to 4; slots 0 to 2 become "" of KIND_STRING.
    if (index >= GetSize()) Resize(index + 1);
    Value[static_cast<size_t>(index)] = std::move(value);
    typ[static_cast<size_t>(index)] = kind;
}

void TBlockFile::Resize(int n) {
    // Never shrinks, so AddEntry keeps the values already stored.
    if (n <= GetSize()) return;
    Value.resize(static_cast<size_t>(n));
    typ.resize(static_cast<size_t>(n), KIND_STRING);
}

std::string TBlockFile::ToString2(const std::string& indent) const {
    std::string out;
    if (MyType == BLOCK) {
        out = indent + name + "{\n";
        const std::string inner = indent + "\t";
        for (const auto& child : SubFiles) out += child->ToString2(inner);
        out += indent + "}\n";
        return out;
    }
    // An entry without values writes nothing and so is dropped from the saved file.
    if (Value.empty()) return out;
    out = indent + name + " = ";
    for (size_t i = 0; i < Value.size(); ++i) {
        if (i > 0) out += ", ";
        // A value without a kind is written as a string.
        const int kind = i < typ.size() ? typ[i] : KIND_STRING;
        switch (kind) {
            case KIND_STRING:
                out += '"' + Value[i] + '"';
                break;
            case KIND_INT:
                // Numbers are read and printed again, so the file holds one form: "$FF" of
                // KIND_INT is written "255", and 0.7 of KIND_FLOAT "0.699999988".
                out += NumberText::IntToText(NumberText::ReadInt(Value[i]));
                break;
            case KIND_FLOAT:
                out += NumberText::FloatToText(NumberText::ReadFloat(Value[i]));
                break;
            default:
                // Other kinds, such as KIND_WORD from SetBoolValue, are written bare, so true and
                // false have no quotes.
                out += Value[i];
                break;
        }
    }
    out += '\n';
    return out;
}

TBlockFilePtr ParseBlockText(std::string_view text, std::string_view rootName, std::string_view source) {
    TBlockParser parser;
    // Set before parsing so the problems found while parsing carry the file's path.
    parser.Source->path = std::string(source);
    return parser.Parse(rootName, text);
}

TBlockFilePtr LoadBlockFile(std::string_view path) {
    auto text = FileSystem::ReadText(path);
    if (!text) {
        auto root = std::make_shared<TBlockFile>();
        root->name = TextEncoding::ToUpper(path);
        // No parser ran, so the source is made here; the unread file then shows up in
        // BlockProblems.
        root->Source = std::make_shared<BlockSource>();
        root->Source->path = std::string(path);
        root->Source->Report(0, "the file cannot be read");
        return root;
    }
    return ParseBlockText(*text, path, path);
}

DataProblems BlockProblems(const TBlockFilePtr& root) {
    return root && root->Source ? root->Source->problems : DataProblems{};
}

std::string BlockFileText(const TBlockFilePtr& root) {
    std::string text;
    if (!root) return text;
    // The root itself is not written, only its children, without indent.
    for (const auto& child : root->SubFiles) text += child->ToString2("");
    return text;
}

bool SaveBlockFile(const TBlockFilePtr& root) {
    if (!root) return false;
    // The root's name is the destination path, as Settings::Save sets it through NewBlock(path,
    // nullptr).
    return FileSystem::WriteText(root->name, BlockFileText(root));
}

TBlockFilePtr NewBlock(std::string_view name, const TBlockFilePtr& parent) {
    auto block = std::make_shared<TBlockFile>();
    block->name = std::string(name);
    if (parent) parent->AddBlock(block);
    return block;
}

TBlockFilePtr NewEntry(const TBlockFilePtr& parent, std::string_view name) {
    auto entry = std::make_shared<TBlockFile>();
    entry->MyType = TBlockFile::ENTRY;
    entry->name = std::string(name);
    if (parent) parent->AddBlock(entry);
    return entry;
}

namespace {
void SetValue(const TBlockFilePtr& parent, std::string_view key, std::string text, int kind, int index,
              bool replace) {
    if (!parent) return;
    // Without replace, the first child of that name is reused, even a block, which the next line
    // turns into an entry; with replace a further child of the same name is appended.
    TBlockFilePtr node = replace ? nullptr : parent->isBlock(key);
    if (!node) node = NewEntry(parent, key);
    node->MyType = TBlockFile::ENTRY;
    node->AddEntry(std::move(text), index, kind);
}
}  // namespace

void SetStringValue(const TBlockFilePtr& parent, std::string_view key, std::string value, int index,
                    bool replace) {
    SetValue(parent, key, std::move(value), KIND_STRING, index, replace);
}

void SetFloatValue(const TBlockFilePtr& parent, std::string_view key, float value, int index, bool replace) {
    SetValue(parent, key, NumberText::FloatToText(value), KIND_FLOAT, index, replace);
}

void SetIntValue(const TBlockFilePtr& parent, std::string_view key, int value, int index, bool replace) {
    SetValue(parent, key, NumberText::IntToText(value), KIND_INT, index, replace);
}

void SetBoolValue(const TBlockFilePtr& parent, std::string_view key, bool flag, int index, bool replace) {
    // KIND_WORD, so the file holds unquoted true or false, which GetBool reads back as 1 or 0.
    SetValue(parent, key, flag ? "true" : "false", KIND_WORD, index, replace);
}

std::vector<std::string> SplitBlockPath(std::string_view path) {
    std::vector<std::string> segments;
    for (;;) {
        // A path shorter than two characters is one segment; "" gives a single empty segment.
        if (path.size() < 2) {
            segments.push_back(TextEncoding::Trim(path));
            return segments;
        }
        // The first character always belongs to the segment, even when it is ":".
        std::string segment(1, path[0]);
        size_t i = 1;
        bool more = false;
        while (i < path.size()) {
            // "A::B:C" gives "A", then the rest "B:C" gives "BC", since a single ":" is dropped.
            if (path[i] == ':' && i + 1 < path.size() && path[i + 1] == ':') {
                more = true;
                break;
            }
            if (path[i] != ':') segment += path[i];  // a single ":" is dropped
            ++i;
        }
        segments.push_back(TextEncoding::Trim(segment));
        if (!more) return segments;
        // Skips the segment and its "::".
        path.remove_prefix(i + 2);
    }
}

TBlockFilePtr FindPath(const TBlockFilePtr& block, std::string_view path) {
    // A null start is an empty block, so the result is never null; any missing segment leads to a
    // detached empty block that reads as "" or 0.
    TBlockFilePtr node = block ? block : std::make_shared<TBlockFile>();
    for (const auto& segment : SplitBlockPath(path)) node = node->GetBlock(segment);
    return node;
}

TBlockFilePtr FindPathNoNew(const TBlockFilePtr& block, std::string_view path) {
    TBlockFilePtr node = block;
    for (const auto& segment : SplitBlockPath(path)) {
        // Stops at the first missing segment.
        if (!node) return nullptr;
        node = node->GetBlockNO_NEW(segment);
    }
    return node;
}

bool HasPath(const TBlockFilePtr& block, std::string_view path) {
    return FindPathNoNew(block, path) != nullptr;
}

std::string ReadString(const TBlockFilePtr& block, std::string_view path, int index) {
    auto node = FindPathNoNew(block, path);
    return node ? node->GetString(index) : std::string();
}

float ReadFloat(const TBlockFilePtr& block, std::string_view path, int index) {
    auto node = FindPathNoNew(block, path);
    return node ? node->GetFloat(index) : 0.0f;
}

int ReadInt(const TBlockFilePtr& block, std::string_view path, int index) {
    auto node = FindPathNoNew(block, path);
    return node ? node->GetInt(index) : 0;
}

int ReadBool(const TBlockFilePtr& block, std::string_view path, int index) {
    auto node = FindPathNoNew(block, path);
    return node ? node->GetBool(index) : 0;
}

std::optional<float> ReadNumber(const TBlockFilePtr& block, std::string_view path, int index) {
    auto node = FindPathNoNew(block, path);
    // A missing key gives nullopt without a report; only a present value that is not a number is
    // reported.
    return node ? node->GetNumber(index) : std::nullopt;
}

std::vector<TBlockFilePtr> GetBlocks(const TBlockFilePtr& block, std::string_view name) {
    std::vector<TBlockFilePtr> out;
    if (!block) return out;
    for (const auto& child : block->SubFiles) {
        // Entries of the same name are skipped.
        if (child->MyType == TBlockFile::BLOCK && EqualsNoCase(child->name, name)) out.push_back(child);
    }
    return out;
}

std::vector<TBlockFilePtr> GetAllBlocks(const TBlockFilePtr& block) {
    std::vector<TBlockFilePtr> out;
    if (!block) return out;
    for (const auto& child : block->SubFiles) {
        if (child->MyType == TBlockFile::BLOCK) out.push_back(child);
    }
    return out;
}

std::vector<TBlockFilePtr> GetEntries(const TBlockFilePtr& block, std::string_view name) {
    std::vector<TBlockFilePtr> out;
    if (!block) return out;
    for (const auto& child : block->SubFiles) {
        // An empty name matches every entry.
        if (child->MyType == TBlockFile::ENTRY && (name.empty() || EqualsNoCase(child->name, name))) {
            out.push_back(child);
        }
    }
    return out;
}

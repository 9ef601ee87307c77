/*
 * Tests the block text format from text to tree and back: the tokenizer cuts text into typed
 * tokens with positions, the parser builds a tree of blocks and entries from them, the readers
 * look values up by "::" paths, and the writer turns a tree into text and saves it. Parse and
 * ParseProblems both go through ParseBlockText. Problems found while parsing, or later while
 * reading values as numbers, are kept on the tree and fetched with BlockProblems. Some tests also
 * check the shared Log, and others check the parser's MaxDepth and MaxItems bounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "datafiles/BlockTokenizer.h"
#include "datafiles/TBlockFile.h"
#include "datafiles/TBlockParser.h"
#include "support/TempDir.h"

namespace {

// The root gets "test" as its name, which reads back as "TEST" in the nesting test below.
TBlockFilePtr Parse(std::string_view text) {
    return ParseBlockText(text, "test");
}

// Parses and returns the problems found, one "file:line: text" a line.
std::string ParseProblems(std::string_view text, std::string_view source = "Game/data/x.txt") {
    std::string out;
    // Every problem the whole parse records, each turned to text; with an empty source the prefix
    // is "line N:" instead of "file:N:", as the last syntax-error check shows.
    for (const DataProblem& p : BlockProblems(ParseBlockText(text, "x", source))) out += p.ToString() + "\n";
    return out;
}

// A plain copy of a token's text, type number, line and column, so whole token lists compare with
// the defaulted == and print on failure.
struct Tok {
    std::string text;
    int type;
    int line;
    int column;
    bool operator==(const Tok&) const = default;
};

// A newline token prints as \n so each failure message stays on one line.
std::ostream& operator<<(std::ostream& os, const Tok& t) {
    return os << "{\"" << (t.text == "\n" ? "\\n" : t.text) << "\" type " << t.type << " L" << t.line << " C"
              << t.column << "}";
}

std::vector<Tok> Tokens(std::string_view text) {
    std::vector<Tok> out;
    // Line and Char are counted from 1, as every case below expects.
    for (const auto& t : TokenCreator::CreateTokens(text)) out.push_back({t.T, t.MyType, t.Line, t.Char});
    return out;
}

TEST(BlockTokenizer, CutsTextIntoTypedTokensWithPositions) {
    struct Case {
        const char* text;
        std::vector<Tok> tokens;
    };
    // In these cases the type numbers are 0 a value, 1 an entry name, 2 a block name, 3 "{", 4
    // "}", 5 a separator (";" or newline), 6 "=", 7 a quote and 8 a comma; a backslash comes out
    // as a value token of its own.
    const Case cases[] = {
        {"a = 1;\n", {{"a", 1, 1, 1}, {"=", 6, 1, 3}, {"1", 0, 1, 5}, {";", 5, 1, 6}, {"\n", 5, 1, 7}}},
        {"Blk {\n}\n", {{"Blk", 2, 1, 1}, {"{", 3, 1, 5}, {"\n", 5, 1, 6}, {"}", 4, 2, 1}, {"\n", 5, 2, 2}}},
        {"n = \"a b\"\n",
         {{"n", 1, 1, 1},
          {"=", 6, 1, 3},
          {"\"", 7, 1, 5},
          {"a b", 0, 1, 6},
          {"\"", 7, 1, 9},
          {"\n", 5, 1, 10}}},
        // The CR of a CR-LF line end stays on the value; a lone CR is dropped.
        {"v = 1\r\n \r\n",
         {{"v", 1, 1, 1}, {"=", 6, 1, 3}, {"1\r", 0, 1, 5}, {"\n", 5, 1, 7}, {"\n", 5, 2, 3}}},
        {"x=a\\b,c;",
         {{"x", 1, 1, 1},
          {"=", 6, 1, 2},
          {"a", 0, 1, 3},
          {"\\", 0, 1, 4},
          {"b", 0, 1, 5},
          {",", 8, 1, 6},
          {"c", 0, 1, 7},
          {";", 5, 1, 8}}},
        // The last value needs a separator after it.
        {"a = 1", {{"a", 1, 1, 1}, {"=", 6, 1, 3}}},
        // A file that starts with a blank line or a separator reads like any other.
        {"\nB{", {{"\n", 5, 1, 1}, {"B", 2, 2, 1}, {"{", 3, 2, 2}}},
        {"", {}},
    };
    // The source text is printed with a failing case so the broken input is named.
    for (const auto& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

TEST(BlockTokenizer, ValueKinds) {
    struct Case {
        const char* text;
        int kind;
    };
    // TRUE and FALSE are words in any case and with spaces round them; a trailing CR still leaves
    // an integer, which is how CR-LF files keep reading numbers; "1-2" and "$10" count as strings.
    const Case cases[] = {{"12", KIND_INT},      {"-3", KIND_INT},     {"1.5", KIND_FLOAT},
                          {"-0.5", KIND_FLOAT},  {"true", KIND_WORD},  {"FALSE", KIND_WORD},
                          {" True ", KIND_WORD}, {"1-2", KIND_STRING}, {"abc", KIND_STRING},
                          {"", KIND_STRING},     {"7\r", KIND_INT},    {"$10", KIND_STRING}};
    for (const auto& c : cases) {
        TToken token;
        token.T = c.text;
        EXPECT_EQ(token.GetEntryType(), c.kind) << '"' << c.text << '"';
    }
}

TEST(BlockParser, EntryValuesAndTheirEnds) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
        std::vector<int> kinds;
    };
    // Value and typ are parallel lists, one kind per value.
    const Case cases[] = {
        {"Key = 5;", {"5"}, {KIND_INT}},
        {"Key = 5\n", {"5"}, {KIND_INT}},
        {"key = 1, 2, 3\n", {"1", "2", "3"}, {KIND_INT, KIND_INT, KIND_INT}},
        {"key = 1 2\n", {"1"}, {KIND_INT}},                       // the second word is lost
        {"key = \"two words\"\n", {"two words"}, {KIND_STRING}},  // quotes keep spaces
        {"key = two words\n", {"two"}, {KIND_STRING}},
        {"key = \"12\"\n", {"12"}, {KIND_INT}},  // quoted digits are still an integer
        {"key = \"\", 0.5\n", {"", "0.5"}, {KIND_STRING, KIND_FLOAT}},
        {"key = true, x\n", {"true", "x"}, {KIND_WORD, KIND_STRING}},
        {"key = 1", {}, {}},  // no separator after the last value
    };
    for (const auto& c : cases) {
        // Lookups ignore case, so "KEY" finds the entry written "key"; FindPathNoNew gives null
        // for a missing path, so the assertion catches an entry that was never made.
        auto entry = FindPathNoNew(Parse(c.text), "KEY");
        ASSERT_TRUE(entry) << c.text;
        EXPECT_EQ(entry->MyType, TBlockFile::ENTRY);
        EXPECT_EQ(entry->name, "key");
        EXPECT_EQ(entry->Value, c.values) << c.text;
        EXPECT_EQ(entry->typ, c.kinds) << c.text;
    }
}

TEST(BlockParser, SyntaxErrorsArePrintedWithFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* output;
        std::vector<std::string> kept;  // values of "b" after the error
    };
    // Kept lists what "b" still holds after the error, so a faulty entry keeps the values read
    // before the fault.
    const Case cases[] = {
        // An "=" followed by another "=" is a name, so the entry finds no equals sign.
        {"ok = 1\nb = = 2\n", "Game/data/x.txt:2: No '=' character (column 3)\n", {}},
        {"b = 1 = 2\n", "Game/data/x.txt:1: Character '=' found again in the same entry (column 7)\n", {"1"}},
        {"b = , 1\n", "Game/data/x.txt:1: Coma (',') before data entry! (column 5)\n", {}},
        {"b = 1,, 2\n", "Game/data/x.txt:1: Coma (',') before data entry! (column 7)\n", {"1"}},
    };
    // The log is cleared so Log::Has sees only this test's lines; each problem is also logged at
    // Error level without the trailing newline, hence the substr.
    Log::Clear();
    for (const auto& c : cases) {
        EXPECT_EQ(ParseProblems(c.text), c.output) << c.text;
        EXPECT_TRUE(
            Log::Has(LogLevel::Error, std::string(c.output).substr(0, std::string(c.output).size() - 1)))
            << c.text;
        auto root = Parse(c.text);
        ASSERT_TRUE(HasPath(root, "b")) << "a faulty entry still exists";
        EXPECT_EQ(FindPath(root, "b")->Value, c.kept) << c.text;
    }
    // A problem from a text with no source names only the line.
    EXPECT_EQ(ParseProblems("b = {\n", ""), "line 1: No '=' character (column 3)\n");
}

// What the format passes over silently is still worth a line to the content author.
TEST(BlockParser, TextTheFormatIgnoresIsReported) {
    // The last case shows that a stray "}" followed by nothing but blank lines is not reported;
    // unclosed blocks are reported innermost first.
    const struct {
        const char* text;
        const char* problems;
    } cases[] = {
        {"key value\nok = 1\n",
         "Game/data/x.txt:1: \"key\" is neither an entry nor a block; the line is ignored (column 1)\n"},
        {"a = 1\n}\nb = 2\n",
         "Game/data/x.txt:2: \"}\" closes no block; the rest of the file is ignored (column 1)\n"},
        {"B {\n x = 4\n C {\n",
         "Game/data/x.txt:3: block C is never closed with \"}\"\n"
         "Game/data/x.txt:1: block B is never closed with \"}\"\n"},
        {"a = 1\n}\n\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseProblems(c.text), c.problems) << c.text;
}

TEST(BlockParser, ParsingGoesOnAfterAnError) {
    // The first line's fault is recorded and the parser carries on to read "b" on the next line.
    auto root = Parse("a = = 1\nb = 2\n");
    EXPECT_EQ(ReadInt(root, "b"), 2);
}

// A value read as a number that is not one still reads as 0 (the format's rule), but the
// file and line are reported, and ReadNumber lets a caller keep its own default.
TEST(BlockFile, ValuesThatAreNotNumbersAreReported) {
    // Values read as numbers here: "12" quoted, "1e3" in exponent form, "$ff" with a dollar
    // prefix, and words that are no numbers.
    auto root =
        ParseBlockText("n = 3\nv = abc, 2x\nf = maybe\ns = \"12\"\ne = 1e3, $ff\nw = none\n", "x", "x.txt");
    EXPECT_EQ(ReadInt(root, "n"), 3);
    EXPECT_EQ(ReadInt(root, "s"), 12);
    EXPECT_EQ(ReadFloat(root, "e"), 1000.0f);
    // The third argument picks the value's slot; "$ff" at slot 1 reads as hex 255.
    EXPECT_EQ(ReadInt(root, "e", 1), 255);
    EXPECT_EQ(ReadString(root, "v"), "abc");  // reading text is never a problem
    // Successful reads and reading text add no problems to the tree.
    EXPECT_TRUE(BlockProblems(root).empty());

    // Reading "v" twice records a single problem, as the expected list below proves.
    EXPECT_EQ(ReadInt(root, "v"), 0);
    EXPECT_EQ(ReadInt(root, "v"), 0);
    EXPECT_EQ(ReadFloat(root, "v", 1), 2.0f);
    EXPECT_EQ(ReadBool(root, "f"), 0);
    // ReadNumber gives nullopt both for a word and for a missing path; only the word is reported,
    // with "the default is used".
    EXPECT_EQ(ReadNumber(root, "w"), std::nullopt);
    EXPECT_EQ(ReadNumber(root, "n"), 3.0f);
    EXPECT_EQ(ReadNumber(root, "missing"), std::nullopt);
    std::vector<std::string> seen;
    for (const DataProblem& p : BlockProblems(root)) seen.push_back(p.ToString());
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "x.txt:2: v = \"abc\": a number was expected; 0 is used",
                        "x.txt:2: v = \"2x\": a number was expected; 0 is used",
                        "x.txt:3: f = \"maybe\": TRUE, FALSE or a number was expected; 0 is used",
                        "x.txt:6: w = \"none\": a number was expected; the default is used",
                    }))
        << "the same value read twice is one problem";
    // Trees built by code have no file and report nothing.
    auto made = NewBlock("m", nullptr);
    SetStringValue(made, "k", "abc");
    EXPECT_EQ(ReadInt(made, "k"), 0);
    EXPECT_TRUE(BlockProblems(made).empty());
}

TEST(BlockParser, BlocksNestAndComeBackInFileOrder) {
    // "Level" and "level" are two blocks with the same name in different case; the inner block is
    // closed on the same line as its value.
    auto root = Parse(
        "Level {\n\tid = 1\n\tInner { deep = \"x\" }\n}\n"
        "level {\n\tid = 2\n}\n"
        "after = 3\n");
    EXPECT_EQ(root->name, "TEST");
    // GetBlocks matches the name ignoring case and returns both blocks in file order.
    auto levels = GetBlocks(root, "LEVEL");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->name, "LEVEL");
    EXPECT_EQ(ReadInt(levels[0], "ID"), 1);
    EXPECT_EQ(ReadInt(levels[1], "id"), 2);
    // "}" right after a value ends the entry and closes the block.
    EXPECT_EQ(ReadString(root, "level::inner::deep"), "x");
    EXPECT_EQ(ReadInt(root, "after"), 3);
    // GetAllBlocks counts only the root's direct child blocks, so the deeper Inner is not among
    // the two.
    EXPECT_EQ(GetAllBlocks(root).size(), 2u);
    EXPECT_EQ(GetEntries(root, "").size(), 1u);
    EXPECT_EQ(GetEntries(levels[0], "Id").size(), 1u);
}

TEST(BlockParser, StrayCloseEndsTheFileAndMissingCloseIsAccepted) {
    // A stray "}" ends the parse, so the later "b" never reaches the tree.
    EXPECT_FALSE(HasPath(Parse("a = 1\n}\nb = 2\n"), "b"));
    // A block left open at the end of the file keeps its entries.
    EXPECT_EQ(ReadInt(Parse("B {\n x = 4\n"), "B::x"), 4);
}

TEST(BlockParser, DeepNestingIsCutAtTheLimit) {
    std::string text;
    // 5000 opens, far past MaxDepth, all on one line.
    for (int i = 0; i < 5000; ++i) text += "b{";
    text += "v = 1\n";
    for (int i = 0; i < 5000; ++i) text += "}";
    text += "\nafter = 2\n";
    auto root = Parse(text);
    EXPECT_TRUE(Mentions(BlockProblems(root), "Blocks nested too deeply"));
    int depth = 0;
    // The depth is counted along the first child of each level, which is the single nested block
    // here.
    for (auto node = root; !node->SubFiles.empty(); node = node->SubFiles.front()) ++depth;
    EXPECT_EQ(depth, TBlockParser::MaxDepth);
    // The closes of the blocks cut off must still pair with their opens, or "after" would land
    // inside a block instead of at the root.
    EXPECT_EQ(ReadInt(root, "after"), 2) << "the closes of the dropped blocks still match";
}

// However many blocks, entries or values a text holds, the tree keeps to a bound far above
// any real file; what lies beyond is left out and reported.
TEST(BlockParser, TheTreeStopsAtItsItemLimit) {
    // Each case goes 100 items over the limit, once with entries, once with values of one entry
    // and once with empty blocks.
    const int over = TBlockParser::MaxItems + 100;
    struct Case {
        const char* what;
        std::string text;
    };
    std::string entries, values = "v = ", blocks;
    for (int i = 0; i < over; ++i) entries += "e = 1\n";
    for (int i = 0; i < over; ++i) values += "1,";
    values += "1\n";
    for (int i = 0; i < over; ++i) blocks += "b{}";
    const Case cases[] = {{"entries", entries}, {"values", values}, {"blocks", blocks}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Quiet mode is switched off again right after the parse so later tests log as usual.
        Log::SetQuiet(true);
        auto root = Parse(c.text);
        Log::SetQuiet(false);
        EXPECT_TRUE(Mentions(BlockProblems(root), "the rest of the file is ignored"));
        // Items are counted as the root's children plus every child's values, matching how the
        // three cases fill the tree.
        size_t items = root->SubFiles.size();
        for (const auto& child : root->SubFiles) items += child->Value.size();
        EXPECT_LE(items, static_cast<size_t>(TBlockParser::MaxItems));
        // More than half must be kept, so the cut comes near the limit and not at the start.
        EXPECT_GT(items, static_cast<size_t>(TBlockParser::MaxItems) / 2);
    }
}

TEST(BlockFile, GetBoolReadsWordsAndNumbers) {
    auto root = Parse("f = TRUE, false, 2, yes, \" True \"\n");
    const int expected[] = {1, 0, 2, 0, 1};
    // Numbers read as themselves (2 stays 2), words other than TRUE or FALSE read as 0, and spaces
    // inside the quotes are ignored.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ReadBool(root, "f", i), expected[i]) << i;
    // A slot past the last value reads as 0.
    EXPECT_EQ(ReadBool(root, "f", 9), 0);
}

TEST(BlockFile, MissingThingsReadAsDefaults) {
    // An empty quoted string still makes an entry, which HasPath finds under a name of any case.
    auto root = Parse("zero = 0\nname = \"\"\n");
    EXPECT_EQ(ReadInt(root, "missing"), 0);
    EXPECT_EQ(ReadString(root, "missing"), "");
    EXPECT_EQ(ReadFloat(root, "a::b::c"), 0.0f);
    EXPECT_FALSE(HasPath(root, "missing"));
    EXPECT_TRUE(HasPath(root, "zero"));
    EXPECT_TRUE(HasPath(root, "NAME"));
    EXPECT_EQ(ReadInt(root, "zero", 5), 0);

    // FindPath gives an empty block for a missing path, not null, and the block is not added to
    // the tree; FindPathNoNew gives null for the same path.
    auto detached = FindPath(root, "no::such");
    ASSERT_TRUE(detached);
    EXPECT_TRUE(detached->SubFiles.empty());
    EXPECT_EQ(root->SubFiles.size(), 2u) << "a missing block is not added to the tree";
    EXPECT_FALSE(FindPathNoNew(root, "no::such"));
    // A null root reads as the default.
    EXPECT_EQ(ReadInt(nullptr, "x"), 0);
}

TEST(BlockFile, PathSplitting) {
    struct Case {
        const char* path;
        std::vector<std::string> segments;
    };
    // Segments are trimmed, and single colons are not separators; the cases fix how stray colons
    // end up inside segments and how a trailing "::" adds an empty one.
    const Case cases[] = {
        {"a::b::c", {"a", "b", "c"}},
        {" A :: b ", {"A", "b"}},
        {"a:b::c", {"ab", "c"}},
        {":x", {":x"}},
        {"::a", {":a"}},
        {"a::", {"a", ""}},
        {"x", {"x"}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitBlockPath(c.path), c.segments) << c.path;
}

TEST(BlockFile, SetValueGrowsExistingEntriesOrAppendsNewOnes) {
    auto root = NewBlock("root", nullptr);
    SetIntValue(root, "Count", 3);
    // The second call reaches the same entry despite the different case and keeps the first
    // spelling "Count"; the skipped slot is filled with an empty string of string kind.
    SetIntValue(root, "count", 7, 2);  // same entry, slot 2; slot 1 stays empty
    auto entry = FindPath(root, "COUNT");
    EXPECT_EQ(root->SubFiles.size(), 1u);
    EXPECT_EQ(entry->name, "Count");
    EXPECT_EQ(entry->Value, (std::vector<std::string>{"3", "", "7"}));
    EXPECT_EQ(entry->typ, (std::vector<int>{KIND_INT, KIND_STRING, KIND_INT}));

    // The fifth argument true appends a second entry named "Count" instead of changing the first.
    SetStringValue(root, "Count", "again", 0, true);
    EXPECT_EQ(root->SubFiles.size(), 2u) << "replace appends a new entry";
    SetBoolValue(root, "Flag", true);
    SetFloatValue(root, "F", 0.25f);
    EXPECT_EQ(ReadString(root, "flag"), "true");
    EXPECT_EQ(ReadBool(root, "flag"), 1);
    // Floats are written with nine significant digits, so 0.25 becomes "0.250000000".
    EXPECT_EQ(ReadString(root, "f"), "0.250000000");
}

TEST(BlockFile, WriterOutput) {
    // The root's own name is never written, only what it holds; each nesting level adds a tab,
    // strings are quoted and bools are written as true or false.
    auto root = NewBlock("out.txt", nullptr);
    auto profile = NewBlock("Profile", root);
    SetStringValue(profile, "Name", "Ann Lee");
    SetIntValue(profile, "Level", -4);
    auto inner = NewBlock("Inner", profile);
    SetFloatValue(inner, "Speed", 60.0f);
    SetBoolValue(inner, "On", false);
    NewEntry(inner, "Empty");  // an entry without values writes nothing
    auto mixed = NewEntry(root, "Mixed");
    // The second argument of AddEntry is the slot, so the three values come out in order, each in
    // the style of its kind.
    mixed->AddEntry("7", 0, KIND_INT);
    mixed->AddEntry("1.5", 1, KIND_FLOAT);
    mixed->AddEntry("x", 2, KIND_STRING);
    EXPECT_EQ(BlockFileText(root),
              "Profile{\n"
              "\tName = \"Ann Lee\"\n"
              "\tLevel = -4\n"
              "\tInner{\n"
              "\t\tSpeed = 60.0000000\n"
              "\t\tOn = false\n"
              "\t}\n"
              "}\n"
              "Mixed = 7, 1.50000000, \"x\"\n");
}

TEST(BlockFile, WrittenTextParsesBackToTheSameTree) {
    const char* text = "A{\n\tx = 1, 2.50000000, \"s t\", true\n\tB{\n\t\ty = \"\"\n\t}\n}\nz = -3\n";
    auto root = Parse(text);
    // The written text must match the parsed text byte for byte.
    EXPECT_EQ(BlockFileText(root),
              "A{\n\tx = 1, 2.50000000, \"s t\", true\n\tB{\n\t\ty = \"\"\n\t}\n}\nz = -3\n");
}

TEST(BlockFile, SettingsRoundTrip) {
    TempDir dir;
    const std::string path = dir / "Data/Settings.txt";
    ASSERT_TRUE(FileSystem::CreateFolder(dir / "Data"));
    // SaveBlockFile writes to the path given as the root's name.
    auto root = NewBlock(path, nullptr);
    SetFloatValue(root, "SoundVolume", 0.7f);
    SetFloatValue(root, "MusicVolume", 0.7f);
    SetIntValue(root, "FullScreen", 1);
    SetIntValue(root, "MusicOn", 1);
    SetIntValue(root, "SoundOn", 1);
    SetIntValue(root, "TutorialOn", 1);
    ASSERT_TRUE(SaveBlockFile(root));
    // 0.7f is written as 0.699999988 because nine digits show the float's nearest stored value;
    // reading it back gives exactly 0.7f again.
    EXPECT_EQ(FileBytes(path),
              "SoundVolume = 0.699999988\n"
              "MusicVolume = 0.699999988\n"
              "FullScreen = 1\n"
              "MusicOn = 1\n"
              "SoundOn = 1\n"
              "TutorialOn = 1\n");

    auto loaded = LoadBlockFile(path);
    EXPECT_EQ(ReadInt(loaded, "Fullscreen"), 1);
    EXPECT_EQ(ReadFloat(loaded, "soundvolume"), 0.7f);
    EXPECT_EQ(ReadInt(loaded, "TUTORIALON"), 1);
}

TEST(BlockFile, LoadingAMissingFileGivesAnEmptyRoot) {
    TempDir dir;
    // A missing file still gives a root, so callers need no null check, and the failure is
    // recorded as a problem on it.
    auto root = LoadBlockFile(dir / "nope.txt");
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->SubFiles.empty());
    EXPECT_TRUE(Mentions(BlockProblems(root), "nope.txt: the file cannot be read"));
}

TEST(BlockFile, Latin1FilesReadAsUtf8AndSaveAsLatin1) {
    TempDir dir;
    // The file holds the single Latin-1 byte for é; reading turns it into UTF-8 and saving writes
    // the single byte back.
    const std::string path = dir.Put("names.txt", "name = \"Caf\xE9\"\n");
    auto root = LoadBlockFile(path);
    EXPECT_EQ(ReadString(root, "name"), "Caf\u00e9");
    auto out = NewBlock(dir / "out.txt", nullptr);
    SetStringValue(out, "name", ReadString(root, "name"));
    ASSERT_TRUE(SaveBlockFile(out));
    EXPECT_EQ(FileBytes(dir / "out.txt"), "name = \"Caf\xE9\"\n");
}

}  // namespace

/*
 * Tests the text-file helpers. ParseTxtLines splits on '\n' into a TTxtFile, and GetLine reads it
 * with 1-based indices. ExpandPath substitutes the AppDirs base folder and language for [BDIR] and
 * [LANG], and LoadTxtFile loads through the expanded path. The SplitChar, SplitEx and SplitQuoted
 * splitters cut on separators, and SplitEx and SplitQuoted can protect separators inside
 * open/close regions. The Placeholders fixture saves and restores the global AppDirs settings
 * around each test that changes them.
 */
#include "datafiles/TTxtFile.h"

#include <gtest/gtest.h>

#include "datafiles/TextSplit.h"
#include "platform/AppDirs.h"
#include "support/TempDir.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TxtFile, SplittingIntoLines) {
    struct Case {
        const char* text;
        Lines lines;
    };
    const Case cases[] = {
        {"one\ntwo\nthree\n", {"one", "two", "three"}},
        {"one\ntwo\nthree", {"one", "two", "three"}},
        {"one\n\nthree\n", {"one", "", "three"}},
        {"crlf\r\nline\r\n", {"crlf\r", "line\r"}},
        {"\n", {""}},
        {"", {}},
    };
    // Only '\n' ends a line, so '\r' stays in it. A final newline adds no empty line, and "\n"
    // alone gives one empty line.
    for (const auto& c : cases) EXPECT_EQ(ParseTxtLines(c.text).txt, c.lines) << c.text;
}

TEST(TxtFile, GetLineCountsFromOne) {
    const TTxtFile file = ParseTxtLines("first\nsecond\n");
    EXPECT_EQ(file.Lines(), 2);
    // Index 0, negatives and indices past the last line all give an empty string instead of
    // failing.
    EXPECT_EQ(GetLine(file, 0), "");
    EXPECT_EQ(GetLine(file, 1), "first");
    EXPECT_EQ(GetLine(file, 2), "second");
    EXPECT_EQ(GetLine(file, 3), "");
    EXPECT_EQ(GetLine(file, -1), "");
    EXPECT_EQ(NewTxtFile().Lines(), 0);
}

// Swaps the folders for one test.
class Placeholders : public testing::Test {
  protected:
    // AppDirs is global state. Without this save and restore, one test's folder or language would
    // leak into later tests in the same process.
    void SetUp() override {
        savedBase_ = AppDirs::BaseDir();
        savedLanguage_ = AppDirs::Language();
    }
    void TearDown() override {
        AppDirs::SetBaseDir(savedBase_);
        AppDirs::SetLanguage(savedLanguage_);
    }
    std::string savedBase_;
    std::string savedLanguage_;
};

TEST_F(Placeholders, AreReplacedEverywhere) {
    AppDirs::SetBaseDir("G/");
    AppDirs::SetLanguage("pl");
    EXPECT_EQ(ExpandPath("[BDIR]Local/[LANG]/txt/[LANG].txt"), "G/Local/pl/txt/pl.txt");
    // ExpandBaseDir replaces only [BDIR] and leaves [LANG] untouched.
    EXPECT_EQ(ExpandBaseDir("[BDIR]x/[LANG]"), "G/x/[LANG]");
    AppDirs::SetBaseDir("[BDIR]/");  // a replacement is never expanded again
    EXPECT_EQ(ExpandBaseDir("[BDIR]"), "[BDIR]/");
}

TEST_F(Placeholders, LoadTheCurrentLanguageFile) {
    TempDir dir;
    // The file is stored in lowercase but loaded through a mixed-case path, so the lookup is
    // expected to ignore letter case.
    dir.Put("game/local/de/txt/menu.txt", "Spielen\nOptionen\n");
    AppDirs::SetBaseDir(dir / "Game");
    AppDirs::SetLanguage("de");
    auto file = LoadTxtFile("[BDIR]Local/[LANG]/Txt/Menu.txt");
    ASSERT_TRUE(file);
    EXPECT_EQ(GetLine(*file, 2), "Optionen");
    // A file that does not exist yields an empty result rather than an empty file.
    EXPECT_FALSE(LoadTxtFile("[BDIR]Local/[LANG]/txt/none.txt"));
}

TEST(TextSplit, SplitChar) {
    EXPECT_EQ(SplitChar("a,,b", ','), (Lines{"a", "", "b"}));
    // A trailing separator adds no final empty piece, but a leading one does add an empty first
    // piece.
    EXPECT_EQ(SplitChar("a,b,", ','), (Lines{"a", "b"}));
    EXPECT_EQ(SplitChar(",a", ','), (Lines{"", "a"}));
    EXPECT_EQ(SplitChar("", ','), Lines{});
    EXPECT_EQ(SplitWords("one two"), (Lines{"one", "two"}));
    EXPECT_EQ(SplitLines("x\ny\n"), (Lines{"x", "y"}));
}

TEST(TextSplit, SplitEx) {
    struct Case {
        const char* text;
        const char* sep;
        const char* open;
        const char* close;
        Lines pieces;
    };
    // Open and close markers are removed from the pieces, and empty markers turn regions off. In
    // "((a,b)),c", the first '(' opens the region and the first ')' closes it, which leaves
    // "(a,b".
    const Case cases[] = {
        {"a,(b,c),d", ",", "(", ")", {"a", "b,c", "d"}},
        {"a,(b,c),d", ",", "", "", {"a", "(b", "c)", "d"}},
        {"a::b::", "::", "", "", {"a", "b"}},
        {",a,,b", ",", "(", ")", {"", "a", "", "b"}},
        {"x)y,(z", ",", "(", ")", {"xy", "z"}},  // a close outside a region is dropped too
        {"[a|b]|c", "|", "[", "]", {"a|b", "c"}},
        {"a:", "::", "", "", {"a:"}},                 // a separator must fit inside the text
        {"((a,b)),c", ",", "(", ")", {"(a,b", "c"}},  // nesting is not counted
    };
    for (const auto& c : cases) EXPECT_EQ(SplitEx(c.text, c.sep, c.open, c.close), c.pieces) << c.text;
}

TEST(TextSplit, SplitQuotedKeepsQuotedSeparators) {
    // Quoted text keeps its quotes and its separators, while the bracket markers are stripped.
    EXPECT_EQ(SplitQuoted("a,\"b,c\",(d,e)", ",", "(", ")"), (Lines{"a", "\"b,c\"", "d,e"}));
}

}  // namespace

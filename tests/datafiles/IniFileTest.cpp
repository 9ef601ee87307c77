/*
 * Tests ParseIniText, which turns text into named sections of id/data parameters, along with the
 * parameter readers, saving and loading INI files, and the MakeLineTokens tokenizer. Keys and
 * values are stored upper-cased, section names as written, and lookups ignore case. Words that
 * form no parameter are dropped; when a file name and DataProblems list are given, each is also
 * reported with its line.
 */
#include "datafiles/IniFile.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "datafiles/TTL.h"
#include "support/TempDir.h"

namespace {

TEST(IniFile, SectionsKeysAndValues) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"[Tuning]\nPopUpShowSpeed = 0.5\n", "popupshowspeed", "0.5"},
        {"[Tuning]\nPopUpShowSpeed=0.5", "POPUPSHOWSPEED", "0.5"},  // no spaces, no final line break
        {"[Tuning]\r\nflag = true\r\n", "Flag", "TRUE"},            // CR-LF and lower-case value
        {"[Tuning]\n\tkey = x\n", "KEY", "X"},                      // words are trimmed
    };
    // Lookup ignores the key's case. Values are upper-cased ("true" becomes "TRUE") and trimmed of
    // tabs, spaces and CR.
    for (const auto& c : cases) {
        const auto sections = ParseIniText(c.text);
        ASSERT_EQ(sections.size(), 1u) << c.text;
        EXPECT_EQ(sections[0].name, "Tuning");
        EXPECT_EQ(sections[0].GetParam(c.key), c.value) << c.text;
    }
    EXPECT_FLOAT_EQ(ParseIniText("[a]\nk = 0.5\n")[0].GetParamFloat("K"), 0.5f);
}

TEST(IniFile, WordsOutsideSectionsAndBrokenGroups) {
    EXPECT_TRUE(ParseIniText("").empty());
    // Parameters before any header belong to no section and are dropped, so text without a header
    // yields no sections.
    EXPECT_TRUE(ParseIniText("loose = 1\n").empty());

    auto sections = ParseIniText("early = 1\n[One]\na = 1\nb = 2\n[Two]\nc = 3\n");
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].params.size(), 2u);
    EXPECT_EQ(sections[1].GetParamInt("c"), 3);

    // Without "=" the grouping shifts: "a", "1", "b" is one group.
    sections = ParseIniText("[S]\na 1 b = 2\n");
    // Words are read in threes (key, "=", value), so "a 1 b" stores id "A" with data "B", and the
    // leftover "= 2" makes no parameter.
    ASSERT_EQ(sections[0].params.size(), 1u);
    EXPECT_EQ(sections[0].params[0].id, "A");
    EXPECT_EQ(sections[0].params[0].data, "B");

    // A group cut short by the next header or the end is dropped.
    sections = ParseIniText("[S]\nk =\n[T]\nm =");
    // Both sections are still created, each with no parameters.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_TRUE(sections[0].params.empty());
    EXPECT_TRUE(sections[1].params.empty());
}

// The readings above are the format's; each still tells the content author which line.
TEST(IniFile, WordsThatMakeNoParameterAreReported) {
    const struct {
        const char* text;
        const char* problems;
    } cases[] = {
        {"[S]\nk = 1\n", ""},
        {"early = 1\n[S]\n", "i.txt:1: \"early\" comes before the first [section] and is ignored\n"},
        {"[S]\na 1 b = 2\n", "i.txt:2: \"a\" is not followed by \"= value\"\n"},
        {"[S]\nk =\n[T]\nm =",
         "i.txt:2: \"k\" has no value and is ignored\ni.txt:4: \"m\" has no value and is ignored\n"},
        {"[S\nk = 1\n", "i.txt:1: section header [S does not end with \"]\"\n"},
    };
    Log::SetQuiet(true);
    for (const auto& c : cases) {
        DataProblems problems;
        ParseIniText(c.text, "i.txt", &problems);
        std::string seen;
        for (const DataProblem& p : problems) seen += p.ToString() + "\n";
        EXPECT_EQ(seen, c.problems) << c.text;
    }
    Log::SetQuiet(false);
}

TEST(IniFile, ParamReading) {
    const TIniParam cases[] = {{"A", "TRUE"}, {"B", "1"}, {"C", "FALSE"}};
    EXPECT_EQ(cases[0].GetBool(), 1);
    // GetBool gives 1 only for the word TRUE, while GetInt reads "1" as the number 1.
    EXPECT_EQ(cases[1].GetBool(), 0) << "only the word TRUE is a true flag";
    EXPECT_EQ(cases[2].GetBool(), 0);
    EXPECT_EQ(cases[1].GetInt(), 1);
    EXPECT_EQ(cases[0].ToString(), "A = TRUE");
}

TEST(IniFile, SetParamAndSave) {
    TempDir dir;
    auto section = NewIniSection("Values");
    section.SetParamInt("Count", 3);
    section.SetParamFloat("Speed", 0.7f);
    // The key matches "Count" regardless of case, so its value changes to 4 but the stored
    // spelling stays "Count".
    section.SetParamInt("count", 4);  // replaces, keeping the first spelling
    ASSERT_TRUE(SaveIniFile({section, NewIniSection("Empty")}, dir / "out.ini"));
    // Each section is written as its header, then "key = value" lines, then a blank line, even an
    // empty section. Floats get nine significant digits, so 0.7f prints as 0.699999988.
    EXPECT_EQ(FileBytes(dir / "out.ini"), "[Values]\nCount = 4\nSpeed = 0.699999988\n\n[Empty]\n\n");

    // The upper-case name finds out.ini. A missing file gives an empty result that tests false.
    auto loaded = LoadIniFile(dir / "OUT.INI");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 2u);
    EXPECT_EQ((*loaded)[0].GetParamInt("COUNT"), 4);
    EXPECT_FALSE(LoadIniFile(dir / "missing.ini"));
}

TEST(LineTokens, SplitsWordsSeparatorsAndQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
    };
    // A space next to a separator, a double space, or a separator at the start leaves an empty
    // token. A trailing space adds none, and quoted text stays one token without its quotes.
    const Case cases[] = {
        {"Say = \"hello there\"", {"Say", "", "=", "", "hello there"}},
        {"a  b", {"a", "", "b"}},
        {"#Anna#Smile", {"", "#", "Anna", "#", "Smile"}},
        {"x=1", {"x", "=", "1"}},
        {"trailing ", {"trailing"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeLineTokens(c.line).Line, c.tokens) << c.line;

    const TTL ttl = MakeLineTokens("Say = \"hello there\"");
    EXPECT_EQ(ttl.First, "Say");
    EXPECT_EQ(ttl.GetLast(), "hello there");
    // The token at index 1 here is the empty one between "Say" and "=".
    EXPECT_EQ(ttl.GetSecondToken(), "");
    // Tokens from the third on are joined by single spaces: "=", "" and "hello there" give "=
    // hello there". GetRestLine joins all five the same way.
    EXPECT_EQ(ttl.GetAfterHash(), "=  hello there");
    EXPECT_EQ(ttl.GetRestLine(), "Say  =  hello there");
    EXPECT_EQ(ttl.ToString(), "( Say )Say  =  hello there ");
}

TEST(LineTokens, EmptyLines) {
    EXPECT_TRUE(MakeLineTokens("").isEmpty());
    // Emptiness is judged by the first token alone: none, an empty one from a leading space, or a
    // "-" comment; a "-" later in the line does not count.
    EXPECT_TRUE(MakeLineTokens("- a comment").isEmpty());
    EXPECT_TRUE(MakeLineTokens(" word").isEmpty()) << "a leading space makes the first token empty";
    EXPECT_FALSE(MakeLineTokens("word - x").isEmpty());
    // No tokens gives "" rather than failing.
    EXPECT_EQ(MakeLineTokens("").GetLast(), "");
}

}  // namespace

// The language table: plural rules read from text, numbers grouped, counted texts.
#include <gtest/gtest.h>

#include "datafiles/LanguageTable.h"

TEST(LanguageTable, PluralRulesPickTheFormTheirTestsName) {
    struct Case {
        const char* rule;
        std::vector<std::pair<int64_t, size_t>> forms;  // number, form
    };
    const Case cases[] = {
        {"n = 1", {{0, 1}, {1, 0}, {2, 1}, {11, 1}, {101, 1}}},
        {"n = 0, 1", {{0, 0}, {1, 0}, {2, 1}}},
        // Three forms by the last digits (as Polish counts).
        {"n = 1; n % 10 = 2..4 and n % 100 != 12..14",
         {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {22, 1}, {112, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        DataProblems problems;
        const LanguageTable table = LanguageTable::Parse(std::string("Plural = ") + c.rule, "t", &problems);
        EXPECT_TRUE(problems.empty());
        for (const auto& [n, form] : c.forms) EXPECT_EQ(table.FormOf(n), form) << n;
    }
}

TEST(LanguageTable, UnreadableLinesAreNamedAndKeepEnglishRules) {
    DataProblems problems;
    const LanguageTable table = LanguageTable::Parse(
        "# comment\nName = Deutsch\nPlural = m = 1\nThousands = .\nColour = blue\njust words\n",
        "de/language.txt", &problems);
    EXPECT_EQ(table.name, "Deutsch");
    EXPECT_EQ(table.thousands, ".");
    EXPECT_EQ(table.FormOf(1), 0u);
    EXPECT_EQ(table.FormOf(2), 1u);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_EQ(problems[1].line, 5);
    EXPECT_EQ(problems[2].line, 6);
}

TEST(LanguageTable, NumbersAndCounts) {
    LanguageTable german = LanguageTable::Parse("Thousands = .\nPlural = n = 1", "", nullptr);
    EXPECT_EQ(german.Number(0), "0");
    EXPECT_EQ(german.Number(999), "999");
    // Groups of three digits from the right take the separator, placed after the minus sign for
    // negative numbers.
    EXPECT_EQ(german.Number(1000), "1.000");
    EXPECT_EQ(german.Number(1234567), "1.234.567");
    EXPECT_EQ(german.Number(-12345), "-12.345");
    // The form is chosen from the "|"-separated list by FormOf, and "#" becomes Number(n), so 2500
    // shows as "2.500".
    EXPECT_EQ(german.Count(1, "# Stern|# Sterne"), "1 Stern");
    EXPECT_EQ(german.Count(3, "# Stern|# Sterne"), "3 Sterne");
    EXPECT_EQ(german.Count(2500, "# Stern|# Sterne"), "2.500 Sterne");
    EXPECT_EQ(german.Count(3, "only one form #"), "only one form 3");  // a missing form falls to the last
    EXPECT_EQ(LanguageTable::Reference().Number(12345), "12,345");
    // "space" names the no-break space U+00A0.
    EXPECT_EQ(LanguageTable::Parse("Thousands = space", "", nullptr).Number(1000), "1\u00a0000");
}

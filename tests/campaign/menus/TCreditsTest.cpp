// The credits: rows and their text classes from the credits file, whatever its line ends.
#include "campaign/menus/TCredits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/TTxtFile.h"
#include "ui/ClassManager.h"

namespace {
// Before each test the three credit classes are replaced by new ones made with NewTextClass, and
// the saved set is restored afterwards, so a row's class can be checked by comparing pointers.
class CreditsFile : public testing::Test {
  protected:
    void SetUp() override {
        saved_ = TextClasses();
        TextClasses().CreditsText1 = NewTextClass(nullptr, std::nullopt, std::nullopt, std::nullopt);
        TextClasses().CreditsText2 = NewTextClass(nullptr, std::nullopt, std::nullopt, std::nullopt);
        TextClasses().CreditsText3 = NewTextClass(nullptr, std::nullopt, std::nullopt, std::nullopt);
    }
    void TearDown() override { TextClasses() = saved_; }
    // Turns the rows into "kind:text|" pieces. CreditsText2 reads as heading, CreditsText3 as
    // title, and any other class as line, so one string comparison checks every row's class and
    // text together.
    std::string Describe(const std::vector<TCreditData>& rows) const {
        std::string out;
        for (const auto& r : rows) {
            const char* kind = r.cl == TextClasses().CreditsText2   ? "heading"
                               : r.cl == TextClasses().CreditsText3 ? "title"
                                                                    : "line";
            out += std::string(kind) + ":" + r.txt + "|";
        }
        return out;
    }
    NamedTextClasses saved_;
};

TEST_F(CreditsFile, MarkersChooseTheClassAndLineEndsDoNotShow) {
    const std::string expected = "title:Larkspire|line:A story|line:|heading:Made by|line:The team|";
    // The same lines are parsed once with LF and once with CR LF ends, and both must give
    // identical rows. For example, $Larkspire$ becomes the title Larkspire, and the blank line
    // becomes an empty line row.
    for (const char* eol : {"\n", "\r\n"}) {
        SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
        const std::string e = eol;
        const TTxtFile file =
            ParseTxtLines("$Larkspire$" + e + "A story" + e + e + "#Made by#" + e + "The team" + e);
        EXPECT_EQ(Describe(ParseCredits(file)), expected);
    }
    // A marker without its closing twin keeps the rest of the line whole.
    EXPECT_EQ(Describe(ParseCredits(ParseTxtLines("#Fonts\n$\n"))), "heading:Fonts|title:|");
}

// Reads the credits file from the source tree. No row may keep a # or $ marker or a carriage
// return, and the first row must carry the title class.
TEST_F(CreditsFile, TheShippedCreditsReadAsHeadingsAndLines) {
    auto file = LoadTxtFile(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/local/en/txt/credits.txt");
    ASSERT_TRUE(file.has_value());
    const auto rows = ParseCredits(*file);
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        EXPECT_EQ(r.txt.find('#'), std::string::npos) << r.txt;
        EXPECT_EQ(r.txt.find('$'), std::string::npos) << r.txt;
        EXPECT_EQ(r.txt.find('\r'), std::string::npos) << r.txt;
    }
    EXPECT_EQ(rows.front().cl, TextClasses().CreditsText3);
}
}  // namespace

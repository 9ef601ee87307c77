// RCM files: typing of entries, lookups by "::" path, defaults, and the messages a content
// author gets for a broken file.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Log.h"
#include "match3/TRCMFile.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {
struct RCMTest : ::testing::Test {
    TempDir dir;
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }
    std::unique_ptr<TRCMFile> Load(const std::string& text, const std::string& name = "f.txt") {
        std::ofstream(dir.Path() + name, std::ios::binary) << text;
        FileSystem::ClearCache();
        return LoadRCMFile(dir.Path() + name);
    }
};

TEST_F(RCMTest, EntryTypesAndValues) {
    auto f = Load(
        "g {\n"
        "\tsize = 8, 8\n"
        "\ta = \"a, b\", \"c\"\n"
        "\tt = -1\n"
        "\tu = .5\n"
        "\te = \"\"\n"
        "\tw = 1 = 2\n"
        "}\n");
    EXPECT_EQ(f->getString("g::size", 0), " 8");  // kept as written, blank included
    EXPECT_EQ(f->getString("g::size", 1), " 8");
    EXPECT_FLOAT_EQ(f->getFloat("g::size", 1), 8.0f);
    EXPECT_EQ(f->getString("g::a", 0), "a, b");
    EXPECT_EQ(f->getString("g::a", 1), "c");
    EXPECT_FLOAT_EQ(f->getFloat("g::t", 0), -1.0f);
    EXPECT_EQ(f->findEntry("g::u")->_type, 0);  // ".5" is not a number entry
    EXPECT_EQ(f->getString("g::u", 0), "");
    EXPECT_FLOAT_EQ(f->getFloat("g::u", 0), 0.0f);
    EXPECT_EQ(f->getString("g::e", 0), "");
    EXPECT_EQ(f->getString("g::w", 0), " 1 ");  // text after a second "=" is dropped
    EXPECT_EQ(f->getInt("g::w", 0), 1);
}

TEST_F(RCMTest, LookupIgnoresCaseAndMissingGivesDefaults) {
    auto f = Load("settings\n{\n\tMinMove = 3, 4\n}\n");
    EXPECT_FLOAT_EQ(f->getFloat("SETTINGS::minmove", 1), 4.0f);
    EXPECT_FLOAT_EQ(f->getFloat("settings::MinMove", 5), 0.0f);  // past the last value
    EXPECT_EQ(f->getString("settings::nothing", 0), "");
    EXPECT_EQ(f->getString("nogroup::MinMove", 0), "");
}

TEST_F(RCMTest, NestedGroupsAndRootEntries) {
    auto f =
        Load("top = 5\nlevel {\n\tdata {\n\t\tsize = 2, 3\n\t}\n\ttile {\n\t\trow0 = \"1 2\", \"0\"\n\t}\n}");
    EXPECT_FLOAT_EQ(f->getFloat("top", 0), 5.0f);
    EXPECT_EQ(f->getInt("level::data::size", 1), 3);
    EXPECT_EQ(f->getString("level::tile::row0", 0), "1 2");
    EXPECT_EQ(f->getString("level::tile::row0", 1), "0");
    // The file ended in "}" without a line break and still loaded whole.
    EXPECT_TRUE(f->isLoaded());
}

TEST_F(RCMTest, SaveWritesGroupsButNotRootEntries) {
    auto f = Load("top = 5\ng {\n\tn = 3.00000000, 2.5\n\ts = \"x y\"\n}\n");
    f->setFloat("g::made::v", 2.5f, 1);
    f->setString("g::s", "z", 1);
    const std::string out = dir.Path() + "out.txt";
    ASSERT_TRUE(f->save(out));
    auto back = LoadRCMFile(out);
    EXPECT_EQ(back->getString("top", 0), "");
    EXPECT_EQ(back->getString("g::n", 0), " 3");  // whole numbers are written as integers
    EXPECT_FLOAT_EQ(back->getFloat("g::n", 1), 2.5f);
    EXPECT_EQ(back->getString("g::s", 1), "z");
    EXPECT_EQ(back->getString("g::made::v", 0), " 0");  // the gap before index 1
    EXPECT_FLOAT_EQ(back->getFloat("g::made::v", 1), 2.5f);
}

// Each broken file loads as far as the rules allow and names the line to fix.
TEST_F(RCMTest, ProblemsNameTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* words;
        bool loaded;
    };
    const Case cases[] = {
        {"g {\n\ta = 1\n\th {\n\t\tb = 2\n}\n", 1, "braces do not balance", false},
        // Balanced, but a "}" at root level ends reading there.
        {"g {\n}\n}\nroot = 7\n{\n", 3, "closes no group", true},
        {"g {\n\ta = 1\n}\n}\n", 4, "braces do not balance", false},
        {"g {\n\ta = 1\n\tb = text\n}\n", 3, "quoted text", true},
        {"g {\n\ta = 1\n\tstray words\n\tb = 2\n}\n", 3, "glued", true},
        {"g {\n\ta = 1 }\n", 2, "lost", true},
        {"g {\n\ta = \"{x}\"\n}\n", 2, "inside quotes", true},
    };
    for (const Case& c : cases) {
        auto f = Load(c.text);
        ASSERT_FALSE(f->problems.empty()) << c.text;
        EXPECT_EQ(f->problems[0].file, dir.Path() + "f.txt");
        EXPECT_EQ(f->problems[0].line, c.line) << c.text;
        EXPECT_NE(f->problems[0].text.find(c.words), std::string::npos) << f->problems[0];
        EXPECT_TRUE(Log::Has(LogLevel::Error, f->problems[0].ToString())) << f->problems[0];
        EXPECT_EQ(f->isLoaded(), c.loaded) << c.text;
    }
    auto unbalanced = Load("g {\n\ta = 1\n\th {\n}\n");
    EXPECT_EQ(unbalanced->getString("g::a", 0), "");
    auto early = Load("a = 1\n}\nroot = 7\n{\n");
    EXPECT_EQ(early->getString("a", 0), " 1");
    EXPECT_EQ(early->getString("root", 0), "");
}

// A value read as a number that is not one reads as 0, as before, but is no longer silent;
// numbered groups are checked against their count in both directions.
TEST_F(RCMTest, ReadingReportsWhatTheDataGetsWrong) {
    auto f = Load(
        "chips {\n"
        "\ti = 2\n"
        "\tchip1 {\n\t\tid = 1, abc\n\t\tname = \"x\"\n\t}\n"
        "\tchip3 {\n\t\tid = 3\n\t}\n"
        "}\n");
    ASSERT_TRUE(f->problems.empty()) << f->problems[0];  // the text itself is well formed
    EXPECT_EQ(f->getInt("chips::chip1::id", 0), 1);
    EXPECT_EQ(f->getInt("chips::chip1::id", 1), 0);
    EXPECT_EQ(f->getInt("chips::chip1::name", 0), 0);
    EXPECT_EQ(f->getInt("chips::chip1::id", 1), 0);  // the same value again: one problem
    f->checkNumbered("chips", "chip", "chips::i");
    std::vector<std::string> seen;
    for (const DataProblem& p : f->problems) seen.push_back(std::to_string(p.line) + " " + p.text);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "4 chips::chip1::id value 2 \"abc\" is not a number; 0 is used",
                        "5 chips::chip1::name value 1 \"x\" is not a number; 0 is used",
                        "7 chips::chip3 is beyond the count chips::i = 2 and is ignored",
                        "2 chips::chip2 is missing (chips::i = 2)",
                    }));
}

TEST_F(RCMTest, MissingFileIsEmpty) {
    auto f = LoadRCMFile(dir.Path() + "none.txt");
    ASSERT_EQ(f->problems.size(), 1u);
    EXPECT_EQ(f->problems[0].ToString(), dir.Path() + "none.txt: the file is missing");
    EXPECT_FALSE(f->isLoaded());
    EXPECT_EQ(f->getString("a", 0), "");
}
}  // namespace

// RCM files: typing of entries, lookups by "::" path, defaults, and the messages a content
// author gets for a broken file.
#include <gtest/gtest.h>

#include <fstream>

#include "match3/TRCMFile.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {
struct RCMTest : ::testing::Test {
    TempDir dir;
    void SetUp() override { SetRCMConsoleOutput(false); }
    void TearDown() override { SetRCMConsoleOutput(true); }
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
        {"g {\n\ta = 1\n\th {\n\t\tb = 2\n}\n", 1, "Blad nawiasow klamrowych", false},
        // Balanced, but a "}" at root level ends reading there.
        {"g {\n}\n}\nroot = 7\n{\n", 3, "closes no group", true},
        {"g {\n\ta = 1\n}\n}\n", 4, "Blad nawiasow klamrowych", false},
        {"g {\n\ta = 1\n\tstray words\n\tb = 2\n}\n", 3, "glued", true},
        {"g {\n\ta = 1 }\n", 2, "lost", true},
        {"g {\n\ta = \"{x}\"\n}\n", 2, "inside quotes", true},
    };
    for (const Case& c : cases) {
        auto f = Load(c.text);
        ASSERT_FALSE(f->messages.empty()) << c.text;
        EXPECT_EQ(f->messages[0].line, c.line) << c.text;
        EXPECT_NE(f->messages[0].text.find(c.words), std::string::npos) << f->messages[0].text;
        EXPECT_EQ(f->isLoaded(), c.loaded) << c.text;
    }
    auto unbalanced = Load("g {\n\ta = 1\n\th {\n}\n");
    EXPECT_EQ(unbalanced->getString("g::a", 0), "");
    auto early = Load("a = 1\n}\nroot = 7\n{\n");
    EXPECT_EQ(early->getString("a", 0), " 1");
    EXPECT_EQ(early->getString("root", 0), "");
}

TEST_F(RCMTest, MissingFileIsEmpty) {
    auto f = LoadRCMFile(dir.Path() + "none.txt");
    ASSERT_EQ(f->messages.size(), 1u);
    EXPECT_NE(f->messages[0].text.find("Nie znaleziono pliku : "), std::string::npos);
    EXPECT_FALSE(f->isLoaded());
    EXPECT_EQ(f->getString("a", 0), "");
}
}  // namespace

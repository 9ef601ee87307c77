/*
 * Tests the case-insensitive file layer and its text helpers. Names are resolved against real
 * folder listings, with an exact spelling preferred and a cached listing that still finds files
 * made later. Text is read as UTF-8 or UTF-16 when a byte-order mark says so; otherwise it is read
 * as UTF-8 if the whole text is valid UTF-8, else as Latin-1. Writes replace the target while
 * keeping its spelling and mode, and a failed write logs an error and leaves the old file intact.
 * Each test builds its own folder tree with TempDir, and DiskFull makes writes run out of space
 * while it is in scope.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "core/Log.h"
#include "platform/TextEncoding.h"
#include "support/DiskFull.h"
#include "support/TempDir.h"

namespace {

TEST(FileSystem, ResolvesNamesWithoutRegardToCase) {
    TempDir dir;
    dir.Put("data/levels/stage-1/Level-1.txt", "x");
    std::string base = dir.Path();
    // The folder path ends in "/", and each case starts with one, so the trailing slash is dropped
    // to avoid a doubled slash.
    base.pop_back();  // the cases start with "/"
    struct Case {
        const char* asked;
        const char* found;
    };
    const Case cases[] = {
        {"/Data/Levels/Stage-1/level-1.txt", "/data/levels/stage-1/Level-1.txt"},
        {"/data/levels/stage-1/Level-1.txt", "/data/levels/stage-1/Level-1.txt"},
        // Components that do not exist are kept as written, so new files can be made.
        {"/DATA/New/File.TXT", "/data/New/File.TXT"},
        {"/data//levels/", "/data/levels/"},
    };
    // The third case resolves the existing "data" while keeping the missing "New" and "File.TXT"
    // as written; the fourth collapses the doubled slash.
    for (const auto& c : cases) EXPECT_EQ(FileSystem::Resolve(base + c.asked), base + c.found) << c.asked;
    EXPECT_EQ(FileSystem::TypeOf(base + "/DATA/LEVELS"), FileType::Folder);
    EXPECT_EQ(FileSystem::TypeOf(base + "/data/levels/STAGE-1/LEVEL-1.TXT"), FileType::File);
    EXPECT_EQ(FileSystem::TypeOf(base + "/data/none"), FileType::None);
}

TEST(FileSystem, AnExactMatchIsPreferred) {
    TempDir dir;
    dir.Put("Same.txt", "upper");
    dir.Put("same.txt", "lower");
    EXPECT_EQ(FileSystem::ReadBytes(dir / "same.txt"), "lower");
    EXPECT_EQ(FileSystem::ReadBytes(dir / "Same.txt"), "upper");
    // With no exact match, some case variant is still found; which one is not checked.
    EXPECT_TRUE(FileSystem::ReadBytes(dir / "SAME.TXT"));
}

TEST(FileSystem, FilesMadeAfterAFolderWasListedAreFound) {
    TempDir dir;
    dir.Put("first.txt", "1");
    EXPECT_TRUE(FileSystem::Exists(dir / "FIRST.txt"));  // the folder listing is now cached
    dir.Put("Second.txt", "2");                          // made behind the cache's back
    // The cached listing has no "Second.txt", so a miss must look at the folder again rather than
    // trust the cache.
    EXPECT_EQ(FileSystem::ReadBytes(dir / "second.TXT"), "2");
}

TEST(FileSystem, ReadTextDecodesByByteOrderMark) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        const char* text;
    };
    const Case cases[] = {
        {"latin1", "Caf\xE9", "Caf\u00e9"},
        {"utf8",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9",
         "Caf\u00e9"},
        {"utf8bad",
         "\xEF\xBB\xBF"
         "a\xFF",
         "a\uFFFD"},
        {"utf16le",
         std::string("\xFF\xFE"
                     "A\0\xE9\0\x3D\xD8\x00\xDE",
                     10),
         "A\u00e9\U0001F600"},
        {"utf16be", std::string("\xFE\xFF\0A\0\xE9", 6), "A\u00e9"},
        {"utf16odd",
         std::string("\xFF\xFE"
                     "A\0B",
                     5),
         "A\uFFFD"},
        {"empty", "", ""},
    };
    // The cases cover Latin-1 without a mark, UTF-8 after a mark, and an invalid byte read as
    // U+FFFD. They also cover a UTF-16 surrogate pair joined into one code point and an odd
    // trailing byte read as U+FFFD.
    for (const auto& c : cases) {
        EXPECT_EQ(FileSystem::ReadText(dir.Put(c.name, c.bytes)), c.text) << c.name;
    }
    // A missing file and a folder both give no result rather than empty text.
    EXPECT_FALSE(FileSystem::ReadText(dir / "missing"));
    EXPECT_FALSE(FileSystem::ReadBytes(dir.Path())) << "a folder is not a readable file";
}

TEST(FileSystem, WriteTextStoresOneBytePerCharacter) {
    TempDir dir;
    ASSERT_TRUE(FileSystem::WriteText(dir / "t.txt", "Caf\u00e9 \u20AC"));
    // The euro sign has no Latin-1 byte, so it is written as "?", while é becomes the single byte
    // E9.
    EXPECT_EQ(FileBytes(dir / "t.txt"), "Caf\xE9 ?");
}

TEST(FileSystem, WriteReplacesTheOldFileAndKeepsItsSpelling) {
    TempDir dir;
    const std::string old = dir.Put("Profiles.txt", "old");
    ::chmod(old.c_str(), 0640);
    ASSERT_TRUE(FileSystem::WriteBytes(dir / "PROFILES.TXT", "new"));
    EXPECT_EQ(FileBytes(old), "new");
    struct stat st {};
    ASSERT_EQ(::stat(old.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // The write went to the existing "Profiles.txt" rather than making "PROFILES.TXT", and nothing
    // else is left in the folder.
    EXPECT_EQ(FileSystem::List(dir.Path()), std::vector<std::string>{"Profiles.txt"})
        << "no temporary file is left behind";
}

TEST(FileSystem, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    const std::string old = dir.Put("save.txt", "precious");
    Log::Clear();

    bool written = true;
    {
        // The simulated full disk ends with this scope, so the checks below run with normal writes
        // again.
        DiskFull full;  // the disk fills up in the middle of the write
        ASSERT_TRUE(full.Active());
        written = FileSystem::WriteBytes(old, std::string(1000, 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(FileBytes(old), "precious");
    EXPECT_EQ(FileSystem::List(dir.Path()), std::vector<std::string>{"save.txt"});

    // A folder that cannot exist (its parent is a regular file), and a folder in the way.
    EXPECT_FALSE(FileSystem::WriteBytes(old + "/inside.txt", "x"));
    std::filesystem::create_directories(dir / "taken/child");
    // A folder standing where the file should go makes the write fail, and the folder stays.
    EXPECT_FALSE(FileSystem::WriteBytes(dir / "taken", "x"));
    EXPECT_EQ(FileSystem::TypeOf(dir / "taken"), FileType::Folder);

    // The logged error names the file that could not be written.
    EXPECT_TRUE(Log::Has(LogLevel::Error, "save.txt")) << "failures are reported";
}

TEST(FileSystem, FoldersAreCreatedPrivatelyWithTheirParents) {
    TempDir dir;
    ASSERT_TRUE(FileSystem::CreateFolder(dir / "a/b/c"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "a/b").c_str(), &st), 0);
    // Parents made along the way get mode 0700 as well.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(FileSystem::CreateFolder(dir / "A/B"));  // already there, in another case
    // The existing "a/b" matches without regard to case, so no "A" folder is made.
    EXPECT_FALSE(std::filesystem::exists(dir / "A"));
    // A regular file standing where a parent folder should be makes creation fail.
    EXPECT_FALSE(FileSystem::CreateFolder(dir.Put("file", "x") + "/sub"));
}

TEST(FileSystem, ListAndRemove) {
    TempDir dir;
    dir.Put("b.txt", "");
    dir.Put("A.txt", "");
    dir.Put("sub/c.txt", "");
    // Folders are listed by name alongside files.
    EXPECT_EQ(FileSystem::List(dir.Path()), (std::vector<std::string>{"A.txt", "b.txt", "sub"}));
    EXPECT_TRUE(FileSystem::Remove(dir / "B.TXT"));
    EXPECT_FALSE(FileSystem::Exists(dir / "b.txt"));
    // Removing a file that is already gone reports failure.
    EXPECT_FALSE(FileSystem::Remove(dir / "b.txt"));
    // Listing a folder that does not exist gives an empty list.
    EXPECT_TRUE(FileSystem::List(dir / "nothing").empty());
}

TEST(TextEncoding, CaseAndTrim) {
    EXPECT_EQ(TextEncoding::ToUpper("ab\u00e9z"), "AB\u00e9Z") << "only ASCII letters change";
    EXPECT_EQ(TextEncoding::ToLower("AB\u00c9"), "ab\u00c9");
    EXPECT_TRUE(TextEncoding::EqualsNoCase("PowerUp1", "POWERUP1"));
    EXPECT_FALSE(TextEncoding::EqualsNoCase("a", "ab"));
    EXPECT_EQ(TextEncoding::Trim(" \t\r\nx y\r\n"), "x y");
    EXPECT_EQ(TextEncoding::Trim(" \t "), "");
}

TEST(TextEncoding, Conversions) {
    EXPECT_EQ(TextEncoding::Utf8ToCodePoints("a\u00e9\u20AC\U0001F600"), U"a\u00e9\u20AC\U0001F600");
    EXPECT_EQ(TextEncoding::Utf8ToCodePoints("\xC3"), U"\uFFFD") << "a cut sequence";
    // The overlong form gives one U+FFFD per byte, and the encoded surrogate gives three.
    EXPECT_EQ(TextEncoding::Utf8ToCodePoints("\xC0\x80"), U"\uFFFD\uFFFD") << "an overlong form";
    EXPECT_EQ(TextEncoding::Utf8ToCodePoints("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate";
    EXPECT_EQ(TextEncoding::Latin1ToUtf8("\xE9\xFF"), "\u00e9\u00ff");
    // Ÿ has no Latin-1 byte and becomes "?".
    EXPECT_EQ(TextEncoding::Utf8ToLatin1("\u00e9\u0178"), "\xE9?");
    EXPECT_EQ(TextEncoding::CountChars("a\u00e9\u20AC"), 3u);
}

TEST(FileSystem, TextWithoutAByteOrderMarkIsUtf8WhenItCanBeElseLatin1) {
    TempDir dir;
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"Gr\xC3\xBC\xC3\x9F \xE2\x80\x9EHallo\xE2\x80\x9C", "Gr\u00fc\u00df \u201eHallo\u201c"},  // UTF-8
        {"Gr\xFC\xDF", "Gr\u00fc\u00df"},                                                          // Latin-1
        {"caf\xE9 \xC3", "caf\u00e9 \u00c3"},  // a cut sequence: Latin-1 as a whole
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FileSystem::ReadText(dir.Put("t.txt", c.bytes)), std::string(c.text));
    }
}

}  // namespace

// The level in progress inside a save file: it comes back as it was written, an older save
// without it reads as before, and a damaged one is left out while the profile is kept.
#include <gtest/gtest.h>

#include <string>

#include "campaign/profiles/ProfileFile.h"
#include "campaign/profiles/TProfile.h"

namespace {
// The board has 2 rows and 3 columns, so it holds exactly six cells. The damage cases edit the
// text this sample produces: the board size, cell fields written in hex, the random streams and
// the coin counts. The board's 12 coins taken stay within its 40 coins in total.
TProfile Sample() {
    TProfile p;
    p.Name = "ANN";
    p.CurrStageID = 2;
    p.CurrLevelId = 5;
    p.CurrScreen = "MainGame";
    p.Cash = 321;
    LevelInProgress l;
    l.stage = 2;
    l.level = 5;
    l.board.rows = 2;
    l.board.cols = 3;
    l.board.cells = {{1, 0, 2, 0, 0, 0, {}}, {1, 7, 3, 0x3f000000u, 0xbf000000u, 1, {4, 5}},
                     {0, 0, 0, 0, 0, 0, {}}, {1, 0, 101, 0, 0, 0, {}},
                     {2, 0, 5, 0, 0, 0, {}}, {1, 0, 0, 0, 0, 0, {6}}};
    l.board.characters = {{1, 2, 3, 4, 5, 6}};
    l.board.score = 900;
    l.board.cash = 12;
    l.board.totalCoins = 40;
    l.board.seconds = 75;
    l.board.swapsResolved = 11;
    l.board.swapsReversed = 1;
    l.gameplay = {0x0123456789abcdefull, 42};
    l.cosmetic = {7, 0xfedcba9876543210ull};
    l.reshuffles = 1;
    l.calmFrames = 3;
    l.powerUpsUsed = 2;
    l.charges = {1, 2, 3, 4, 5, 6};
    l.msToSecond = 480;
    l.msToHint = 9000;
    l.msToLights = 15000;
    p.InProgress = l;
    return p;
}

// Only the first match is replaced. The assert stops the caller when the piece of text is missing,
// so a case cannot pass on a file it never changed.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}
}  // namespace

TEST(LevelInProgressFile, ComesBackAsItWasWritten) {
    const TProfile saved = Sample();
    TProfile read;
    // The profile is written with SaveText and parsed back with Read. The whole level must compare
    // equal, and the profile must then offer to go on with it.
    const auto result = ProfileFile::Read(ProfileFile::SaveText(saved), read);
    ASSERT_EQ(result.status, ProfileFile::Status::Ok) << result.detail;
    // If the level is missing, the message gives the reason it was dropped.
    ASSERT_TRUE(read.InProgress.has_value()) << result.levelDropped;
    EXPECT_EQ(*read.InProgress, *saved.InProgress);
    EXPECT_TRUE(read.HasLevelToGoOn());
}

TEST(LevelInProgressFile, AnOlderSaveWithoutItReadsAsBefore) {
    TProfile saved = Sample();
    // A profile with no level in progress writes the same text as an older save, which never had
    // the block.
    saved.InProgress.reset();
    TProfile read;
    const auto result = ProfileFile::Read(ProfileFile::SaveText(saved), read);
    EXPECT_EQ(result.status, ProfileFile::Status::Ok);
    EXPECT_FALSE(read.InProgress.has_value());
    // An empty reason means that nothing was dropped, unlike the damaged cases, where the reason
    // is never empty.
    EXPECT_EQ(result.levelDropped, "");
    EXPECT_EQ(read.Cash, 321);
}

TEST(LevelInProgressFile, ADamagedOneIsLeftOutAndTheProfileKept) {
    struct Case {
        const char* what;
        std::string from, to;
    };
    // Each case changes one piece of the level's block. Every one must drop the level but keep the
    // rest of the profile: the status is Ok, the cash is 321 and the screen is MainGame.
    const Case cases[] = {
        {"a board larger than a level can be", "Size = 2, 3", "Size = 2, 300"},
        {"a negative size", "Size = 2, 3", "Size = -2, 3"},
        {"a row one cell short", "\"1:0:2:0:0:0: ", "\""},
        {"a cell that is not numbers", "1:7:3:", "1:x:3:"},
        {"a chip offset too long for a float", "3f000000", "13f000000"},
        {"a lock that is neither 0 nor 1", "bf000000:1:", "bf000000:7:"},
        {"too many obstacles on a cell", ":4,5 ", ":4,5,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1 "},
        {"a random stream that cannot be", "\"0123456789abcdef\", \"000000000000002a\"",
         "\"0000000000000000\", \"0000000000000000\""},
        {"a random stream that is not hex", "0123456789abcdef", "0123456789abcdeg"},
        {"more coins taken than the level holds", "900, 12, 40", "900, 41, 40"},
        {"a character off the board", "Character1 = 1, 2", "Character1 = 1, 9"},
        {"a missing row", "Row2", "Rows"},
        {"a newer version", "Version = 1\n\tLevel", "Version = 2\n\tLevel"},
        {"a block never closed", "}\n", ""},
        {"broken block syntax", "Charges =", "Charges { ="},
    };
    const std::string good = ProfileFile::SaveText(Sample());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = good;
        // The edits are applied only from the block's start onward. The same text elsewhere in the
        // file, such as a Version line, stays untouched.
        const size_t block = text.find("LevelInProgress");
        ASSERT_NE(block, std::string::npos);
        // Spoil the level's block only (the last "}" of the file closes it).
        std::string tail = text.substr(block);
        // The block that is never closed loses everything from the last '}' onward, which is the
        // block's own closing brace.
        if (c.from == "}\n")
            tail.erase(tail.rfind('}'));
        else
            Replace(tail, c.from, c.to);
        // The untouched part of the file is put back in front of the spoiled block.
        text = text.substr(0, block) + tail;
        TProfile read;
        const auto result = ProfileFile::Read(text, read);
        EXPECT_EQ(result.status, ProfileFile::Status::Ok) << result.detail;
        EXPECT_FALSE(read.InProgress.has_value());
        EXPECT_NE(result.levelDropped, "");
        EXPECT_EQ(read.Cash, 321);
        EXPECT_EQ(read.CurrScreen, "MainGame");
    }
}

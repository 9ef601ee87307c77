// The profiles in the per-user folder: adding, deleting, saving and loading them, and what
// happens to damaged, missing and unwritable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "campaign/profiles/ProfileFile.h"
#include "campaign/profiles/ProfileList.h"
#include "core/Log.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "support/DiskFull.h"
#include "support/TempDir.h"

namespace {

class ProfileListTest : public testing::Test {
  protected:
    void SetUp() override {
        AppDirs::SetUserDir(user_.Path());
        std::filesystem::create_directories(user_ / "Profiles");
        ProfileList::Reset();
        Log::Clear();
        Log::SetQuiet(true);
    }
    void TearDown() override {
        ProfileList::Reset();
        AppDirs::SetUserDir("");
        Log::SetQuiet(false);
        Log::Clear();
    }

    std::string Profiles(const std::string& name = "") const { return user_ / ("Profiles/" + name); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Profiles(name)); }
    std::string Read(const std::string& name) const { return FileBytes(Profiles(name)); }
    void Put(const std::string& name, const std::string& text) const { user_.Put("Profiles/" + name, text); }

    // A profile at a place in the campaign with `won` results, as its file holds it.
    static TProfile At(const std::string& name, int level, int won = 0) {
        TProfile p;
        p.Name = name;
        p.CurrStageID = 1;
        p.CurrLevelId = level;
        p.CurrScreen = "MapScreen";
        for (int l = 1; l <= won; ++l) p.Levels.push_back({100 * l, l, 2, "0:30", 1, l});
        return p;
    }
    void PutSave(const TProfile& p) const { Put(p.GetCodedName() + ".txt", ProfileFile::SaveText(p)); }
    void PutList(const std::string& current, const std::vector<std::string>& names) const {
        std::vector<ProfileFile::ListEntry> entries;
        for (const std::string& n : names) entries.push_back({n, TProfile::CodedName(n)});
        Put("Profiles.txt", ProfileFile::ListText(TProfile::CodedName(current), entries));
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& p : ProfileList::All()) names.push_back(p->Name);
        return names;
    }
    static TProfile* Find(const std::string& name) {
        for (const auto& p : ProfileList::All())
            if (p->Name == name) return p.get();
        return nullptr;
    }

    TempDir user_;
};

TEST_F(ProfileListTest, ANewNameIsStoredUpperCasedInItsCodedFileAndRefusedAgainInAnyCase) {
    EXPECT_EQ(ProfileList::Add("ann"), ProfileList::AddResult::Added);
    ASSERT_NE(CurrProfile(), nullptr);
    EXPECT_EQ(CurrProfile()->Name, "ANN");
    EXPECT_TRUE(Exists("65-78-78.txt"));
    EXPECT_NE(Read("Profiles.txt").find("CurrProfile = \"65-78-78\""), std::string::npos);

    EXPECT_EQ(ProfileList::Add("Ann"), ProfileList::AddResult::Duplicate);
    EXPECT_EQ(ProfileList::Add("  "), ProfileList::AddResult::Empty);
    EXPECT_EQ(ProfileList::Add("a\"b"), ProfileList::AddResult::BadName);
    for (const char* name : {"B", "C", "D", "E", "F"})
        EXPECT_EQ(ProfileList::Add(name), ProfileList::AddResult::Added);
    EXPECT_EQ(ProfileList::Add("G"), ProfileList::AddResult::Full);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(CurrProfile()->Name, "F");
}

TEST_F(ProfileListTest, EverythingSavedComesBackWithTheSameCurrentProfile) {
    ProfileList::Add("ann");
    ProfileList::Add("zoë");
    ProfileList::Add("bob");
    TProfile* zoe = Find("ZOË");
    ASSERT_NE(zoe, nullptr);
    *zoe = At("ZOË", 5, 4);
    ProfileList::SetCurrent(zoe);
    EXPECT_TRUE(ProfileList::Save());
    // A name beyond ASCII is stored as UTF-8 behind a byte-order mark.
    EXPECT_EQ(Read("90-79-203.txt").substr(0, 3), "\xEF\xBB\xBF");

    ProfileList::Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN", "ZOË", "BOB"}));
    ASSERT_NE(CurrProfile(), nullptr);
    EXPECT_EQ(CurrProfile()->Name, "ZOË");
    EXPECT_EQ(CurrProfile()->CurrLevelId, 5);
    EXPECT_EQ(CurrProfile()->Levels.size(), 4u);
    EXPECT_FALSE(Log::Has(LogLevel::Error, ""));
}

TEST_F(ProfileListTest, SavesGoToTheUserFolderOfTheMoment) {
    ProfileList::Add("ann");
    TempDir other;
    AppDirs::SetUserDir(other.Path());
    std::filesystem::create_directories(other / "Profiles");
    EXPECT_TRUE(ProfileList::Save());
    EXPECT_TRUE(std::filesystem::exists(other / "Profiles/65-78-78.txt"));
    AppDirs::SetUserDir(user_.Path());
}

// Each case damages ANN's save file one way; BOB's is good. BOB always loads as saved; ANN
// is dropped (no file) or starts afresh under the listed name with the file moved aside.
TEST_F(ProfileListTest, ADamagedSaveIsMovedAsideAndEveryOtherProfileStillLoads) {
    const std::string good = ProfileFile::SaveText(At("ANN", 7, 6));
    std::string newer = good;
    newer.replace(newer.find("Version = 1"), 11, "Version = 3");
    struct Case {
        const char* what;
        std::function<void()> damage;
        bool kept;         // ANN is still listed (afresh)
        const char* told;  // what the player is told
    };
    const Case cases[] = {
        {"truncated", [&] { Put("65-78-78.txt", good.substr(0, good.size() / 2)); }, true, "is incomplete"},
        {"a block missing", [&] { Put("65-78-78.txt", good.substr(0, good.find("Levels{"))); }, true,
         "is incomplete"},
        {"garbled",
         [&] { Put("65-78-78.txt", "Data{\n\tMoney = ~~~\n}\nPowerUps{\n}\nUpgrades{\n}\nLevels{\n}\n"); },
         true, "is damaged"},
        {"newer version", [&] { Put("65-78-78.txt", newer); }, true, "newer version of Larkspire"},
        {"missing", [] {}, false, "was not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Profiles());
        std::filesystem::create_directories(Profiles());
        Log::Clear();
        PutSave(At("BOB", 3, 2));
        c.damage();
        const std::string damaged = Exists("65-78-78.txt") ? Read("65-78-78.txt") : "";
        PutList("ANN", {"ANN", "BOB"});

        ProfileList::Load();
        const TProfile* bob = Find("BOB");
        ASSERT_NE(bob, nullptr);
        EXPECT_EQ(bob->CurrLevelId, 3);
        EXPECT_EQ(bob->Levels.size(), 2u);
        EXPECT_TRUE(Log::Has(LogLevel::Error, c.told));
        EXPECT_TRUE(Log::Has(LogLevel::Error, "player ANN"));
        const TProfile* ann = Find("ANN");
        if (c.kept) {
            ASSERT_NE(ann, nullptr);
            EXPECT_EQ(ann->CurrStageID, 0);
            EXPECT_TRUE(ann->Levels.empty());
            EXPECT_EQ(CurrProfile(), ann);
            // Never deleted: the damaged bytes are kept beside, and the player is told where.
            EXPECT_EQ(Read("65-78-78.txt.bad"), damaged);
            EXPECT_TRUE(Log::Has(LogLevel::Error, "65-78-78.txt.bad"));
        } else {
            EXPECT_EQ(ann, nullptr);
            EXPECT_EQ(CurrProfile(), bob);  // the current one is gone: the first left
            EXPECT_FALSE(Exists("65-78-78.txt.bad"));
        }
        // The files on disk now agree with what was loaded.
        ProfileList::Load();
        EXPECT_EQ(Find("ANN") != nullptr, c.kept);
        EXPECT_EQ(Log::Count(LogLevel::Error, c.told), 1);
    }
}

TEST_F(ProfileListTest, ASecondDamagedSaveKeepsTheFirstOneMovedAside) {
    PutList("ANN", {"ANN"});
    Put("65-78-78.txt.bad", "first");
    Put("65-78-78.txt", "Data{");
    ProfileList::Load();
    EXPECT_EQ(Read("65-78-78.txt.bad"), "first");
    EXPECT_EQ(Read("65-78-78.txt.bad.2"), "Data{");
}

TEST_F(ProfileListTest, SavesAreFoundByTheStoredIdThenByTheName) {
    PutSave(At("ANN", 4));
    // BOB's file is stored under an id that is not its name's (the list says where).
    TProfile bob = At("BOB", 9);
    Put("1-2-3.txt", ProfileFile::SaveText(bob));
    Put("Profiles.txt",
        "CurrProfile = \"1-2-3\"\n"
        "Profile{\n\tName = \"ANN\"\n}\n"                        // no id: by the name
        "Profile{\n\tName = \"BOB\"\n\tId = \"1-2-3\"\n}\n"      // by the id
        "Profile{\n\tName = \"EVE\"\n\tId = \"../../x\"\n}\n");  // an unsafe id is ignored
    ProfileList::Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN", "BOB"}));
    EXPECT_EQ(Find("ANN")->CurrLevelId, 4);
    EXPECT_EQ(Find("BOB")->CurrLevelId, 9);
    ASSERT_NE(CurrProfile(), nullptr);
    EXPECT_EQ(CurrProfile()->Name, "BOB");
    // Saved again, BOB's progress stays in the file it was loaded from.
    CurrProfile()->CurrLevelId = 10;
    ProfileList::Save();
    EXPECT_NE(Read("1-2-3.txt").find("Level = 10"), std::string::npos);
    EXPECT_FALSE(Exists("66-79-66.txt"));
}

TEST_F(ProfileListTest, AListThatNamesNoExistingCurrentProfileMakesTheFirstOneCurrent) {
    PutSave(At("ANN", 1));
    PutSave(At("BOB", 1));
    PutList("NOBODY", {"ANN", "BOB"});
    ProfileList::Load();
    ASSERT_NE(CurrProfile(), nullptr);
    EXPECT_EQ(CurrProfile()->Name, "ANN");
}

TEST_F(ProfileListTest, ADamagedListIsMovedAsideAndThePlayersAreFoundFromTheirSaves) {
    PutSave(At("ANN", 2));
    PutSave(At("BOB", 5));
    Put("Profiles.txt", "CurrProfile = \"65-78-78\"\nProfile{\n\tName = \"ANN\"\n");
    ProfileList::Load();
    EXPECT_EQ(Read("Profiles.txt.bad"), "CurrProfile = \"65-78-78\"\nProfile{\n\tName = \"ANN\"\n");
    EXPECT_TRUE(Log::Has(LogLevel::Error, "list of players is incomplete"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN", "BOB"}));
    EXPECT_EQ(Find("BOB")->CurrLevelId, 5);
    EXPECT_TRUE(Exists("65-78-78.txt"));
    EXPECT_TRUE(Exists("66-79-66.txt"));
    // A new list was written at once.
    EXPECT_NE(Read("Profiles.txt").find("66-79-66"), std::string::npos);
}

// A list with nobody in it, not even an empty current profile, has lost its players: the
// saves are found again instead of the first new player's being written over one of them.
TEST_F(ProfileListTest, AnEmptyOrBlankListIsDamageAndThePlayersAreFoundFromTheirSaves) {
    for (const char* list : {"", " \n\t\r\n  "}) {
        SCOPED_TRACE(testing::Message() << '"' << list << '"');
        std::filesystem::remove_all(Profiles());
        std::filesystem::create_directories(Profiles());
        Log::Clear();
        PutSave(At("PLAYER", 6, 5));
        const std::string save = Read("80-76-65-89-69-82.txt");
        Put("Profiles.txt", list);
        ProfileList::Load();
        EXPECT_EQ(Read("Profiles.txt.bad"), list);
        EXPECT_EQ(Names(), (std::vector<std::string>{"PLAYER"}));
        EXPECT_EQ(Find("PLAYER")->CurrLevelId, 6);
        EXPECT_TRUE(Log::Has(LogLevel::Error, "1 player was found again"));
        // No first profile is made over it: PLAYER is back, and keeps the file.
        EXPECT_EQ(ProfileList::Add("player"), ProfileList::AddResult::Duplicate);
        EXPECT_EQ(Read("80-76-65-89-69-82.txt"), save);
    }
}

// A deleted player's save stays on disk; a new player of that name starts afresh in a
// file of its own.
TEST_F(ProfileListTest, ANewPlayerNeverTakesASaveFileTheGameDidNotLoad) {
    PutSave(At("ANN", 8, 7));
    const std::string kept = Read("65-78-78.txt");
    Put("Profiles.txt", ProfileFile::ListText("", {}));
    ProfileList::Load();
    EXPECT_TRUE(ProfileList::All().empty());
    ASSERT_EQ(ProfileList::Add("ann"), ProfileList::AddResult::Added);
    ASSERT_TRUE(ProfileList::Save());
    EXPECT_EQ(Read("65-78-78.txt"), kept);
    const std::string path = ProfileList::SavePath(*CurrProfile());
    EXPECT_NE(path, Profiles("65-78-78.txt"));
    EXPECT_TRUE(std::filesystem::exists(path));
    ProfileList::Load();
    ASSERT_NE(CurrProfile(), nullptr);
    EXPECT_EQ(CurrProfile()->Name, "ANN");
    EXPECT_EQ(CurrProfile()->CurrStageID, 0);
    EXPECT_EQ(Read("65-78-78.txt"), kept);
}

// Two listed players whose names clean to the same text both keep their progress: the
// later one is renamed, saved in its own file, and the player is told once.
TEST_F(ProfileListTest, TwoPlayersWhoseNamesCleanAlikeBothKeepTheirProgress) {
    struct Case {
        const char* what;
        std::string first, second;  // the names as listed
        std::string firstId, secondId;
        std::string kept, renamed;  // the names they end with
    };
    const Case cases[] = {
        {"letter case", "bob", "BOB", "98-111-98", "66-79-66", "BOB", "BOB 2"},
        {"long names", "abcdefghijklmnop", "ABCDEFGHIJKLMNOPQ", "1-1", "2-2", "ABCDEFGHIJKLM",
         "ABCDEFGHIJK 2"},
        {"both empty when cleaned", "\x01", "\x02", "1", "2", "", "PLAYER 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Profiles());
        std::filesystem::create_directories(Profiles());
        Log::Clear();
        Put(c.firstId + ".txt", ProfileFile::SaveText(At(c.first, 3, 2)));
        Put(c.secondId + ".txt", ProfileFile::SaveText(At(c.second, 9, 8)));
        Put("Profiles.txt",
            ProfileFile::ListText(c.secondId, {{c.first, c.firstId}, {c.second, c.secondId}}));

        ProfileList::Load();
        EXPECT_EQ(Names(), (std::vector<std::string>{c.kept, c.renamed}));
        ASSERT_NE(Find(c.renamed), nullptr);
        EXPECT_EQ(Find(c.kept)->CurrLevelId, 3);
        EXPECT_EQ(Find(c.renamed)->CurrLevelId, 9);
        EXPECT_EQ(CurrProfile(), Find(c.renamed));
        EXPECT_TRUE(Log::Has(LogLevel::Error, "is now called " + c.renamed));
        // Both play on and save; neither file takes the other's progress.
        Find(c.kept)->CurrLevelId = 4;
        Find(c.renamed)->CurrLevelId = 10;
        ASSERT_TRUE(ProfileList::Save());
        ProfileList::Load();
        EXPECT_EQ(Names(), (std::vector<std::string>{c.kept, c.renamed}));
        EXPECT_EQ(Find(c.kept)->CurrLevelId, 4);
        EXPECT_EQ(Find(c.renamed)->CurrLevelId, 10);
        EXPECT_EQ(Log::Count(LogLevel::Error, "is now called"), 1);
    }
}

// Rebuilding a lost list moves aside each save it cannot read, and says how many were
// found and how many could not be read.
TEST_F(ProfileListTest, TheRebuildMovesUnreadableSavesAsideAndCountsThem) {
    PutSave(At("ANN", 2));
    PutSave(At("BOB", 5));
    Put("67-65-84.txt", "Data{\n\tMoney = ~~~\n}\nPowerUps{\n}\nUpgrades{\n}\nLevels{\n}\n");
    Put("68-65-78.txt", ProfileFile::SaveText(At("DAN", 1)).substr(0, 40));
    Put("Profiles.txt", "Profile{\n");
    ProfileList::Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN", "BOB"}));
    EXPECT_TRUE(Exists("67-65-84.txt.bad"));
    EXPECT_TRUE(Exists("68-65-78.txt.bad"));
    EXPECT_FALSE(Exists("67-65-84.txt"));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "2 players were found again"));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "2 saved games could not be read and were moved aside"));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "67-65-84.txt.bad"));
}

// A per-user file far larger than any real one is not read: it is damaged.
TEST_F(ProfileListTest, FilesLargerThanAnySaveAreMovedAsideUnread) {
    const std::string huge = "Data{\n" + std::string(FileSystem::kMaxUserFileBytes, ' ') + "}\n";
    // A listed save.
    PutSave(At("BOB", 3));
    Put("65-78-78.txt", huge);
    PutList("BOB", {"ANN", "BOB"});
    ProfileList::Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN", "BOB"}));
    EXPECT_EQ(Find("ANN")->CurrStageID, 0);
    EXPECT_EQ(std::filesystem::file_size(Profiles("65-78-78.txt.bad")), huge.size());
    EXPECT_TRUE(Log::Has(LogLevel::Error, "The saved game of player ANN is damaged"));
    // The list itself, and a save found while rebuilding.
    Log::Clear();
    Put("65-78-78.txt", huge);
    Put("Profiles.txt", "CurrProfile = \"\"\n" + huge);
    ProfileList::Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"BOB"}));
    EXPECT_TRUE(Exists("Profiles.txt.bad"));
    EXPECT_TRUE(Exists("65-78-78.txt.bad.2"));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "1 saved game could not be read"));
}

TEST_F(ProfileListTest, DeletingSavesTheListAtOnceAndKeepsTheDeletedSaveFile) {
    ProfileList::Add("ann");
    ProfileList::Add("bob");
    ProfileList::Add("cy");
    ProfileList::SetCurrent(Find("BOB"));
    ProfileList::DeleteCurrent();
    EXPECT_EQ(CurrProfile(), Find("ANN"));
    EXPECT_TRUE(Exists("66-79-66.txt"));
    ProfileList::Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN", "CY"}));
}

TEST_F(ProfileListTest, AFailedSaveKeepsTheOldFilesAndTellsThePlayerOnce) {
    ProfileList::Add("ann");
    CurrProfile()->CurrStageID = 1;
    CurrProfile()->CurrLevelId = 3;
    ASSERT_TRUE(ProfileList::Save());
    const std::string before = Read("65-78-78.txt");
    CurrProfile()->CurrLevelId = 4;
    {
        DiskFull full;
        ASSERT_TRUE(full.Active());
        EXPECT_FALSE(ProfileList::Save());
        EXPECT_FALSE(ProfileList::Save());
    }
    EXPECT_EQ(Read("65-78-78.txt"), before);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Your progress could not be saved"), 1);
    EXPECT_GE(Log::Count(LogLevel::Error, "could not all be saved"), 2);
    EXPECT_TRUE(ProfileList::Save());
    EXPECT_NE(Read("65-78-78.txt"), before);
}

TEST_F(ProfileListTest, WithoutAUserFolderNothingIsWrittenOrRead) {
    AppDirs::SetUserDir("");
    EXPECT_EQ(ProfileList::Add("ann"), ProfileList::AddResult::Added);
    EXPECT_FALSE(ProfileList::Save());
    ProfileList::Load();
    EXPECT_TRUE(ProfileList::All().empty());
    AppDirs::SetUserDir(user_.Path());
    EXPECT_FALSE(Exists("Profiles.txt"));
}

TEST_F(ProfileListTest, TemporaryFilesLeftByAnInterruptedSaveAreCleared) {
    PutSave(At("ANN", 1));
    PutList("ANN", {"ANN"});
    Put(".65-78-78.txt.tmp-abc123", "half a fi");
    ProfileList::Load();
    EXPECT_FALSE(Exists(".65-78-78.txt.tmp-abc123"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN"}));
}

}  // namespace

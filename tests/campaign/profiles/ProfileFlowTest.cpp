// The campaign flow: which screen each step leads to, what it does to the counters and the
// resume point, and that a level which cannot be played leaves the player where they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "campaign/dialogs/TDialogScreen.h"
#include "campaign/profiles/ProfileFile.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/profiles/TProfile.h"
#include "campaign/shop/TUpgradeScreen.h"
#include "core/Log.h"
#include "datafiles/GlobalVars.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "frame/TOlympPopUp.h"
#include "platform/AppDirs.h"
#include "play/TMainGame.h"
#include "support/TempDir.h"

namespace {

// Each test gets an empty screen registry, a temporary user folder with a Profiles subfolder, and
// one profile named "ann" as the current profile; p_ points at that profile.
class ProfileFlowTest : public testing::Test {
  protected:
    // The user folder and its Profiles subfolder are set up before the profile is added, because
    // flow steps save into that folder (see the won-level test). The menu is made the start screen
    // so that any transition a step starts replaces it, which Crossed() can detect.
    void SetUp() override {
        Control::Reset();
        Log::Clear();
        Log::SetQuiet(true);
        AppDirs::SetUserDir(user_.Path());
        std::filesystem::create_directories(user_ / "Profiles");
        game_ = Make<TMainGame>(1, TMainGame::kName);
        menu_ = Make<TScreen>(2, "MainMenu");
        Make<TScreen>(3, "Intro");
        Make<TScreen>(3, "Outro");
        Make<TScreen>(4, "MapScreen");
        dialogs_ = Make<TDialogScreen>(7, TDialogScreen::kName);
        Make<TUpgradeScreen>(5, TUpgradeScreen::kName);
        pickMode_ = Make<TOlympPopUp>(107, "PickMode");
        Control::SetStartScreen(menu_);
        ProfileList::Reset();
        ProfileList::Add("ann");
        p_ = CurrProfile();
        // DeclaredTips() is static and the new-game test overwrites it, so a copy is kept for
        // TearDown to restore.
        savedTips_ = TProfile::DeclaredTips();
    }
    // Undoes SetUp roughly in reverse order. It restores the static tip list, empties the profile
    // list and the registry, and clears the user folder so that later code does not keep writing
    // into this fixture's temporary folder.
    void TearDown() override {
        TProfile::DeclaredTips() = savedTips_;
        ProfileList::Reset();
        Control::Reset();
        AppDirs::SetUserDir("");
        Log::SetQuiet(false);
        Log::Clear();
    }

    template <class T>
    std::shared_ptr<T> Make(int id, const char* name) {
        auto s = std::make_shared<T>();
        s->Init(id, name, true);
        return s;
    }
    // Where the transition just started leads ("" when none started); the menu is made
    // current again so the next step may start its own.
    std::string Crossed() {
        std::string to;
        // A step counts as having crossed only if the crosser is the current screen and has a
        // target. If the step left the menu current, or changed screens some other way, the result
        // is "".
        if (Control::CurrScreen() == Crosser() && Crosser()->NewScreen) to = Crosser()->NewScreen->Name;
        Control::SetStartScreen(menu_);
        return to;
    }
    // Sets the resume point directly. The screen defaults to "" for tests that only look at stage
    // and level.
    void Place(int stage, int level, const char* screen = "") {
        p_->CurrStageID = stage;
        p_->CurrLevelId = level;
        p_->CurrScreen = screen;
    }

    TempDir user_;
    std::shared_ptr<TMainGame> game_;
    std::shared_ptr<TScreen> menu_;
    std::shared_ptr<TDialogScreen> dialogs_;
    std::shared_ptr<TOlympPopUp> pickMode_;
    TProfile* p_ = nullptr;
    std::vector<int> savedTips_;
};

TEST_F(ProfileFlowTest, TheLastLevelOfEachStageFollowsTheStageTable) {
    struct Case {
        int stage, level;
        bool last;
    };
    // From these cases, the last levels are 14 for stage 1, 20 for stage 2, 21 for stage 3, 22 for
    // stage 4, 23 for stage 5 and 1 for stage 6. Stages 0, 7 and -1 have no last level. For
    // example, {4, 21} is false: 21 ends stage 3 but not stage 4.
    const Case cases[] = {{0, 0, false}, {1, 13, false}, {1, 14, true}, {2, 19, false}, {2, 20, true},
                          {3, 21, true}, {4, 21, false}, {4, 22, true}, {5, 22, false}, {5, 23, true},
                          {6, 1, true},  {7, 1, false},  {-1, 5, false}};
    for (const Case& c : cases) {
        Place(c.stage, c.level);
        EXPECT_EQ(p_->isLevelLast(), c.last) << c.stage << "-" << c.level;
    }
}

TEST_F(ProfileFlowTest, PowerUpsTwoToSixNeedTheirUnlockingUpgrade) {
    int saved[5];
    // PowerUpUnlocker is a global table, so it is saved here and restored at the end for other
    // tests.
    std::copy(std::begin(Tuning::PowerUpUnlocker), std::end(Tuning::PowerUpUnlocker), saved);
    const int unlockers[5] = {2, 6, 11, 16, 21};
    std::copy(std::begin(unlockers), std::end(unlockers), Tuning::PowerUpUnlocker);
    // With these unlockers, power-up 1 needs upgrade 2, power-up 2 needs 6, power-up 3 needs 11,
    // power-up 4 needs 16 and power-up 5 needs 21. Owning upgrades 6 and 21 opens power-ups 2 and
    // 5. Power-up 0 needs nothing, and 1 and 3 stay locked.
    p_->Upgrades = {6, 21};
    EXPECT_TRUE(p_->isPowerUpAvailable(0));
    EXPECT_FALSE(p_->isPowerUpAvailable(1));
    EXPECT_TRUE(p_->isPowerUpAvailable(2));
    EXPECT_FALSE(p_->isPowerUpAvailable(3));
    EXPECT_TRUE(p_->isPowerUpAvailable(5));
    EXPECT_TRUE(p_->isPowerUpAvailable(6));  // no such power-up: nothing stops it
    std::copy(std::begin(saved), std::end(saved), Tuning::PowerUpUnlocker);
}

TEST_F(ProfileFlowTest, ANewGameKeepsTheChargesAndTheModeAndPendsEveryDeclaredTip) {
    // Every field gets a non-default value so the test shows which ones a new game keeps and which
    // it resets. The tips must come back in declared order, {3, 1, 2}, not sorted.
    TProfile::DeclaredTips() = {3, 1, 2};
    Place(3, 7, "UpgradeScreen");
    p_->Mode = 1;
    p_->CurrPowerUp = {5, 4, 3, 2, 1, 0};
    p_->RemToAdd = 8;
    p_->Cash = 500;
    p_->Score = 9000;
    p_->WasAtUpgradesScreen = 1;
    p_->CurrUpgrade = {1, 1, 1, 0, 0};
    p_->Upgrades = {4};
    p_->DialogsShowed = {2};
    p_->Levels = {{1, 1, 1, "", 1, 1}};
    p_->FLOW_StartNew();
    EXPECT_EQ(p_->CurrStageID, 1);
    EXPECT_EQ(p_->CurrLevelId, 1);
    EXPECT_EQ(p_->Mode, 1);
    EXPECT_EQ(p_->CurrPowerUp, (std::array<int, 6>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(p_->RemToAdd, 8);
    EXPECT_EQ(p_->Cash, 0);
    EXPECT_EQ(p_->Score, 0);
    EXPECT_EQ(p_->WasAtUpgradesScreen, 0);
    EXPECT_EQ(p_->CurrUpgrade, (std::array<int, 5>{}));
    EXPECT_TRUE(p_->Upgrades.empty());
    EXPECT_TRUE(p_->DialogsShowed.empty());
    EXPECT_TRUE(p_->Levels.empty());
    EXPECT_EQ(p_->Tips, (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(p_->isAbleToContinue());
}

TEST_F(ProfileFlowTest, PlayOnANewProfileAsksForTheModeAndTheChoiceStartsTheGameAtTheSwitch) {
    // ApplyChanges is needed before checking, because the pop-up only appears in ShowedPopUps once
    // queued changes are applied.
    p_->FLOW_PrepareToStartNew();
    Control::ApplyChanges();
    ASSERT_EQ(menu_->ShowedPopUps.size(), 1u);
    EXPECT_EQ(menu_->ShowedPopUps.front(), pickMode_);
    // What the mode choice does once a mode is picked.
    p_->Mode = 1;
    // This does by hand what the mode choice does: it crosses to Intro with StartNewAtSwitch, then
    // calls AtEndFunc directly as if the crossing had finished. The Mode set beforehand survives
    // the new game.
    CrossToScreen(Control::GetScreenByName("Intro"), StartNewAtSwitch);
    Crosser()->AtEndFunc();
    EXPECT_EQ(p_->CurrStageID, 1);
    EXPECT_EQ(p_->Mode, 1);
}

TEST_F(ProfileFlowTest, AddingAStageMovesToItsMapOrAfterTheFifthToTheOutro) {
    Place(2, 20, "UpgradeScreen");
    p_->CurrUpgrade = {1, 1, 1, 1, 1};
    // Stage 2 to 3 returns false and sets the resume point to the map, but starts no transition;
    // the caller must move there itself.
    EXPECT_FALSE(p_->FLOW_AddStage());
    EXPECT_EQ(p_->CurrStageID, 3);
    EXPECT_EQ(p_->CurrLevelId, 1);
    EXPECT_EQ(p_->CurrUpgrade, (std::array<int, 5>{}));
    EXPECT_EQ(p_->CurrScreen, "MapScreen");  // the caller goes there; a save now resumes there
    EXPECT_EQ(Crossed(), "");

    Place(5, 23, "UpgradeScreen");
    p_->CurrUpgrade = {1, 1, 1, 1, 1};
    // Leaving stage 5 returns true and, unlike the earlier case, starts the crossing to the Outro
    // itself.
    EXPECT_TRUE(p_->FLOW_AddStage());
    EXPECT_EQ(p_->CurrStageID, 6);
    EXPECT_EQ(p_->CurrLevelId, 1);
    EXPECT_EQ(p_->CurrUpgrade, (std::array<int, 5>{}));
    EXPECT_EQ(p_->CurrScreen, "Outro");
    EXPECT_EQ(Crossed(), "Outro");
}

TEST_F(ProfileFlowTest, AWonLevelIsRecordedOnDiskAtOnceAndTheGameResumesInTheShop) {
    Place(1, 3, "MainGame");
    // Score is the first argument and stars the fourth. Both calls are for level 1-3, so the
    // second call replaces the first call's record instead of adding a new one.
    p_->FLOW_AddLevel(420, "1:23", 17, 2);
    p_->FLOW_AddLevel(450, "1:10", 18, 3);  // played again: the record is replaced
    ASSERT_EQ(p_->Levels.size(), 1u);
    EXPECT_EQ(p_->Levels[0].Score, 450);
    EXPECT_EQ(p_->CurrScreen, "UpgradeScreen");
    TProfile onDisk;
    // The save file is read back with ProfileFile::Read to show that the second record and the
    // shop resume point were written at once, not at some later save.
    const auto result = ProfileFile::Read(FileBytes(user_ / "Profiles/65-78-78.txt"), onDisk);
    EXPECT_EQ(result.status, ProfileFile::Status::Ok);
    ASSERT_EQ(onDisk.Levels.size(), 1u);
    EXPECT_EQ(onDisk.Levels[0].Stars, 3);
    EXPECT_EQ(onDisk.CurrScreen, "UpgradeScreen");
}

TEST_F(ProfileFlowTest, TheSummaryLeadsToTheShopOrAfterAFullyUpgradedStageToItsClosingDialog) {
    struct Case {
        int level;
        bool upgraded;
        const char* to;
        const char* dialogTo;
    };
    const Case cases[] = {
        {5, false, "UpgradeScreen", ""},
        {5, true, "UpgradeScreen", ""},
        {14, false, "UpgradeScreen", ""},  // the shop insists on the stage's upgrades first
        {14, true, "DialogScreen", "MapScreen"},
    };
    for (const Case& c : cases) {
        Place(1, c.level, "UpgradeScreen");
        p_->CurrUpgrade.fill(c.upgraded ? 1 : 0);
        // WhereTo is reset for each case so one case's target cannot carry over into the next
        // case's check.
        dialogs_->WhereTo = "";
        p_->FLOW_ContinueFromSummary();
        EXPECT_EQ(Crossed(), c.to) << c.level << (c.upgraded ? " upgraded" : "");
        EXPECT_EQ(dialogs_->WhereTo, c.dialogTo);
    }
}

TEST_F(ProfileFlowTest, TheShopsPlayLoadsTheNextLevelAndMovesTheResumePointWithIt) {
    Place(1, 3, "UpgradeScreen");
    // From the shop, the next level (1-4) is loaded and becomes the resume point before the
    // crossing to the game starts.
    p_->FLOW_PlayFromUpgrades();
    EXPECT_EQ(p_->CurrLevelId, 4);
    EXPECT_EQ(p_->CurrScreen, "MainGame");
    EXPECT_EQ(game_->PendingLevel(), (std::pair{1, 4}));
    EXPECT_EQ(Crossed(), "MainGame");

    // Level 14 ends stage 1, so the shop sends the player through the closing dialog to the map
    // instead, and the level number stays 14.
    Place(1, 14, "UpgradeScreen");
    p_->FLOW_PlayFromUpgrades();
    EXPECT_EQ(Crossed(), "DialogScreen");
    EXPECT_EQ(dialogs_->WhereTo, "MapScreen");
    EXPECT_EQ(p_->CurrLevelId, 14);
}

TEST_F(ProfileFlowTest, ALevelThatCannotBeLoadedLeavesThePlayerWhereTheyAreAndSaysWhy) {
    // A data folder without level files.
    TempDir empty;
    const std::string savedBase = AppDirs::BaseDir();
    // With no level files, loading 2-2 from the shop fails. The level, the resume screen and the
    // current screen stay unchanged, and an Error naming 2-2 is logged. Playing from the map and
    // continuing fail the same way, with nothing crossed and nothing pending.
    AppDirs::SetBaseDir(empty.Path());
    Place(2, 1, "UpgradeScreen");
    p_->FLOW_PlayFromUpgrades();
    EXPECT_EQ(p_->CurrLevelId, 1);
    EXPECT_EQ(p_->CurrScreen, "UpgradeScreen");
    EXPECT_EQ(Crossed(), "");
    EXPECT_TRUE(Log::Has(LogLevel::Error, "Level 2-2 cannot be played"));

    Place(2, 1, "MapScreen");
    p_->FLOW_PlayFromMap();
    EXPECT_EQ(Crossed(), "");
    EXPECT_EQ(game_->PendingLevel(), (std::pair{0, 0}));

    Place(2, 1, "MainGame");
    p_->FLOW_ContinueGame();
    EXPECT_EQ(Crossed(), "");
    AppDirs::SetBaseDir(savedBase);
}

TEST_F(ProfileFlowTest, TheMapsPlayLoadsTheLevelAndGoesThroughTheDialogsToTheGame) {
    Place(1, 6, "MapScreen");
    // Unlike the shop, the map loads the current level (1-6), not the next one, and reaches the
    // game through DialogScreen.
    p_->FLOW_PlayFromMap();
    EXPECT_EQ(game_->PendingLevel(), (std::pair{1, 6}));
    EXPECT_EQ(Crossed(), "DialogScreen");
    EXPECT_EQ(dialogs_->WhereTo, "MainGame");
}

TEST_F(ProfileFlowTest, ContinuingResumesOnTheSavedScreenAndAFinishedCampaignAtTheOutro) {
    struct Case {
        int stage, level;
        const char* screen;
        const char* to;
        std::pair<int, int> loaded;
    };
    const Case cases[] = {
        {1, 2, "MainGame", "MainGame", {1, 2}},
        {1, 2, "MapScreen", "MapScreen", {0, 0}},
        {1, 2, "UpgradeScreen", "UpgradeScreen", {0, 0}},
        {6, 1, "UpgradeScreen", "Outro", {0, 0}},  // closed during the outro
        {6, 1, "MainGame", "Outro", {0, 0}},
    };
    for (const Case& c : cases) {
        // For each case the registry is rebuilt around a fresh game, so PendingLevel starts at {0,
        // 0}. Only a MainGame resume point loads a level. In stage 6, every saved screen leads to
        // the Outro.
        game_ = std::make_shared<TMainGame>();  // nothing pending
        Control::Reset();
        game_->Init(1, TMainGame::kName, true);
        Make<TScreen>(3, "Outro");
        Make<TScreen>(4, "MapScreen");
        Make<TUpgradeScreen>(5, TUpgradeScreen::kName);
        Control::SetStartScreen(menu_);
        Place(c.stage, c.level, c.screen);
        p_->FLOW_ContinueGame();
        EXPECT_EQ(Crossed(), c.to) << c.screen;
        EXPECT_EQ(game_->PendingLevel(), c.loaded) << c.screen;
    }
}

TEST_F(ProfileFlowTest, RestartingReloadsTheCurrentLevel) {
    Place(1, 9, "MainGame");
    // The current level 1-9 is loaded again, not the next one.
    RestartLevelAtSwitch();
    EXPECT_EQ(game_->PendingLevel(), (std::pair{1, 9}));
}

TEST_F(ProfileFlowTest, FinishingClearsTheResumePointAndTellsTheHallOfFame) {
    int told = -1;
    // The hook captures a local variable, so it is reset to nullptr before the test ends so that
    // no later call can reach that variable. Finishing passes the profile, with its score, to the
    // hook and clears the resume point, but keeps stage 6.
    TProfile::OnCampaignFinished() = [&](const TProfile& p) { told = p.Score; };
    Place(6, 1, "Outro");
    p_->Score = 777;
    p_->FLOW_Finish();
    TProfile::OnCampaignFinished() = nullptr;
    EXPECT_EQ(told, 777);
    EXPECT_FALSE(p_->isAbleToContinue());
    EXPECT_EQ(p_->CurrStageID, 6);
}

TEST_F(ProfileFlowTest, TheDeveloperSkipMovesOnAndShowsTheShopOrTheOutro) {
    Place(1, 3, "MainGame");
    p_->FLOW_CHEAT_NextLevel();
    // ApplyChanges makes the screen change queued by the skip take effect, so the current screen
    // can be checked.
    Control::ApplyChanges();
    EXPECT_EQ(p_->CurrLevelId, 4);
    EXPECT_EQ(Control::CurrScreen()->Name, "UpgradeScreen");

    Place(2, 20, "MainGame");
    p_->FLOW_CHEAT_NextLevel();
    Control::ApplyChanges();
    EXPECT_EQ(p_->CurrStageID, 3);
    EXPECT_EQ(p_->CurrLevelId, 1);

    // Level 20 is not stage 5's last level (23), yet the skip still ends at stage 6 and the Outro.
    Place(5, 20, "UpgradeScreen");
    p_->FLOW_CHEAT_NextLevel();
    Control::ApplyChanges();
    EXPECT_EQ(p_->CurrStageID, 6);
    EXPECT_EQ(p_->CurrScreen, "Outro");
    EXPECT_EQ(Control::CurrScreen()->Name, "Outro");
}

}  // namespace

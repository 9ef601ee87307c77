// The dialogs pop-up on a small data folder of its own (a script, no compiled dialogs),
// driven frame by frame with clicks: lines come one at a time, a dialog plays once per
// profile (a stage's opening each time the stage starts), the skip button fades
// everything away, what follows a build dialog runs once, and dialogs the game cannot
// play are left out with their line named.
#include <filesystem>
#include <fstream>

#include "audio/GlobalSnd.h"
#include "campaign/MenuHarness.h"
#include "campaign/dialogs/TCharacter.h"
#include "campaign/dialogs/TDialogsPopUp.h"
#include "core/Clock.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "datafiles/DevSwitches.h"
#include "ui/ClassManager.h"
#include "ui/TUIImage.h"

namespace {

namespace fs = std::filesystem;

const char* const kScript =
    "SHOWCONDITION \"LEVELBEGIN 3 1\"\n"
    "SHOWLEFTCHAR Aurora\n"
    "SHOWRIGHTCHAR Fennel\n"
    "Aurora# One.\n"
    "Fennel# Two.\n"
    "Aurora# Three.\n"
    "\n"
    "SHOWCONDITION \"BUILD 4\"\n"
    "SHOWLEFTCHAR Aurora\n"
    "SHOWRIGHTCHAR Fennel\n"
    "Fennel# Built.\n"
    "\n"
    "SHOWCONDITION \"CHAPTERSTART 1\"\n"
    "SHOWLEFTCHAR Aurora\n"
    "Aurora# Off we go.\n";

class DialogsPopUpTest : public MenuHarness {
  protected:
    void SetUp() override {
        MenuHarness::SetUp();
        Log::SetQuiet(true);
        Log::Clear();
        Clock::UseManual();
        ResetGameTime();
        GameTime();
        LoadGameTextClasses();
        // A data folder with only what the dialogs read.
        const fs::path source = fs::path(LARKSPIRE_SOURCE_DIR) / "Game";
        fs::create_directories(game_ / "data");
        fs::create_directories(game_ / "local/en/txt");
        fs::copy_file(source / "data/DialogChars.txt", game_ / "data/DialogChars.txt");
        fs::copy_file(source / "data/CharsPositions.txt", game_ / "data/CharsPositions.txt");
        std::ofstream(game_ / "local/en/txt/DialogsInput.txt") << kScript;
        const fs::path skip = source / "local/en/gfx/story/storyskipbutton.png";
        if (fs::exists(skip)) {
            fs::create_directories(game_ / "local/en/gfx/story");
            fs::copy_file(skip, game_ / "local/en/gfx/story/storyskipbutton.png");
        }
        AppDirs::SetBaseDir(game_.Path());
        Make<TCharactersLoader>(-1, "CharactersLoader");
        dialogs_ = Make<TDialogsPopUp>(108, TDialogsPopUp::kName);
        game_screen_ = std::make_shared<TScreen>();
        game_screen_->Init(1, "MainGame", true);
        Control::SetCurrScreen(game_screen_);
        std::filesystem::create_directories(user_ / "Profiles");
        ProfileList::Add("ann");
        p_ = CurrProfile();
        p_->CurrStageID = 1;
        p_->CurrLevelId = 3;
        Tick();
    }
    void TearDown() override {
        GlobalSnd::MusicFactorTarget = 1;
        Characters().clear();
        Clock::UseSystem();
        Log::SetQuiet(false);
        MenuHarness::TearDown();
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Clock::Advance(17);
            GameTime();
            Frame();
        }
    }
    // Frames until a line waits for the player; the line it shows.
    std::string NextLine() {
        for (int i = 0; i < 300 && !dialogs_->WaitingForClick(); ++i) Tick();
        if (!dialogs_->WaitingForClick()) return "(nothing waits)";
        return dialogs_->Speaking ? dialogs_->Speaking->txt : "(no line)";
    }
    void UntilClosed() {
        for (int i = 0; i < 300 && IsShown(*dialogs_); ++i) Tick();
    }
    // A click away from the skip button.
    void ClickOn() { ClickAt(512, 600); }

    TempDir game_;
    std::shared_ptr<TDialogsPopUp> dialogs_;
    std::shared_ptr<TScreen> game_screen_;
    TProfile* p_ = nullptr;
};

TEST_F(DialogsPopUpTest, TheScriptIsCompiledInMemoryWithoutWritingTheDataFolder) {
    ASSERT_EQ(dialogs_->Dialogs.size(), 3u);
    EXPECT_EQ(dialogs_->GetTxt(5), "Off we go.");
    EXPECT_EQ(TProfile::DeclaredDialogs(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(game_ / "data/dialogs.dat"));
    EXPECT_FALSE(fs::exists(game_ / "local/en/txt/Dialogs.txt"));
}

TEST_F(DialogsPopUpTest, ALevelsDialogPlaysLineByLineUnderLoweredMusicOncePerProfile) {
    dialogs_->CheckDialogs_Level_Begin();
    Tick();
    ASSERT_TRUE(IsShown(*dialogs_));
    EXPECT_EQ(GlobalSnd::MusicFactorTarget, Tuning::StoryHideDownMusicVolume);
    EXPECT_EQ(NextLine(), "One.");
    // Both characters stand before the first line; it speaks from the left.
    EXPECT_NE(dialogs_->LeftChar, nullptr);
    EXPECT_NE(dialogs_->RightChar, nullptr);
    EXPECT_EQ(dialogs_->LeftTalk, dialogs_->Speaking);
    // A line stays until the player clicks.
    Tick(120);
    EXPECT_EQ(NextLine(), "One.");
    ClickOn();
    EXPECT_EQ(NextLine(), "Two.");
    EXPECT_EQ(dialogs_->RightTalk, dialogs_->Speaking);
    EXPECT_EQ(dialogs_->LeftTalk, nullptr);
    ClickOn();
    EXPECT_EQ(NextLine(), "Three.");
    ClickOn();
    UntilClosed();
    EXPECT_FALSE(IsShown(*dialogs_));
    EXPECT_EQ(GlobalSnd::MusicFactorTarget, 1.0f);
    EXPECT_EQ(p_->DialogsShowed, (std::vector<int>{1}));
    // Playing the level again shows nothing.
    dialogs_->CheckDialogs_Level_Begin();
    Tick();
    EXPECT_FALSE(IsShown(*dialogs_));
    EXPECT_EQ(p_->DialogsShowed, (std::vector<int>{1}));
    // Nor does another level without a dialog.
    p_->CurrLevelId = 4;
    dialogs_->CheckDialogs_Level_Begin();
    Tick();
    EXPECT_FALSE(IsShown(*dialogs_));
}

TEST_F(DialogsPopUpTest, SkipFadesEverythingAwayAndWhatFollowsABuildDialogRunsOnce) {
    int finished = 0;
    dialogs_->PlayBuildDialog(4, [&finished] { ++finished; });
    Tick();
    ASSERT_TRUE(IsShown(*dialogs_));
    EXPECT_EQ(NextLine(), "Built.");
    EXPECT_EQ(finished, 0);
    ASSERT_NE(dialogs_->Button, nullptr);
    // The picture is built with the game's content; without it the shipped data is incomplete.
    ASSERT_GT(dialogs_->Button->w, 0) << "the skip button's picture is missing";
    Click(dialogs_->Button);
    Tick();
    // Fading: nothing moves on, and the pop-up goes once it has faded.
    EXPECT_GT(dialogs_->YPer, 0.0f);
    EXPECT_EQ(dialogs_->Speaking->txt, "Built.");
    UntilClosed();
    EXPECT_FALSE(IsShown(*dialogs_));
    EXPECT_EQ(finished, 1);
    Tick(5);
    EXPECT_EQ(finished, 1);
    // Without a dialog to play (shown already, or none written), it follows at once.
    dialogs_->PlayBuildDialog(4, [&finished] { ++finished; });
    dialogs_->PlayBuildDialog(9, [&finished] { ++finished; });
    EXPECT_EQ(finished, 3);
    Tick();
    EXPECT_FALSE(IsShown(*dialogs_));
}

TEST_F(DialogsPopUpTest, TheSwitchFileStopsDialogsThatStartByThemselves) {
    Switches().noDialogs = true;
    dialogs_->CheckDialogs_Level_Begin();
    int finished = 0;
    dialogs_->PlayBuildDialog(4, [&finished] { ++finished; });
    Tick();
    Switches().noDialogs = false;
    EXPECT_FALSE(IsShown(*dialogs_));
    EXPECT_EQ(finished, 1);
    // The stage's own dialog is the dialog screen's to play.
    EXPECT_NE(dialogs_->GetDialog_StartStage(), nullptr);
}

TEST_F(DialogsPopUpTest, TheStagesOpeningPlaysEachTimeTheStageStartsAndCanBeSkipped) {
    TDialog* opening = dialogs_->GetDialog_StartStage();
    ASSERT_NE(opening, nullptr);
    ASSERT_NE(dialogs_->Button, nullptr);
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        ASSERT_EQ(dialogs_->GetDialog_StartStage(), opening);
        ASSERT_TRUE(dialogs_->StartDialog(opening));
        EXPECT_EQ(NextLine(), "Off we go.");
        // Heard through once; skipped on the later visits.
        if (visit == 1 || dialogs_->Button->w == 0)
            ClickOn();
        else
            Click(dialogs_->Button);
        UntilClosed();
        EXPECT_FALSE(IsShown(*dialogs_));
    }
    // It is remembered once, like any dialog.
    EXPECT_EQ(p_->DialogsShowed, (std::vector<int>{3}));
}

TEST_F(DialogsPopUpTest, DialogsTheGameCannotPlayAreLeftOutWithTheirLine) {
    std::ofstream(game_ / "data/dialogs.dat")
        << "Dialog {\n\tid = 1\n\tShowCondition = \"CHAPTERSTART 1\"\n"
           "\tPart { type = \"ShowChar\"; Side = \"left\"; Char = 2 }\n"
           "\tPart { type = \"ShowTalk\"; Side = \"left\"; Text = 1; Sound = \"004.ogg\"; }\n"
           "\tPart { type = \"WaitForClick\" }\n}\n"
           "Dialog {\n\tid = 2\n\tShowCondition = \"CHAPTERSTART 9\"\n}\n"
           "Dialog {\n\tid = 3\n\tShowCondition = \"BUILD 2\"\n"
           "\tPart { type = \"ShowChar\"; Side = \"left\"; Char = 12 }\n}\n"
           "Dialog {\n\tid = 4\n\tShowCondition = \"BUILD 3\"\n"
           "\tPart { type = \"ShowTalk\"; Side = \"left\"; Text = 99; Sound = \"../../x.ogg\"; }\n}\n"
           "Dialog {\n\tid = 5\n\tShowCondition = \"BUILD 5\"\n\tPart { type = \"Dance\" }\n}\n";
    dialogs_->TxtFile = std::make_shared<TTxtFile>(ParseTxtLines("Hello.\n"));
    dialogs_->LoadDialogs();
    ASSERT_EQ(dialogs_->Dialogs.size(), 1u);
    EXPECT_EQ(dialogs_->Dialogs[0]->Lines(), 1);
    EXPECT_TRUE(
        Log::Has(LogLevel::Error, "dialogs.dat:8: dialog 2 is left out: its condition \"CHAPTERSTART 9\""));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "dialogs.dat:12: dialog 3 is left out: it shows character 12"));
    EXPECT_TRUE(Log::Has(LogLevel::Error, "dialogs.dat:17: dialog 4 is left out: its spoken line 99"));
    EXPECT_TRUE(
        Log::Has(LogLevel::Error, "dialogs.dat:22: dialog 5 is left out: it has a step of the unknown"));
    EXPECT_EQ(TProfile::DeclaredDialogs(), (std::vector<int>{1}));
}

}  // namespace

// A standing character blinks now and then, and moves its lips only while its line sounds.
TEST(DialogCharacter, BlinksAndMovesItsLipsOnlyWhileTalking) {
    Clock::UseManual();
    ResetGameTime();
    GameTime();
    auto step = [](int ms) {
        Clock::Advance(ms);
        GameTime();
    };
    TChar c(nullptr);
    c.Reset();
    // Eyes open for three seconds, then shut for a quarter of one.
    step(2990);
    c.Update();
    EXPECT_EQ(c.EyesSwitch, 0);
    step(20);
    c.Update();
    EXPECT_EQ(c.EyesSwitch, 1);
    step(260);
    c.Update();
    EXPECT_EQ(c.EyesSwitch, 0);
    // Talking: a new mouth shape every quarter second, never the same twice in a row.
    c.StartLips(1000);
    int changes = 0, before = c.LipsFrame;
    for (int i = 0; i < 3; ++i) {
        step(260);
        c.Update();
        changes += c.LipsFrame != before ? 1 : 0;
        before = c.LipsFrame;
    }
    EXPECT_EQ(changes, 3);
    // Past the line's length the mouth closes and stays closed.
    step(300);
    c.Update();
    EXPECT_EQ(c.isTalking, 0);
    EXPECT_EQ(c.LipsFrame, 0);
    step(600);
    c.Update();
    EXPECT_EQ(c.LipsFrame, 0);
    Clock::UseSystem();
}

// A level on the real game screen, through the whole program, headless on the fixed step:
// Play on the main menu continues a saved game on the first level, which flies in, is played and won into
// the summary, which records it in the player's profile; bad level files leave the player
// where they were; a board that never has a move is reshuffled and then lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "campaign/level/TSummary.h"
#include "campaign/menus/TMainMenu.h"
#include "campaign/profiles/ProfileFile.h"
#include "campaign/profiles/ProfileList.h"
#include "core/Log.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/Localization.h"
#include "datafiles/Settings.h"
#include "frame/App.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "frame/TOlympPopUp.h"
#include "game/Game.h"
#include "match3/TM3Level.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/VirtualScreen.h"
#include "play/TMainGame.h"
#include "support/HeadlessRun.h"
#include "support/ScreenHand.h"
#include "support/TempDir.h"
#include "ui/TGameUI.h"
#include "ui/TMouse.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {
// The game area of the frame just drawn, for looking at.
void Capture(const std::string& name) {
    const auto& l = VirtualScreen::Current();
    Graphics::SavePNG(std::string(LARKSPIRE_BINARY_DIR) + "/" + name, static_cast<int>(l.offsetX),
                      static_cast<int>(l.offsetY), 1366, 768);
}

TEST(MainGameRun, PlayFliesTheFirstLevelInAndAWinEndsInTheSummaryThatRecordsIt) {
    TempDir user, data;
    const std::string garbled = data.Path() + "/Level-1.txt";
    std::ofstream(garbled) << "level {\n\tdata {\n\t\tavailableChips = \"1 2\"\n\t\tsize = 3, x\n";

    // A player whose saved game stands on level 1-1, so Play goes straight to the level.
    TProfile player;
    player.Name = "PLAYER";
    player.CurrStageID = player.CurrLevelId = 1;
    player.CurrScreen = "MainGame";
    player.Score = 4321;  // brought from earlier levels
    user.Put("Profiles/" + player.GetCodedName() + ".txt", ProfileFile::SaveText(player));
    user.Put("Profiles/Profiles.txt",
             ProfileFile::ListText(player.GetCodedName(), {{player.Name, player.GetCodedName()}}));

    App::Options options = HeadlessRun(user, 4000);
    ScreenHand hand;
    std::vector<GameState> states;
    bool badFilesTried = false, playClicked = false, winAsked = false, okClicked = false;
    bool missingRefused = false, garbledRefused = false, stayedOnMenu = false;
    bool flyInSeen = false, menuOpened = false, menuClosed = false, boardFrozenUnderMenu = true;
    int summaryStars = -1, summaryFrame = 0, menuFrame = 0, normalFrames = 0, winFrames = 0,
        summaryGoneFrame = 0;
    int levelCash = -1;
    int menuClosedFrame = 0;
    int64_t secondsUnderMenu = -1;
    std::vector<std::string> scoreMismatches;
    options.afterFrame = [&](int frame) {
        hand.Step(frame);
        auto menu = Control::GetScreenByName("MainMenu");
        auto game = TMainGame::Find();
        ASSERT_TRUE(game);
        if (!badFilesTried && AtRestOn(menu)) {
            badFilesTried = true;
            menuFrame = frame;
            Log::Clear();
            missingRefused = !game->StartLevel(9, 99);
            EXPECT_TRUE(Log::Has(LogLevel::Error, "stage-9/Level-99.txt"));
            garbledRefused = !game->StartLevelFile(garbled, 1, 1);
            EXPECT_TRUE(Log::Has(LogLevel::Error, garbled));
            return;
        }
        if (badFilesTried && !playClicked && frame > menuFrame + 30) {
            // Nothing moved: the player is still on the menu with no level.
            stayedOnMenu = Control::CurrScreen() == menu && game->Level() == nullptr;
            auto* mainMenu = dynamic_cast<TMainMenu*>(menu.get());
            ASSERT_TRUE(mainMenu && mainMenu->ButtonPlay);
            hand.Click(*mainMenu->ButtonPlay, frame + 1);
            playClicked = true;
            return;
        }
        if (!flyInSeen && Control::CurrScreen() == Crosser() && Crosser()->NewScreen == game &&
            Crosser()->CrossState == 1 && Crosser()->Per > 0.7f) {
            // The iris opens on the board flying in.
            flyInSeen = game->State() == GameState::Begin;
            Capture("maingame-flyin.png");
        }
        if (Control::CurrScreen() != game) return;
        if (states.empty() || states.back() != game->State()) states.push_back(game->State());
        if (okClicked && !Shows(*game, "LevelSummary")) {
            if (!summaryGoneFrame) summaryGoneFrame = frame;
            if (frame > summaryGoneFrame + 5) Control::Quit();
            return;
        }
        auto inGameMenu = std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName("InGameMenu"));
        const bool menuShown = Shows(*game, "InGameMenu");
        // The score on the upper panel is the player's score so far plus this level's.
        if (game->ScoreText && game->ScoreText->Text != Localization::Number(4321 + game->Level()->Score))
            scoreMismatches.push_back(game->ScoreText->Text + " with a level score of " +
                                      std::to_string(game->Level()->Score));
        if (game->State() == GameState::Normal && !menuShown) {
            ++normalFrames;
            if (normalFrames == 5) game->ShowHint();
            if (normalFrames == 30) Capture("maingame-hint.png");
            if (normalFrames == 35) {
                Input::OnKey(Key::Escape, true);
                Input::OnKey(Key::Escape, false);
            }
        }
        if (menuShown && inGameMenu && inGameMenu->PopUpStatus == 2 && !menuOpened) {
            menuOpened = true;
            secondsUnderMenu = game->Level()->Seconds;
            Capture("maingame-menu.png");
        }
        if (menuOpened && menuShown && frame % 20 == 0) {
            // The board waits under the menu: its clock does not run on.
            boardFrozenUnderMenu = boardFrozenUnderMenu && game->Level()->Seconds == secondsUnderMenu;
            if (frame % 60 == 0) {
                Input::OnKey(Key::Escape, true);
                Input::OnKey(Key::Escape, false);
            }
        }
        if (menuOpened && !menuShown && !menuClosed) {
            menuClosed = true;
            menuClosedFrame = frame;
        }
        if (menuClosed && !winAsked && frame == menuClosedFrame + 10) {
            winAsked = true;
            Switches().cheats = true;
            Input::OnKey(Key::W, true);
            Input::OnKey(Key::W, false);
        }
        if (game->State() == GameState::Win && ++winFrames == 60) Capture("maingame-win.png");
        auto summary = std::dynamic_pointer_cast<TSummary>(Control::GetPopUpByName("LevelSummary"));
        if (!summaryFrame && summary && Shows(*game, "LevelSummary") && summary->State() == 1) {
            summaryFrame = frame;
            summaryStars = game->GetStars();
            levelCash = game->Level()->Cash;
        }
        // Once its stars have landed.
        if (summaryFrame && frame == summaryFrame + 100) {
            Capture("maingame-summary.png");
            ASSERT_TRUE(summary->ButtonOk);
            hand.Click(*summary->ButtonOk, frame + 1);
            okClicked = true;
        }
    };
    ASSERT_EQ(Game::Run(options), 0);
    Switches().cheats = false;

    EXPECT_TRUE(missingRefused);
    EXPECT_TRUE(garbledRefused);
    EXPECT_TRUE(stayedOnMenu);
    ASSERT_TRUE(playClicked);
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], GameState::Begin);
    EXPECT_EQ(states[1], GameState::Normal);
    EXPECT_EQ(states[2], GameState::Win);
    EXPECT_TRUE(flyInSeen);
    EXPECT_TRUE(scoreMismatches.empty()) << scoreMismatches.front();
    EXPECT_TRUE(menuOpened) << "Esc did not open the in-game menu";
    EXPECT_TRUE(menuClosed) << "Esc did not close the in-game menu";
    EXPECT_TRUE(boardFrozenUnderMenu);
    EXPECT_TRUE(okClicked) << "the summary never settled";
    EXPECT_EQ(summaryStars, 3);  // won within seconds of a 240 s limit
    EXPECT_GT(summaryGoneFrame, 0) << "the summary's Ok did not take it away";
    // The player's profile holds the level's result and its gold, once.
    const TProfile* profile = CurrProfile();
    ASSERT_TRUE(profile);
    ASSERT_EQ(profile->Levels.size(), 1u);
    EXPECT_EQ(profile->Levels[0].StageId, 1);
    EXPECT_EQ(profile->Levels[0].LevelId, 1);
    EXPECT_EQ(profile->Levels[0].Stars, summaryStars);
    EXPECT_EQ(profile->Cash, levelCash);
    ProfileList::Reset();
}

TEST(MainGameRun, ALevelIsLostWhenReshufflesLeaveNoMoveThreeTimesOrWhenTimedPlayRunsOutOfTime) {
    TempDir user, data;
    // Two by two cells can never hold a line of three, however they are shuffled.
    const std::string stuck = data.Path() + "/Stuck.txt";
    std::ofstream(stuck)
        << "level {\n\tdata {\n\t\tavailableChips = \"1 2 3\"\n\t\tsize = 2, 2\n"
           "\t\tposition = 0, 0\n\t\ttime = 240\n\t\tscore = 0\n\t}\n\ttile {\n"
           "\t\trow0 = \"2 1 0 0 0\", \"2 2 0 0 0\"\n\t\trow1 = \"2 2 0 0 0\", \"2 3 0 0 0\"\n"
           "\t}\n}\n";
    // A playable row with a two-second limit that nobody plays.
    const std::string hurried = data.Path() + "/Hurried.txt";
    std::ofstream(hurried) << "level {\n\tdata {\n\t\tavailableChips = \"1 2 3\"\n\t\tsize = 1, 4\n"
                              "\t\tposition = 0, 0\n\t\ttime = 2\n\t\tscore = 0\n\t}\n\ttile {\n"
                              "\t\trow0 = \"2 1 0 0 0\", \"2 1 0 0 0\", \"2 2 0 0 0\", \"2 1 0 0 0\"\n"
                              "\t}\n}\n";

    App::Options options = HeadlessRun(user, 4000);
    bool started = false, stuckLost = false, hurriedLost = false;
    int reshuffles = 0, stuckKind = 0, hurriedKind = 0, hurriedStart = 0, hurriedSeconds = 0;
    int timeBarSparks = 0;
    std::vector<GameState> states;
    std::vector<int> reshuffleFrames;
    options.afterFrame = [&](int frame) {
        auto game = TMainGame::Find();
        ASSERT_TRUE(game);
        if (!started && AtRestOn(Control::GetScreenByName("MainMenu"))) {
            started = true;
            // The menu has made the first player by now; entering a level plays in its mode.
            if (TProfile* player = CurrProfile()) player->Mode = 1;
            game->SetTimedPlay(true);
            ASSERT_TRUE(game->StartLevelFile(stuck, 1, 1));
            return;
        }
        if (Control::CurrScreen() != game) return;
        if (!stuckLost) {
            if (states.empty() || states.back() != game->State()) states.push_back(game->State());
            if (static_cast<int>(reshuffleFrames.size()) < game->Reshuffles())
                reshuffleFrames.push_back(frame);
            if (reshuffleFrames.size() == 1 && frame == reshuffleFrames[0] + 40)
                Capture("maingame-nomoves.png");
            if (Shows(*game, "Lose")) {
                stuckLost = true;
                reshuffles = game->Reshuffles();
                stuckKind = game->LoseKind();
                ASSERT_TRUE(game->StartLevelFile(hurried, 1, 2));
            }
            return;
        }
        if (game->LevelNumber() != 2) return;
        if (!hurriedStart) hurriedStart = frame;
        // Timed play: sparkles rise along the time bar while it runs down.
        if (game->State() == GameState::Normal && game->TimeLineSparks())
            timeBarSparks = std::max(timeBarSparks, game->TimeLineSparks()->CountInUse());
        if (game->State() == GameState::Lose && game->LoseKind() == 1 && frame % 30 == 0)
            Capture("maingame-timesup.png");
        if (Shows(*game, "Lose")) {
            hurriedLost = true;
            hurriedKind = game->LoseKind();
            hurriedSeconds = game->Level()->Seconds;
            Control::Quit();
        }
    };
    ASSERT_EQ(Game::Run(options), 0);

    EXPECT_TRUE(stuckLost);
    EXPECT_EQ(reshuffles, TMainGame::kUselessShufflesToLose);
    ASSERT_EQ(reshuffleFrames.size(), 3u);
    // Each reshuffle waits for the one before to bring its chips back.
    EXPECT_GT(reshuffleFrames[1] - reshuffleFrames[0], 30);
    EXPECT_GT(reshuffleFrames[2] - reshuffleFrames[1], 30);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), GameState::NoMoreMovesLose);
    EXPECT_EQ(stuckKind, 2);

    EXPECT_TRUE(hurriedLost) << "the time never ran out";
    EXPECT_GT(timeBarSparks, 0) << "the time bar never sparkled";
    EXPECT_EQ(hurriedKind, 1);
    EXPECT_EQ(hurriedSeconds, 2);
}

// Hints come by themselves after the player's delay, or never when hints are off; H asks
// for one at any time: free in relaxed play, some seconds in timed play, nothing while one
// shows. (Tips are off: some show hints of their own.)
TEST(MainGameRun, HintsFollowThePlayersDelayAndHAsksForOne) {
    TempDir user, data;
    // One row with one move: swapping the third and fourth tiles lines up three.
    const std::string row = data.Path() + "/Row.txt";
    std::ofstream(row)
        << "level {\n\tdata {\n\t\tavailableChips = \"1 2 3\"\n\t\tsize = 1, 5\n"
           "\t\tposition = 0, 0\n\t\ttime = 240\n\t\tscore = 0\n\t}\n\ttile {\n"
           "\t\trow0 = \"2 1 0 0 0\", \"2 1 0 0 0\", \"2 2 0 0 0\", \"2 1 0 0 0\", \"2 3 0 0 0\"\n"
           "\t}\n}\n";
    struct Run {
        const char* what;
        int hintDelay;
        bool timed;
    };
    const Run runs[] = {
        {"relaxed, hints off", 0, false}, {"timed, after 20 s", 20, true}, {"relaxed, after 5 s", 5, false}};
    App::Options options = HeadlessRun(user, 4000);
    size_t run = 0;
    bool started = false;
    int normalFrames = 0, seconds = 0;
    std::vector<std::string> wrong;
    int autoHintFrame = -1;
    const auto next = [&](TMainGame& game) {
        if (++run == std::size(runs)) {
            Control::Quit();
            return;
        }
        Settings::HintDelay = runs[run].hintDelay;
        // Entering a level plays in the player's mode.
        if (TProfile* player = CurrProfile()) player->Mode = runs[run].timed ? 1 : 0;
        game.SetTimedPlay(runs[run].timed);
        normalFrames = 0;
        ASSERT_TRUE(game.StartLevelFile(row, 7, static_cast<int>(run) + 1));
    };
    options.afterFrame = [&](int) {
        auto game = TMainGame::Find();
        ASSERT_TRUE(game);
        if (!started) {
            if (!AtRestOn(Control::GetScreenByName("MainMenu"))) return;
            started = true;
            Settings::TutorialOn = 0;
            run = static_cast<size_t>(-1);
            next(*game);
            return;
        }
        if (run >= std::size(runs) || Control::CurrScreen() != game || game->State() != GameState::Normal ||
            game->LevelNumber() != static_cast<int>(run) + 1)
            return;
        ++normalFrames;
        const std::string what = runs[run].what;
        if (run == 0) {
            // Past the 12 s of old, no hint has come; then H brings one, for free.
            if (normalFrames <= 720 && game->HintShown()) wrong.push_back(what + ": a hint came by itself");
            if (normalFrames == 720) {
                seconds = game->Level()->Seconds;
                Input::OnKey(Key::H, true);
            } else if (normalFrames == 721) {
                Input::OnKey(Key::H, false);
                if (!game->HintShown()) wrong.push_back(what + ": H showed no hint");
                if (game->Level()->Seconds != seconds) wrong.push_back(what + ": the hint cost time");
                next(*game);
            }
        } else if (run == 1) {
            if (normalFrames < 30) return;  // the board settles after its fly-in
            seconds = game->Level()->Seconds;
            if (!game->AskHint() || game->Level()->Seconds != seconds + TMainGame::kHintCostSeconds)
                wrong.push_back(what + ": the hint asked for was not paid with seconds");
            if (game->AskHint() || game->Level()->Seconds != seconds + TMainGame::kHintCostSeconds)
                wrong.push_back(what + ": a second hint while one shows cost more");
            next(*game);
        } else if (game->HintShown()) {
            autoHintFrame = normalFrames;
            next(*game);
        }
    };
    ASSERT_EQ(Game::Run(options), 0);
    Settings::ResetToDefaults();
    EXPECT_TRUE(wrong.empty()) << wrong.front();
    // The 5 s start with the level's preparation; the fly-in takes part of them.
    EXPECT_GT(autoHintFrame, 0);
    EXPECT_LE(autoHintFrame, 5 * 60);
}
}  // namespace

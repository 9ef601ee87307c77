// The level's pop-ups through the real program: the in-game menu restarts the level and
// leaves for the main menu with the level kept to resume, the summary records a won level
// once and shows the gold total after it, the lose pop-up says why the level was lost and
// plays it again; the mode choice cancels without a trace and
// starts a timed campaign through the intro to the map.
#include <gtest/gtest.h>

#include "campaign/level/TInGameMenu.h"
#include "campaign/level/TLosePopUp.h"
#include "campaign/level/TSummary.h"
#include "campaign/menus/TPickMode.h"
#include "campaign/menus/TYesOrNo.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/story/TStory.h"
#include "datafiles/DevSwitches.h"
#include "frame/TCrosser.h"
#include "game/Game.h"
#include "match3/TM3Level.h"
#include "play/TMainGame.h"
#include "support/HeadlessRun.h"
#include "support/ScreenHand.h"
#include "support/TempDir.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {
template <class T>
std::shared_ptr<T> PopUp(const char* name) {
    return std::dynamic_pointer_cast<T>(Control::GetPopUpByName(name));
}

// Clicks Yes on the question once it has slid in; true while a question shows.
bool AnswerYes(const TScreen& screen, ScreenHand& hand, int frame) {
    auto question = PopUp<TYesOrNo>(TYesOrNo::kName);
    if (!question || !Shows(screen, TYesOrNo::kName)) return false;
    if (question->PopUpStatus == 2 && !hand.Busy(frame) && question->ButtonOk)
        hand.Click(*question->ButtonOk, frame + 1);
    return true;
}

bool Playing(const std::shared_ptr<TMainGame>& game) {
    return AtRestOn(game) && game->State() == GameState::Normal && game->ShowedPopUps.empty();
}

TEST(LevelPopUpsRun, MenuRestartsSummaryRecordsOnceAndLoseSaysWhyAndReplays) {
    TempDir user;
    App::Options options = HeadlessRun(user, 6000);
    ScreenHand hand;
    ScreenShots shots;
    options.drawFrame = [&](int frame) { return shots.Drawn(frame); };
    int step = 0, stepFrame = 0;
    const TM3Level* before = nullptr;
    bool restarted = false, replayed = false;
    int levelCash = -1, levelScore = -1, cashAtShow = -1, recordsAtShow = -1, starsRecorded = -1, stars = -1;
    std::string totalShown, timeLine, movesLine, resumeAfterMenu;
    size_t recordsAfter = 0;
    int cashAfter = -1;
    auto next = [&](int frame) {
        ++step;
        stepFrame = frame;
    };
    options.afterFrame = [&](int frame) {
        shots.Taken(frame);
        hand.Step(frame);
        auto game = TMainGame::Find();
        ASSERT_TRUE(game);
        TProfile* profile = CurrProfile();
        switch (step) {
            case 0:  // the menu: a player, and the first level
                if (!AtRestOn(Control::GetScreenByName("MainMenu"))) return;
                Switches().cheats = true;
                ASSERT_EQ(ProfileList::Add("POPPER"), ProfileList::AddResult::Added);
                CurrProfile()->CurrStageID = 1;
                CurrProfile()->CurrLevelId = 1;
                ASSERT_TRUE(CurrProfile()->LoadCurrLevel());
                CrossToScreen(game);
                next(frame);
                return;
            case 1:  // Esc opens the in-game menu
                if (!Playing(game)) return;
                before = game->Level();
                ScreenHand::Press(Key::Escape);
                next(frame);
                return;
            case 2: {  // its Restart (answered yes) plays the level anew
                auto menu = PopUp<TInGameMenu>("InGameMenu");
                if (!menu || menu->PopUpStatus != 2) return;
                if (frame == stepFrame + 60) shots.Shoot(frame, "popup-ingamemenu.png");
                if (frame < stepFrame + 62) return;
                ASSERT_TRUE(menu->ButtonRestart);
                hand.Click(*menu->ButtonRestart, frame + 1);
                next(frame);
                return;
            }
            case 3:  // the question answered yes, the new board, then the developer win
                if (AnswerYes(*game, hand, frame) || !Playing(game) || game->Level() == before) return;
                restarted = true;
                ScreenHand::Press(Key::W);
                next(frame);
                return;
            case 4: {  // the summary, once its values have counted up
                auto summary = PopUp<TSummary>("LevelSummary");
                if (!summary || !Shows(*game, "LevelSummary") || summary->State() != 1) return;
                if (levelCash < 0) {
                    levelCash = game->Level()->Cash;
                    levelScore = game->Level()->Score;
                    stars = game->GetStars();
                    cashAtShow = profile->Cash;
                    recordsAtShow = static_cast<int>(profile->Levels.size());
                    if (!profile->Levels.empty()) starsRecorded = profile->Levels[0].Stars;
                    stepFrame = frame;
                }
                const int wait = 60 * (TSummary::kDataDelayMs + TSummary::kCountMs + 1500) / 1000;
                if (frame == stepFrame + wait) {
                    shots.Shoot(frame, "popup-summary.png");
                    totalShown = summary->TimedTotal.Value ? summary->TimedTotal.Value->Text : "";
                }
                if (frame < stepFrame + wait + 2) return;
                ASSERT_TRUE(summary->ButtonOk);
                hand.Click(*summary->ButtonOk, frame + 1);
                next(frame);
                return;
            }
            case 5:  // gone to the shop: nothing was added again; then a loss of the level
                if (!AtRestOn(Control::GetScreenByName("UpgradeScreen"))) return;
                recordsAfter = profile->Levels.size();
                cashAfter = profile->Cash;
                ASSERT_TRUE(profile->LoadCurrLevel());
                CrossToScreen(game);
                next(frame);
                return;
            case 6:
                if (!Playing(game)) return;
                before = game->Level();
                ScreenHand::Press(Key::L);
                next(frame);
                return;
            case 7: {  // the lose pop-up: time's up, then the other kind
                auto lose = PopUp<TLosePopUp>("Lose");
                if (!lose || lose->PopUpStatus != 2) return;
                if (timeLine.empty()) {
                    ASSERT_TRUE(lose->Info);
                    timeLine = lose->Info->Text;
                    shots.Shoot(frame, "popup-lose-time.png");
                    return;
                }
                if (movesLine.empty() && !shots.Waiting()) {
                    lose->SetNormal(2);
                    movesLine = lose->Info->Text;
                    shots.Shoot(frame, "popup-lose-moves.png");
                    return;
                }
                if (shots.Waiting()) return;
                ASSERT_TRUE(lose->ButtonReplay);
                hand.Click(*lose->ButtonReplay, frame + 1);
                next(frame);
                return;
            }
            case 8:
                if (!Playing(game) || game->Level() == before) return;
                replayed = game->Stage() == 1 && game->LevelNumber() == 1;
                ScreenHand::Press(Key::Escape);
                next(frame);
                return;
            case 9: {  // the in-game menu's Menu (answered yes) leaves for the main menu
                auto menu = PopUp<TInGameMenu>("InGameMenu");
                // Left alone a moment first, as a player would.
                if (!menu || menu->PopUpStatus != 2 || frame < stepFrame + 60) return;
                ASSERT_TRUE(menu->ButtonMenu);
                hand.Click(*menu->ButtonMenu, frame + 1);
                next(frame);
                return;
            }
            case 10:
                if (AnswerYes(*game, hand, frame) || !AtRestOn(Control::GetScreenByName("MainMenu"))) return;
                resumeAfterMenu = profile->CurrScreen;
                Control::Quit();
                return;
        }
    };
    ASSERT_EQ(Game::Run(options), 0);
    Switches().cheats = false;

    EXPECT_TRUE(restarted) << "the in-game menu's Restart did not play the level anew";
    // Showing the summary recorded the level with its stars and paid its gold and score.
    EXPECT_EQ(recordsAtShow, 1);
    EXPECT_EQ(starsRecorded, stars);
    EXPECT_EQ(cashAtShow, levelCash);
    EXPECT_GT(levelScore, -1);
    // The total is the gold after the level's was added; closing added nothing more.
    EXPECT_EQ(totalShown, std::to_string(levelCash));
    EXPECT_EQ(recordsAfter, 1u);
    EXPECT_EQ(cashAfter, levelCash);
    EXPECT_EQ(timeLine, "Time's up!");
    EXPECT_EQ(movesLine, "No moves left!");
    EXPECT_TRUE(replayed) << "the lose pop-up's Replay did not play the level again";
    // Left for the menu, the saved game still resumes on the level.
    EXPECT_EQ(resumeAfterMenu, "MainGame");
    ProfileList::Reset();
}

TEST(LevelPopUpsRun, ModeChoiceCancelsWithoutATraceAndTimedStartsATimedCampaignOnTheMap) {
    TempDir user;
    App::Options options = HeadlessRun(user, 3000);
    ScreenHand hand;
    ScreenShots shots;
    options.drawFrame = [&](int frame) { return shots.Drawn(frame); };
    int step = 0, stepFrame = 0;
    bool unchanged = false, onMap = false;
    int modeAtIntro = -1, stageAtIntro = -1, levelAtIntro = -1;
    auto next = [&](int frame) {
        ++step;
        stepFrame = frame;
    };
    options.afterFrame = [&](int frame) {
        shots.Taken(frame);
        hand.Step(frame);
        auto menu = Control::GetScreenByName("MainMenu");
        auto pick = PopUp<TPickMode>("PickMode");
        ASSERT_TRUE(pick);
        TProfile* profile = CurrProfile();
        switch (step) {
            case 0:
                if (!AtRestOn(menu)) return;
                ASSERT_EQ(ProfileList::Add("CHOOSER"), ProfileList::AddResult::Added);
                CurrProfile()->Mode = 0;
                CurrProfile()->CurrStageID = 3;
                CurrProfile()->CurrLevelId = 5;
                CurrProfile()->Cash = 100;
                pick->GoShow();
                next(frame);
                return;
            case 1:
                if (pick->PopUpStatus != 2 || !Shows(*menu, "PickMode")) return;
                if (frame == stepFrame + 60) shots.Shoot(frame, "popup-pickmode.png");
                if (frame < stepFrame + 62) return;
                ASSERT_TRUE(pick->ButtonOk);
                hand.Click(*pick->ButtonOk, frame + 1);
                next(frame);
                return;
            case 2:
                // Gone, and the player still on the menu with nothing started.
                if (Shows(*menu, "PickMode") || !AtRestOn(menu)) return;
                unchanged = profile->Mode == 0 && profile->CurrStageID == 3 && profile->CurrLevelId == 5 &&
                            profile->Cash == 100;
                pick->GoShow();
                next(frame);
                return;
            case 3:
                if (pick->PopUpStatus != 2 || !Shows(*menu, "PickMode")) return;
                ASSERT_TRUE(pick->ButtonTImed);
                hand.Click(*pick->ButtonTImed, frame + 1);
                next(frame);
                return;
            case 4:
                if (!AtRestOn(Control::GetScreenByName("Intro"))) return;
                modeAtIntro = profile->Mode;
                stageAtIntro = profile->CurrStageID;
                levelAtIntro = profile->CurrLevelId;
                shots.Shoot(frame, "screen-intro.png");
                // The story is skipped: what follows it is what is tested here.
                if (auto intro = std::dynamic_pointer_cast<TStory>(Control::GetScreenByName("Intro"));
                    intro && intro->ButtonSkip)
                    hand.Click(*intro->ButtonSkip, frame + 2);
                next(frame);
                return;
            case 5:
                if (!AtRestOn(Control::GetScreenByName("MapScreen"))) return;
                onMap = true;
                Control::Quit();
                return;
        }
    };
    ASSERT_EQ(Game::Run(options), 0);

    EXPECT_TRUE(unchanged) << "cancelling the mode choice changed the player or left the menu";
    // The mode was set before the new campaign began, and the new campaign kept it.
    EXPECT_EQ(modeAtIntro, 1);
    EXPECT_EQ(stageAtIntro, 1);
    EXPECT_EQ(levelAtIntro, 1);
    EXPECT_TRUE(onMap) << "the intro did not lead on to the map";
    ProfileList::Reset();
}
}  // namespace

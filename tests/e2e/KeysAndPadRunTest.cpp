// The board by keys and pad, through the whole program on the fixed step: Enter picks the
// chip under the cursor and Escape lets it go (a second Escape opens the in-game menu); a
// pick and an arrow swap the chip with that neighbour; the number keys take a charged
// power-up; and a game controller pulled out during a level opens the in-game menu.
#include <gtest/gtest.h>

#include <memory>

#include "campaign/profiles/ProfileList.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "frame/TOlympPopUp.h"
#include "game/Game.h"
#include "match3/TM3Level.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/VirtualPad.h"
#include "play/TMainGame.h"
#include "support/HeadlessRun.h"
#include "support/ScreenHand.h"
#include "support/TempDir.h"

namespace {
bool Playing(const std::shared_ptr<TMainGame>& game) {
    return AtRestOn(game) && game->State() == GameState::Normal && game->ShowedPopUps.empty() &&
           game->Engine().isBoardAtRest();
}

// Starts level 1-1 from the menu with a new player; true once done.
bool OpenFirstLevel(const std::shared_ptr<TMainGame>& game) {
    if (!AtRestOn(Control::GetScreenByName("MainMenu"))) return false;
    EXPECT_EQ(ProfileList::Add("KEYS"), ProfileList::AddResult::Added);
    CurrProfile()->CurrStageID = 1;
    CurrProfile()->CurrLevelId = 1;
    EXPECT_TRUE(CurrProfile()->LoadCurrLevel());
    CrossToScreen(game);
    return true;
}
}  // namespace

TEST(KeysAndPadRun, EnterPicksEscapeLetsGoAnArrowSwapsAndANumberTakesAPowerUp) {
    TempDir user;
    App::Options options = HeadlessRun(user, 4000);
    int step = 0, stepFrame = 0;
    int swapsBefore = -1, colBefore = -1;
    bool picked = false, dropped = false, menuOnSecondEscape = false, swapped = false, cursorFollowed = false,
         hammerTaken = false;
    auto next = [&](int frame) {
        ++step;
        stepFrame = frame;
    };
    options.afterFrame = [&](int frame) {
        auto game = TMainGame::Find();
        ASSERT_TRUE(game);
        TM3Game& engine = game->Engine();
        switch (step) {
            case 0:
                if (OpenFirstLevel(game)) next(frame);
                return;
            case 1:
                if (!Playing(game)) return;
                ScreenHand::Press(Key::Return);
                next(frame);
                return;
            case 2:  // picked where the cursor stands
                if (frame < stepFrame + 3) return;
                picked = engine.PickedTile() && engine.PickedTile() == game->Cursor().Tile(engine);
                ScreenHand::Press(Key::Escape);
                next(frame);
                return;
            case 3:  // let go, and no menu for it
                if (frame < stepFrame + 3) return;
                dropped = !engine.PickedTile() && game->ShowedPopUps.empty();
                ScreenHand::Press(Key::Escape);
                next(frame);
                return;
            case 4: {  // with nothing held, Escape is the in-game menu; Escape again closes it
                auto menu = std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName("InGameMenu"));
                if (frame > stepFrame + 300) FAIL() << "no in-game menu";
                if (!menu || menu->PopUpStatus != 2) return;
                menuOnSecondEscape = true;
                ScreenHand::Press(Key::Escape);
                next(frame);
                return;
            }
            case 5:  // back on the board: a pick and an arrow
                if (!Playing(game)) return;
                swapsBefore = engine.SwapsResolved() + engine.SwapsReversed();
                colBefore = game->Cursor().Col();
                ScreenHand::Press(Key::Return);
                next(frame);
                return;
            case 6:
                if (frame < stepFrame + 2) return;
                // Toward the middle, so a neighbour is always there.
                ScreenHand::Press(colBefore > 0 ? Key::Left : Key::Right);
                next(frame);
                return;
            case 7:
                if (engine.SwapsResolved() + engine.SwapsReversed() == swapsBefore) {
                    if (frame > stepFrame + 300) FAIL() << "the arrow swapped nothing";
                    return;
                }
                swapped = true;
                cursorFollowed = game->Cursor().Col() == colBefore + (colBefore > 0 ? -1 : 1);
                next(frame);
                return;
            case 8:  // the hammer charged by hand, then taken with its number
                if (!Playing(game)) return;
                game->AddPowerUpCollect(TMainGame::PU_HAMMER);
                for (int i = 0; i < 40 && !game->PowerUpCharged(TMainGame::PU_HAMMER); ++i)
                    game->AddPowerUpCollect(TMainGame::PU_HAMMER);
                ScreenHand::Press(Key::Num1 + static_cast<int>(TMainGame::PU_HAMMER));
                next(frame);
                return;
            case 9:
                if (frame < stepFrame + 3) return;
                hammerTaken = game->Mode() == TMainGame::MODE_HAMMER;
                // Escape sends it back.
                ScreenHand::Press(Key::Escape);
                next(frame);
                return;
            case 10:
                if (frame < stepFrame + 3) return;
                EXPECT_EQ(game->Mode(), TMainGame::MODE_NORMAL) << "Escape sends the tool back";
                App::Exit(0);
                return;
        }
    };
    EXPECT_EQ(Game::Run(options), 0);
    EXPECT_TRUE(picked);
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(menuOnSecondEscape);
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(cursorFollowed) << "the cursor goes with the chip it moved";
    EXPECT_TRUE(hammerTaken);
}

TEST(KeysAndPadRun, APadPulledOutDuringALevelOpensTheInGameMenuAndItsButtonsPlay) {
    TempDir user;
    App::Options options = HeadlessRun(user, 3000);
    int step = 0, stepFrame = 0;
    bool cursorMoved = false, menuShown = false;
    int rowBefore = -1;
    auto next = [&](int frame) {
        ++step;
        stepFrame = frame;
    };
    options.afterFrame = [&](int frame) {
        auto game = TMainGame::Find();
        ASSERT_TRUE(game);
        switch (step) {
            case 0:
                if (!OpenFirstLevel(game)) return;
                ASSERT_TRUE(VirtualPad::Attach()) << "the platform makes no virtual pad";
                next(frame);
                return;
            case 1:
                if (!Playing(game) || Input::PadsConnected() == 0) return;
                // The pad's cross moves the board's cursor (a new cursor starts at the middle).
                VirtualPad::SetButton(PadButton::Down, true);
                next(frame);
                return;
            case 2:
                VirtualPad::SetButton(PadButton::Down, false);
                if (frame < stepFrame + 3) return;
                rowBefore = game->Cursor().Row();
                VirtualPad::SetButton(PadButton::Up, true);
                next(frame);
                return;
            case 3:
                VirtualPad::SetButton(PadButton::Up, false);
                if (frame < stepFrame + 3) return;
                cursorMoved = game->Cursor().Row() == rowBefore - 1;
                VirtualPad::Detach();
                next(frame);
                return;
            case 4: {
                auto menu = Control::GetPopUpByName("InGameMenu");
                if (frame > stepFrame + 120) FAIL() << "pulling the pad out opened no menu";
                if (!menu || !Shows(*game, "InGameMenu")) return;
                menuShown = true;
                App::Exit(0);
                return;
            }
        }
    };
    EXPECT_EQ(Game::Run(options), 0);
    EXPECT_TRUE(cursorMoved);
    EXPECT_TRUE(menuShown);
}

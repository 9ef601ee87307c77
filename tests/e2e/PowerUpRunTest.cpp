// The power-up slots on the real game screen, through the whole program, headless on the
// fixed step: a level played outside the campaign has every slot open; chips charge the
// first slot of their kind; a full slot is clicked and its tool goes to the mouse; a tool
// click off the board is ignored; a right click sends the tool back, charge kept; a slot
// cannot be taken while a bomb flies; the crystal reshuffles; the hammer strikes; the
// developer keys F1-F6 fill a slot.
#include <gtest/gtest.h>

#include <string>

#include "datafiles/DevSwitches.h"
#include "frame/App.h"
#include "frame/Control.h"
#include "game/Game.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "play/M3MoveChooser.h"
#include "play/TMainGame.h"
#include "support/HeadlessRun.h"
#include "support/ScreenHand.h"
#include "support/TempDir.h"

namespace {
// Level 1-1 with five kinds, the first twice: slots 1 and 2 both collect kind 1 and the
// sixth slot has no kind.
std::string FiveKindLevel() {
    std::string text =
        FileSystem::ReadText(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/data/levels/stage-1/Level-1.txt")
            .value_or("");
    const std::string from = "availableChips = \"1 2 3 4 5 6\"";
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), "availableChips = \"1 1 2 3 4\"");
    return text;
}

void Fill(TMainGame& game, int slot) {
    for (int i = 0; i < PowerUpBank::Need(slot); ++i) game.AddPowerUpCollect(slot);
}

TEST(PowerUpRun, SlotsChargeAndEachPowerUpGoesWhereItShould) {
    TempDir user, data;
    const std::string level = data.Put("Level-1.txt", FiveKindLevel());
    App::Options options = HeadlessRun(user, 3000);
    int phase = 0, phaseFrame = 0, usedAt = 0;
    TM3Tile* struck = nullptr;
    std::string failed;
    auto next = [&](int frame) {
        ++phase;
        phaseFrame = frame;
    };
    options.afterFrame = [&](int frame) {
        auto game = TMainGame::Find();
        ASSERT_TRUE(game);
        if (phase == 0) {
            if (AtRestOn(Control::GetScreenByName("MainMenu"))) {
                ASSERT_TRUE(game->StartLevelFile(level, 1, 1));
                next(frame);
            }
            return;
        }
        if (Control::CurrScreen() != game || game->State() != GameState::Normal) return;
        TPowerUpObj* hammer = game->PowerUp(TMainGame::PU_HAMMER);
        ASSERT_TRUE(hammer);
        const TM3ChipData* kind1 = game->Level()->availableChips[0];
        switch (phase) {
            case 1: {
                if (!game->Flying().AllFinished()) return;
                for (int i = 0; i < 6; ++i) EXPECT_TRUE(game->Bank().Available(i)) << i;
                EXPECT_EQ(game->PowerUp(5)->Chip(), nullptr);
                EXPECT_EQ(game->PowerUp(1)->Chip(), kind1);
                EXPECT_EQ(game->isChipToBeCollected(nullptr), nullptr);
                EXPECT_EQ(game->isChipToBeCollected(kind1), hammer);
                for (int i = 1; i < PowerUpBank::Need(0); ++i) game->AddPowerUpCollect(0);
                EXPECT_FALSE(hammer->isActivated);
                game->AddPowerUpCollect(0);
                EXPECT_TRUE(hammer->isActivated);
                game->AddPowerUpCollect(0);  // a full slot takes no more
                EXPECT_EQ(game->Bank().Charge(0), PowerUpBank::Need(0));
                // The hammer's slot is full: the next chip of kind 1 goes to the potion's.
                EXPECT_EQ(game->isChipToBeCollected(kind1), game->PowerUp(1));
                // The player clicks the lit slot.
                M3MoveChooser::Give(
                    {hammer->x + hammer->w * 0.5f, hammer->y + hammer->h * 0.5f, true, false});
                next(frame);
                break;
            }
            case 2:
                M3MoveChooser::Give(
                    {hammer->x + hammer->w * 0.5f, hammer->y + hammer->h * 0.5f, false, true});
                if (game->Mode() != TMainGame::MODE_HAMMER) return;
                EXPECT_FALSE(hammer->isActivated);
                EXPECT_EQ(game->Bank().Charge(0), PowerUpBank::Need(0));
                // A click beside the board is ignored: the hammer stays in hand.
                M3MoveChooser::Give({1000, 700, true, false});
                next(frame);
                break;
            case 3:
                M3MoveChooser::Give({1000, 700, false, true});
                if (frame < phaseFrame + 3) return;
                EXPECT_EQ(game->Mode(), TMainGame::MODE_HAMMER);
                EXPECT_EQ(game->PowerUpsUsed(), 0);
                Input::OnMouseButton(2, true);
                Input::OnMouseButton(2, false);
                next(frame);
                break;
            case 4:
                if (frame < phaseFrame + 2) return;
                if (frame == phaseFrame + 2) {
                    EXPECT_EQ(game->Mode(), TMainGame::MODE_NORMAL);
                    EXPECT_FALSE(hammer->isActivated);  // until the hammer is back in its slot
                }
                if (!hammer->isActivated) return;
                EXPECT_EQ(game->Bank().Charge(0), PowerUpBank::Need(0));
                EXPECT_GT(frame, phaseFrame + 60);
                Fill(*game, TMainGame::PU_SHIELD);
                Fill(*game, TMainGame::PU_CRYSTAL);
                game->UsePowerUp(TMainGame::PU_SHIELD);
                EXPECT_EQ(game->Bank().Charge(TMainGame::PU_SHIELD), 0);
                next(frame);
                break;
            case 5:
                if (!game->Flying().IsFlyBombInFlight()) return;
                // No slot is taken while a bomb flies.
                EXPECT_FALSE(game->PowerUpsClickable());
                game->UsePowerUp(TMainGame::PU_CRYSTAL);
                EXPECT_TRUE(game->PowerUpCharged(TMainGame::PU_CRYSTAL));
                next(frame);
                break;
            case 6:
                if (game->Flying().IsFlyBombInFlight() || !game->Engine().isBoardAtRest()) return;
                game->UsePowerUp(TMainGame::PU_CRYSTAL);
                EXPECT_EQ(game->Mode(), TMainGame::MODE_SHUFFLE);
                EXPECT_EQ(game->Bank().Charge(TMainGame::PU_CRYSTAL), 0);
                EXPECT_EQ(game->Reshuffles(), 0);  // the crystal is not a reshuffle for want of moves
                next(frame);
                break;
            case 7:
                if (game->Mode() != TMainGame::MODE_NORMAL || !game->Engine().isBoardAtRest()) return;
                game->UsePowerUp(TMainGame::PU_HAMMER);
                ASSERT_EQ(game->Mode(), TMainGame::MODE_HAMMER);
                // A chip on a layer still to clear.
                for (const auto& t : game->Level()->tiles)
                    if (!struck && t->chip && t->obstacles.empty() && t->td[0] && t->td[0]->id == 2)
                        struck = t.get();
                ASSERT_TRUE(struck);
                EXPECT_TRUE(game->ApplyHammer(struck));
                EXPECT_EQ(game->Mode(), TMainGame::MODE_SLAM);
                usedAt = frame;
                next(frame);
                break;
            case 8:
                if (game->Mode() != TMainGame::MODE_NORMAL) return;
                EXPECT_NEAR(frame - usedAt, 50, 2);
                EXPECT_EQ(struck->td[0]->id, 1);
                EXPECT_EQ(game->Bank().Charge(TMainGame::PU_HAMMER), 0);
                EXPECT_EQ(game->PowerUpsUsed(), 3);
                // F2 fills the potion's slot, but only with the developer keys.
                ScreenHand::Press(Key::F2);
                next(frame);
                break;
            case 9:
                if (frame < phaseFrame + 3) return;
                EXPECT_FALSE(game->PowerUpCharged(TMainGame::PU_POTION));
                Input::FlushKeys();
                Switches().cheats = true;
                ScreenHand::Press(Key::F2);
                ScreenHand::Press(Key::F5);
                next(frame);
                break;
            case 10:
                if (frame < phaseFrame + 3) return;
                Switches().cheats = false;
                EXPECT_TRUE(game->PowerUpCharged(TMainGame::PU_POTION));
                EXPECT_EQ(game->Bank().Charge(TMainGame::PU_POTION), PowerUpBank::Need(TMainGame::PU_POTION));
                EXPECT_TRUE(game->PowerUpCharged(TMainGame::PU_CRYSTAL));
                EXPECT_FALSE(game->PowerUpCharged(TMainGame::PU_HAMMER));
                next(frame);
                Control::Quit();
                break;
            default:
                break;
        }
    };
    Game::Run(options);
    Switches().cheats = false;
    EXPECT_EQ(phase, 11) << "stopped in phase " << phase;
}
}  // namespace

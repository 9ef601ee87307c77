// The map through the real program: the lands, stamps and arrow of a stage, the sign and
// its dark band, the resume point, and Play starting the level.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/dialogs/TDialogScreen.h"
#include "campaign/dialogs/TDialogsPopUp.h"
#include "campaign/map/TMapInfoText.h"
#include "campaign/map/TMapScreen.h"
#include "campaign/profiles/ProfileList.h"
#include "frame/TCrosser.h"
#include "game/Game.h"
#include "play/TMainGame.h"
#include "support/HeadlessRun.h"
#include "support/ScreenHand.h"
#include "support/TempDir.h"
#include "ui/TUIImage.h"

namespace {
struct Look {
    float alpha[TMapScreen::kStages] = {};
    bool stamp[TMapScreen::kStages] = {};
    MapPoint arrow;
};

Look LookAt(const TMapScreen& map) {
    Look look;
    for (int i = 0; i < TMapScreen::kStages; ++i) {
        look.alpha[i] = map.NamesImages[i] ? map.NamesImages[i]->GetA() : -1;
        look.stamp[i] = map.NamesCompleted[i] && map.NamesCompleted[i]->isEnabled;
    }
    look.arrow = map.ArrowAt();
    return look;
}

TEST(MapScreenRun, ShowsTheStageItsLandsStampsArrowAndSignAndPlayStartsTheLevel) {
    TempDir user;
    App::Options options = HeadlessRun(user, 6000);
    ScreenHand hand;
    ScreenShots shots;
    options.drawFrame = [&](int frame) { return shots.Drawn(frame); };
    enum { Menu, Stage3, Shop, Dialog, Stage4, Stage1, Played } step = Menu;
    int arrived = 0;
    Look stage4, stage1;
    float maxFade = 0;
    bool bandOut = false, recorded = false, played = false, landsFound = true;
    int widestBob = 0;
    std::shared_ptr<TMapScreen> map;
    auto visit = [&](int stage) {
        CurrProfile()->CurrStageID = stage;
        CurrProfile()->CurrScreen.clear();
        CrossToScreen(map);
        arrived = 0;
    };
    options.afterFrame = [&](int frame) {
        shots.Taken(frame);
        hand.Step(frame);
        if (!map) map = std::dynamic_pointer_cast<TMapScreen>(Control::GetScreenByName("MapScreen"));
        ASSERT_TRUE(map);
        if (step == Menu) {
            if (!AtRestOn(Control::GetScreenByName("MainMenu"))) return;
            ASSERT_EQ(ProfileList::Add("MAPPER"), ProfileList::AddResult::Added);
            CurrProfile()->CurrLevelId = 1;
            visit(3);
            step = Stage3;
            return;
        }
        if (step == Played) {
            // The stage's opening dialog plays each time the stage starts from the map; a
            // player who has heard it skips it.
            auto dialogs = std::dynamic_pointer_cast<TDialogsPopUp>(Control::GetPopUpByName("Dialogs"));
            if (dialogs && dialogs->CurrDialog && dialogs->Button && dialogs->Button->Alpha >= 1 &&
                !hand.Busy(frame))
                hand.Click(*dialogs->Button, frame + 1);
            auto game = TMainGame::Find();
            if (game && Control::CurrScreen() == game && game->Stage() == 1 && game->LevelNumber() == 1) {
                played = true;
                Control::Quit();
            }
            return;
        }
        if (step == Shop || step == Dialog) {
            // The shop and the dialog screen show the stage; the dialog screen leads on to the
            // map by itself once its dialog has played.
            if (step == Dialog && AtRestOn(map)) {
                arrived = 0;
                step = Stage4;
                return;
            }
            auto screen = Control::GetScreenByName(step == Shop ? "UpgradeScreen" : "DialogScreen");
            if (!AtRestOn(screen)) return;
            if (!arrived) arrived = frame;
            if (step == Shop && frame == arrived + 90) shots.Shoot(frame, "screen-shop.png");
            if (step == Dialog && frame == arrived + 10) shots.Shoot(frame, "screen-dialog.png");
            if (step == Shop && frame == arrived + 92) {
                auto dialog =
                    std::dynamic_pointer_cast<TDialogScreen>(Control::GetScreenByName("DialogScreen"));
                ASSERT_TRUE(dialog);
                // Towards the map, the closing dialog moves the campaign on: 3 becomes 4. The
                // player has seen that dialog already, so the screen leads on by itself.
                dialog->WhereTo = "MapScreen";
                CurrProfile()->CurrStageID = 3;
                for (int id : TProfile::DeclaredDialogs()) CurrProfile()->MarkDialogShown(id);
                CrossToScreen(dialog);
                arrived = 0;
                step = Dialog;
            }
            return;
        }
        if (!AtRestOn(map)) return;
        if (!arrived) arrived = frame;
        const int since = frame - arrived;
        if (step == Stage3) {
            if (since == 150) shots.Shoot(frame, "map-stage3-sign.png");
            if (since == 700) shots.Shoot(frame, "map-stage3.png");
            if (since == 702) {
                CrossToScreen(Control::GetScreenByName("UpgradeScreen"));
                arrived = 0;
                step = Shop;
            }
            return;
        }
        if (step == Stage4) {
            if (since == 1) {
                stage4 = LookAt(*map);
                for (auto* land : map->NamesImages) landsFound = landsFound && land;
                recorded = CurrProfile()->CurrScreen == "MapScreen";
            }
            if (since == 3) {
                visit(1);
                step = Stage1;
            }
            return;
        }
        if (step == Stage1) {
            if (since == 1) stage1 = LookAt(*map);
            const MapPoint p = map->ArrowAt();
            EXPECT_FLOAT_EQ(p.x, 316);
            widestBob = std::max(widestBob, static_cast<int>(std::abs(p.y - 250) + 0.5f));
            EXPECT_LE(std::abs(p.y - 250), TMapScreen::kArrowBob);
            maxFade = std::max(maxFade, map->Fade);
            if (since == 120) shots.Shoot(frame, "map-stage1-sign.png");
            // The band follows the letters: dark while any shows, gone after the last.
            if (maxFade == 1 && TMapInfoText::List().empty() && map->Fade == 0 && !bandOut) {
                bandOut = true;
                shots.Shoot(frame, "map-stage1.png");
            }
            if (bandOut && !shots.Waiting()) {
                ASSERT_TRUE(map->ButtonPlay);
                hand.Click(*map->ButtonPlay, frame + 1);
                step = Played;
            }
            return;
        }
    };
    ASSERT_EQ(Game::Run(options), 0);

    ASSERT_TRUE(landsFound);
    // Stage 4: lands 1 to 3 are stamped, the fourth stage's land (the object "Land2") is at
    // full strength, the fifth dimmed.
    const bool stamps4[] = {true, true, true, false, false};
    const float alpha4[] = {1, 1, 1, 1, 0.5f};
    for (int i = 0; i < TMapScreen::kStages; ++i) {
        EXPECT_EQ(stage4.stamp[i], stamps4[i]) << "stage " << i + 1;
        EXPECT_FLOAT_EQ(stage4.alpha[i], alpha4[i]) << "stage " << i + 1;
    }
    EXPECT_STREQ(TMapScreen::kLandObjects[3], "Land2");
    EXPECT_FLOAT_EQ(stage4.arrow.x, 589);
    EXPECT_TRUE(recorded) << "the map did not become the resume point";
    // Stage 1: no stamp, land 1 at full strength, the others dimmed; the arrow over it.
    for (int i = 0; i < TMapScreen::kStages; ++i) {
        EXPECT_FALSE(stage1.stamp[i]) << "stage " << i + 1;
        EXPECT_FLOAT_EQ(stage1.alpha[i], i == 0 ? 1.0f : 0.5f) << "stage " << i + 1;
    }
    EXPECT_GE(widestBob, 20) << "the arrow does not bob";
    EXPECT_EQ(maxFade, 1.0f);
    EXPECT_TRUE(bandOut) << "the band did not fade out after the sign";
    EXPECT_TRUE(played) << "Play did not start the stage's level";
    ProfileList::Reset();
}
}  // namespace

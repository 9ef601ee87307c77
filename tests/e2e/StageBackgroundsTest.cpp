// Each of the five stages shows its own landscape behind the board: a level started as a
// stage's level loads that stage's background, with no data problem and no error, and the
// board is drawn over it. The frames are saved beside the test binary to look at.
#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "effects/TBackground.h"
#include "frame/App.h"
#include "frame/Control.h"
#include "game/Game.h"
#include "platform/Graphics.h"
#include "platform/VirtualScreen.h"
#include "play/TMainGame.h"
#include "support/HeadlessRun.h"
#include "support/TempDir.h"

namespace {
void Capture(const std::string& name) {
    const auto& l = VirtualScreen::Current();
    Graphics::SavePNG(std::string(LARKSPIRE_BINARY_DIR) + "/" + name, static_cast<int>(l.offsetX),
                      static_cast<int>(l.offsetY), 1366, 768);
}
}  // namespace

TEST(StageBackgrounds, EveryStageShowsItsOwnLandscapeBehindTheBoard) {
    TempDir user;
    App::Options options = HeadlessRun(user, 6000);
    const std::string level = std::string(LARKSPIRE_SOURCE_DIR) + "/Game/data/levels/stage-1/Level-1.txt";
    int stage = 0, startedAt = 0;
    bool shown[6] = {};
    options.afterFrame = [&](int frame) {
        auto game = TMainGame::Find();
        ASSERT_TRUE(game);
        const bool atRest = Control::PendingChanges() == 0;
        if (stage == 0) {
            if (!atRest || Control::CurrScreen() != Control::GetScreenByName("MainMenu")) return;
            Log::Clear();
            stage = 1;
            startedAt = frame;
            ASSERT_TRUE(game->StartLevelFile(level, stage, 1));
            return;
        }
        if (stage > 5) return;
        // Once the board has flown in and play begins, the stage's landscape is behind it.
        if (Control::CurrScreen() == game && atRest && game->State() == GameState::Normal &&
            frame > startedAt + 30) {
            shown[stage] = !StageBackgroundOutdated(stage);
            Capture("stage-" + std::to_string(stage) + "-board.png");
            if (++stage <= 5) {
                startedAt = frame;
                ASSERT_TRUE(game->StartLevelFile(level, stage, 1));
            } else {
                Control::Quit();
            }
        }
    };
    EXPECT_EQ(Game::Run(options), 0);
    for (int s = 1; s <= 5; ++s) EXPECT_TRUE(shown[s]) << "stage " << s;
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

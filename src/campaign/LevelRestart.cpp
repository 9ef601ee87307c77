/*
 * Restarts the level after crossing to the game screen. It goes through the profile's flow when a
 * profile exists, and otherwise starts the shown stage and level again.
 */
#include "campaign/LevelRestart.h"

#include "campaign/ProfileList.h"
#include "frame/TCrosser.h"
#include "play/TMainGame.h"

void ReplayLevelAtSwitch() {
    if (TProfile* profile = CurrProfile()) {
        profile->FLOW_RestartLevel();
        return;
    }
    if (auto game = TMainGame::Find()) game->StartLevel(game->Stage(), game->LevelNumber());
}

void ReplayLevel() {
    if (auto game = TMainGame::Find()) CrossToScreen(game, ReplayLevelAtSwitch);
}

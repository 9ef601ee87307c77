#include "campaign/level/LevelRestart.h"

#include "campaign/profiles/ProfileList.h"
#include "frame/TCrosser.h"
#include "play/TMainGame.h"

void ReplayLevelAtSwitch() {
    auto game = TMainGame::Find();
    if (!game) return;
    // The player's current level is the one shown, unless a developer opened another.
    TProfile* profile = CurrProfile();
    if (profile && profile->CurrStageID == game->Stage() && profile->CurrLevelId == game->LevelNumber())
        profile->FLOW_RestartLevel();
    else
        game->LoadLevel(game->Stage(), game->LevelNumber());
}

void ReplayLevel() {
    if (auto game = TMainGame::Find()) CrossToScreen(game, ReplayLevelAtSwitch);
}

// The campaign flow: which screen follows which. Stand-in until the flow is written.
#include "campaign/TProfile.h"
#include "play/TMainGame.h"

void TProfile::FLOW_CHEAT_NextLevel() {}
// The order matters: LoadCurrLevel reads the stage and level that FLOW_StartNew has just set to 1
// and 1.
void TProfile::FLOW_PrepareToStartNew() {
    FLOW_StartNew();
    FLOW_ContinueGame();
}
void TProfile::FLOW_StartNew() {
    CurrStageID = 1;
    CurrLevelId = 1;
    CurrScreen = "MainGame";
}
void TProfile::FLOW_Finish() {}
void TProfile::FLOW_RestartLevel() {
    LoadCurrLevel();
}
void TProfile::FLOW_ContinueGame() {
    LoadCurrLevel();
}
void TProfile::FLOW_PlayFromMap() {
    LoadCurrLevel();
}
bool TProfile::FLOW_AddStage() {
    return false;
}
void TProfile::FLOW_PlayFromUpgrades() {}
void TProfile::FLOW_ContinueFromSummary() {}
// Writes the result onto the current level's record, creating it on the first result. A later call
// overwrites all four fields.
void TProfile::FLOW_AddLevel(int score, const std::string& timeText, int cash, int stars) {
    auto* l = GetProfileLevel(CurrStageID, CurrLevelId, true);
    l->Score = score;
    l->TimeString = timeText;
    l->Cash = cash;
    l->Stars = stars;
}
// False when there is no main game screen or it cannot start this stage and level.
bool TProfile::LoadCurrLevel() {
    auto game = TMainGame::Find();
    return game && game->StartLevel(CurrStageID, CurrLevelId);
}

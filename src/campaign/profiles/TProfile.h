#pragma once
// One player's profile: the name, where the campaign stands, gold and score, upgrades,
// power-up charges, the tips still to show, the dialogs already shown, the mode and one
// record per level won. The flow operations (FLOW_...) decide which screen follows which.
// The data and its save-file text need nothing above the data files (the fuzz target
// builds them alone); the flow lives in TProfileFlow.cpp.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/LevelInProgress.h"

struct TProfileLevel {
    int Score = 0;
    int Cash = 0;
    int Stars = 0;
    std::string TimeString;
    int StageId = 0;
    int LevelId = 0;
};

class TProfile {
  public:
    static constexpr int kStages = 5;
    static constexpr int kPowerUps = 6;
    static constexpr int kStageUpgrades = 5;
    // Levels in stages 1..5.
    static int LevelsInStage(int stage);

    // The tips, dialogs and upgrades the game declares, by id, in declaration order. A save
    // keeps only declared ids (a removed tip or upgrade must not linger in every save), and
    // a new game starts with every declared tip pending. Filled by the tutorial, the dialogs
    // and the shop when they read their data.
    static std::vector<int>& DeclaredTips();
    static std::vector<int>& DeclaredDialogs();
    static std::vector<int>& DeclaredUpgrades();
    static bool IsDeclared(const std::vector<int>& declared, int id);

    // Told when a campaign has been finished (the hall of fame enters the score there).
    static std::function<void(const TProfile&)>& OnCampaignFinished();

    std::string Name;
    // The name of its save file without ".txt": its coded name unless that file belonged
    // to someone else when the profile was made or loaded ("" until then).
    std::string FileId;
    std::vector<int> Tips;           // tutorial tips not yet shown, by id
    std::vector<int> KindsTaught;    // quick play's kinds (1 chain, 2 group) whose tip was given
    std::vector<int> DialogsShowed;  // dialogs already shown, by id, each once
    std::vector<int> Upgrades;       // upgrades bought, by id, in order of purchase
    std::vector<TProfileLevel> Levels;
    // The screen a saved game resumes on: "MainGame", "MapScreen", "UpgradeScreen" or
    // "Outro"; empty when no game is in progress.
    std::string CurrScreen;
    int CurrLevelId = 0;
    int CurrStageID = 0;  // 1..5; 6 finished; 0 never started
    std::array<int, kPowerUps> CurrPowerUp{};
    int Cash = 0;
    std::array<int, kStageUpgrades> CurrUpgrade{};
    int Mode = 0;  // 0 relaxed, 1 timed
    int Score = 0;
    int WasAtUpgradesScreen = 0;
    int RemToAdd = 0;
    // The level the player left in the middle, to go on with.
    std::optional<LevelInProgress> InProgress;

    // The name as a file name: the decimal value of each UTF-16 code unit of the name,
    // joined by "-" (ANN gives 65-78-78); "0" for an empty name.
    std::string GetCodedName() const;
    static std::string CodedName(const std::string& name);
    int CountLevelId() const;
    void ResetCurrUpgrades();
    bool isUpgrade(int id) const;
    bool isStageCompleted(int stage) const;
    bool isLevelLast() const;
    bool isAbleToContinue() const;
    // A level left in the middle waits, and it is the campaign's current level.
    bool HasLevelToGoOn() const;
    bool isPowerUpAvailable(int index) const;
    bool isTipDone(int id) const;
    // Records a dialog as shown (once).
    void MarkDialogShown(int id);
    // The record of that level; with `create`, a new one is appended when there is none.
    TProfileLevel* GetProfileLevel(int stage, int level, bool create);

    // ---- the campaign flow (TProfileFlow.cpp) ----
    // The developer skip: the next level (the next stage after the stage's last), then the
    // shop, or the outro once the campaign is over.
    void FLOW_CHEAT_NextLevel();
    void FLOW_PrepareToStartNew();
    void FLOW_StartNew();
    void FLOW_Finish();
    void FLOW_RestartLevel();
    void FLOW_ContinueGame();
    void FLOW_PlayFromMap();
    // True when the campaign has just been finished (the outro follows).
    bool FLOW_AddStage();
    void FLOW_PlayFromUpgrades();
    void FLOW_ContinueFromSummary();
    void FLOW_AddLevel(int score, const std::string& timeText, int cash, int stars);
    // Loads the current level into the game screen, waiting there for the screen to be
    // entered; false (and the player told why) when it cannot be played.
    bool LoadCurrLevel();
};

// Transition callbacks: the current profile's FLOW_StartNew and FLOW_RestartLevel.
void StartNewAtSwitch();
void RestartLevelAtSwitch();

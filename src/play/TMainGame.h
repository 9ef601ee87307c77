#pragma once
// The game screen: the board of one level inside its frame of panels, run through its
// phases: the board flies in, normal play (with reshuffles when no move is left, hints
// after idle time and light waves), then the win (the board flies away, the summary) or
// the loss (time is up, or the board stays without moves; the lose pop-up). It hosts the
// board engine: it hears the board's events and plays their sounds, debris, bolts and
// coins. Everything that changes the game happens in the update step, so a run that
// skips drawing plays the same game.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "effects/TParticlePackage.h"
#include "frame/TScreen.h"
#include "match3/TM3Game.h"
#include "match3/TM3Host.h"
#include "play/BoardCursor.h"
#include "play/BoardPieces.h"
#include "play/BoardRun.h"
#include "play/FlightPatterns.h"
#include "play/FlyList.h"
#include "play/LevelInProgress.h"
#include "play/TPowerUpObj.h"

class TM3ChipFantom;
class TM3Level;
class TM3Tile;
class TSwapHint;
class TUIImage;
class TUILightButton;
class TUIStar;
class TUIText;

enum class GameState : int { Normal = 0, Begin = 1, Win = 2, Lose = 3, NoMoreMoves = 4, NoMoreMovesLose = 5 };

class TMainGame : public TScreen, public TM3Host, public TFlyHost, public TPowerUpHost {
  public:
    static constexpr const char* kName = "MainGame";
    // Reshuffles in a row that leave the board without a move before the level is lost.
    static constexpr int kUselessShufflesToLose = 3;
    // The board's centre in the game area, between the panels.
    static constexpr float kBoardX = 512, kBoardY = 404;

    TMainGame();
    ~TMainGame() override;

    // The registered game screen, or null.
    static std::shared_ptr<TMainGame> Find();
    // Told each time a level is entered, before it begins (the campaign records the
    // resume point and sets the mode there).
    static std::function<void(TMainGame&)>& OnLevelPrepared();

    // Told when the developer key asks for the next level (the campaign moves on).
    static std::function<void()>& OnCheatNextLevel();
    // The board has flown in and play begins (the level's dialog may start there).
    static std::function<void()>& OnLevelBegun();
    // The tips' two hooks: run first in every frame of normal play, drawn last of all.
    static std::function<void()>& TutorialUpdate();
    static std::function<void()>& TutorialDraw();
    // Told once the stage background is in place for a level (the campaign shows what the
    // player has built); without it the stage shows nothing built.
    static std::function<void()>& OnBackgroundPrepared();

    // ---- starting a level ----
    // Loads data/levels/stage-S/Level-L.txt under the data folder and checks it. A good
    // level waits until this screen is next entered, however it is reached, and becomes
    // its level then. A missing or broken file is told to the player and logged with its
    // name; nothing else changes and the answer is false.
    bool LoadLevel(int stage, int level);
    bool LoadLevelFile(const std::string& path, int stage, int level);
    // The stage and level loaded and waiting for the screen; {0, 0} when none waits.
    std::pair<int, int> PendingLevel() const {
        return pending_ ? std::pair{pendingStage_, pendingNumber_} : std::pair{0, 0};
    }
    // LoadLevel, then the screen is asked to cross to itself (the board shows from the
    // switch on).
    bool StartLevel(int stage, int level);
    // The same with a level file from anywhere, shown as that stage and level.
    bool StartLevelFile(const std::string& path, int stage, int level);
    // ---- a level put aside (TMainGameResume.cpp) ----
    // Told when the screen is left, with the level as it stands when it was still being
    // played (nothing when it was won, lost or never touched).
    static std::function<void(std::optional<LevelInProgress>)>& OnLevelLeft();
    // The level as it stands while it is being played, what still flies landed first;
    // nothing when it is won, lost or not begun.
    std::optional<LevelInProgress> TakeProgress();
    // Loads the saved level's file and lays the saved board over it, waiting like
    // LoadLevel; a save that does not fit the level is told to the player, and false.
    bool ResumeLevel(const LevelInProgress& saved);
    // ResumeLevel, then the crossing to this screen.
    bool StartResumed(const LevelInProgress& saved);
    // A calm moment in play: the board at rest with tiles left to clear, and nothing on its
    // way that changes the game (flying coins and chips, bolts, captions, a hint). A level
    // left now goes on from its save exactly as it would have gone on.
    bool Calm() const;
    // The level being entered, or played and not yet touched, goes on from a save.
    bool Resuming() const { return resume_.has_value() || pendingResume_.has_value(); }
    // Starts a run of boards made while playing (quick play): its first board is made now
    // and waits for the screen like a loaded level; false when no board could be made.
    bool StartRun(std::shared_ptr<BoardRun> run);
    // The run being played, or null in the campaign and single levels.
    BoardRun* Run() const { return run_.get(); }
    // The run ends here: the board falls away and the run's pop-up follows. `why`: 1 the
    // clock, 2 no move, 3 the run's last board.
    void EndRun(int why);
    // True when the level file of that stage and level exists.
    static bool LevelExists(int stage, int level);
    // Where the level's pop-ups lead: the same level again, the next one (the main menu
    // after the last), or the main menu. A level that cannot start leads to the menu.
    void RestartLevel();
    void NextLevel();
    void GoMainMenu();

    // ---- what the screen shows ----
    int Stage() const { return stage_; }
    int LevelNumber() const { return levelNumber_; }
    GameState State() const { return state_; }
    // 0 normal, 1 hammer, 2 potion, 5 shuffle, 6 book, 7 hammer slam.
    enum : int {
        MODE_NORMAL = 0,
        MODE_HAMMER = 1,
        MODE_POTION = 2,
        MODE_SHUFFLE = 5,
        MODE_BOOK = 6,
        MODE_SLAM = 7
    };
    int Mode() const { return mode_; }
    TM3Game& Engine() { return engine_; }
    const TM3Level* Level() const { return level_.get(); }
    int GetStars() const;
    // "m:ss" of the seconds played.
    std::string GetTotalTimeString() const;
    // Automatic reshuffles since the level started.
    int Reshuffles() const { return reshuffles_; }
    // Timed play can be lost when the time runs out; relaxed play only counts the time.
    bool TimedPlay() const { return timedPlay_; }
    void SetTimedPlay(bool timed) { timedPlay_ = timed; }
    // Why the level was lost: 1 the time ran out, 2 no move was left; 0 while not lost.
    int LoseKind() const { return loseKind_; }
    // The score the player brings from earlier levels; the score shown is it plus this
    // level's. 0 on entering a level until the campaign sets it.
    void SetCarriedScore(int score) { carriedScore_ = score; }
    // The time bar's sparkles (timed play).
    const TParticlePackage* TimeLineSparks() const { return timeLinePackage_.get(); }

    // The stars a level earns after `seconds` of a `maxSeconds` limit: 3 within 40 % of
    // the limit, 2 within 65 %, else 1 (0 only for no time at all past the other marks).
    static int StarsFor(int seconds, int maxSeconds);
    static std::string TimeText(int seconds);

    // ---- phases ----
    void WIN();
    void LOSE();
    void LOSE_NO_MORE_MOVES();
    // The developer win: every coin paid, then the win.
    void CheatWin();
    // The board has no move: the no-moves caption and a reshuffle.
    void NoMoreMoves();
    void Shuffle();
    void ShowHint();
    // The player asks for a hint (H, or the pad): one shows at once while the board can be
    // played. Free in relaxed play; timed play pays kHintCostSeconds of its time. False
    // when none was shown (not in play, no move, or one already on show: nothing is paid).
    bool AskHint();
    static constexpr int kHintCostSeconds = 5;
    // A hint's arrows are on the board.
    bool HintShown() const { return currHint_ != nullptr; }
    // The automatic hint's next time from now: the player's delay (0: none), and once one
    // has shown, that delay plus the time the hint is on show.
    static int64_t HintDelayMs(int delaySeconds, bool afterAHint);
    void ShowReds(int durationMs);
    void ShowLights();

    // ---- power-ups ----
    // Slot indices: 0 hammer, 1 potion, 2 amulet, 3 shield, 4 crystal, 5 book.
    enum : int { PU_HAMMER = 0, PU_POTION = 1, PU_AMULET = 2, PU_SHIELD = 3, PU_CRYSTAL = 4, PU_BOOK = 5 };
    PowerUpBank& Bank() { return bank_; }
    const PowerUpBank& Bank() const override { return bank_; }
    bool PowerUpsClickable() const override;
    // Takes the charged power-up of a slot: a tool goes to the mouse, a power acts now.
    void UsePowerUp(int slot) override;
    // The slot that collects a chip of this kind: the first open one, not lit and not
    // full, whose kind it is; null when none.
    TPowerUpObj* isChipToBeCollected(const TM3ChipData* kind) const;
    TPowerUpObj* PowerUp(int slot) const;
    // The slot is lit: charged and ready.
    bool PowerUpCharged(int slot) const;
    // The tool in hand goes back to its slot, flying there from the mouse.
    void ReverseMode();
    // Power-ups used since the level began (a tool counts once it is brought down).
    int PowerUpsUsed() const { return powerUpsUsed_; }
    // The tool modes' board actions at a tile (null: none under the mouse); false when
    // the click is ignored.
    bool ApplyHammer(TM3Tile* tile);
    bool ApplyPotion(TM3Tile* tile);
    bool ApplyBook(TM3Tile* tile);

    // Opens the in-game menu.
    void GoMenu();

    // ---- keys and pad (TMainGameKeys.cpp) ----
    // The board's cursor; keys and pad play there while the board has their focus (Tab
    // and the pad's shoulders move it to the power-up slots and the menu button).
    const BoardCursor& Cursor() const { return cursor_; }
    bool BoardHasKeys() const { return boardKeys_; }
    void Navigate() override;

    // ---- the screen ----
    void OnSetup() override;
    void SetupUIShortcuts() override;
    void OnPrepare() override;
    void OnLeave() override;
    void OnUpdate() override;
    void OnDraw() override;
    void OnDrawEnd() override;
    void Interface() override;

    // ---- the board's host ----
    void OnEvent(const M3Event& event) override;
    void AddScore(int points, float x, float y) override;
    void DropChip(const std::shared_ptr<TM3Chip>& chip, float x, float y) override;
    void AddGhost(std::unique_ptr<TM3ChipFantom> ghost) override;
    void FlyOutAndFlyIn(const std::shared_ptr<TM3Chip>& chip, int kindId, int delayMs) override;
    void CrossFireSparks(float x, float y, float angle, float distance) override;
    void DropSpark(float x, float y, int delayMs) override;
    void ToolSparks(int tool, float x, float y, int count) override;
    void HideHint() override;
    float FrameAlpha() const override { return frameA_; }

    // ---- what the flying objects call back ----
    bool CollectChip(const std::shared_ptr<TM3Chip>& chip, float x, float y) override;
    void AddPowerUpCollect(int slot) override;
    void AddCash() override;
    void ReversePowerUpNow(int slot) override;
    TParticlePackage& SecondPackage() override { return *secondPackage_; }
    const FlyList& Flying() const { return fly_; }

    // The layout's objects (null when the layout lacks them).
    TUIImage* UpperPanel = nullptr;
    TUIImage* LeftPanel = nullptr;
    TUIImage* TimePanel = nullptr;
    TUIImage* LowerPanel = nullptr;
    TUIImage* TimeLine = nullptr;
    TUILightButton* MenuButton = nullptr;
    TUIText* LevelText = nullptr;
    TUIText* ScoreText = nullptr;
    TUIText* GoldText = nullptr;
    TUIText* PlayTimeText = nullptr;  // "TimeText": the time played, on the lower panel

  private:
    void EnsureEngine();
    // The loaded level, if one waits, becomes the screen's level.
    void AdoptPending();
    void SetData(std::shared_ptr<TM3Level> level, int stage, int number);
    // A run's board was cleared (or, against the clock, stuck): the next one flies in, the
    // panels stay.
    void RenewBoard(bool cleared);
    // One move has settled: the run hears how many chips it took.
    void NoteSettledMove();

    // Prepare steps.
    void PrepareGame();
    void PrepareBackground();
    void PrepareClearings();
    void PrepareBegin();
    void PrepareResumedCharges();
    void PrepareResumedCounters();
    // A resumed level waits for the player's hand; false once it has come.
    bool HeldForHand();

    // Update steps.
    void UpdateTexts();
    void UpdateStars();
    void UpdateState_BEGIN();
    void UpdateState_NORMAL();
    void UpdateState_WIN();
    void UpdateState_LOSE();
    void UpdateMode();
    void UpdateToolMode();
    void PreparePowerUps();
    void UsePowerUp_Amuleth();
    void UsePowerUp_Shield();
    void UsePowerUp_Cristal();
    void DrawCursor() const;
    void UpdateKeys();
    void DrawBoardCursor() const;
    // Keys and pad move to the slots and the menu button, onto `to` (null: the first).
    void KeysToControls(TAppObj* to);
    void UpdateTime();
    void UpdateTimeLine();
    void DrawTimeLineSparks() const;
    void UpdateHint();
    void CheckNoMoves();
    void UpdateBoardLife(int64_t now);
    void Cheats();

    // The loss's common part: the state, why (1 time, 2 moves), the music and the fall.
    void BeginLoss(GameState state, int kind);

    // Drawing.
    void DrawBoard();
    void DrawBoardLife() const;
    void DrawBolts() const;

    // Flights: the tiles' copies that fly in and away. Every planned flight starts here.
    void LaunchFlights(const std::vector<PlannedFlight>& flights);
    void LaunchFlight(const PlannedFlight& flight, TM3Tile& tile);
    // Nothing flies any more (kept copies at their ends count as done).
    bool FlightsOver() const { return fly_.AllFinished(); }
    // A coin from (x, y) to the gold counter.
    void LaunchCoin(float x, float y);
    std::vector<FlightCell> BoardCells(std::vector<TM3Tile*>& tiles) const;

    void PanelsIn();
    void PanelsOut();
    void ShowPanels(bool shown);

    TM3Game engine_;
    bool engineReady_ = false;
    std::shared_ptr<TM3Level> level_;
    std::shared_ptr<TM3Level> pending_;  // started, waiting for the switch
    int stage_ = 0, levelNumber_ = 0;
    int pendingStage_ = 0, pendingNumber_ = 0;
    std::optional<LevelInProgress> pendingResume_;  // goes with pending_
    std::optional<LevelInProgress> resume_;         // until the player's hand comes
    std::shared_ptr<BoardRun> run_, pendingRun_;
    bool renewing_ = false;  // a run's next board flies in under panels already in place
    int movedChips_ = 0;     // chips destroyed since the board was last calm
    int settingsMatchType_ = 0;

    GameState state_ = GameState::Normal;
    int mode_ = 0;
    bool timedPlay_ = false;
    int loseKind_ = 0;
    int carriedScore_ = 0;
    bool popUpShown_ = false;
    int reshuffles_ = 0;
    int uselessShuffles_ = 0;
    int calmFrames_ = 0;

    float frameA_ = 1, dFrameA_ = 1;
    float timeLineCurrPer_ = 1;
    float timeLineY_ = 0;
    int64_t timeLinePart_ = 0;
    int64_t hintTime_ = 0;
    int64_t nextLightTime_ = 0;
    int64_t nextSecond_ = 0;
    int64_t noMoreMovesTime_ = 0;

    std::unique_ptr<TSwapHint> currHint_;
    BoardPieces pieces_;
    std::unique_ptr<TParticlePackage> mainPackage_, secondPackage_, timeLinePackage_;
    std::shared_ptr<TUIStar> stars_[3];
    PowerUpBank bank_;
    std::array<std::shared_ptr<TPowerUpObj>, PowerUpBank::kSlots> powerUps_{};
    int powerUpsUsed_ = 0;
    TM3Tile* hammerSlamTile_ = nullptr;
    float hammerPer_ = 0;
    bool hammerHit_ = false;
    TImgPtr cursorHammer_, cursorPotion_, cursorBook_;
    FlyList fly_{*this};
    BoardCursor cursor_;
    bool boardKeys_ = true;
};

#pragma once
// The autoplayer on the real program: it starts the game as a player would (loading
// screen, main menu), opens each chosen level on the game screen, plays it with the move
// chooser through injected mouse input, sees the win or the loss through to its pop-up and
// clicks a button there, and prints one row per level and seed and a closing count. A
// folder of shots, when asked for, reads as the path it took.
//
// With `--input keys` or `--input pad` the same answers go through the keyboard (key events
// only) or a virtual game controller (its buttons and stick only): see AutoPlayHand.
//
// With `--autoplay trial|endless` it plays quick-play runs, one a seed, each to its end.
//
// With `--autoplay campaign` it plays the campaign of the current profile (making one when
// there is none) through every screen a player passes, clicking its way on: the menu's
// Play, the mode choice, the map, the level, the summary, the shop, and on; it saves as
// the game saves, so a second run continues where the first stopped.
//
// One class in parts: AutoPlay.cpp (the frame loop), AutoPlayLevels.cpp (the level
// runner), AutoPlayQuick.cpp (quick-play runs), AutoPlayCampaign.cpp (the campaign walker),
// AutoPlayShots.cpp and
// AutoPlayReport.cpp.

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/App.h"
#include "game/AutoPlayHand.h"
#include "game/CommandLine.h"
#include "play/M3MoveChooser.h"

class TMainGame;
class TM3Level;
class TPopUp;
class TUIObject;
class TUpgradeScreen;
class TScreen;

// One level played with one seed.
struct AutoPlayRow {
    int stage = 0, level = 0, seed = 0;
    bool won = false;
    std::string why;  // why it was not won
    int frames = 0, moves = 0, reversals = 0, reshuffles = 0;
    int score = 0, coins = 0, totalCoins = 0;
    int stars = 0, seconds = 0, maxSeconds = 0, powerUps = 0;
    uint64_t traceHash = 0;
    bool left = false;  // left in the middle (--quit-after-moves), neither won nor lost
};

class AutoPlay {
  public:
    // Rows go to `out` as the levels end (null: no printing).
    explicit AutoPlay(const CommandLine& line, std::FILE* out = stdout);
    ~AutoPlay();
    AutoPlay(const AutoPlay&) = delete;
    AutoPlay& operator=(const AutoPlay&) = delete;

    // Plugs the player into the frame loop's options: the fixed step when fast, which
    // frames are drawn, the shots and the player itself after every frame.
    void Attach(App::Options& options);
    // Runs the whole program with the player attached to `options` (a fresh per-user
    // folder unless one is given, so a player's own progress is never touched). Returns
    // the exit code: 0 only when every level was won.
    int Run(App::Options options);

    const std::vector<AutoPlayRow>& Rows() const { return rows_; }
    // Shots written so far, in order (file names only).
    const std::vector<std::string>& Shots() const { return shots_; }
    // Levels still unplayed when the run stopped early (a screen that never came).
    int Unplayed() const;
    // 0 when every level was played and won.
    int ExitCode() const;

    // Frames a level may take before it counts as failed; a quick-play run, which plays
    // many boards, may take longer.
    static constexpr int kFrameBudget = 60 * 60 * 12;
    static constexpr int kQuickFrameBudget = 60 * 60 * 240;

  private:
    enum class Phase { Start, Menu, Entering, Playing, Ending, Onward, Leaving, Navigating, Done };
    // A screen or pop-up that takes longer than this to come is not coming.
    static constexpr int kWaitFrames = 60 * 60;
    // Frames a settled pop-up is left alone before its button is clicked.
    static constexpr int kPopUpRest = 20;
    // The summary is read, as a player would, once its stars and values have come in: its
    // button is pressed and its shot taken only then.
    static constexpr int kSummaryRest = 150;
    // Frames a dialog line stays up before the autoplayer clicks on.
    static constexpr int kDialogReadFrames = 12;
    // Frames a pop-up keeps still before it counts as settled.
    static constexpr int kStillFrames = 3;
    // The mid-level shot is taken as this many swaps have gone ahead.
    static constexpr int kMidShotMoves = 3;
    struct Planned {
        int level = 0, seed = 0;
    };

    void AfterFrame(int frame);
    void AfterDraw(int frame);

    bool Prepare();
    void OpenNext();
    void Begin();
    void Play();
    bool ClickTipAway();
    bool TipComing() const;
    std::vector<M3MouseStep> PowerUpSteps(TMainGame& game);
    // Where a tip is clicked away: beside the board, clear of the panels' buttons.
    static constexpr float kTipClickX = 990, kTipClickY = 420;
    void Finish(bool won, const std::string& why);
    // --quit-after-moves: the window is closed as a player would, once the level is calm
    // after the moves; what the player itself needs to go on is written beside the save.
    bool QuitHere(TMainGame& game);
    // --resume: the level left in the profile folder, with the player's own note.
    bool OpenResumed(TMainGame& game);
    bool ResumeBeat() const;
    void End();
    void Leave();
    void Stop(const std::string& why);
    void Watch(int frame);
    // A shot of the chant after each purchase.
    void WatchChant(int frame);
    bool Waited(int frames, const std::string& what);
    // Scripts a click on the centre of the screen's or pop-up's button; false while it
    // cannot take one.
    bool Click(TScreen& screen, const char* button);
    // The campaign: one step on whatever screen or pop-up shows.
    void Navigate();
    void NavigateScreen(TScreen& screen);
    void NavigatePopUp(TPopUp& popUp);
    // The shop: buys the cheapest upgrade it may, one at a time, and reports the gold of
    // the visit; false once there is nothing more to do there but Play.
    bool Shop(TUpgradeScreen& shop);
    // A dialog is up: its lines are clicked through (true while it plays).
    bool PassDialog();
    void ClickWidget(TUIObject* widget);
    // Starts the level the screen change just asked for as a new row.
    void ExpectLevel();
    void EndCampaign(const std::string& why);
    int WonLevels() const;
    int LeftLevels() const;
    void NoteScreen(const std::string& name);
    void Enter(Phase phase);
    std::string LevelSuffix() const;
    TMainGame* Screen() const;
    bool Settled() const;
    bool OnTheBeat() const;
    static std::shared_ptr<TPopUp> TopPopUp();
    // Names compare without regard to letter case, as the game's do.
    static bool NamedAs(const std::shared_ptr<TPopUp>& popUp, const char* name);
    // The report.
    void PrintHeader() const;
    void PrintRow(const AutoPlayRow& row) const;
    void PrintClosing(int frames, double seconds) const;
    // Quick play (AutoPlayQuick.cpp).
    bool Quick() const;
    bool OpenQuickRun(TMainGame& game, int seed);
    void FinishQuick(const std::string& why);
    void FillQuickRow(AutoPlayRow& row) const;
    void PrintQuickHeader() const;
    void PrintQuickRow(const AutoPlayRow& row) const;
    int quickMoves_ = 0;  // moves the player made in the run

    CommandLine line_;
    std::FILE* out_;
    // Keys or pad, when the run plays by them (the mouse goes through `script_`).
    AutoPlayHand hand_{line_.input};
    // Input is on its way: a mouse script or the hand's keys.
    bool InputBusy() const { return !script_.empty() || hand_.Busy(); }
    void StepHand();
    std::vector<Planned> runs_;
    size_t next_ = 0;  // the run being played, or next to play
    int frame_ = 0;
    Phase phase_ = Phase::Start;
    int phaseFrames_ = 0;
    std::vector<M3MouseStep> script_;
    M3MoveChooser chooser_;
    // What the player of a level left in the middle had: its trace and frames so far, its
    // chooser's numbers, the frame's place in the 17-17-16 ms beat and the calm frames.
    struct Note {
        int stage = 0, level = 0, seed = 0, frames = 0, beat = 0, restFrames = 0;
        uint64_t trace = 0;
        RandomStream::State chooser;
    };
    static std::string NotePath();
    Note note_;
    bool resumed_ = false;       // the level going on is a resumed one
    bool skipFirstMix_ = false;  // its first frame is the one the trace ended with
    std::vector<AutoPlayRow> rows_;
    AutoPlayRow row_;
    bool inLevel_ = false;
    const TM3Level* lastLevel_ = nullptr;
    bool sawBegin_ = false;
    int restFrames_ = 0;
    bool stopped_ = false;
    const TPopUp* stillPopUp_ = nullptr;
    double stillPlacement_ = 0;
    int stillFrames_ = 0;
    int topFrames_ = 0;  // since the pop-up on top came
    // shots
    std::vector<std::string> shots_;
    std::string showing_;
    bool shotWanted_ = false;
    bool midShotTaken_ = false, midShotWanted_ = false;
    int shotFrame_ = -1;
    std::string shotName_;
    std::string shotsPath_;
    int dialogFrames_ = 0;
    int dialogShot_ = 0;
    int dialogSeen_ = 0;
    void SaveShot(const std::string& name);
    std::vector<std::pair<int, std::string>> extraShots_;  // frame and name
    std::vector<int> tipsShot_;
    std::array<bool, 6> powerUpShot_{};
    std::string storyShot_;  // the story scene last shot
    int64_t chantShot_ = 0;  // the end time of the chant last shot
    // campaign
    std::vector<std::string> path_;  // the screens and pop-ups passed, in order
    std::string stoppedAt_;          // why the campaign ended before its count
    bool finished_ = false;          // the outro and the credits came
    const TScreen* clickedOn_ = nullptr;
    int clickedFrames_ = 0;
    int losses_ = 0;  // of the level being played, in a row
    // shop visits
    bool inShop_ = false;
    int shopGold_ = 0;
    int shopClicks_ = 0;  // clicks on sparks since a window last opened
    std::vector<int> shopBought_;
};

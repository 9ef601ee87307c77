#pragma once
// One tutorial tip: the conditions under which it comes up, the script of actions it runs
// once it does (wait, show the band, point arrows, light the board), and the dark band with
// its line of text. Tips see the game only through a TTipWorld, so the rules of when a tip
// shows can be tried without the real screens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/DataProblem.h"
#include "datafiles/TBlockFile.h"
#include "ui/NavInput.h"
#include "ui/TFormatedText.h"

class Image;
class TTip;

// What tips read and do.
class TTipWorld {
  public:
    virtual ~TTipWorld() = default;
    virtual bool ScreenExists(const std::string& name) const = 0;
    virtual bool isCurrentScreen(const std::string& name) const = 0;
    // The profile's current stage and level (0 without a profile).
    virtual int Stage() const = 0;
    virtual int Level() const = 0;
    virtual bool isTipDone(int id) const = 0;
    // Where a chip of that kind sits on the game board; false when none does.
    virtual bool FindChip(int kind, float& x, float& y) const = 0;
    // The game screen's play kind: 0 swap, 1 chain, 2 group.
    virtual int PlayKind() const { return 0; }
    // Slot 0..5 of the game screen is lit.
    virtual bool isPowerUpCharged(int slot) const = 0;
    virtual bool CanAffordUpgrade() const = 0;
    // Something else has the player's eye (the game screen's captions as a level begins):
    // tips wait, neither coming up nor going on, so the two never crowd the screen at once.
    virtual bool SomethingElseOnShow() const { return false; }
    // Where the shop's spark of an upgrade the player can pay for is; false when none shows.
    virtual bool FindAffordableSpark(float& x, float& y) const {
        (void)x, (void)y;
        return false;
    }
    virtual void ShowHint() = 0;
    virtual void ShowReds(int ms) = 0;
    virtual int64_t Now() const = 0;
    // The tip's band has come up: it counts as shown for the profile.
    virtual void TipShown(int id) = 0;
    // The tips still to show, in order.
    virtual std::vector<int> PendingTips() const = 0;
    // Which screen is current (only compared).
    virtual const void* ScreenKey() const = 0;
};

// A condition; true only when every one of a tip's holds.
class TTipC {
  public:
    virtual ~TTipC() = default;
    virtual bool isChecked(const TTipWorld& world) const {
        (void)world;
        return false;
    }
};

class TCondScreen : public TTipC {
  public:
    explicit TCondScreen(std::string screen) : Screen(std::move(screen)) {}
    bool isChecked(const TTipWorld& world) const override { return world.isCurrentScreen(Screen); }
    std::string Screen;
};

class TCondLevelAndStage : public TTipC {
  public:
    TCondLevelAndStage(int level, int stage) : LevelId(level), StageId(stage) {}
    bool isChecked(const TTipWorld& world) const override {
        return world.Level() == LevelId && world.Stage() == StageId;
    }
    int LevelId, StageId;
};

class TCondChipPresent : public TTipC {
  public:
    explicit TCondChipPresent(int kind) : id(kind) {}
    bool isChecked(const TTipWorld& world) const override {
        float x = 0, y = 0;
        return world.FindChip(id, x, y);
    }
    int id;
};

class TCondPlayKind : public TTipC {
  public:
    explicit TCondPlayKind(int kind) : id(kind) {}
    bool isChecked(const TTipWorld& world) const override { return world.PlayKind() == id; }
    int id;
};

class TCondTipDone : public TTipC {
  public:
    explicit TCondTipDone(int tip) : id(tip) {}
    bool isChecked(const TTipWorld& world) const override { return world.isTipDone(id); }
    int id;
};

class TCondPowerUpCharged : public TTipC {
  public:
    explicit TCondPowerUpCharged(int slot) : n(slot) {}
    bool isChecked(const TTipWorld& world) const override { return world.isPowerUpCharged(n); }
    int n;  // 0..5
};

class TCondCanAffordUpgrade : public TTipC {
  public:
    bool isChecked(const TTipWorld& world) const override { return world.CanAffordUpgrade(); }
};

// An action; each starts when the one before it is done.
class TTipA {
  public:
    virtual ~TTipA() = default;
    virtual void Run(TTip& tip, TTipWorld& world) { (void)tip, (void)world; }
    virtual bool isDone(const TTipWorld& world) const {
        (void)world;
        return true;
    }
};

class TActShow : public TTipA {
  public:
    void Run(TTip& tip, TTipWorld& world) override;
};

class TActShowHint : public TTipA {
  public:
    void Run(TTip&, TTipWorld& world) override { world.ShowHint(); }
};

class TActDelay : public TTipA {
  public:
    explicit TActDelay(int ms) : MyTime(ms) {}
    void Run(TTip&, TTipWorld& world) override { StartTime = world.Now() + MyTime; }
    bool isDone(const TTipWorld& world) const override { return world.Now() >= StartTime; }
    int64_t StartTime = 0;
    int MyTime;
};

class TActArrow : public TTipA {
  public:
    TActArrow(int ax, int ay, float r) : x(ax), y(ay), rot(r) {}
    void Run(TTip& tip, TTipWorld& world) override;
    int x, y;
    float rot;
};

class TActChipArrow : public TTipA {
  public:
    explicit TActChipArrow(int kind) : idek(kind) {}
    // Points at the first chip of the kind, and follows it as it falls; with none on the
    // board no arrow is added.
    void Run(TTip& tip, TTipWorld& world) override;
    int idek;
};

class TActSparkArrow : public TTipA {
  public:
    // Points at the shop's spark of an upgrade the player can pay for: from above, or from
    // below when the spark is near the top where the tip's band lies; none without one.
    void Run(TTip& tip, TTipWorld& world) override;
};

class TActLightUpReds : public TTipA {
  public:
    void Run(TTip&, TTipWorld& world) override { world.ShowReds(3000); }
};

// A bouncing arrow; the picture points down at rotation 0.
struct TArrow {
    int x = 0, y = 0;
    float per = 0, dPer = 1;
    float rot = 0;   // degrees
    int follow = 0;  // a chip kind the arrow keeps pointing at as it moves; 0 for none

    void update();
    // Where the picture's centre is now: up to 30 units along its own direction.
    float DrawX() const;
    float DrawY() const;
    void draw(float alpha, Image* picture) const;
};

// Condition and action texts: upper-cased, split at single blanks, the first word gives the
// kind. Null with `why` empty for an empty text; null with `why` set for a text that names
// nothing known or lacks its numbers.
std::unique_ptr<TTipC> ParseTipCondition(const std::string& text, const TTipWorld& world, std::string& why);
std::unique_ptr<TTipA> ParseTipAction(const std::string& text, std::string& why);

class TTip {
  public:
    static constexpr int kTextWidth = 800;
    static constexpr int kMaxLines = 3;  // the band grows with its text, but no higher than this

    // Reads a "Tip" block; the text line is given already looked up. False (problems
    // reported once, with the file and line) when the tip cannot be used.
    bool Load(const TBlockFilePtr& block, const std::string& text, const TTipWorld& world);
    // Wraps the text in the band's style (needs the text classes), in the words of the hand
    // the player used last: a tip that says "click" by mouse says which key or button by
    // keys or pad.
    void Layout();
    // The words for a hand: its own when the language file has them, else the mouse's.
    const std::string& TextFor(InputDevice hand) const;
    InputDevice LaidOutFor() const { return laidOutFor_; }

    // Every condition holds (a tip without conditions always does).
    bool Check(const TTipWorld& world) const;
    void Show(TTipWorld& world);
    void Hide();
    // One frame; true when the tip has finished (hidden and faded out).
    bool Update(TTipWorld& world);
    void Draw(Image* arrow) const;

    bool FullyShown() const { return Alpha == 1 && dAlpha == 1; }
    bool HasShowAction() const;

    int id = 0;
    int DrawY = 0;
    float Alpha = 0, dAlpha = 0;
    std::vector<TArrow> Arrows;
    std::vector<std::unique_ptr<TTipC>> Conditions;
    std::vector<std::unique_ptr<TTipA>> Actions;
    std::string TextLine;  // the mouse's words
    std::string TextKeys, TextPad;
    int TextNumber = 0;  // the line of the tips' text files
    TFormatedText Text;
    int Height = 0, TextX = 0, TextY = 0;
    int CurrAction = 0;
    TTipA* Action = nullptr;
    int isHiding = 0;

  private:
    InputDevice laidOutFor_ = InputDevice::Mouse;
    void GetAction(TTipWorld& world);
    void UpdateActions(TTipWorld& world);
};

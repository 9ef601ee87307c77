#pragma once
// The big words of the game screen (get ready, go, completed, no match, time's up): each a
// localized picture that slides, spins, pulses or fades through a fixed timeline and then
// leaves. The game screen starts them at its phases and draws them over the board.

#include <array>
#include <memory>
#include <vector>

#include "frame/TScreen.h"
#include "resources/TImg.h"

class TCaption {
  public:
    virtual ~TCaption() = default;

    // False while the caption waits for its start; starts its clock on the first frame.
    bool CheckAvailable();
    virtual void update() {}
    virtual void draw() const;
    // Where and how the caption shows now. With reduced motion it stays at its home place,
    // upright and at its size, and only fades as it would.
    struct Look {
        float x, y, rot, scalex, scaley, alpha;
    };
    Look Shown(bool reducedMotion) const;
    // Leaves the caption list after this frame (the lose caption stays).
    virtual void Destroy() { finished = true; }

    int StartTime = 0;
    int LifeTime = 0;
    int BeginTime = 0;
    int n = 0;
    float x = 512, y = 384;
    float homeX = 512, homeY = 384;  // where it was placed when started
    float rot = 0;
    float scalex = 1, scaley = 1;
    float alpha = 1;
    float per = 0;
    bool started = false;
    bool finished = false;

  protected:
    // Runs `phase` with its own progress u when lo <= per <= hi; true when it ran.
    bool CheckPer(float lo, float hi, void (TCaption::*phase)(float));
    virtual void Begin(float) {}
    virtual void Middle(float) {}
    virtual void End(float) {}
    // The three phases in order; only the first that matches runs.
    void RunPhases(float beginEnd, float middleEnd);
    void Rise();

  private:
    void CountPer(int now);
};

// Slides in from the left, drifts, slides out to the right.
class TBeginCaption : public TCaption {
  public:
    void update() override;

  private:
    void Begin(float u) override;
    void Middle(float u) override;
    void End(float u) override;
};

// Spins in, holds (the go sound), spins out; rises throughout.
class TBeginGoCaption : public TCaption {
  public:
    void update() override;
    int LastUpdated = -1;

  private:
    void Begin(float u) override;
    void Middle(float u) override;
    void End(float u) override;
};

// Pulses in, holds, pulses out; rises throughout.
class TWinCaption : public TCaption {
  public:
    void update() override;

  private:
    void Begin(float u) override;
    void Middle(float u) override;
    void End(float u) override;
};

// Fades in and stays behind the lose pop-up until the list is cleared.
class TLoseCaption : public TCaption {
  public:
    void update() override;
    void Destroy() override {}
};

// Fades in and out over its life.
class TNoMovesCaption : public TCaption {
  public:
    void update() override;
};

// The caption pictures by index: 0 go, 1 get ready, 2 completed, 3 no match, 4 time's up,
// 5 lives up.
std::array<TImgPtr, 11>& CaptionImages();
void LoadCaptionImages();

std::vector<std::unique_ptr<TCaption>>& Captions();
void ShowBeginCaptions();
void ShowWinCaption();
void ShowLoseCaption();
void ShowNoMovesCaption();
// Advances every running caption; finished ones leave after the walk. Every frame, drawn
// or not.
void UpdateCaptions();
// Draws the running captions; changes nothing.
void DrawCaptions();
void ClearCaptions();

// Loads the caption pictures during loading.
class TCaptionsLoader : public TLoader {
  public:
    void OnSetup() override { LoadCaptionImages(); }
};

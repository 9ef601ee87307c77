#pragma once
// A picture in screen coordinates that travels from one point to another over a fixed
// lifetime and does one thing when it arrives: a collected chip charges its slot, a coin
// pays, a bomb goes off, a tile's copy lands. It follows a quadratic or cubic Bezier
// curve, eased or not, and may wait for a start time (drawn at its start meanwhile).
//
// Objects live in a FlyList, which updates them once a frame and draws them once a frame.
// Everything that changes happens in Update; Draw only draws what Update left, so a frame
// may be drawn or not without changing the game.
//
// An object reaches its end in one update (Per 1, WasEnd set) and is drawn there; the
// next update ends it: the arrival action runs, then the at-end function, and the list
// drops it. A kept object (DontDestroy) never ends: it stays at its end state until the
// list is emptied.

#include <cstdint>
#include <functional>
#include <utility>

class TFlyHost;

class TFlyObject {
  public:
    // The second control point of a quadratic curve (SetTrack's default).
    static constexpr float kNoPoint = -9999999.0f;

    TFlyObject() = default;
    TFlyObject(const TFlyObject&) = delete;
    TFlyObject& operator=(const TFlyObject&) = delete;
    virtual ~TFlyObject() = default;

    // Draws the object as its last update left it.
    void Draw() const { OnDraw(); }

    // ---- settings ----
    // Stores the curve (cubic when mx2 is given) and stands the object at its start.
    void SetTrack(float x1, float y1, float x2, float y2, float mx1, float my1, float mx2 = kNoPoint,
                  float my2 = kNoPoint);
    void SetPosition(float px, float py);
    void SetLifeTime(int ms) { FlyTime = ms; }
    void SetFunc(std::function<void()> func) { AtEndFunc = std::move(func); }
    // The list sets it when it takes the object.
    void SetHost(TFlyHost* host) { host_ = host; }

    // ---- queries ----
    // Its arrival ran (or it was discarded): the list drops it after the walk.
    bool isEnded() const { return ended_; }
    // A kept object that has reached its end.
    bool isFinishedKept() const { return DontDestroy && Per >= 1; }

    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    float x = 0, y = 0;
    float Per = 0;
    int FlyTime = 0;  // ms; 0 or less reaches the end in the first update
    bool WasEnd = false;
    bool isDouble = false;
    bool isSin = true;
    bool isReversedSin = false;  // wins over isSin
    std::function<void()> AtEndFunc;
    int64_t StartTime = 0;  // game time (ms) before which the object waits
    bool DontDestroy = false;

  protected:
    // Lets go of what it carries (clears the tile's or chip's link) without arriving.
    virtual void LetGo() {}
    virtual void OnDraw() const {}
    virtual void OnUpdate() {}
    // The arrival action.
    virtual void OnDestroy() {}
    virtual void UpdateObject() {}
    virtual void UpdatePer();
    virtual void UpdatePosition();
    virtual bool OncheckDestroy();
    // The curve parameter for the progress: the eased or plain Per.
    float CurveT() const;
    TFlyHost& Host() const { return *host_; }

  private:
    // Only the list moves and ends objects: an arrival may empty the list, and the list
    // keeps every object alive until its walk is over.
    friend class FlyList;
    // Nothing before StartTime; then the look, the progress, the position and the
    // member's own step, and the end check.
    void Update();
    // The arrival action and then the at-end function, once; nothing for a kept object.
    void Destroy();
    // Ends the object without arriving: it lets go of what it carries.
    void Discard();

    TFlyHost* host_ = nullptr;
    bool ended_ = false;
};

// A flying object that also fades, scales and turns: each current value goes from its
// start to its end value with the sine of the progress.
class TAdvFlyObject : public TFlyObject {
  public:
    // Also puts the current look at the start values, so a waiting object shows its
    // start look.
    void SetProperties(float startA, float endA, float startRot, float endRot, float startS, float endS);

    float StartA = 1, EndA = 1;
    float StartRot = 0, EndRot = 0;  // degrees
    float StartS = 1, EndS = 1;
    float CurrA = 1, CurrS = 1, CurrRot = 0;

  protected:
    void UpdateObject() override;
};

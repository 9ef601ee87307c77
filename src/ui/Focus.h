#pragma once
// Keyboard and pad focus over an object tree: which objects can take focus (the controls),
// where an arrow leads from one of them, and the warm glow drawn round the focused one.
// The frame keeps one focused object per screen or pop-up; this is the part that needs no
// screen: pure geometry and drawing, so it is tested without one.

#include <cstdint>
#include <vector>

class TAppObj;

struct FocusControl {
    TAppObj* obj = nullptr;
    float x = 0, y = 0, w = 0, h = 0;
    float CentreX() const { return x + w * 0.5f; }
    float CentreY() const { return y + h * 0.5f; }
};

class Focus {
  public:
    // The controls of a tree in layout order (the order Tab follows): enabled objects, and
    // within them, every object whose FocusBox says it can be focused now.
    static std::vector<FocusControl> Controls(TAppObj& root);
    // The control an arrow (dx, dy: one of them -1 or 1) leads to from `from`: the nearest
    // whose centre lies that way, a step straight ahead counting for more than one aside;
    // -1 when nothing lies that way.
    static int Nearest(const std::vector<FocusControl>& controls, int from, int dx, int dy);
    // Tab and Shift+Tab: the next or previous in layout order, round at the ends.
    static int Step(const std::vector<FocusControl>& controls, int from, int step);
    static int IndexOf(const std::vector<FocusControl>& controls, const TAppObj* obj);

    // The focused object of the screen or pop-up that takes input now (set by the frame
    // each frame; null when nothing is focused), so a widget can light as focused.
    static TAppObj* Current();
    static void SetCurrent(TAppObj* obj);

    // The glow round a box, pulsing with `time` (ms); drawn light on whatever is beneath.
    static void DrawRing(float x, float y, float w, float h, uint64_t timeMs);
    // Loads the ring's picture (once, with the shared resources).
    static void LoadRing();
    // How far the glow reaches outside the box.
    static constexpr float kRingReach = 26;
};

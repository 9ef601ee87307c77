#pragma once
// Keyboard and gamepad as one hand: once a frame the keys and pads are read into actions
// (move, activate, back, ...), a held direction repeats, and the device last used is
// remembered, so screens ask what the player meant rather than which key it was. The
// mouse stays the mouse; moving it or clicking makes it the device again.

#include <cstdint>

enum class Nav {
    Up,
    Down,
    Left,
    Right,
    Next,       // Tab
    Prev,       // Shift+Tab
    Activate,   // Enter, Space, pad A
    Back,       // Escape, pad B
    Menu,       // pad Start (Escape is Back: a screen without a back step opens its menu)
    PowerPrev,  // pad left shoulder
    PowerNext,  // pad right shoulder
    Hint,       // pad X
    Count
};

enum class InputDevice { Mouse, Keys, Pad };

class NavInput {
  public:
    // Reads this frame's keys, pad buttons and stick, and the pointer's movement. Called
    // once a frame, after the mouse is sampled and before screens update.
    static void Update();
    // This frame's action; taking it clears it, so one press does one thing.
    static bool Take(Nav action);
    static bool Peek(Nav action);
    // The direction taken this frame as a step (-1, 0 or 1 each), or false.
    static bool TakeDirection(int& dx, int& dy);
    // Any key or pad button pressed this frame (a tip or the credits go on with any).
    static bool AnyPress();
    // Activate came from the space bar alone (a name being typed keeps its spaces).
    static bool ActivateWasSpace();
    // A pad was pulled out this frame.
    static bool PadPulled();
    // Forgets this frame's actions (a screen that opened with this press must not see it).
    static void Clear();
    // Back to the mouse and no actions (tests, a new run).
    static void Reset();

    static InputDevice Device();
    // Keys or pad were used last: focus rings and the board's cursor are shown.
    static bool ShowsFocus() { return Device() != InputDevice::Mouse; }
    // Tells which device was used last without any input (the autoplayer declares its hand).
    static void SetDevice(InputDevice device);

    // A held direction repeats after this long, then at this pace.
    static constexpr uint64_t kRepeatDelayMs = 380;
    static constexpr uint64_t kRepeatMs = 110;
    // The stick counts as pushed beyond this share of its travel.
    static constexpr float kDeadZone = 0.5f;
};

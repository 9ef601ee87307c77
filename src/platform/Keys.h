#pragma once
// Key codes for polled keyboard input: the physical key positions (the same numbers as
// SDL's scancodes), so code above the platform layer never needs SDL's headers.

namespace Key {
enum : int {
    A = 4,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num1 = 30,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Num0,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    F1 = 58,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Delete = 76,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadEnter = 88,
    LeftCtrl = 224,
    LeftShift = 225,
    LeftAlt = 226,
    RightCtrl = 228,
    RightShift = 229,
    RightAlt = 230,
    Count = 512
};
}

// Gamepad buttons and sticks by their place on a common pad (the same numbers as SDL's game
// controller layer): A is the lower face button, B the right one.
namespace PadButton {
enum : int {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right,
    Count = 21
};
}

namespace PadAxis {
enum : int { LeftX = 0, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
}

namespace MouseButton {
enum : int { Left = 1, Right = 2, Middle = 3, Count = 4 };
}

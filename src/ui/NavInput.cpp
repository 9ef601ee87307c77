#include "ui/NavInput.h"

#include <array>
#include <cmath>

#include "core/Clock.h"
#include "platform/Input.h"
#include "platform/Keys.h"

namespace {
constexpr int kNavDirections = 4;  // Up, Down, Left, Right: the first four actions

struct NavState {
    std::array<bool, static_cast<size_t>(Nav::Count)> actions{};
    bool anyPress = false;
    bool spaceOnly = false;
    bool padPulled = false;
    InputDevice device = InputDevice::Mouse;
    // Held directions: since when, and when the next repeat is due.
    std::array<bool, kNavDirections> held{};
    std::array<uint64_t, kNavDirections> nextRepeat{};
    bool pointerKnown = false;
    float lastPointerX = 0, lastPointerY = 0;
};
NavState gNav;

size_t NavIndex(Nav a) {
    return static_cast<size_t>(a);
}

void RaiseNav(Nav a, InputDevice from) {
    gNav.actions[NavIndex(a)] = true;
    gNav.anyPress = true;
    gNav.device = from;
}

// A direction: a fresh press fires at once (however soon after the last), a held one
// repeats after a pause.
void Direction(Nav a, bool keyHit, bool keyDown, bool padHit, bool padDown, uint64_t now) {
    const size_t i = NavIndex(a);
    const InputDevice from = keyHit || keyDown ? InputDevice::Keys : InputDevice::Pad;
    if (keyHit || padHit || ((keyDown || padDown) && !gNav.held[i])) {
        gNav.held[i] = true;
        gNav.nextRepeat[i] = now + NavInput::kRepeatDelayMs;
        RaiseNav(a, from);
    } else if (!keyDown && !padDown) {
        gNav.held[i] = false;
    } else if (now >= gNav.nextRepeat[i]) {
        gNav.nextRepeat[i] = now + NavInput::kRepeatMs;
        RaiseNav(a, from);
    }
}

bool KeyPressed(int key) {
    return Input::KeyHit(key) > 0;
}
}  // namespace

void NavInput::Update() {
    gNav.actions.fill(false);
    gNav.anyPress = false;
    gNav.spaceOnly = false;
    gNav.padPulled = Input::PadRemoved();
    const uint64_t now = Clock::Milliseconds();

    // The pointer moved or clicked: the mouse is the hand again.
    const float px = Input::MouseX(), py = Input::MouseY();
    const bool moved = gNav.pointerKnown && (px != gNav.lastPointerX || py != gNav.lastPointerY);
    gNav.pointerKnown = true;
    gNav.lastPointerX = px;
    gNav.lastPointerY = py;
    if (moved || Input::MouseDown(MouseButton::Left) || Input::MouseDown(MouseButton::Right))
        gNav.device = InputDevice::Mouse;

    // Directions: the arrows, the pad's cross and its left stick (a quick tap between two
    // frames still counts).
    const float sx = Input::PadAxisValue(PadAxis::LeftX), sy = Input::PadAxisValue(PadAxis::LeftY);
    // The stick pushed past the dead zone counts as held; its first push as a press.
    struct Way {
        Nav action;
        int key, button;
        bool stick;
    };
    const Way ways[4] = {{Nav::Up, Key::Up, PadButton::Up, sy < -kDeadZone},
                         {Nav::Down, Key::Down, PadButton::Down, sy > kDeadZone},
                         {Nav::Left, Key::Left, PadButton::Left, sx < -kDeadZone},
                         {Nav::Right, Key::Right, PadButton::Right, sx > kDeadZone}};
    for (const Way& w : ways)
        Direction(w.action, Input::KeyHit(w.key) > 0, Input::KeyDown(w.key), Input::PadHit(w.button) > 0,
                  Input::PadDown(w.button) || w.stick, now);

    if (KeyPressed(Key::Tab)) {
        const bool shift = Input::KeyDown(Key::LeftShift) || Input::KeyDown(Key::RightShift);
        RaiseNav(shift ? Nav::Prev : Nav::Next, InputDevice::Keys);
    }
    const bool enter = KeyPressed(Key::Return) || KeyPressed(Key::KeypadEnter);
    const bool space = KeyPressed(Key::Space);
    if (enter || space) {
        RaiseNav(Nav::Activate, InputDevice::Keys);
        gNav.spaceOnly = space && !enter;
    }
    if (KeyPressed(Key::Escape)) RaiseNav(Nav::Back, InputDevice::Keys);

    static constexpr std::array<std::pair<int, Nav>, 6> kPad = {{{PadButton::A, Nav::Activate},
                                                                 {PadButton::B, Nav::Back},
                                                                 {PadButton::Start, Nav::Menu},
                                                                 {PadButton::LeftShoulder, Nav::PowerPrev},
                                                                 {PadButton::RightShoulder, Nav::PowerNext},
                                                                 {PadButton::X, Nav::Hint}}};
    for (const auto& [button, action] : kPad)
        if (Input::PadHit(button) > 0) RaiseNav(action, InputDevice::Pad);
    // Any other key or pad button still counts as a press (a tip goes away with any).
    if (Input::AnyKeyHit()) {
        gNav.anyPress = true;
        gNav.device = InputDevice::Keys;
    }
    for (int b : {PadButton::Y, PadButton::Back}) {
        if (Input::PadHit(b) > 0) {
            gNav.anyPress = true;
            gNav.device = InputDevice::Pad;
        }
    }
}

bool NavInput::Take(Nav action) {
    const bool was = gNav.actions[NavIndex(action)];
    gNav.actions[NavIndex(action)] = false;
    return was;
}

bool NavInput::Peek(Nav action) {
    return gNav.actions[NavIndex(action)];
}

bool NavInput::TakeDirection(int& dx, int& dy) {
    dx = dy = 0;
    if (Take(Nav::Up)) dy = -1;
    if (Take(Nav::Down)) dy = 1;
    if (Take(Nav::Left)) dx = -1;
    if (Take(Nav::Right)) dx = 1;
    // A diagonal keeps its vertical step: the board and the lists move one way at a time.
    if (dy != 0) dx = 0;
    return dx != 0 || dy != 0;
}

bool NavInput::AnyPress() {
    return gNav.anyPress;
}

bool NavInput::PadPulled() {
    return gNav.padPulled;
}

bool NavInput::ActivateWasSpace() {
    return gNav.spaceOnly;
}

void NavInput::Clear() {
    gNav.actions.fill(false);
    gNav.anyPress = false;
    gNav.spaceOnly = false;
}

void NavInput::Reset() {
    gNav = NavState{};
}

InputDevice NavInput::Device() {
    return gNav.device;
}

void NavInput::SetDevice(InputDevice device) {
    gNav.device = device;
}

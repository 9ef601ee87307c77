/*
 * Keeps all polled input in one file-scope InputState. The On* functions, called by the platform
 * pump or by tests, write to it, and the query functions read it. Hit counters and one-shot flags
 * are cleared when they are read, so each press is seen once. Mouse clicks that are pressed and
 * released between two frames are latched. The press read marks the release as due, and the next
 * BeginFrame applies it, so MouseDown reports the click as held for exactly one frame.
 */
#include "platform/Input.h"

#include <cmath>

#include "platform/TextEncoding.h"

namespace {
struct InputState {
    float mouseX = 0, mouseY = 0;  // virtual units
    // These scales multiply window pixels to give virtual units, and the mouse is stored in
    // virtual units.
    float toVirtualX = 1, toVirtualY = 1;
    std::array<int, MouseButton::Count> mouseHits{};
    std::array<bool, MouseButton::Count> mouseDown{};  // as the hardware says
    // A release that came while its press was still unread: held until the press is read
    // (latched), released at the start of the next frame (due).
    std::array<bool, MouseButton::Count> releaseLatched{};
    std::array<bool, MouseButton::Count> releaseDue{};
    int wheel = 0;
    std::array<int, Key::Count> keyHits{};
    std::array<bool, Key::Count> keyDown{};
    std::deque<uint32_t> typed;
    bool anyKey = false;
    std::array<int, PadButton::Count> padHits{};
    // A count rather than a flag, so a button held on two pads stays down until both let go.
    std::array<int, PadButton::Count> padHeld{};  // how many pads hold it
    std::array<float, PadAxis::Count> padAxes{};
    int pads = 0;
    bool padRemoved = false;
    bool terminate = false;
    bool unfocused = false;
    bool minimized = false;
};
InputState gIn;

// Mouse button 0 and key 0 are rejected, while pad button 0 (A) is valid.
bool ValidButton(int b) {
    return b > 0 && b < MouseButton::Count;
}
bool ValidKey(int k) {
    return k > 0 && k < Key::Count;
}
bool ValidPadButton(int b) {
    return b >= 0 && b < PadButton::Count;
}

}  // namespace

float Input::MouseX() {
    return gIn.mouseX;
}
float Input::MouseY() {
    return gIn.mouseY;
}
int Input::MouseWindowX() {
    // This converts back to window pixels. For example, mouseX 640 with toVirtualX 0.5 gives 1280.
    return static_cast<int>(std::lround(gIn.mouseX / gIn.toVirtualX));
}
int Input::MouseWindowY() {
    return static_cast<int>(std::lround(gIn.mouseY / gIn.toVirtualY));
}

int Input::MouseHit(int button) {
    if (!ValidButton(button)) return 0;
    int n = gIn.mouseHits[button];
    gIn.mouseHits[button] = 0;
    // Reading the press of a latched click marks its release as due, and the next BeginFrame
    // applies it.
    if (gIn.releaseLatched[button]) gIn.releaseDue[button] = true;
    return n;
}

bool Input::MouseDown(int button) {
    return ValidButton(button) && (gIn.mouseDown[button] || gIn.releaseLatched[button]);
}

// The sequence for a quick click is: the press counts a hit, the release latches, MouseHit sets
// due, and this clears both, so MouseDown turns false.
void Input::BeginFrame() {
    for (int b = 0; b < MouseButton::Count; ++b) {
        if (!gIn.releaseDue[b]) continue;
        gIn.releaseDue[b] = false;
        gIn.releaseLatched[b] = false;
    }
}
int Input::MouseWheel() {
    return gIn.wheel;
}

int Input::KeyHit(int key) {
    if (!ValidKey(key)) return 0;
    int n = gIn.keyHits[key];
    gIn.keyHits[key] = 0;
    return n;
}

bool Input::AnyKeyHit() {
    const bool any = gIn.anyKey;
    gIn.anyKey = false;
    return any;
}

bool Input::KeyDown(int key) {
    return ValidKey(key) && gIn.keyDown[key];
}

int Input::PadHit(int button) {
    if (!ValidPadButton(button)) return 0;
    const int n = gIn.padHits[button];
    gIn.padHits[button] = 0;
    return n;
}

bool Input::PadDown(int button) {
    return ValidPadButton(button) && gIn.padHeld[button] > 0;
}

float Input::PadAxisValue(int axis) {
    return axis >= 0 && axis < PadAxis::Count ? gIn.padAxes[axis] : 0.0f;
}

int Input::PadsConnected() {
    return gIn.pads;
}

bool Input::PadRemoved() {
    const bool removed = gIn.padRemoved;
    gIn.padRemoved = false;
    return removed;
}

uint32_t Input::GetChar() {
    if (gIn.typed.empty()) return 0;
    uint32_t c = gIn.typed.front();
    gIn.typed.pop_front();
    return c;
}

void Input::FlushKeys() {
    gIn.keyHits.fill(0);
    gIn.keyDown.fill(false);
    gIn.typed.clear();
    gIn.anyKey = false;
    // Pad hits are cleared here, but held pad buttons and axes are not.
    gIn.padHits.fill(0);
}

void Input::FlushMouse() {
    gIn.mouseHits.fill(0);
    gIn.mouseDown.fill(false);
    gIn.releaseLatched.fill(false);
    gIn.releaseDue.fill(false);
}

bool Input::AppTerminate() {
    bool t = gIn.terminate;
    gIn.terminate = false;
    return t;
}

bool Input::AppSuspended() {
    return gIn.unfocused || gIn.minimized;
}

void Input::OnMouseMoveWindow(int x, int y) {
    gIn.mouseX = static_cast<float>(x) * gIn.toVirtualX;
    gIn.mouseY = static_cast<float>(y) * gIn.toVirtualY;
}

void Input::OnMouseMoveVirtual(float x, float y) {
    gIn.mouseX = x;
    gIn.mouseY = y;
}

void Input::OnMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    if (down) {
        // A second press inside one frame is not a second click: the button never showed up.
        if (!MouseDown(button)) gIn.mouseHits[button]++;
        // A new press cancels any pending latched release.
        gIn.releaseLatched[button] = gIn.releaseDue[button] = false;
    } else if (gIn.mouseDown[button] && gIn.mouseHits[button] > 0) {
        gIn.releaseLatched[button] = true;
    }
    gIn.mouseDown[button] = down;
}

void Input::OnMouseWheel(int dy) {
    gIn.wheel += dy;
}

void Input::OnKey(int key, bool down) {
    if (!ValidKey(key)) return;
    if (down && !gIn.keyDown[key]) {
        gIn.keyHits[key]++;
        // Only codes below LeftCtrl set anyKey, so the modifiers (224 and up) never count.
        if (key < Key::LeftCtrl) gIn.anyKey = true;
    }
    gIn.keyDown[key] = down;
}

void Input::OnPadButton(int button, bool down) {
    if (!ValidPadButton(button)) return;
    if (down) {
        // Every down event counts a hit, so two pads pressing the same button give two hits.
        gIn.padHits[button]++;
        gIn.padHeld[button]++;
    } else if (gIn.padHeld[button] > 0) {
        gIn.padHeld[button]--;
    }
}

void Input::OnPadAxis(int axis, float value) {
    // The value is clamped to -1..1. For example, 1.3 becomes 1.
    if (axis >= 0 && axis < PadAxis::Count) gIn.padAxes[axis] = value < -1 ? -1 : value > 1 ? 1 : value;
}

void Input::OnPadAdded() {
    gIn.pads++;
}

void Input::OnPadRemoved() {
    if (gIn.pads > 0) gIn.pads--;
    // What the pad held goes with it: nothing stays pressed for ever.
    gIn.padHeld.fill(0);
    gIn.padAxes.fill(0);
    gIn.padRemoved = true;
}

void Input::OnText(std::string_view utf8) {
    // Each code point is queued for GetChar in the order it was typed.
    for (char32_t cp : TextEncoding::Utf8ToCodePoints(utf8)) gIn.typed.push_back(cp);
}
void Input::OnCloseRequest() {
    gIn.terminate = true;
}
void Input::OnFocus(bool focused) {
    gIn.unfocused = !focused;
}
void Input::OnMinimized(bool minimized) {
    gIn.minimized = minimized;
}

void Input::SetWindowToVirtual(float scaleX, float scaleY) {
    // The pointer stays where it is in the window: its virtual place follows the new scale.
    if (scaleX > 0) {
        // The virtual position is rescaled so the window position stays the same. For example, 100
        // at scale 0.5 is pixel 200, which becomes 50 at scale 0.25.
        gIn.mouseX = gIn.mouseX / gIn.toVirtualX * scaleX;
        gIn.toVirtualX = scaleX;
    }
    if (scaleY > 0) {
        gIn.mouseY = gIn.mouseY / gIn.toVirtualY * scaleY;
        gIn.toVirtualY = scaleY;
    }
}

void Input::Reset() {
    float sx = gIn.toVirtualX, sy = gIn.toVirtualY;
    // The window-to-virtual scale survives the reset, because it describes the window rather than
    // the input.
    gIn = InputState{};
    gIn.toVirtualX = sx;
    gIn.toVirtualY = sy;
}

#include "platform/Input.h"

#include <cmath>

#include "platform/TextEncoding.h"

namespace {
struct InputState {
    float mouseX = 0, mouseY = 0;  // virtual units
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
    bool terminate = false;
    bool unfocused = false;
    bool minimized = false;
};
InputState gIn;

bool ValidButton(int b) {
    return b > 0 && b < MouseButton::Count;
}
bool ValidKey(int k) {
    return k > 0 && k < Key::Count;
}

}  // namespace

float Input::MouseX() {
    return gIn.mouseX;
}
float Input::MouseY() {
    return gIn.mouseY;
}
int Input::MouseWindowX() {
    return static_cast<int>(std::lround(gIn.mouseX / gIn.toVirtualX));
}
int Input::MouseWindowY() {
    return static_cast<int>(std::lround(gIn.mouseY / gIn.toVirtualY));
}

int Input::MouseHit(int button) {
    if (!ValidButton(button)) return 0;
    int n = gIn.mouseHits[button];
    gIn.mouseHits[button] = 0;
    if (gIn.releaseLatched[button]) gIn.releaseDue[button] = true;
    return n;
}

bool Input::MouseDown(int button) {
    return ValidButton(button) && (gIn.mouseDown[button] || gIn.releaseLatched[button]);
}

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

bool Input::KeyDown(int key) {
    return ValidKey(key) && gIn.keyDown[key];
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
    if (down && !gIn.keyDown[key]) gIn.keyHits[key]++;
    gIn.keyDown[key] = down;
}

void Input::OnText(std::string_view utf8) {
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
    gIn = InputState{};
    gIn.toVirtualX = sx;
    gIn.toVirtualY = sy;
}

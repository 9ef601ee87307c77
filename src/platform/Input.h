#pragma once
// Polled mouse and keyboard. The platform's event pump feeds it, and tests inject the
// same events, so both drive the game through one path. Reading a hit clears it.

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/Keys.h"

class Input {
  public:
    // Mouse position in virtual units (the drawing space), and in window pixels.
    static float MouseX();
    static float MouseY();
    static int MouseWindowX();
    static int MouseWindowY();
    // Presses of a button since the last read; the read clears them.
    static int MouseHit(int button);
    // Held. A press whose release came before anyone read the press (a quick click
    // between two frames, as touchpads and scripted clicks send them) still reads as
    // held for the frame that sees the press, and as released from the next frame on,
    // so a button or a board sees a whole click.
    static bool MouseDown(int button);
    static int MouseWheel();

    static int KeyHit(int key);
    // Some key other than a modifier went down since the last read; the read clears it.
    static bool AnyKeyHit();
    static bool KeyDown(int key);
    // Next typed character as a Unicode code point, 0 when none is waiting.
    static uint32_t GetChar();

    // Gamepads: every connected pad drives the game; a button reads as held while any pad
    // holds it, and a stick as the last pad that moved it.
    static int PadHit(int button);
    static bool PadDown(int button);
    // -1..1, dead zone not applied.
    static float PadAxisValue(int axis);
    static int PadsConnected();
    // A pad was pulled out since the last read; the read clears it.
    static bool PadRemoved();

    static void FlushKeys();
    static void FlushMouse();

    // The window's close request; reading clears it.
    static bool AppTerminate();
    // True while the window has lost focus or is minimised.
    static bool AppSuspended();

    // A new frame's events are about to come in (the platform's pump calls it): quick
    // clicks whose press has been read show their release from now on.
    static void BeginFrame();

    // Events, from the platform's pump or from a test script.
    static void OnMouseMoveWindow(int x, int y);
    static void OnMouseMoveVirtual(float x, float y);
    static void OnMouseButton(int button, bool down);
    static void OnMouseWheel(int dy);
    static void OnKey(int key, bool down);
    static void OnPadButton(int button, bool down);
    static void OnPadAxis(int axis, float value);
    static void OnPadAdded();
    static void OnPadRemoved();
    static void OnText(std::string_view utf8);
    static void OnCloseRequest();
    static void OnFocus(bool focused);
    static void OnMinimized(bool minimized);

    // How window pixels map to virtual units (set when the window or virtual size changes).
    static void SetWindowToVirtual(float scaleX, float scaleY);

    // Back to a fresh state (no keys, no hits, focused).
    static void Reset();
};

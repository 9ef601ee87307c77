#pragma once
// A game controller made of software (SDL's virtual joystick): the autoplayer and the tests
// plug it in, press its buttons and tilt its stick, and the game reads it through the same
// controller events as a real pad.

class VirtualPad {
  public:
    // Plugs the pad in; false when the platform cannot make one.
    static bool Attach();
    // Pulls it out, as a player pulling the cable would.
    static void Detach();
    static bool Attached();
    static void SetButton(int button, bool down);
    // -1..1.
    static void SetAxis(int axis, float value);
};

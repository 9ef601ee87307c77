/*
 * Keeps at most one virtual game controller in two file-level globals, the open joystick and the
 * device index it was attached at. Attach starts SDL's game-controller subsystem and plugs in a
 * device with every controller axis and button; Detach closes and unplugs it and stops the
 * subsystem. The setters do nothing while no pad is attached.
 */
#include "platform/VirtualPad.h"

#include <SDL.h>

#include "platform/Keys.h"

namespace {
SDL_Joystick* gJoystick = nullptr;
int gDeviceIndex = -1;
}  // namespace

bool VirtualPad::Attach() {
    // Already attached counts as success; no second pad is made.
    if (gJoystick) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    gDeviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
    if (gDeviceIndex < 0) return false;
    gJoystick = SDL_JoystickOpen(gDeviceIndex);
    if (!gJoystick) {
        // Opening failed, so the device is unplugged again rather than left half made.
        SDL_JoystickDetachVirtual(gDeviceIndex);
        gDeviceIndex = -1;
        return false;
    }
    return true;
}

void VirtualPad::Detach() {
    if (!gJoystick) return;
    // Device indices shift as pads come and go: find ours by its instance.
    int index = gDeviceIndex;
    const SDL_JoystickID id = SDL_JoystickInstanceID(gJoystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) index = i;
    SDL_JoystickClose(gJoystick);
    gJoystick = nullptr;
    gDeviceIndex = -1;
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool VirtualPad::Attached() {
    return gJoystick != nullptr;
}

void VirtualPad::SetButton(int button, bool down) {
    if (gJoystick && button >= 0 && button < PadButton::Count)
        SDL_JoystickSetVirtualButton(gJoystick, button, down ? 1 : 0);
}

void VirtualPad::SetAxis(int axis, float value) {
    if (!gJoystick || axis < 0 || axis >= PadAxis::Count) return;
    const float v = value < -1 ? -1 : value > 1 ? 1 : value;
    // Scaled to SDL's axis range after clamping: 1 gives 32767, -1 gives -32767, 0.5 gives 16383.
    SDL_JoystickSetVirtualAxis(gJoystick, axis, static_cast<Sint16>(v * 32767.0f));
}

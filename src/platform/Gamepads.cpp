#include "platform/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/VirtualPad.h"

namespace {
struct OpenPad {
    SDL_JoystickID id;
    SDL_GameController* controller;
};
std::vector<OpenPad> gPads;
bool gStarted = false;

void OpenPadAt(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (std::any_of(gPads.begin(), gPads.end(), [&](const OpenPad& p) { return p.id == id; })) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
        gPads.push_back({id, c});
        Input::OnPadAdded();
    }
}

void ClosePad(SDL_JoystickID id) {
    auto it = std::find_if(gPads.begin(), gPads.end(), [&](const OpenPad& p) { return p.id == id; });
    if (it == gPads.end()) return;
    SDL_GameControllerClose(it->controller);
    gPads.erase(it);
    Input::OnPadRemoved();
}
}  // namespace

bool Gamepads::Init(const std::string& mappingsFile) {
    if (gStarted) return true;
    // Pads keep working while the window is in the background only if asked; a game that
    // pauses there has no use for them, but the autoplayer's hidden window does.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    gStarted = true;
    if (!mappingsFile.empty() && FileSystem::SizeOf(mappingsFile)) {
        bool tooLarge = false;
        const auto text = FileSystem::ReadTextUpTo(mappingsFile, kMaxMappingsBytes, tooLarge);
        if (text && !tooLarge) {
            if (SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size())))
                SDL_GameControllerAddMappingsFromRW(rw, 1);
        }
    }
    // Pads plugged in before the start announce themselves with an added event too.
    return true;
}

void Gamepads::Shutdown() {
    if (!gStarted) return;
    // A pad made of software goes with the platform too.
    VirtualPad::Detach();
    for (const OpenPad& p : gPads) SDL_GameControllerClose(p.controller);
    gPads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    gStarted = false;
}

bool Gamepads::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            OpenPadAt(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Input::OnPadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            Input::OnPadAxis(e.caxis.axis, static_cast<float>(e.caxis.value) / 32767.0f);
            return true;
        default:
            return false;
    }
}

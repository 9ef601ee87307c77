#pragma once
// The game controllers: opened as they are plugged in, closed as they are pulled out, their
// buttons and sticks handed to Input. SDL's own mapping database names the buttons; a
// player's extra mappings may sit in the per-user folder's "gamecontrollerdb.txt".

#include <cstddef>
#include <string>

union SDL_Event;

class Gamepads {
  public:
    // Starts the controller layer (false when the platform has none: the game plays on
    // without pads) and reads extra mappings from `mappingsFile` when it exists.
    static bool Init(const std::string& mappingsFile);
    static void Shutdown();
    // True when the event was a controller's (and went to Input).
    static bool HandleEvent(const SDL_Event& e);

    // Extra mappings are capped: a mapping line is short, and the file is the player's.
    static constexpr long long kMaxMappingsBytes = 1 << 20;
};

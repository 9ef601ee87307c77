#pragma once
// The program's one audio back end. Opened at start-up on the real device; when no device
// opens the game runs silently (sounds still load, so their lengths are known). Tests put
// a recording back end in its place.

#include <memory>

#include "platform/AudioBackend.h"

class AudioDevice {
  public:
    // Opens the output device unless a back end is already in place. Says once on standard
    // error when no device opens. True when sound is audible.
    static bool Open();
    // The back end in use; a silent one until Open() or Use().
    static AudioBackend& Backend();
    // Puts `backend` in place (tests); returns it for convenience.
    static AudioBackend& Use(std::unique_ptr<AudioBackend> backend);
    // Closes the device and goes back to the silent back end.
    static void Close();
};

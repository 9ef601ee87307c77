/*
 * Holds the one back end in a function-local static, which is silent from its first use. Open
 * tries the mixer once; Use replaces the back end outright; Close returns to silence and lets a
 * later Open try the device again.
 */
#include "platform/AudioDevice.h"

#include "core/Log.h"
#include "platform/MixerAudioBackend.h"
#include "platform/SilentAudioBackend.h"

namespace {
struct DeviceState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    bool chosen = false;  // opened or put in place; Open() then keeps it
    bool toldSilent = false;
};
DeviceState& Device() {
    static DeviceState state;
    return state;
}
}  // namespace

bool AudioDevice::Open() {
    // Once a back end is chosen, Open only reports whether it is audible; a back end put in place
    // by Use or a failed earlier attempt is never replaced here.
    if (Device().chosen) return Device().backend->IsAudible();
    // Set before the attempt, so a failed open is not retried until Close.
    Device().chosen = true;
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(error)) {
        Device().backend = std::move(mixer);
        return true;
    }
    // Close does not reset this flag, so the message appears at most once per run.
    if (!Device().toldSilent) {
        Log::Error("No audio device could be opened (" + error + "); the game runs without sound");
        Device().toldSilent = true;
    }
    return false;
}

AudioBackend& AudioDevice::Backend() {
    return *Device().backend;
}

AudioBackend& AudioDevice::Use(std::unique_ptr<AudioBackend> backend) {
    // Null is replaced by a silent back end, so Backend() always has an object to return.
    Device().backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    Device().chosen = true;
    return *Device().backend;
}

void AudioDevice::Close() {
    Device().backend = std::make_unique<SilentAudioBackend>();
    Device().chosen = false;
}

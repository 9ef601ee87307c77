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
DeviceState& S() {
    static DeviceState state;
    return state;
}
}  // namespace

bool AudioDevice::Open() {
    if (S().chosen) return S().backend->IsAudible();
    S().chosen = true;
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(error)) {
        S().backend = std::move(mixer);
        return true;
    }
    if (!S().toldSilent) {
        Log::Error("No audio device could be opened (" + error + "); the game runs without sound");
        S().toldSilent = true;
    }
    return false;
}

AudioBackend& AudioDevice::Backend() {
    return *S().backend;
}

AudioBackend& AudioDevice::Use(std::unique_ptr<AudioBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    S().chosen = true;
    return *S().backend;
}

void AudioDevice::Close() {
    S().backend = std::make_unique<SilentAudioBackend>();
    S().chosen = false;
}

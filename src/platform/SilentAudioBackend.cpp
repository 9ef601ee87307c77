/*
 * Loads a sound by reading its file and opening it as Ogg Vorbis only to learn its length; the
 * bytes go with the probe, and a missing or undecodable file gives null.
 */
#include "platform/SilentAudioBackend.h"

#include "platform/FileSystem.h"
#include "platform/OggDecoder.h"

std::shared_ptr<AudioSound> SilentAudioBackend::Load(const std::string& path, bool looped, bool streamed) {
    auto data = FileSystem::ReadBytes(FileSystem::Resolve(path));
    if (!data) return nullptr;
    const OggDecoder probe(std::make_shared<const std::string>(std::move(*data)));
    if (!probe.IsOpen()) return nullptr;
    auto sound = std::make_shared<AudioSound>();
    sound->LengthMs = probe.LengthMs();
    sound->Looped = looped;
    sound->Streamed = streamed;
    return sound;
}

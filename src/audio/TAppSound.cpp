/*
 * Loads and plays one sound on the audio backend and keeps its fade state. Load reads the file
 * once. Play either hands music to GlobalSnd::PlayMusic, or cues an effect channel and registers
 * it with GlobalSnd::AddSound; GlobalSnd::Update then calls Update every frame until Destroy
 * removes it. Both hand-overs go through weak_from_this, so they only happen for a sound owned by
 * a shared_ptr.
 */
#include "audio/TAppSound.h"

#include <cstdio>

#include "audio/GlobalSnd.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "datafiles/Settings.h"
#include "datafiles/TTxtFile.h"
#include "platform/AudioDevice.h"
#include "platform/FileSystem.h"
#include "resources/MissingFiles.h"

namespace {
// A file that is missing or undecodable is reported on its first load only, never as a
// box; the game goes on without the sound.
void ReportOnce(const std::string& path, bool missing) {
    MissingFiles::Report(missing ? "No Sound file: '" : "Sound file cannot be decoded: ", path);
}
}  // namespace

void TAppSound::Free() {
    snd = nullptr;
    if (chn) AudioDevice::Backend().Stop(chn);  // paused channels too: nothing would resume them
    chn = {};
    isLoaded = false;
}

void TAppSound::Load() {
    if (isLoaded) return;
    // Set before any check, so a missing or undecodable file is tried and reported once; Reload
    // clears the flag through Free to try again.
    isLoaded = true;
    const std::string path = ExpandPath(url);
    if (FileSystem::TypeOf(path) != FileType::File) {
        ReportOnce(path, true);
        return;
    }
    AudioBackend& audio = AudioDevice::Backend();
    snd = audio.Load(path, isLooped, isMusic);
    if (!snd) {
        ReportOnce(path, false);
        return;
    }
    SoundTime = snd->LengthMs;
    // Warm-up, so that the first real play starts without delay. A music stream has
    // nothing to warm up, and cueing one would take a stream a cross-fade may need.
    if (isMusic) return;
    if (AudioChannel c = audio.Cue(snd)) {
        audio.SetVolume(c, 0);
        audio.Resume(c);
        audio.Stop(c);
        chn = c;
    }
}

void TAppSound::Reload() {
    Free();
    Load();
}

void TAppSound::PlayAsMusic(float, float, float) {
    Load();
    if (auto self = weak_from_this().lock()) GlobalSnd::PlayMusic(self);
}

void TAppSound::Play(float vol, float target, float speed) {
    // With target -1 the volume holds: Play(0.5) sets both Vol and dVol to 0.5.
    if (target == -1) target = vol;
    volSpeed = speed;
    Vol = vol;
    dVol = target;
    if (vol == 0 && target == 0) return;
    if (isMusic) {
        PlayAsMusic(vol, target, speed);
        return;
    }
    if (Settings::SoundVolume == 0 || !Settings::SoundOn) return;
    // Example with TimeInterwal 50: a play at 1000 ms sets LastTime to 1050, so a play at 1020 is
    // dropped and one at 1050 sounds.
    if (TimeInterwal != 0) {
        const int64_t now = GameTimeNow();
        if (now < LastTime) return;
        LastTime = now + TimeInterwal;
    }
    AudioBackend& audio = AudioDevice::Backend();
    const AudioChannel c = audio.Cue(snd);
    if (!c) return;
    chn = c;
    // The same product as in Update: Vol 0.5, SoundVolume 0.8 and MyNormalVolume 1 give 0.4.
    audio.SetVolume(chn, Vol * Settings::SoundVolume * MyNormalVolume);
    audio.Resume(chn);
    if (auto self = weak_from_this().lock()) GlobalSnd::AddSound(self);
}

void TAppSound::Hide(float speed) {
    dVol = 0;
    volSpeed = speed;
}

void TAppSound::Resume() {
    if (!isPaused || !chn) return;
    AudioDevice::Backend().Resume(chn);
    isPaused = false;
}

void TAppSound::Stop() {
    isPaused = false;
    if (chn) AudioDevice::Backend().Stop(chn);
}

void TAppSound::Pause() {
    if (isPaused || !AudioDevice::Backend().IsPlaying(chn)) return;
    isPaused = true;
    AudioDevice::Backend().Pause(chn);
}

void TAppSound::Update() {
    AudioBackend& audio = AudioDevice::Backend();
    // An ended channel is dropped, but a paused one stays so that ResumeAllSounds can restart it.
    if (!chn || (!audio.IsPlaying(chn) && !isPaused)) {
        Destroy();
        return;
    }
    Vol = Approach(Vol, dVol, volSpeed, -1);
    audio.SetVolume(chn, Vol * Settings::SoundVolume * MyNormalVolume);
    // Reached after Hide or a fade to 0: the channel stops and the sound leaves the list.
    if (Vol == 0 && dVol == 0) {
        audio.Stop(chn);
        Destroy();
    }
}

void TAppSound::Destroy() {
    chn = {};
    // This sound's end lets MusicFactor glide back to 1.
    if (ModifySpecialVolumeAtEnd) GlobalSnd::MusicFactorTarget = 1;
    GlobalSnd::RemoveSound(this);
}

std::shared_ptr<TAppSound> NewAppSound(const std::string& path, bool looped, bool music) {
    auto sound = std::make_shared<TAppSound>();
    sound->url = path;
    sound->isLooped = looped;
    sound->isMusic = music;
    // Such a sound is not in SoundList, so GlobalSnd::Reset never frees it.
    sound->Load();
    return sound;
}

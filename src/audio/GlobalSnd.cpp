/*
 * Keeps the sound registry read from "sfx/Sounds.txt" and drives all playback each frame. Setup
 * builds SoundList and starts background decoding, then LoadSingleSound loads a few effects per
 * frame, and Update steps the music factor, both music fades and every effect in ActiveSounds.
 * Music changes go through PlayMusic and HideCurrMusic, which move the current track into the
 * fading-out slot. Effects join ActiveSounds through AddSound when TAppSound::Play starts them,
 * and leave through RemoveSound when TAppSound::Destroy ends them.
 */
#include "audio/GlobalSnd.h"

#include <algorithm>

#include "core/FrameStep.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/Settings.h"
#include "datafiles/TBlockFile.h"
#include "datafiles/TTxtFile.h"
#include "platform/AppDirs.h"
#include "platform/AudioBackend.h"
#include "platform/AudioDevice.h"
#include "platform/FileSystem.h"

namespace {
constexpr float kMusicFadeStep = 0.05f;  // per 60 Hz frame: a cross-fade takes 20 frames

AudioBackend& Audio() {
    return AudioDevice::Backend();
}
}  // namespace

void GlobalSnd::Setup() {
    SoundList.clear();
    // With the no-sound switch the registry stays empty, so every lookup by id finds nothing and
    // every play call is silent.
    if (Switches().noSound) return;
    const std::string path = AppDirs::BaseDir() + "sfx/Sounds.txt";
    if (FileSystem::TypeOf(path) != FileType::File) return;
    const TBlockFilePtr root = LoadBlockFile(FileSystem::Resolve(path));
    for (const TBlockFilePtr& block : GetBlocks(root, "Sound")) {
        auto sound = std::make_shared<TAppSound>();
        sound->id = ReadInt(block, "id");
        sound->url = ReadString(block, "Url");
        sound->name = ReadString(block, "Name");
        sound->MyNormalVolume = ReadFloat(block, "Volume");
        // A volume that reads as 0 becomes 1, so such an entry plays at full volume.
        if (sound->MyNormalVolume == 0) sound->MyNormalVolume = 1;
        sound->UseOnPlayNextFunction = ReadInt(block, "UseOnPlayNextFunction") != 0;
        sound->ModifySpecialVolumeAtEnd = ReadInt(block, "ModifySpecialVolumeAtEnd") != 0;
        sound->isMusic = ReadInt(block, "isMusic") != 0;
        sound->isLooped = ReadInt(block, "isLooped") != 0;
        SoundList.push_back(std::move(sound));
    }
    // Effects decode in the background while the loading screen runs.
    AudioBackend& audio = AudioDevice::Backend();
    for (const TAppSoundPtr& sound : SoundList)
        if (!sound->isMusic) audio.Prefetch(ExpandPath(sound->url));
}

bool GlobalSnd::LoadSingleSound() {
    if (Switches().noSound) return true;
    // One sound a frame, and with it the following ones that are already decoded.
    AudioBackend& audio = AudioDevice::Backend();
    // Example: with unloaded effects A, B and C, where B is already decoded and C is not, the
    // first call loads A and B and stops before C, and the second loads C. Only the third call
    // finds nothing to load and returns true.
    bool loaded = false;
    for (const TAppSoundPtr& sound : SoundList) {
        if (sound->isMusic || sound->isLoaded) continue;
        if (loaded && !audio.IsPrefetched(ExpandPath(sound->url))) return false;
        sound->Load();
        loaded = true;
    }
    return !loaded;
}

void GlobalSnd::Update() {
    // The factor is stepped before the music updates, so both tracks use this frame's factor.
    MusicFactor = Approach(MusicFactor, MusicFactorTarget, kMusicFadeStep, -1);
    if (CurrMusic) UpdateCurrMusic();
    if (LastMusic) UpdateLastMusic();
    // A sound that ends leaves the list during the walk, so the walk goes over a copy and
    // skips sounds that an earlier update ended.
    static std::vector<TAppSoundPtr> walk;
    walk.assign(ActiveSounds.begin(), ActiveSounds.end());
    for (const TAppSoundPtr& sound : walk)
        if (sound->inActiveList) sound->Update();
    // Clearing drops the copies, so the static vector keeps no ended sound alive until the next
    // frame.
    walk.clear();
}

void GlobalSnd::UpdateCurrMusic() {
    // The fade advances with the frame's Delta. The applied volume is a product of four factors:
    // fade 0.5, track Vol 1, MusicVolume 0.8 and MusicFactor 0.5 give 0.2.
    CurrMusicFade = std::min(1.0f, CurrMusicFade + kMusicFadeStep * Delta);
    const bool playing = Audio().IsPlaying(CurrMusicChannel);
    // A jingle that has ended hands back to the level music chosen last, and PlayMusic turns this
    // track into the one fading out.
    if (!playing && CurrMusic->UseOnPlayNextFunction) {
        PlayCurrLevelMusic();
        return;
    }
    if (playing) {
        if (Settings::MusicOn)
            Audio().SetVolume(CurrMusicChannel,
                              CurrMusicFade * CurrMusic->Vol * Settings::MusicVolume * MusicFactor);
        else
            Audio().Pause(CurrMusicChannel);
    } else if (Settings::MusicOn) {
        // A channel that is not playing while music is on is resumed. This restarts music that was
        // paused while switched off, or cued while it was off.
        Audio().Resume(CurrMusicChannel);
    }
}

void GlobalSnd::UpdateLastMusic() {
    LastMusicFade = std::max(0.0f, LastMusicFade - kMusicFadeStep * Delta);
    // A channel that no longer plays is left alone here; the next HideCurrMusic clears its slot.
    if (!Audio().IsPlaying(LastMusicChannel)) return;
    if (LastMusicFade > 0) {
        Audio().SetVolume(LastMusicChannel,
                          LastMusicFade * LastMusic->Vol * Settings::MusicVolume * MusicFactor);
    } else {
        Audio().Stop(LastMusicChannel);
        ClearLastMusic();
    }
}

TAppSoundPtr GlobalSnd::GetSoundById(int id) {
    for (const TAppSoundPtr& sound : SoundList)
        if (sound->id == id) return sound;
    return nullptr;
}

void GlobalSnd::PlaySoundById(int id, float volume) {
    // Only effects are gated here. PlayMusicById is not gated, because PlayMusic and
    // UpdateCurrMusic apply MusicOn themselves.
    if (!Settings::SoundOn) return;
    if (TAppSoundPtr sound = GetSoundById(id)) sound->Play(volume, -1, 0.05f);
}

void GlobalSnd::PlayMusicById(int id) {
    // A target of -1 keeps the volume at 1. TAppSound::Play hands a music entry to PlayMusic and
    // plays an effect as one.
    if (TAppSoundPtr sound = GetSoundById(id)) sound->Play(1.0f, -1, 0.05f);
}

void GlobalSnd::AddSound(const TAppSoundPtr& sound) {
    // Listed once however often it is played: each play would otherwise step its fade again.
    if (!Settings::SoundOn || !sound || sound->inActiveList) return;
    sound->inActiveList = true;
    ActiveSounds.push_back(sound);
}

void GlobalSnd::RemoveSound(TAppSound* sound) {
    if (!sound) return;
    sound->inActiveList = false;
    // The list may hold the last reference; the sound lives until this call returns.
    TAppSoundPtr keep = sound->weak_from_this().lock();
    std::erase_if(ActiveSounds, [sound](const TAppSoundPtr& s) { return s.get() == sound; });
}

void GlobalSnd::PlayMusic(const TAppSoundPtr& sound) {
    if (!sound || sound == CurrMusic) return;
    if (CurrMusic) HideCurrMusic();
    sound->Load();
    CurrMusic = sound;
    // The new channel starts at volume 0 and UpdateCurrMusic raises it through CurrMusicFade. With
    // music off it stays cued until UpdateCurrMusic resumes it.
    CurrMusicChannel = Audio().Cue(sound->snd);
    CurrMusicFade = 0;
    Audio().SetVolume(CurrMusicChannel, 0);
    if (Settings::MusicOn) Audio().Resume(CurrMusicChannel);
}

void GlobalSnd::HideAllChats() {
    const std::vector<TAppSoundPtr> walk = ActiveSounds;
    for (const TAppSoundPtr& sound : walk) {
        // Stopped voices are destroyed at once rather than on the next Update, which removes them
        // from ActiveSounds; the copy keeps that removal out of the walk.
        if (!sound->isChat || !sound->inActiveList) continue;
        sound->Stop();
        sound->Destroy();
    }
}

void GlobalSnd::HideCurrMusic() {
    if (LastMusic || LastMusicChannel) {
        Audio().Stop(LastMusicChannel);
        ClearLastMusic();
    }
    // The fade moves with the track, so a track half faded in fades out from where it was: from
    // 0.4 to 0 in 8 frames at Delta 1.
    LastMusic = std::move(CurrMusic);
    LastMusicChannel = CurrMusicChannel;
    LastMusicFade = CurrMusicFade;
    CurrMusic = nullptr;
    CurrMusicChannel = {};
    CurrMusicFade = 0;
}

void GlobalSnd::ClearLastMusic() {
    LastMusicChannel = {};
    LastMusicFade = 0;
    LastMusic = nullptr;
}

void GlobalSnd::Click() {
    PlaySoundById(9, 1.0f);
}

void GlobalSnd::PauseAllSounds() {
    for (AudioChannel c : {CurrMusicChannel, LastMusicChannel})
        if (Audio().IsPlaying(c)) Audio().Pause(c);
    const std::vector<TAppSoundPtr> walk = ActiveSounds;
    // An effect pauses only if its channel plays. Paused effects stay in ActiveSounds because
    // TAppSound::Update keeps paused channels.
    for (const TAppSoundPtr& sound : walk) sound->Pause();
}

void GlobalSnd::ResumeAllSounds() {
    // Music switched off stays paused; resuming it would let it sound until the next frame.
    if (Settings::MusicOn)
        for (AudioChannel c : {CurrMusicChannel, LastMusicChannel})
            if (c) Audio().Resume(c);
    const std::vector<TAppSoundPtr> walk = ActiveSounds;
    for (const TAppSoundPtr& sound : walk) sound->Resume();
}

void GlobalSnd::Reset() {
    // Stop does not touch the list, so it is walked directly. Clearing inActiveList lets these
    // sounds be added again later.
    for (const TAppSoundPtr& sound : ActiveSounds) {
        sound->Stop();
        sound->inActiveList = false;
    }
    ActiveSounds.clear();
    Audio().Stop(CurrMusicChannel);
    Audio().Stop(LastMusicChannel);
    // Free marks each sound unloaded, so a later Setup and LoadSingleSound read the files again.
    for (const TAppSoundPtr& sound : SoundList) sound->Free();
    SoundList.clear();
    CurrMusic = LastMusic = nullptr;
    CurrMusicChannel = LastMusicChannel = {};
    CurrMusicFade = LastMusicFade = 0;
    MusicFactor = MusicFactorTarget = 1;
    CurrLevelMusic = 0;
    LevelMusicCounter = 1;
}

void PlayLevelMusic() {
    int id = 0;
    // LevelMusicCounter picks 301 to 305 in turn and wraps: a counter of 5 gives 305 and resets to
    // 1, so the next track is 301.
    if (Tuning::isMusicContinued) {
        id = 300 + GlobalSnd::LevelMusicCounter;
        if (++GlobalSnd::LevelMusicCounter > 5) GlobalSnd::LevelMusicCounter = 1;
    } else {
        id = Random::Cosmetic().Int(301, 305);
    }
    Log::Info("Music: " + std::to_string(id));
    // Stored so that PlayCurrLevelMusic can bring this track back after a jingle.
    GlobalSnd::CurrLevelMusic = id;
    GlobalSnd::PlayMusicById(id);
}

void PlayCurrLevelMusic() {
    GlobalSnd::PlayMusicById(GlobalSnd::CurrLevelMusic);
}

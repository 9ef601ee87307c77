#pragma once
// One sound: a registry effect or music track, or a voice or ambient sound loaded by the
// Part that plays it. Effects fade through Vol toward dVol and leave the active list when
// they end; music is handed to GlobalSnd, which cross-fades it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/AudioBackend.h"

class TAppSound : public std::enable_shared_from_this<TAppSound> {
  public:
    virtual ~TAppSound() = default;

    std::shared_ptr<AudioSound> snd;  // null until loaded, or when the file is missing
    AudioChannel chn;                 // the latest play; earlier plays go on unfollowed
    int id = 0;
    std::string url;           // may hold "[BDIR]" and "[LANG]"
    std::string name;          // informative only
    int64_t SoundTime = 0;     // length in ms, known once loaded
    int64_t LastTime = 0;      // game time before which the effect is not played again
    int TimeInterwal = 50;     // ms between two plays of the same effect; 0 = no limit
    float MyNormalVolume = 1;  // the effect's own volume (not used for music)
    float Vol = 0;             // current play volume
    float dVol = 0;            // target play volume
    float volSpeed = 0;        // change of Vol per 60 Hz frame
    bool isMusic = false;
    bool isLooped = false;
    bool isLoaded = false;
    bool isPaused = false;
    bool isChat = false;                    // a dialog's voice line
    bool UseOnPlayNextFunction = false;     // a jingle after which the level music returns
    bool ModifySpecialVolumeAtEnd = false;  // its end lifts the music back to full volume
    bool inActiveList = false;              // kept by GlobalSnd so walks skip ended sounds

    // Forgets the loaded sound and stops its channel.
    virtual void Free();
    // Reads the file once; a missing file is reported once and the sound stays silent.
    virtual void Load();
    virtual void Reload();
    // Music: loads and hands the track to GlobalSnd (Play has stored the volumes).
    virtual void PlayAsMusic(float vol, float target, float speed);
    // Starts the sound at `vol`, gliding to `target` (-1: stay at vol) by `speed` a frame.
    virtual void Play(float vol, float target = -1, float speed = 0.05f);
    // Fades out and ends.
    virtual void Hide(float speed);
    virtual void Resume();
    virtual void Stop();
    virtual void Pause();
    // One frame of an active effect.
    virtual void Update();
    // Leaves the active list (the channel is not stopped here).
    virtual void Destroy();
};

// A sound outside the registry (voices, ambient and background sounds), loaded at once.
std::shared_ptr<TAppSound> NewAppSound(const std::string& path, bool looped, bool music);

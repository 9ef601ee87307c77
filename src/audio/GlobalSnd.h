#pragma once
// The sound registry: every effect and music track of "sfx/Sounds.txt", played by number.
// Effects that sound are kept in ActiveSounds until they end; music cross-fades, so at
// most two tracks sound at once: the current one fading in, the previous one fading out.

#include <memory>
#include <vector>

#include "audio/TAppSound.h"
#include "platform/AudioBackend.h"

using TAppSoundPtr = std::shared_ptr<TAppSound>;

class GlobalSnd {
  public:
    static inline std::vector<TAppSoundPtr> SoundList;     // the file's entries, in order
    static inline std::vector<TAppSoundPtr> ActiveSounds;  // effects sounding, in start order
    static inline TAppSoundPtr CurrMusic;
    static inline AudioChannel CurrMusicChannel;
    static inline float CurrMusicFade = 0;  // fade-in, 0..1
    static inline TAppSoundPtr LastMusic;   // the track fading out (only ever one)
    static inline AudioChannel LastMusicChannel;
    static inline float LastMusicFade = 0;
    // Story scenes and dialogs lower the music through the target; the factor glides to it.
    static inline float MusicFactor = 1;
    static inline float MusicFactorTarget = 1;
    static inline int CurrLevelMusic = 0;
    static inline int LevelMusicCounter = 1;

    // Reads the registry (nothing is loaded yet); nothing with "NoSound.txt".
    static void Setup();
    // Loads the next effect; true when none is left. Music loads on its first play.
    static bool LoadSingleSound();
    // Once per frame: the music factor, both music fades, every active effect.
    static void Update();
    static void UpdateCurrMusic();
    static void UpdateLastMusic();

    // The first registered sound with that id, or null.
    static TAppSoundPtr GetSoundById(int id);
    // An effect, when effects are on; nothing for an id nobody registered.
    static void PlaySoundById(int id, float volume);
    // A registry entry at full volume; music entries switch the music.
    static void PlayMusicById(int id);
    static void AddSound(const TAppSoundPtr& sound);
    static void RemoveSound(TAppSound* sound);
    // Switches the music: the current track fades out while the new one fades in.
    static void PlayMusic(const TAppSoundPtr& sound);
    // Stops every dialog voice at once.
    static void HideAllChats();
    // The current track becomes the one fading out; one still fading out stops at once.
    static void HideCurrMusic();
    static void ClearLastMusic();
    static void Click();
    // While the window is suspended.
    static void PauseAllSounds();
    static void ResumeAllSounds();

    // Plugs the registry into start-up, the main loop, suspension and loading.
    // Stops everything and forgets the registry (a fresh start, used by tests).
    static void Reset();
};

// Chooses the next level's music (in order or at random, by isMusicContinued) and plays it.
void PlayLevelMusic();
// The level music chosen last, again (the upgrade shop, and after the win jingle).
void PlayCurrLevelMusic();

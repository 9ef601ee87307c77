#pragma once
// The player's settings, kept in the per-user folder as "Data/Settings.txt".

#include <string>

class Settings {
  public:
    static float SoundVolume;
    static float MusicVolume;
    static int FullScreen;
    static int MusicOn;
    static int SoundOn;
    static int TutorialOn;

    // Writes the six values; false when the file could not be written.
    static bool Save();
    // Reads the file, writing the defaults first when it is missing. Values out of range
    // are corrected: volumes to 0..1, a full-screen value other than 0 or 1 to windowed.
    static void Load();
    static void ResetToDefaults();
    // The file's path ("" when there is no per-user folder).
    static std::string Path();
};

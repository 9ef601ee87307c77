#pragma once
// The player's settings, kept in the per-user folder as "Data/Settings.txt".

#include <string>

#include "datafiles/DataProblem.h"

class Settings {
  public:
    static float SoundVolume;
    static float MusicVolume;
    static int FullScreen;
    static int MusicOn;
    static int SoundOn;
    static int TutorialOn;
    // Seconds of calm play before the automatic hint arrows show: 0 (never), 5, 12 or 20.
    // Off never stops the reshuffle of a board without moves, nor a hint asked for.
    static int HintDelay;
    // 1: nothing flies, shakes or flashes; tiles and captions fade in place, fewer
    // particles. Only what is drawn changes: the game plays the same.
    static int ReducedMotion;
    // 1: the reading texts (tips, dialogs, stories, the buy window, the summary) are larger.
    static int LargeText;
    // 1: the sounds pause while the window is in the background (the game pauses either way).
    static int MuteInBackground;
    // The window's place and size the last time it was a window; Width 0 while unknown.
    static int WindowX, WindowY, WindowWidth, WindowHeight;
    // The language code the player chose ("" until one is chosen); only a plain code.
    static std::string Language;

    // Writes the values whole, through a temporary file renamed over the old one;
    // false (reported, the old file kept) when it could not be written.
    static bool Save();
    // Reads the file, writing the defaults first when it is missing. Values out of range
    // are corrected: volumes to 0..1, a full-screen value other than 0 or 1 to windowed,
    // a switch other than 0 or 1 to on (reported). A file larger than any settings file is
    // moved aside as "<file>.bad" unread and the defaults are written.
    // A damaged file is reported once: its good values are kept, the others take their
    // defaults, and the next save writes it whole. Returns what was wrong.
    static DataProblems Load();

    // Changes made while the game runs (the options pop-up): each stores the value,
    // corrected as Load corrects it, and saves at once. False when the save failed.
    static bool SetSoundVolume(float v);
    static bool SetMusicVolume(float v);
    static bool SetFullScreen(int v);
    static bool SetMusicOn(int v);
    static bool SetSoundOn(int v);
    static bool SetTutorialOn(int v);
    // A delay other than the four offered takes today's (12 s).
    static bool SetHintDelay(int seconds);
    static bool SetReducedMotion(int v);
    static bool SetLargeText(int v);
    static bool SetMuteInBackground(int v);
    // Kept in memory only (moving a window must not write a file every frame); written
    // with the next save, at the latest on exit.
    static void RememberWindow(int x, int y, int width, int height);
    // The hint delays offered, in the order the options step through them.
    static constexpr int kHintDelays[] = {0, 20, 12, 5};
    static constexpr int kDefaultHintDelay = 12;
    // A code that is not plain ("../x", too long) is refused and changes nothing.
    static bool SetLanguage(const std::string& code);
    static void ResetToDefaults();
    // The file's path ("" when there is no per-user folder).
    static std::string Path();
};

#pragma once
// Every player profile, the current one, and their files in the per-user folder:
// "Profiles/Profiles.txt" lists them and names the current one; each profile has its own
// save file named by its coded name. Every file is written whole through a temporary file
// renamed over the old one, the profiles' files before the list, so a crash at any moment
// leaves either the old file or the new one. A damaged file is never deleted: it is moved
// aside as "<file>.bad" and the player is told.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/profiles/ProfileFile.h"
#include "campaign/profiles/TProfile.h"

class ProfileList {
  public:
    static constexpr int kMaxProfiles = 6;

    static std::vector<std::shared_ptr<TProfile>>& All();
    // The current profile, or null before any exists.
    static TProfile* Current();
    static void SetCurrent(TProfile* profile);
    // Called whenever the current profile changes (the main menu's greeting).
    static std::function<void()>& OnCurrentChanged();

    // Why a name was refused: Empty (nothing but spaces), BadName (a character a name
    // cannot hold), Duplicate (another player has it, letter case aside), Full (six
    // players already).
    enum class AddResult { Added, Duplicate, BadName, Full, Empty };
    // A new profile with the cleaned name, made current, and everything saved.
    static AddResult Add(const std::string& name);
    // Removes the current profile (its save file stays on disk), makes the first one left
    // current and saves the list at once.
    static void DeleteCurrent();

    // Reads the list and every listed profile from the per-user folder (once, when loading
    // ends). A listed profile whose save file is missing is dropped; one whose file is
    // incomplete, damaged or from a newer version is moved aside and starts afresh under
    // its name; a damaged list is moved aside and the list is rebuilt from the save files
    // in the folder. The player is told all of it in one message.
    static void Load();
    // Writes every profile's save file, then the list (nothing while no profile is
    // current). False when a file could not be written: the old file is kept, the log
    // says why and the player is told once per run.
    static bool Save();

    // The name as it will be stored: trimmed, upper-cased (letters beyond ASCII too, where
    // the system knows them), cut to kMaxNameLength characters; "" when it is empty or
    // holds a control character, a double quote or anything but a letter beyond Latin-1,
    // or is only one of { } = ; , \ (those would break the files it is written into).
    static std::string CleanName(const std::string& typed);
    static constexpr int kMaxNameLength = ProfileFile::kMaxNameLength;

    // "<user folder>Profiles/", read at each call ("" when there is no user folder).
    static std::string Folder();
    // Where the profile's save file is written.
    static std::string SavePath(const TProfile& profile);

    // Forgets every profile (tests).
    static void Reset();
};

// Moves a damaged per-user file aside as "<file>.bad" (or "<file>.bad.2", ... when one is
// there already); the new name, or "" when it could not be moved.
std::string MoveAside(const std::string& path);

// The current profile, or null.
inline TProfile* CurrProfile() {
    return ProfileList::Current();
}

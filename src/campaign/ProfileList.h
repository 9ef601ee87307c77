#pragma once
// Every player profile, the current one, and their files in the per-user folder:
// "Profiles/Profiles.txt" lists them and names the current one; each profile has its own
// save file named by its coded name. Files are written whole through a temporary file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/TProfile.h"

class ProfileList {
  public:
    static constexpr int kMaxProfiles = 6;

    static std::vector<std::shared_ptr<TProfile>>& All();
    // The current profile, or null before any exists.
    static TProfile* Current();
    static void SetCurrent(TProfile* profile);
    // Called whenever the current profile changes (the main menu's greeting).
    static std::function<void()>& OnCurrentChanged();

    enum class AddResult { Added, Duplicate, BadName, Full };
    // A new profile with the name upper-cased, made current, and everything saved.
    static AddResult Add(const std::string& name);
    // Removes the current profile (its save file stays on disk), makes the first one left
    // current and saves the list at once.
    static void DeleteCurrent();

    // Reads the list and every listed profile (once, when loading ends).
    static void Load();
    // Writes every profile's save file, then the list. False when a file could not be
    // written (the old file is kept; the player is told once).
    static bool Save();

    // The name as it will be stored (trimmed, upper-cased), or "" when it is not allowed.
    static std::string CleanName(const std::string& typed);

    // Forgets every profile (tests).
    static void Reset();
};

// The current profile, or null.
inline TProfile* CurrProfile() {
    return ProfileList::Current();
}

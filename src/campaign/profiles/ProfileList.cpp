#include "campaign/profiles/ProfileList.h"

#include <algorithm>
#include <optional>

#include "campaign/profiles/ProfileFile.h"
#include "core/Log.h"
#include "datafiles/DevSwitches.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/TextEncoding.h"

namespace {
struct State {
    std::vector<std::shared_ptr<TProfile>> all;
    TProfile* current = nullptr;
    std::function<void()> onChanged;
    bool failureTold = false;
};
State& S() {
    static State s;
    return s;
}

const char* const kListName = "Profiles.txt";

std::string ListPath() {
    const std::string folder = ProfileList::Folder();
    return folder.empty() ? std::string() : folder + kListName;
}

}  // namespace

std::string MoveAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        std::string target = path + ".bad";
        if (n > 1) target.append(".").append(std::to_string(n));
        if (FileSystem::Exists(target)) continue;
        if (FileSystem::Rename(path, target)) return target;
        if (!FileSystem::Exists(target)) return {};
    }
    return {};
}

namespace {
// What happened to a save file, for the player.
std::string Why(ProfileFile::Status status) {
    switch (status) {
        case ProfileFile::Status::Incomplete:
            return "is incomplete";
        case ProfileFile::Status::Newer:
            return "was written by a newer version of Larkspire";
        default:
            return "is damaged";
    }
}

std::string Quoted(const std::string& name) {
    return name.empty() ? std::string("the player without a name") : "player " + name;
}

// Interrupted writes leave their temporary files behind; they hold nothing of value.
void RemoveStaleTemporaries(const std::string& folder) {
    for (const std::string& name : FileSystem::List(folder))
        if (name.size() > 1 && name[0] == '.' && name.find(".tmp-") != std::string::npos)
            FileSystem::Remove(folder + name);
}

struct Loader {
    std::vector<std::string> told;  // plain words for the player
    bool changed = false;           // the files on disk no longer match the list

    // Reads one save file into a new profile named `name`; null when it is to be left out.
    std::shared_ptr<TProfile> ReadSave(const std::string& path, const std::string& name) {
        auto profile = std::make_shared<TProfile>();
        profile->Name = name;
        const std::optional<std::string> text = FileSystem::ReadText(path);
        ProfileFile::ReadResult result;
        if (text) {
            result = ProfileFile::Read(*text, *profile, path);
        } else {
            result.status = ProfileFile::Status::Damaged;
            result.detail = "the file cannot be read";
        }
        for (const std::string& c : result.corrections)
            Log::Warning("Profile " + name + " (" + path + "): " + c);
        if (result.status == ProfileFile::Status::Ok) return profile;

        Log::Error("The save file " + path + " cannot be used: " + result.detail);
        changed = true;
        const std::string bad = MoveAside(path);
        if (bad.empty()) {
            // Never overwrite what could not be moved aside: the profile sits this run out.
            told.push_back("The saved game of " + Quoted(name) + " " + Why(result.status) +
                           " and could not be moved aside, so it is left untouched in " + path +
                           ". That player is not shown until the file is repaired or removed.");
            return nullptr;
        }
        told.push_back("The saved game of " + Quoted(name) + " " + Why(result.status) + ". It was moved to " +
                       bad + " and " + (name.empty() ? std::string("the player") : name) +
                       " starts again from the beginning.");
        auto fresh = std::make_shared<TProfile>();
        fresh->Name = name;
        return fresh;
    }

    // Adds a profile unless another has its name or the list is full.
    bool Admit(std::vector<std::shared_ptr<TProfile>>& all, std::shared_ptr<TProfile> profile) {
        for (const auto& p : all) {
            if (p->GetCodedName() == profile->GetCodedName()) {
                Log::Warning("The profile " + profile->Name + " is listed twice; the second one is left out");
                changed = true;
                return false;
            }
        }
        if (static_cast<int>(all.size()) >= ProfileList::kMaxProfiles) {
            Log::Warning("More than " + std::to_string(ProfileList::kMaxProfiles) + " profiles are listed; " +
                         profile->Name + " is left out");
            changed = true;
            return false;
        }
        all.push_back(std::move(profile));
        return true;
    }

    // The list is lost: every save file in the folder whose stored name still gives its
    // file name comes back, in file-name order.
    void Rebuild(const std::string& folder, std::vector<std::shared_ptr<TProfile>>& all) {
        changed = true;
        for (const std::string& file : FileSystem::List(folder)) {
            if (file.size() <= 4 || file.substr(file.size() - 4) != ".txt" || file == kListName) continue;
            if (!ProfileFile::IsSafeId(file.substr(0, file.size() - 4))) continue;
            const std::optional<std::string> text = FileSystem::ReadText(folder + file);
            if (!text) continue;
            auto profile = std::make_shared<TProfile>();
            const ProfileFile::ReadResult result = ProfileFile::Read(*text, *profile, folder + file);
            if (result.status != ProfileFile::Status::Ok) continue;
            profile->Name = ProfileList::CleanName(result.storedName);
            if (profile->GetCodedName() + ".txt" != file) continue;
            if (Admit(all, profile))
                Log::Warning("The profile " + profile->Name + " was found again in " + file);
        }
    }
};
}  // namespace

std::vector<std::shared_ptr<TProfile>>& ProfileList::All() {
    return S().all;
}
TProfile* ProfileList::Current() {
    return S().current;
}
void ProfileList::SetCurrent(TProfile* profile) {
    S().current = profile;
    if (S().onChanged) S().onChanged();
}
std::function<void()>& ProfileList::OnCurrentChanged() {
    return S().onChanged;
}

std::string ProfileList::Folder() {
    const std::string& dir = AppDirs::UserDir();
    return dir.empty() ? std::string() : dir + "Profiles/";
}

std::string ProfileList::SavePath(const TProfile& profile) {
    const std::string folder = Folder();
    return folder.empty() ? std::string() : folder + profile.GetCodedName() + ".txt";
}

std::string ProfileList::CleanName(const std::string& typed) {
    return ProfileFile::CleanName(typed);
}

ProfileList::AddResult ProfileList::Add(const std::string& name) {
    if (TextEncoding::Trim(name).empty()) return AddResult::Empty;
    const std::string clean = CleanName(name);
    if (clean.empty()) return AddResult::BadName;
    for (auto& p : All())
        if (CleanName(p->Name) == clean || p->GetCodedName() == TProfile::CodedName(clean))
            return AddResult::Duplicate;
    if (static_cast<int>(All().size()) >= kMaxProfiles) return AddResult::Full;
    auto p = std::make_shared<TProfile>();
    p->Name = clean;
    All().push_back(p);
    SetCurrent(p.get());
    Save();
    return AddResult::Added;
}

namespace {
bool SaveFiles(bool evenWithoutCurrent) {
    State& s = S();
    const std::string folder = ProfileList::Folder();
    // Without a per-user folder the game runs unsaved (said once at start-up); a background
    // preview never touches the player's files.
    if (folder.empty() || !Switches().testBackground.empty()) return false;
    if (!s.current && !evenWithoutCurrent) return true;
    bool ok = true;
    std::vector<ProfileFile::ListEntry> entries;
    for (const auto& p : s.all) {
        const std::string path = ProfileList::SavePath(*p);
        if (!FileSystem::WriteBytes(path, ProfileFile::FileBytes(ProfileFile::SaveText(*p)))) ok = false;
        entries.push_back({p->Name, p->GetCodedName()});
    }
    // The list last: it never names a save file that was not written at least once.
    const std::string current = s.current ? s.current->GetCodedName() : std::string();
    if (!FileSystem::WriteBytes(ListPath(), ProfileFile::FileBytes(ProfileFile::ListText(current, entries))))
        ok = false;
    if (!ok) {
        Log::Error("The profiles could not all be saved in " + folder +
                   "; the files that failed keep their previous version");
        if (!s.failureTold) {
            s.failureTold = true;
            MessageBox::Show("Larkspire",
                             "Your progress could not be saved in " + folder +
                                 " (the disk may be full or write-protected). The last saved game "
                                 "is kept. The game goes on and tries again at the next save.");
        }
    }
    return ok;
}
}  // namespace

bool ProfileList::Save() {
    return SaveFiles(false);
}

void ProfileList::DeleteCurrent() {
    auto& all = All();
    all.erase(std::remove_if(all.begin(), all.end(), [](auto& p) { return p.get() == Current(); }),
              all.end());
    SetCurrent(all.empty() ? nullptr : all.front().get());
    // Saved at once, or the deleted player would come back after a crash; the player's
    // own save file stays on disk.
    SaveFiles(true);
}

void ProfileList::Load() {
    Reset();
    const std::string folder = Folder();
    if (folder.empty()) return;
    RemoveStaleTemporaries(folder);
    const std::string listPath = ListPath();
    Loader loader;
    std::vector<std::shared_ptr<TProfile>> all;
    std::string currentId;

    std::optional<ProfileFile::List> list;
    if (FileSystem::Exists(listPath)) {
        const std::optional<std::string> text = FileSystem::ReadText(listPath);
        list = text ? ProfileFile::ReadList(*text, listPath) : ProfileFile::List{};
        if (!text) {
            list->status = ProfileFile::Status::Damaged;
            list->detail = "the file cannot be read";
        }
    }
    if (list && list->status == ProfileFile::Status::Ok) {
        currentId = list->current;
        for (const ProfileFile::ListEntry& entry : list->entries) {
            // Found by the id the list stored, else by the name it gives.
            std::string path;
            for (const std::string& id : {entry.id, TProfile::CodedName(entry.name)}) {
                if (!ProfileFile::IsSafeId(id) || !FileSystem::Exists(folder + id + ".txt")) continue;
                path = folder + id + ".txt";
                if (currentId == id) currentId = TProfile::CodedName(CleanName(entry.name));
                break;
            }
            const std::string name = CleanName(entry.name);
            if (path.empty()) {
                Log::Error("The save file of the profile " + entry.name + " is missing in " + folder);
                loader.told.push_back("The saved game of " + Quoted(name) + " was not found in " + folder +
                                      ", so that player was removed from the list.");
                loader.changed = true;
                continue;
            }
            if (auto profile = loader.ReadSave(path, name)) loader.Admit(all, std::move(profile));
        }
    } else if (list || !FileSystem::List(folder).empty()) {
        // The list is damaged (or gone while save files remain): moved aside when it
        // exists, and rebuilt from the save files, none of which is deleted.
        if (list) {
            Log::Error("The profile list " + listPath + " cannot be used: " + list->detail);
            const std::string bad = MoveAside(listPath);
            loader.told.push_back(
                "The list of players " + Why(list->status) + ". " +
                (bad.empty() ? std::string("It could not be moved aside.") : "It was moved to " + bad + ".") +
                " The players were found again from their saved games.");
        }
        loader.Rebuild(folder, all);
    }

    S().all = std::move(all);
    TProfile* current = S().all.empty() ? nullptr : S().all.front().get();
    for (const auto& p : S().all)
        if (p->GetCodedName() == currentId) current = p.get();
    SetCurrent(current);
    if (loader.changed) SaveFiles(true);
    if (!loader.told.empty()) {
        std::string text;
        for (const std::string& t : loader.told) text += (text.empty() ? "" : "\n\n") + t;
        MessageBox::Show("Larkspire", text);
    }
}

void ProfileList::Reset() {
    S().all.clear();
    S().current = nullptr;
}

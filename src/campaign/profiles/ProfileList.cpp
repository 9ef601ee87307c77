#include "campaign/profiles/ProfileList.h"

#include <algorithm>
#include <optional>

#include "campaign/profiles/ProfileFile.h"
#include "core/Log.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/Localization.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/TextEncoding.h"

namespace {
struct ListState {
    std::vector<std::shared_ptr<TProfile>> all;
    TProfile* current = nullptr;
    std::function<void()> onChanged;
    bool failureTold = false;
};
ListState& Lists() {
    static ListState s;
    return s;
}

const char* const kListName = "Profiles.txt";

std::string ListPath() {
    const std::string folder = ProfileList::Folder();
    return folder.empty() ? std::string() : folder + kListName;
}

// The save file's name without ".txt".
std::string IdOf(const TProfile& p) {
    return p.FileId.empty() ? p.GetCodedName() : p.FileId;
}

bool IdInUse(const std::string& folder, const std::string& id,
             const std::vector<std::shared_ptr<TProfile>>& all) {
    for (const auto& p : all)
        if (IdOf(*p) == id) return true;
    return !folder.empty() && FileSystem::Exists(folder + id + ".txt");
}

// A file id for a new profile that belongs to no other profile and to no file on disk: a
// save the game did not load is never written over. The name's coded name when it is free,
// else that followed by "-0-<n>" (a code 0 is in no name, so no name's file is taken).
std::string FreeId(const std::string& folder, const std::string& name,
                   const std::vector<std::shared_ptr<TProfile>>& all) {
    const std::string base = TProfile::CodedName(name);
    if (!IdInUse(folder, base, all)) return base;
    for (int n = 2; n < 100000; ++n) {
        const std::string id = base + "-0-" + std::to_string(n);
        if (!IdInUse(folder, id, all)) return id;
    }
    return {};
}

bool NameInUse(const std::string& name, const std::vector<std::shared_ptr<TProfile>>& all) {
    for (const auto& p : all)
        if (p->Name == name) return true;
    return false;
}

// "BOB 2", "BOB 3", ...: the first such name no profile has and none of `reserved` is,
// cut to fit the longest name. A player without a name becomes "PLAYER 2".
std::string NumberedName(const std::string& name, const std::vector<std::shared_ptr<TProfile>>& all,
                         const std::vector<std::string>& reserved) {
    const std::u32string base = TextEncoding::Utf8ToCodePoints(name.empty() ? std::string("PLAYER") : name);
    for (int n = 2;; ++n) {
        const std::string suffix = " " + std::to_string(n);
        const int room = std::max(0, ProfileList::kMaxNameLength - static_cast<int>(suffix.size()));
        std::u32string cut = base.substr(0, static_cast<size_t>(room));
        while (!cut.empty() && cut.back() == U' ') cut.pop_back();
        std::string candidate;
        for (char32_t cp : cut) TextEncoding::AppendUtf8(candidate, cp);
        candidate += suffix;
        if (!NameInUse(candidate, all) &&
            std::find(reserved.begin(), reserved.end(), candidate) == reserved.end())
            return candidate;
    }
}

// What happened to a save file, for the player.
std::string Why(ProfileFile::Status status) {
    switch (status) {
        case ProfileFile::Status::Incomplete:
            return Localization::Message(Msg::WhyIncomplete);
        case ProfileFile::Status::Newer:
            return Localization::Message(Msg::WhyNewer);
        default:
            return Localization::Message(Msg::WhyDamaged);
    }
}

std::string Quoted(const std::string& name) {
    return name.empty() ? Localization::Message(Msg::NamelessPlayer)
                        : Localization::Message(Msg::NamedPlayer, {name});
}

// Interrupted writes leave their temporary files behind; they hold nothing of value.
void RemoveStaleTemporaries(const std::string& folder) {
    for (const std::string& name : FileSystem::List(folder))
        if (name.size() > 1 && name[0] == '.' && name.find(".tmp-") != std::string::npos)
            FileSystem::Remove(folder + name);
}

struct Loader {
    std::vector<std::string> told;      // plain words for the player
    std::vector<std::string> renamed;   // "BOB is now called BOB 2"
    std::vector<std::string> reserved;  // the names the list gives, kept for their players
    bool changed = false;               // the files on disk no longer match the list

    // The save file's text; nullopt when it cannot be read or is too large to be a save.
    static std::optional<std::string> ReadCapped(const std::string& path, ProfileFile::ReadResult& result) {
        bool tooLarge = false;
        std::optional<std::string> text =
            FileSystem::ReadTextUpTo(path, FileSystem::kMaxUserFileBytes, tooLarge);
        if (!text) {
            result.status = ProfileFile::Status::Damaged;
            result.detail = tooLarge ? "the file is far larger than any save" : "the file cannot be read";
        }
        return text;
    }

    // A level in progress that could not be read is left out, and the next save drops it;
    // the player hears that only the level starts again.
    void TellDroppedLevel(const ProfileFile::ReadResult& result, const std::string& path) {
        if (result.levelDropped.empty()) return;
        Log::Error("The unfinished level in " + path + " cannot go on: " + result.levelDropped);
        told.push_back(Localization::Message(
            Msg::LevelInProgressDamaged, {result.droppedLevelName.empty() ? "?" : result.droppedLevelName}));
    }

    // Reads one save file into a new profile named `name`; null when it is to be left out.
    std::shared_ptr<TProfile> ReadSave(const std::string& path, const std::string& id,
                                       const std::string& name) {
        auto profile = std::make_shared<TProfile>();
        profile->Name = name;
        profile->FileId = id;
        ProfileFile::ReadResult result;
        if (const std::optional<std::string> text = ReadCapped(path, result))
            result = ProfileFile::Read(*text, *profile, path);
        for (const std::string& c : result.corrections)
            Log::Warning("Profile " + name + " (" + path + "): " + c);
        if (result.status == ProfileFile::Status::Ok) {
            TellDroppedLevel(result, path);
            return profile;
        }

        Log::Error("The save file " + path + " cannot be used: " + result.detail);
        changed = true;
        const std::string bad = FileSystem::MoveAside(path);
        if (bad.empty()) {
            // Never overwrite what could not be moved aside: the profile sits this run out.
            told.push_back(
                Localization::Message(Msg::SaveLeftAlone, {Quoted(name), Why(result.status), path}));
            return nullptr;
        }
        told.push_back(Localization::Message(Msg::SaveMovedAside,
                                             {Quoted(name), Why(result.status), bad,
                                              name.empty() ? Localization::Message(Msg::ThePlayer) : name}));
        auto fresh = std::make_shared<TProfile>();
        fresh->Name = name;
        fresh->FileId = id;
        return fresh;
    }

    // Adds a profile unless the list is full. One whose name another player already has
    // keeps its progress under a numbered name ("BOB 2"), and the player is told.
    bool Admit(std::vector<std::shared_ptr<TProfile>>& all, std::shared_ptr<TProfile> profile,
               const std::string& folder) {
        if (static_cast<int>(all.size()) >= ProfileList::kMaxProfiles) {
            Log::Warning("More than " + std::to_string(ProfileList::kMaxProfiles) + " profiles are listed; " +
                         profile->Name + " is left out");
            told.push_back(Localization::Message(
                Msg::ListFull, {std::to_string(ProfileList::kMaxProfiles), Quoted(profile->Name), folder}));
            changed = true;
            return false;
        }
        if (NameInUse(profile->Name, all)) {
            const std::string name = NumberedName(profile->Name, all, reserved);
            Log::Warning("Two profiles are named " + profile->Name + "; the second one is renamed " + name);
            renamed.push_back(Localization::Message(
                Msg::Renamed,
                {profile->Name.empty() ? Localization::Message(Msg::UnnamedPlayer) : profile->Name, name}));
            profile->Name = name;
            changed = true;
        }
        all.push_back(std::move(profile));
        return true;
    }

    // The list is lost: every save file in the folder comes back under the name it was
    // written for, in file-name order. A save that cannot be read is moved aside.
    // `listWhy` says why the list was not used and what became of it (Msg::ListRebuilt's
    // %1 and %2).
    void Rebuild(const std::string& folder, std::vector<std::shared_ptr<TProfile>>& all, bool listDamaged,
                 const std::vector<std::string>& listWhy) {
        changed = true;
        int found = 0;
        std::vector<std::string> bad;
        for (const std::string& file : FileSystem::List(folder)) {
            if (file.size() <= 4 || file.substr(file.size() - 4) != ".txt" || file == kListName) continue;
            const std::string id = file.substr(0, file.size() - 4);
            if (!ProfileFile::IsSafeId(id)) continue;
            ProfileFile::ReadResult result;
            auto profile = std::make_shared<TProfile>();
            profile->FileId = id;
            if (const std::optional<std::string> text = ReadCapped(folder + file, result))
                result = ProfileFile::Read(*text, *profile, folder + file);
            if (result.status != ProfileFile::Status::Ok) {
                Log::Error("The save file " + folder + file + " cannot be used: " + result.detail);
                const std::string moved = FileSystem::MoveAside(folder + file);
                bad.push_back(moved.empty() ? Localization::Message(Msg::LeftInPlace, {folder + file})
                                            : moved);
                continue;
            }
            ++found;
            TellDroppedLevel(result, folder + file);
            profile->Name = ProfileList::CleanName(result.storedName);
            if (Admit(all, profile, folder))
                Log::Warning("The profile " + profile->Name + " was found again in " + file);
        }
        if (!listDamaged && bad.empty()) return;
        std::string text;
        if (listDamaged) text = Localization::Message(Msg::ListRebuilt, found, listWhy);
        if (!bad.empty()) {
            text += std::string(text.empty() ? "" : " ") +
                    Localization::Message(Msg::SavesUnreadable, static_cast<int64_t>(bad.size()));
            for (const std::string& b : bad) text += "\n" + b;
        }
        told.push_back(text);
    }
};
}  // namespace

std::vector<std::shared_ptr<TProfile>>& ProfileList::All() {
    return Lists().all;
}
TProfile* ProfileList::Current() {
    return Lists().current;
}
void ProfileList::SetCurrent(TProfile* profile) {
    Lists().current = profile;
    if (Lists().onChanged) Lists().onChanged();
}
std::function<void()>& ProfileList::OnCurrentChanged() {
    return Lists().onChanged;
}

std::string ProfileList::Folder() {
    const std::string& dir = AppDirs::UserDir();
    return dir.empty() ? std::string() : dir + "Profiles/";
}

std::string ProfileList::SavePath(const TProfile& profile) {
    const std::string folder = Folder();
    return folder.empty() ? std::string() : folder + IdOf(profile) + ".txt";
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
    p->FileId = FreeId(Folder(), clean, All());
    All().push_back(p);
    SetCurrent(p.get());
    Save();
    return AddResult::Added;
}

namespace {
bool SaveFiles(bool evenWithoutCurrent) {
    ListState& s = Lists();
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
        entries.push_back({p->Name, IdOf(*p)});
    }
    // The list last: it never names a save file that was not written at least once.
    const std::string current = s.current ? IdOf(*s.current) : std::string();
    if (!FileSystem::WriteBytes(ListPath(), ProfileFile::FileBytes(ProfileFile::ListText(current, entries))))
        ok = false;
    if (!ok) {
        Log::Error("The profiles could not all be saved in " + folder +
                   "; the files that failed keep their previous version");
        if (!s.failureTold) {
            s.failureTold = true;
            MessageBox::Show("Larkspire", Localization::Message(Msg::SaveFailed, {folder}));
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
        ProfileFile::ReadResult read;
        const std::optional<std::string> text = Loader::ReadCapped(listPath, read);
        list = text ? ProfileFile::ReadList(*text, listPath) : ProfileFile::List{};
        if (!text) {
            list->status = read.status;
            list->detail = read.detail;
        }
    }
    if (list && list->status == ProfileFile::Status::Ok) {
        currentId = list->current;
        for (const ProfileFile::ListEntry& entry : list->entries)
            loader.reserved.push_back(CleanName(entry.name));
        for (const ProfileFile::ListEntry& entry : list->entries) {
            const std::string name = CleanName(entry.name);
            // Found by the id the list stored, else by the name it gives; a file another
            // entry already took is that entry's.
            std::string id;
            bool taken = false;
            for (const std::string& candidate :
                 {entry.id, TProfile::CodedName(entry.name), TProfile::CodedName(name)}) {
                if (!ProfileFile::IsSafeId(candidate) || !FileSystem::Exists(folder + candidate + ".txt"))
                    continue;
                if (IdInUse({}, candidate, all)) {
                    taken = true;
                    continue;
                }
                id = candidate;
                break;
            }
            if (id.empty()) {
                loader.changed = true;
                if (taken) {
                    Log::Error("The profile " + entry.name + " is listed with another profile's save file");
                    loader.told.push_back(Localization::Message(Msg::SaveNamedTwice, {Quoted(name)}));
                    continue;
                }
                Log::Error("The save file of the profile " + entry.name + " is missing in " + folder);
                loader.told.push_back(Localization::Message(Msg::SaveNotFound, {Quoted(name), folder}));
                continue;
            }
            if (!entry.id.empty() && currentId == entry.id) currentId = id;
            if (auto profile = loader.ReadSave(folder + id + ".txt", id, name))
                loader.Admit(all, std::move(profile), folder);
        }
    } else if (list || !FileSystem::List(folder).empty()) {
        // The list is damaged (or gone while save files remain): moved aside when it
        // exists, and rebuilt from the save files, none of which is deleted.
        std::vector<std::string> listWhy;
        if (list) {
            Log::Error("The profile list " + listPath + " cannot be used: " + list->detail);
            const std::string bad = FileSystem::MoveAside(listPath);
            listWhy = {Why(list->status), bad.empty() ? Localization::Message(Msg::ListNotMoved)
                                                      : Localization::Message(Msg::ListMovedTo, {bad})};
        }
        loader.Rebuild(folder, all, list.has_value(), listWhy);
    }
    if (!loader.renamed.empty()) {
        std::string text = Localization::Message(Msg::SameNames);
        for (const std::string& r : loader.renamed) text += "\n" + r;
        loader.told.push_back(text);
    }

    Lists().all = std::move(all);
    TProfile* current = Lists().all.empty() ? nullptr : Lists().all.front().get();
    for (const auto& p : Lists().all)
        if (IdOf(*p) == currentId) current = p.get();
    SetCurrent(current);
    if (loader.changed) SaveFiles(true);
    if (!loader.told.empty()) {
        std::string text;
        for (const std::string& t : loader.told) text += (text.empty() ? "" : "\n\n") + t;
        MessageBox::Show("Larkspire", text);
    }
}

void ProfileList::Reset() {
    Lists().all.clear();
    Lists().current = nullptr;
}

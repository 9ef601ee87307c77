// Feeds arbitrary bytes to the profile readers: the save file, the profile list and the
// name filter. None may crash or hang; a save that is accepted must hold only values the
// game can use, and must come back unchanged when written and read again; a name the
// filter accepts must survive both files and give a safe file name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "campaign/profiles/ProfileFile.h"
#include "campaign/profiles/TProfile.h"
#include "core/Log.h"
#include "datafiles/GlobalVars.h"
#include "platform/TextEncoding.h"

namespace {

void Require(bool ok) {
    if (!ok) std::abort();
}

// The text the file reader hands over for these bytes (a UTF-8 mark, else Latin-1).
std::string Decoded(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return TextEncoding::SanitizeUtf8(bytes.substr(3));
    return TextEncoding::Latin1ToUtf8(bytes);
}

void RequireUsable(const TProfile& p) {
    Require(p.CurrStageID >= 0 && p.CurrStageID <= TProfile::kStages + 1);
    if (p.CurrStageID == 0) Require(p.CurrLevelId == 0 && p.CurrScreen.empty());
    if (p.CurrStageID >= 1 && p.CurrStageID <= TProfile::kStages)
        Require(p.CurrLevelId >= 1 && p.CurrLevelId <= TProfile::LevelsInStage(p.CurrStageID));
    if (p.CurrStageID > TProfile::kStages) Require(p.CurrScreen.empty() || p.CurrScreen == "Outro");
    Require(p.CurrScreen.empty() || p.CurrScreen == "MainGame" || p.CurrScreen == "MapScreen" ||
            p.CurrScreen == "UpgradeScreen" || p.CurrScreen == "Outro");
    Require(p.Mode == 0 || p.Mode == 1);
    Require(p.Cash >= 0 && p.Cash <= ProfileFile::kMaxAmount && p.Score >= 0 &&
            p.Score <= ProfileFile::kMaxAmount);
    for (int k = 0; k < TProfile::kPowerUps; ++k) {
        const int need = Tuning::PowerUpCollectNeed[k] > 0 ? Tuning::PowerUpCollectNeed[k] : 1;
        Require(p.CurrPowerUp[static_cast<size_t>(k)] >= 0 && p.CurrPowerUp[static_cast<size_t>(k)] <= need);
    }
    for (int u : p.CurrUpgrade) Require(u == 0 || u == 1);
    for (int id : p.Tips) Require(TProfile::IsDeclared(TProfile::DeclaredTips(), id));
    for (int id : p.DialogsShowed) Require(TProfile::IsDeclared(TProfile::DeclaredDialogs(), id));
    for (int id : p.Upgrades) Require(TProfile::IsDeclared(TProfile::DeclaredUpgrades(), id));
    for (size_t i = 0; i < p.Levels.size(); ++i) {
        const TProfileLevel& l = p.Levels[i];
        Require(l.StageId >= 1 && l.StageId <= TProfile::kStages && l.LevelId >= 1 &&
                l.LevelId <= TProfile::LevelsInStage(l.StageId));
        Require(l.Stars >= 0 && l.Stars <= 3 && l.Score >= 0 && l.Cash >= 0);
        for (size_t j = 0; j < i; ++j)
            Require(p.Levels[j].StageId != l.StageId || p.Levels[j].LevelId != l.LevelId);
    }
}

// Written, stored and read again, a profile is the same and writes the same text.
void RequireRoundTrip(const TProfile& p) {
    const std::string text = ProfileFile::SaveText(p);
    TProfile again;
    again.Name = p.Name;
    const ProfileFile::ReadResult result = ProfileFile::Read(Decoded(ProfileFile::FileBytes(text)), again);
    Require(result.status == ProfileFile::Status::Ok);
    Require(result.corrections.empty());
    Require(result.storedName == p.Name);
    Require(ProfileFile::SaveText(again) == text);
}

void SaveFile(const std::string& text, const std::string& name) {
    TProfile p;
    p.Name = name;
    const ProfileFile::ReadResult result = ProfileFile::Read(text, p);
    if (result.status != ProfileFile::Status::Ok) return;
    RequireUsable(p);
    RequireRoundTrip(p);
}

void ListFile(const std::string& text) {
    const ProfileFile::List list = ProfileFile::ReadList(text);
    std::vector<ProfileFile::ListEntry> entries;
    for (const ProfileFile::ListEntry& e : list.entries) {
        (void)ProfileFile::IsSafeId(e.id);
        const std::string name = ProfileFile::CleanName(e.name);
        entries.push_back({name, TProfile::CodedName(name)});
    }
    const std::string written = ProfileFile::ListText(TProfile::CodedName(list.current), entries);
    const ProfileFile::List again = ProfileFile::ReadList(Decoded(ProfileFile::FileBytes(written)));
    Require(again.status == ProfileFile::Status::Ok && again.entries.size() == entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        Require(again.entries[i].name == entries[i].name && again.entries[i].id == entries[i].id);
}

void Name(std::string_view typed) {
    const std::string name = ProfileFile::CleanName(std::string(typed));
    if (name.empty()) return;
    Require(ProfileFile::CleanName(name) == name);
    Require(TextEncoding::CountChars(name) <= static_cast<size_t>(ProfileFile::kMaxNameLength));
    Require(ProfileFile::IsSafeId(TProfile::CodedName(name)));
    TProfile p;
    p.Name = name;
    RequireRoundTrip(p);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetQuiet(true);
    TProfile::DeclaredTips() = {1, 2, 3, 5, 8, 13};
    TProfile::DeclaredDialogs() = {1, 4, 9, 16};
    TProfile::DeclaredUpgrades() = {2, 6, 11, 16, 21};
    const int needs[6] = {30, 40, 0, 60, -5, 100};
    for (int i = 0; i < 6; ++i) Tuning::PowerUpCollectNeed[i] = needs[i];
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = Decoded(bytes);
    // The first line also serves as a typed name and as the listed name.
    const std::string_view firstLine = bytes.substr(0, std::min(bytes.find('\n'), size_t{64}));
    Name(firstLine);
    SaveFile(text, ProfileFile::CleanName(std::string(firstLine)));
    ListFile(text);
    return 0;
}

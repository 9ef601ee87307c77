/*
 * Turns a player profile and the profile list to and from block-file text, and cleans player
 * names. Read first cuts the LevelInProgress block off at its line start and parses the rest
 * quietly. It then checks the save version, then that the four main blocks are present and closed,
 * then parse problems. Only after that does it read Data, PowerUps, Upgrades and Levels, clamping
 * out-of-range values into corrections and stopping at the first non-number in damage. The level
 * in progress is read last and apart, so a fault in it costs only that level. CleanName,
 * ReadAmount and FileBytes also serve the hall of fame.
 */
#include "campaign/profiles/ProfileFile.h"

#include <algorithm>
#include <charconv>
#include <locale>
#include <optional>

#include "campaign/profiles/LevelInProgressFile.h"
#include "datafiles/BlockTokenizer.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/NumberText.h"
#include "datafiles/TBlockFile.h"
#include "datafiles/TBlockParser.h"
#include "platform/TextEncoding.h"

namespace {

// Letters beyond ASCII are upper-cased and recognised through the system's UTF-8 rules
// when it has them; without them only ASCII changes case and any printable letter passes.
const std::locale* Utf8Locale() {
    // Built once on first call: each name is tried in turn and the first locale the system accepts
    // is kept, or nullopt when none exists.
    static const std::optional<std::locale> loc = []() -> std::optional<std::locale> {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            try {
                return std::locale(name);
            } catch (const std::exception&) {
            }
        }
        return std::nullopt;
    }();
    return loc ? &*loc : nullptr;
}

bool Allowed(char32_t cp) {
    if (cp == '"') return false;
    // C0 controls, DEL and C1 controls 0x80..0x9F are refused; everything else up to 0xFF passes
    // without consulting the locale.
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return false;  // control characters
    if (cp <= 0xFF) return true;
    // Surrogates, values past the Unicode range, the replacement character and the code points
    // ending in FFFE or FFFF are refused; the mask catches U+FFFE, U+1FFFF and the rest.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || cp == 0xFFFD || (cp & 0xFFFE) == 0xFFFE)
        return false;
    const std::locale* loc = Utf8Locale();
    // Above 0xFF only alphabetic code points pass when a UTF-8 locale exists; without one every
    // remaining code point passes.
    return !loc ||
           std::use_facet<std::ctype<wchar_t>>(*loc).is(std::ctype_base::alpha, static_cast<wchar_t>(cp));
}

bool IsSpecialAlone(const std::u32string& name) {
    // Only a name made of one of these characters alone is refused; the same character inside a
    // longer name is kept.
    return name.size() == 1 && std::u32string_view(U"{}=;,\\").find(name[0]) != std::u32string_view::npos;
}

const char* const kResumeScreens[] = {"MainGame", "MapScreen", "UpgradeScreen", "Outro"};

// Parses without adding to the game's data problems: a damaged save is the player's
// trouble, told in the reader's own words.
std::string JoinIds(const std::vector<int>& ids, bool spaceAfterEach) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0 && !spaceAfterEach) out += ' ';
        out += std::to_string(ids[i]);
        if (spaceAfterEach) out += ' ';
    }
    return out;
}

// Splits at every single space and keeps empty pieces: "1  2" gives "1", "", "2", and since the
// loop runs while start <= size, "" and a trailing space each yield a last empty piece.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Reads the numbers of one block, noting the first value that is not a number.
class NumberReader {
  public:
    // damage_ refers to the caller's string, so readers over different blocks share one
    // first-damage slot; that string must outlive the reader.
    NumberReader(TBlockFilePtr block, std::string& damage) : block_(std::move(block)), damage_(damage) {}

    // nullopt when the entry or value is missing (the caller's default applies).
    std::optional<int> Int(std::string_view key, int index = 0) const {
        TBlockFilePtr node = block_->isBlock(key);
        if (!node || node->MyType != TBlockFile::ENTRY || !node->isIndex(index)) return std::nullopt;
        const std::string_view v = TextEncoding::TrimView(node->Value[static_cast<size_t>(index)]);
        // A blank value counts as missing, not as damage, so the caller's default applies.
        if (v.empty()) return std::nullopt;
        // Only the first non-number is recorded; later ones still return nullopt.
        if (!NumberText::IsNumber(v)) {
            if (damage_.empty())
                damage_ = std::string(1, '"')
                              .append(key)
                              .append("\" holds \"")
                              .append(v)
                              .append("\" where a number belongs");
            return std::nullopt;
        }
        return NumberText::ReadInt(v);
    }
    int IntOr(std::string_view key, int fallback, int index = 0) const {
        return Int(key, index).value_or(fallback);
    }

  private:
    TBlockFilePtr block_;
    std::string& damage_;
};

// Keeps the value within lo..hi, noting the correction.
int Clamp(int v, int lo, int hi, const std::string& what, std::vector<std::string>& corrections) {
    const int c = std::clamp(v, lo, hi);
    // Each correction names the field, the bad value and the one used: Clamp(7, 0, 3, "stars")
    // reports "stars 7 is out of range; 3 is used".
    if (c != v)
        corrections.push_back(what + " " + std::to_string(v) + " is out of range; " + std::to_string(c) +
                              " is used");
    return c;
}

// Ids from a space-separated text, keeping declared ones once each, in file order.
std::vector<int> DeclaredIds(const std::string& text, const std::vector<int>& declared) {
    std::vector<int> ids;
    for (const std::string& piece : SplitAtSpaces(text)) {
        const std::string_view p = TextEncoding::TrimView(piece);
        // Blank pieces and non-numbers are skipped silently rather than reported as damage.
        if (p.empty() || !NumberText::IsNumber(p)) continue;
        const int id = NumberText::ReadInt(p);
        // Undeclared ids and repeats are dropped: "3 5 3 9" with 3 and 5 declared gives {3, 5}.
        if (TProfile::IsDeclared(declared, id) && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

// The level-record number of an entry named "level<n>", or 0.
int RecordNumber(const std::string& name) {
    // Needs at least one digit after a case-insensitive "level": "Level12" gives 12, while "level"
    // and "levelx" give 0.
    if (name.size() < 6 || !TextEncoding::EqualsNoCase(std::string_view(name).substr(0, 5), "level"))
        return 0;
    long n = 0;
    for (size_t i = 5; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        // Capping at 2^30 at each step stops n overflowing on a long digit run and keeps the
        // result within int.
        n = std::min(n * 10 + (name[i] - '0'), 1L << 30);
    }
    return static_cast<int>(n);
}

void ReadData(const TBlockFilePtr& data, TProfile& p, std::string& damage,
              std::vector<std::string>& corrections) {
    const NumberReader num(data, damage);
    const std::string screen = ReadString(data, "CurrScreen");
    p.CurrScreen.clear();
    // The stored screen is matched without regard to case and replaced by the canonical spelling;
    // an unknown one is dropped.
    for (const char* name : kResumeScreens)
        if (TextEncoding::EqualsNoCase(screen, name)) p.CurrScreen = name;
    if (p.CurrScreen.empty() && !screen.empty())
        corrections.push_back("the game cannot resume on \"" + screen + "\"; it is treated as not started");

    p.CurrStageID = num.IntOr("Stage", 0);
    p.CurrLevelId = num.IntOr("Level", 0);
    // A stage of 0 or a missing stage means the campaign was never started.
    if (p.CurrStageID < 1) {
        // Never started: there is no level and nothing to resume.
        if (p.CurrStageID < 0)
            corrections.push_back("stage " + std::to_string(p.CurrStageID) + " is out of range");
        p.CurrStageID = 0;
        p.CurrLevelId = 0;
        p.CurrScreen.clear();
    } else {
        // kStages + 1 stands for a finished campaign, whose only level is 1.
        p.CurrStageID = Clamp(p.CurrStageID, 1, TProfile::kStages + 1, "stage", corrections);
        const int last = p.CurrStageID <= TProfile::kStages ? TProfile::LevelsInStage(p.CurrStageID) : 1;
        p.CurrLevelId = Clamp(p.CurrLevelId, 1, last, "level", corrections);
        // A finished campaign resumes only at its outro; the outro belongs to no other stage.
        if (p.CurrStageID > TProfile::kStages && !p.CurrScreen.empty()) p.CurrScreen = "Outro";
        if (p.CurrStageID <= TProfile::kStages && p.CurrScreen == "Outro") p.CurrScreen = "MapScreen";
    }
    p.Cash = Clamp(num.IntOr("Money", 0), 0, ProfileFile::kMaxAmount, "gold", corrections);
    p.Score = Clamp(num.IntOr("Score", 0), 0, ProfileFile::kMaxAmount, "score", corrections);
    const int mode = num.IntOr("Mode", 0);
    if (mode != 0 && mode != 1)
        corrections.push_back("mode " + std::to_string(mode) + " is unknown; relaxed is used");
    // Any value other than 1 reads as mode 0.
    p.Mode = mode == 1 ? 1 : 0;
    // These two are taken as read, with no range check.
    p.WasAtUpgradesScreen = num.IntOr("WasAtUpgradesScreen", 0);
    p.RemToAdd = num.IntOr("RemToAdd", 0);
    p.Tips = DeclaredIds(ReadString(data, "Tutorial"), TProfile::DeclaredTips());
    p.DialogsShowed = DeclaredIds(ReadString(data, "Dialogs"), TProfile::DeclaredDialogs());
    // Only ids 1 and 2 are accepted here.
    p.KindsTaught = DeclaredIds(ReadString(data, "KindsTaught"), {1, 2});
}

int PowerUpNeed(int index) {
    // A need of 0 or less counts as 1, as the game screen counts it.
    return std::max(1, Tuning::PowerUpCollectNeed[index]);
}

void ReadPowerUps(const TBlockFilePtr& block, TProfile& p, std::string& damage,
                  std::vector<std::string>& corrections) {
    const NumberReader num(block, damage);
    for (int k = 0; k < TProfile::kPowerUps; ++k) {
        const std::string key = "PowerUp" + std::to_string(k + 1);
        // Each charge is held within 0..need, so a slot is never fuller than full.
        p.CurrPowerUp[static_cast<size_t>(k)] =
            Clamp(num.IntOr(key, 0), 0, PowerUpNeed(k), key + " charge", corrections);
    }
}

void ReadUpgrades(const TBlockFilePtr& block, TProfile& p, std::string& damage,
                  std::vector<std::string>& corrections) {
    const NumberReader num(block, damage);
    for (int i = 0; i < TProfile::kStageUpgrades; ++i)
        p.CurrUpgrade[static_cast<size_t>(i)] =
            Clamp(num.IntOr("Upgrade", 0, i), 0, 1, "upgrade slot", corrections);
    const std::vector<int> bought = DeclaredIds(ReadString(block, "All"), TProfile::DeclaredUpgrades());
    // Bought upgrades follow file order, with undeclared ids and repeats dropped by DeclaredIds.
    p.Upgrades.insert(p.Upgrades.end(), bought.begin(), bought.end());
}

void ReadLevelRecords(const TBlockFilePtr& block, TProfile& p, std::string& damage,
                      std::vector<std::string>& corrections) {
    const NumberReader counter(block, damage);
    // The count "i" bounds which record numbers are accepted: with i = 2, "Level3" is ignored even
    // if present.
    const int count = counter.IntOr("i", 0);
    p.Levels.clear();
    // Only the records present are visited, whatever the count claims.
    for (const TBlockFilePtr& entry : GetEntries(block, "")) {
        const int n = RecordNumber(entry->name);
        if (n < 1 || n > count) continue;
        auto value = [&](int i) {
            const std::string text = entry->GetString(i);
            const std::string_view v = TextEncoding::TrimView(text);
            if (!v.empty() && !NumberText::IsNumber(v) && damage.empty())
                damage = "\"" + entry->name + "\" holds \"" + std::string(v) + "\" where a number belongs";
            // A blank value reads as 0 and is not damage.
            return NumberText::IsNumber(v) ? NumberText::ReadInt(v) : 0;
        };
        const int stage = value(0), level = value(1);
        // The stage is checked first, so LevelsInStage is only asked about a stage in 1..kStages.
        if (stage < 1 || stage > TProfile::kStages || level < 1 || level > TProfile::LevelsInStage(stage)) {
            corrections.push_back("the result of level " + std::to_string(stage) + "-" +
                                  std::to_string(level) + " names no level of the campaign and is dropped");
            continue;
        }
        TProfileLevel* record = p.GetProfileLevel(stage, level, true);
        const std::string what = "level " + std::to_string(stage) + "-" + std::to_string(level);
        record->Score = Clamp(value(2), 0, ProfileFile::kMaxAmount, what + " score", corrections);
        record->Stars = Clamp(value(3), 0, 3, what + " stars", corrections);
        record->Cash = Clamp(value(4), 0, ProfileFile::kMaxAmount, what + " gold", corrections);
        // The time text is kept as stored, with no check.
        record->TimeString = entry->GetString(5);
    }
}

// Where the level in progress begins: its block comes last, at the start of a line, and is
// read apart, so that damage in it never costs the profile.
size_t LevelBlockStart(std::string_view text) {
    const std::string_view name = LevelInProgressFile::kBlock;
    // Each occurrence is tried until one starts a line and is followed by whitespace, '{' or the
    // end, so the name inside a value or a longer word does not count.
    for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        const size_t after = at + name.size();
        const bool lineStart = at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r';
        const bool ends = after == text.size() || text[after] == ' ' || text[after] == '\t' ||
                          text[after] == '\r' || text[after] == '\n' || text[after] == '{';
        if (lineStart && ends) return at;
    }
    return std::string_view::npos;
}

void ReadLevelInProgress(std::string_view text, const TBlockFilePtr& profileRoot, std::string_view source,
                         TProfile& p, ProfileFile::ReadResult& result) {
    TBlockFilePtr block;
    // Text split off by Read is parsed on its own; otherwise the parsed profile root is searched,
    // and with no block there nothing is read.
    if (!text.empty()) {
        auto root = ProfileFile::ParseQuietly(text, source);
        const DataProblems problems = BlockProblems(root);
        const auto blocks = GetBlocks(root, LevelInProgressFile::kBlock);
        if (!problems.empty()) {
            result.levelDropped = problems.front().ToString();
        } else if (blocks.empty()) {
            result.levelDropped = "its block is unreadable";
        } else {
            block = blocks.front();
        }
    } else {
        const auto blocks = GetBlocks(profileRoot, LevelInProgressFile::kBlock);
        if (blocks.empty()) return;
        block = blocks.front();
    }
    LevelInProgress level;
    // With no usable block, levelDropped already holds the reason and level keeps its defaults.
    if (block) result.levelDropped = LevelInProgressFile::Read(block, level);
    if (result.levelDropped.empty()) {
        p.InProgress = std::move(level);
        return;
    }
    // The dropped level is named as stage-level, such as "2-7", only when Read got far enough to
    // set both.
    if (level.stage > 0 && level.level > 0)
        result.droppedLevelName = std::to_string(level.stage) + "-" + std::to_string(level.level);
}

// A file cut short loses its closing braces; the parser says so.
bool Unclosed(const DataProblems& problems) {
    // The parser's message text is what tells a cut-off file apart from other damage.
    return Mentions(problems, "never closed");
}

}  // namespace

char32_t ProfileFile::UpperLetter(char32_t cp) {
    // ASCII is handled without the locale: 'a' (0x61) becomes 'A' (0x41).
    if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
    const std::locale* loc = Utf8Locale();
    // Without a UTF-8 locale, letters beyond ASCII keep their case.
    if (!loc) return cp;
    const wchar_t up = std::use_facet<std::ctype<wchar_t>>(*loc).toupper(static_cast<wchar_t>(cp));
    return static_cast<char32_t>(up);
}

std::string ProfileFile::SaveText(const TProfile& p) {
    auto root = NewBlock("profile", nullptr);
    auto data = NewBlock("Data", root);
    SetStringValue(data, "Name", p.Name);
    // An empty screen is left out; ReadData treats an absent one as empty.
    if (!p.CurrScreen.empty()) SetStringValue(data, "CurrScreen", p.CurrScreen);
    SetIntValue(data, "Level", p.CurrLevelId);
    SetIntValue(data, "Stage", p.CurrStageID);
    SetIntValue(data, "Money", p.Cash);
    SetIntValue(data, "Score", p.Score);
    SetIntValue(data, "Mode", p.Mode);
    SetIntValue(data, "WasAtUpgradesScreen", p.WasAtUpgradesScreen);
    SetIntValue(data, "RemToAdd", p.RemToAdd);
    // Tutorial is joined with a trailing space and Dialogs without one; DeclaredIds reads both the
    // same way.
    SetStringValue(data, "Tutorial", JoinIds(p.Tips, true));
    SetStringValue(data, "Dialogs", JoinIds(p.DialogsShowed, false));
    if (!p.KindsTaught.empty()) SetStringValue(data, "KindsTaught", JoinIds(p.KindsTaught, false));
    // Last, so a reader that predates it finds everything else where it expects it.
    SetIntValue(data, "Version", kVersion);

    auto powerUps = NewBlock("PowerUps", root);
    for (int k = 0; k < TProfile::kPowerUps; ++k)
        SetIntValue(powerUps, "PowerUp" + std::to_string(k + 1), p.CurrPowerUp[static_cast<size_t>(k)]);

    auto upgrades = NewBlock("Upgrades", root);
    for (int i = 0; i < TProfile::kStageUpgrades; ++i)
        SetIntValue(upgrades, "Upgrade", p.CurrUpgrade[static_cast<size_t>(i)], i);
    SetStringValue(upgrades, "All", JoinIds(p.Upgrades, false));

    auto levels = NewBlock("Levels", root);
    // Records are renumbered from 1 on each save with their count in "i", which is what
    // ReadLevelRecords checks the numbers against.
    SetIntValue(levels, "i", static_cast<int>(p.Levels.size()));
    for (size_t n = 0; n < p.Levels.size(); ++n) {
        const TProfileLevel& l = p.Levels[n];
        const std::string key = "Level" + std::to_string(n + 1);
        SetIntValue(levels, key, l.StageId, 0);
        SetIntValue(levels, key, l.LevelId, 1);
        SetIntValue(levels, key, l.Score, 2);
        SetIntValue(levels, key, l.Stars, 3);
        SetIntValue(levels, key, l.Cash, 4);
        SetStringValue(levels, key, l.TimeString, 5);
    }
    // Last, and read apart from the rest.
    if (p.InProgress) LevelInProgressFile::Write(root, *p.InProgress);
    return BlockFileText(root);
}

ProfileFile::ReadResult ProfileFile::Read(std::string_view text, TProfile& profile, std::string_view source) {
    ReadResult result;
    // Name and FileId come from outside the file and survive the reset; every other field starts
    // from its default.
    const std::string name = profile.Name, fileId = profile.FileId;
    profile = TProfile{};
    profile.Name = name;
    profile.FileId = fileId;

    const size_t levelAt = LevelBlockStart(text);
    const std::string_view levelText =
        levelAt == std::string_view::npos ? std::string_view() : text.substr(levelAt);
    // The profile is parsed without the level block, so a fault there cannot make the profile look
    // damaged.
    text = text.substr(0, levelAt == std::string_view::npos ? text.size() : levelAt);
    auto root = ParseQuietly(text, source);
    const DataProblems problems = BlockProblems(root);
    const auto data = GetBlocks(root, "Data");
    // The version first: a newer file may well look damaged to this reader.
    if (!data.empty()) {
        std::string unused;
        // A missing or non-number version counts as the current one; its damage note goes to a
        // discarded string.
        const int version = NumberReader(data.front(), unused).IntOr("Version", kVersion);
        if (version > kVersion) {
            result.status = Status::Newer;
            result.detail = "written by a newer version (save format " + std::to_string(version) + ")";
            return result;
        }
    }
    std::string missing;
    for (const char* block : {"Data", "PowerUps", "Upgrades", "Levels"})
        if (GetBlocks(root, block).empty()) missing += std::string(missing.empty() ? "" : ", ") + block;
    // A missing block or an unclosed brace means the file was cut short, reported as Incomplete
    // rather than Damaged.
    if (!missing.empty() || Unclosed(problems)) {
        result.status = Status::Incomplete;
        result.detail = missing.empty() ? "the file ends too early"
                                        : "the file ends too early (missing: " + missing + ")";
        return result;
    }
    if (!problems.empty()) {
        result.status = Status::Damaged;
        result.detail = problems.front().ToString();
        return result;
    }
    // storedName is the name written in the file; profile.Name keeps the caller's.
    result.storedName = ReadString(data.front(), "Name");
    std::string damage;
    ReadData(data.front(), profile, damage, result.corrections);
    ReadPowerUps(GetBlocks(root, "PowerUps").front(), profile, damage, result.corrections);
    ReadUpgrades(GetBlocks(root, "Upgrades").front(), profile, damage, result.corrections);
    ReadLevelRecords(GetBlocks(root, "Levels").front(), profile, damage, result.corrections);
    // The level in progress is read only when the rest was read without damage.
    if (damage.empty()) ReadLevelInProgress(levelText, root, source, profile, result);
    if (!damage.empty()) {
        result.status = Status::Damaged;
        result.detail = damage;
    }
    return result;
}

TBlockFilePtr ProfileFile::ParseQuietly(std::string_view text, std::string_view source) {
    TBlockParser parser;
    // quiet keeps this parse out of the game's data problems; its problems are still available
    // through BlockProblems.
    parser.Source->path = std::string(source);
    parser.Source->quiet = true;
    return parser.Parse("profile", text);
}

std::string ProfileFile::ListText(const std::string& currentId, const std::vector<ListEntry>& entries) {
    auto root = NewBlock("profiles", nullptr);
    SetStringValue(root, "CurrProfile", currentId);
    for (const ListEntry& e : entries) {
        auto block = NewBlock("Profile", root);
        SetStringValue(block, "Name", e.name);
        SetStringValue(block, "Id", e.id);
    }
    return BlockFileText(root);
}

ProfileFile::List ProfileFile::ReadList(std::string_view text, std::string_view source) {
    List list;
    auto root = ParseQuietly(text, source);
    const DataProblems problems = BlockProblems(root);
    if (!problems.empty()) {
        // A cut-off list is Incomplete; any other parse problem makes it Damaged.
        list.status = Unclosed(problems) ? Status::Incomplete : Status::Damaged;
        list.detail = problems.front().ToString();
        return list;
    }
    list.current = TextEncoding::Trim(ReadString(root, "CurrProfile"));
    for (const TBlockFilePtr& block : GetBlocks(root, "Profile"))
        list.entries.push_back({ReadString(block, "Name"), TextEncoding::Trim(ReadString(block, "Id"))});
    // A list that names nobody, not even an empty current profile, has lost its players
    // (the game writes "CurrProfile" even when the last one was deleted): an empty or blank
    // file is no exception.
    if (list.entries.empty() && !HasPath(root, "CurrProfile")) {
        list.status = Status::Damaged;
        list.detail = "no profile and no current profile are named";
    }
    return list;
}

std::string ProfileFile::CleanName(const std::string& typed) {
    // Text from the keyboard is valid UTF-8; anything else is not a name.
    if (TextEncoding::SanitizeUtf8(typed) != typed) return {};
    std::u32string name = TextEncoding::Utf8ToCodePoints(typed);
    auto trim = [&name] {
        while (!name.empty() && name.back() == U' ') name.pop_back();
        size_t lead = 0;
        while (lead < name.size() && name[lead] == U' ') ++lead;
        name.erase(0, lead);
    };
    // Only spaces are trimmed; a tab is a control character and empties the name below.
    trim();
    for (char32_t& cp : name) {
        // Each code point is checked before and after upper-casing, since the upper-case form may
        // itself be refused.
        if (!Allowed(cp)) return {};
        cp = UpperLetter(cp);
        if (!Allowed(cp)) return {};
    }
    // The cut counts code points, not bytes, and trimming again drops spaces the cut left at the
    // end.
    if (name.size() > static_cast<size_t>(kMaxNameLength)) name.resize(static_cast<size_t>(kMaxNameLength));
    trim();
    if (IsSpecialAlone(name)) return {};
    std::string out;
    for (char32_t cp : name) TextEncoding::AppendUtf8(out, cp);
    return out;
}

bool ProfileFile::IsSafeId(std::string_view id) {
    // An id is digits joined by single hyphens, at most 200 characters: "12-34" passes, while
    // "-12", "12-", "1--2" and "" fail.
    if (id.empty() || id.size() > 200 || id.front() == '-' || id.back() == '-') return false;
    for (char c : id)
        if (!(c >= '0' && c <= '9') && c != '-') return false;
    return id.find("--") == std::string_view::npos;
}

std::string ProfileFile::FileBytes(const std::string& text) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Pure ASCII is written as is; anything else gets the UTF-8 byte-order mark in front.
    return ascii ? text : "\xEF\xBB\xBF" + text;
}

int ProfileFile::ReadAmount(const TBlockFilePtr& block, std::string_view key) {
    const std::string digits = TextEncoding::Trim(ReadString(block, key));
    // Parsing into long long from -1 means a value past int range is seen and refused rather than
    // wrapped: "3000000000", "-5" and "+5" all give -1.
    long long amount = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    const bool ok =
        error == std::errc() && end == digits.data() + digits.size() && amount >= 0 && amount <= kMaxAmount;
    return ok ? static_cast<int>(amount) : -1;
}

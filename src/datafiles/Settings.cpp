#include "datafiles/Settings.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "core/Log.h"
#include "datafiles/Localization.h"
#include "datafiles/TBlockFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

float Settings::SoundVolume = 0.7f;
float Settings::MusicVolume = 0.7f;
int Settings::FullScreen = 1;
int Settings::MusicOn = 1;
int Settings::SoundOn = 1;
int Settings::TutorialOn = 1;
int Settings::HintDelay = Settings::kDefaultHintDelay;
int Settings::ReducedMotion = 0;
int Settings::LargeText = 0;
int Settings::MuteInBackground = 1;
int Settings::WindowX = 0;
int Settings::WindowY = 0;
int Settings::WindowWidth = 0;
int Settings::WindowHeight = 0;
std::string Settings::Language;

namespace {
constexpr float kDefaultVolume = 0.7f;

float ClampVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : kDefaultVolume;
}

// Full-screen is read as a number and cut to an integer; junk must not overflow the cut.
int CutToInt(float v) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e6f, 1e6f)) : 0;
}

// A value that is missing or not a number keeps its default, and the file is reported.
float ReadOr(const TBlockFilePtr& file, const char* key, float fallback, bool& damaged) {
    if (!HasPath(file, key)) {
        if (file->Source) file->Source->Report(0, std::string(key) + " is missing; the default is used");
        damaged = true;
        return fallback;
    }
    const std::optional<float> v = ReadNumber(file, key);
    if (!v) damaged = true;
    return v.value_or(fallback);
}

// An on/off switch is 0 or 1; anything else would be saved and shown as one state while the
// game plays the other, so it takes the default, and the file is reported (and then
// written whole, so that happens once).
int ReadFlag(const TBlockFilePtr& file, const char* key, bool& damaged) {
    const float v = ReadOr(file, key, 1, damaged);
    if (v == 0 || v == 1) return static_cast<int>(v);
    if (const TBlockFilePtr node = FindPathNoNew(file, key); node && node->Source)
        node->Source->Report(node->Line, std::string(key) + " = " + node->GetString(0) +
                                             " is neither 0 (off) nor 1 (on); the default (on) is used");
    damaged = true;
    return 1;
}

// Keys added after the first release: a file without them is not damaged, it only takes
// the default. A value that is not 0 or 1 is, as for the older switches.
int ReadNewFlag(const TBlockFilePtr& file, const char* key, int fallback, bool& damaged) {
    if (!HasPath(file, key)) return fallback;
    const std::optional<float> v = ReadNumber(file, key);
    if (v && (*v == 0 || *v == 1)) return static_cast<int>(*v);
    if (const TBlockFilePtr node = FindPathNoNew(file, key); node && node->Source)
        node->Source->Report(node->Line, std::string(key) + " = " + node->GetString(0) +
                                             " is neither 0 (off) nor 1 (on); the default is used");
    damaged = true;
    return fallback;
}

bool OfferedHintDelay(int seconds) {
    return std::find(std::begin(Settings::kHintDelays), std::end(Settings::kHintDelays), seconds) !=
           std::end(Settings::kHintDelays);
}

int ReadHintDelay(const TBlockFilePtr& file, bool& damaged) {
    if (!HasPath(file, "HintDelay")) return Settings::kDefaultHintDelay;
    const std::optional<float> v = ReadNumber(file, "HintDelay");
    if (v && std::isfinite(*v) && *v == std::floor(*v) && OfferedHintDelay(static_cast<int>(*v)))
        return static_cast<int>(*v);
    if (const TBlockFilePtr node = FindPathNoNew(file, "HintDelay"); node && node->Source)
        node->Source->Report(node->Line, "HintDelay = " + node->GetString(0) +
                                             " is not one of 0 (off), 5, 12 or 20 seconds; 12 is used");
    damaged = true;
    return Settings::kDefaultHintDelay;
}

// The window's place is only a wish: the window code keeps it on a screen. Sizes below
// zero or past any screen are dropped here already.
void ReadWindow(const TBlockFilePtr& file) {
    if (!HasPath(file, "WindowWidth") || !HasPath(file, "WindowHeight")) return;
    const auto whole = [&file](const char* key, float lo, float hi) -> std::optional<int> {
        const std::optional<float> v = ReadNumber(file, key);
        if (!v || !std::isfinite(*v) || *v < lo || *v > hi) return std::nullopt;
        return static_cast<int>(*v);
    };
    constexpr float kFar = 100000;
    const auto w = whole("WindowWidth", 1, kFar), h = whole("WindowHeight", 1, kFar);
    const auto x = whole("WindowX", -kFar, kFar), y = whole("WindowY", -kFar, kFar);
    if (!w || !h || !x || !y) return;
    Settings::RememberWindow(*x, *y, *w, *h);
}

// A full-screen value the game cannot show would leave it without a window.
int CheckedFullScreen(int v) {
    return v == 0 || v == 1 ? v : 0;
}
}  // namespace

std::string Settings::Path() {
    const std::string& dir = AppDirs::UserDir();
    return dir.empty() ? std::string() : dir + "Data/Settings.txt";
}

void Settings::ResetToDefaults() {
    SoundVolume = kDefaultVolume;
    MusicVolume = kDefaultVolume;
    FullScreen = 1;
    MusicOn = 1;
    SoundOn = 1;
    TutorialOn = 1;
    HintDelay = kDefaultHintDelay;
    ReducedMotion = 0;
    LargeText = 0;
    MuteInBackground = 1;
    WindowX = WindowY = WindowWidth = WindowHeight = 0;
    Language.clear();
}

bool Settings::Save() {
    const std::string path = Path();
    if (path.empty()) return false;
    auto root = NewBlock(path, nullptr);
    SetFloatValue(root, "SoundVolume", SoundVolume);
    SetFloatValue(root, "MusicVolume", MusicVolume);
    SetIntValue(root, "FullScreen", FullScreen);
    SetIntValue(root, "MusicOn", MusicOn);
    SetIntValue(root, "SoundOn", SoundOn);
    SetIntValue(root, "TutorialOn", TutorialOn);
    SetIntValue(root, "HintDelay", HintDelay);
    SetIntValue(root, "ReducedMotion", ReducedMotion);
    SetIntValue(root, "LargeText", LargeText);
    SetIntValue(root, "MuteInBackground", MuteInBackground);
    if (WindowWidth > 0) {
        SetIntValue(root, "WindowX", WindowX);
        SetIntValue(root, "WindowY", WindowY);
        SetIntValue(root, "WindowWidth", WindowWidth);
        SetIntValue(root, "WindowHeight", WindowHeight);
    }
    if (!Language.empty()) SetStringValue(root, "Language", Language);
    // The write goes through a temporary file renamed over the old one, so a failure
    // leaves the previous settings in place.
    if (!SaveBlockFile(root)) {
        Log::Error("The settings could not be saved to " + path + "; the previous file is kept");
        return false;
    }
    return true;
}

DataProblems Settings::Load() {
    const std::string path = Path();
    if (path.empty()) return {};  // no per-user folder: play with the defaults
    ResetToDefaults();
    if (!FileSystem::Exists(path) && !Save()) return {};
    // A file far larger than the settings ever are is damaged: it goes aside unread and
    // the defaults are written anew.
    bool tooLarge = false;
    const std::optional<std::string> text =
        FileSystem::ReadTextUpTo(path, FileSystem::kMaxUserFileBytes, tooLarge);
    if (tooLarge) {
        const std::string bad = FileSystem::MoveAside(path);
        DataProblems problems;
        ReportDataProblem(
            {path, 0,
             "the file is far larger than any settings file; " +
                 (bad.empty() ? std::string("it is left in place and not read") : "it was moved to " + bad) +
                 " and the defaults are used"},
            &problems);
        if (!bad.empty()) Save();
        return problems;
    }
    auto file = text ? ParseBlockText(*text, path, path) : LoadBlockFile(path);
    bool damaged = false;
    SoundVolume = ClampVolume(ReadOr(file, "SoundVolume", kDefaultVolume, damaged));
    MusicVolume = ClampVolume(ReadOr(file, "MusicVolume", kDefaultVolume, damaged));
    FullScreen = CheckedFullScreen(CutToInt(ReadOr(file, "Fullscreen", 1, damaged)));
    MusicOn = ReadFlag(file, "MusicOn", damaged);
    SoundOn = ReadFlag(file, "SoundOn", damaged);
    TutorialOn = ReadFlag(file, "TutorialOn", damaged);
    HintDelay = ReadHintDelay(file, damaged);
    ReducedMotion = ReadNewFlag(file, "ReducedMotion", 0, damaged);
    LargeText = ReadNewFlag(file, "LargeText", 0, damaged);
    MuteInBackground = ReadNewFlag(file, "MuteInBackground", 1, damaged);
    ReadWindow(file);
    // Older files have no language: it is then chosen as at the first start.
    if (HasPath(file, "Language")) {
        const std::string code = ReadString(file, "Language");
        if (Localization::PlainCode(code))
            Language = code;
        else
            damaged = true;
    }
    DataProblems problems = BlockProblems(file);
    // A damaged file is written whole again now, so the problem is reported only once.
    if (damaged || !problems.empty()) {
        Log::Warning("The settings file " + path +
                     " was damaged; it is written again with defaults for "
                     "what could not be read");
        Save();
    }
    return problems;
}

bool Settings::SetSoundVolume(float v) {
    SoundVolume = ClampVolume(v);
    return Save();
}
bool Settings::SetMusicVolume(float v) {
    MusicVolume = ClampVolume(v);
    return Save();
}
bool Settings::SetFullScreen(int v) {
    FullScreen = CheckedFullScreen(v);
    return Save();
}
bool Settings::SetMusicOn(int v) {
    MusicOn = v != 0;
    return Save();
}
bool Settings::SetSoundOn(int v) {
    SoundOn = v != 0;
    return Save();
}
bool Settings::SetLanguage(const std::string& code) {
    if (!Localization::PlainCode(code)) return false;
    Language = code;
    return Save();
}
bool Settings::SetTutorialOn(int v) {
    TutorialOn = v != 0;
    return Save();
}

bool Settings::SetHintDelay(int seconds) {
    HintDelay = OfferedHintDelay(seconds) ? seconds : kDefaultHintDelay;
    return Save();
}
bool Settings::SetReducedMotion(int v) {
    ReducedMotion = v != 0;
    return Save();
}
bool Settings::SetLargeText(int v) {
    LargeText = v != 0;
    return Save();
}
bool Settings::SetMuteInBackground(int v) {
    MuteInBackground = v != 0;
    return Save();
}
void Settings::RememberWindow(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    WindowX = x;
    WindowY = y;
    WindowWidth = width;
    WindowHeight = height;
}

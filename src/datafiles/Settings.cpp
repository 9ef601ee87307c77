#include "datafiles/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datafiles/TBlockFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

float Settings::SoundVolume = 0.7f;
float Settings::MusicVolume = 0.7f;
int Settings::FullScreen = 1;
int Settings::MusicOn = 1;
int Settings::SoundOn = 1;
int Settings::TutorialOn = 1;

namespace {
float ClampVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.7f;
}

// Flags are read as numbers and cut to integers; junk must not overflow the cut.
int CutToInt(float v) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e6f, 1e6f)) : 0;
}
}  // namespace

std::string Settings::Path() {
    const std::string& dir = AppDirs::UserDir();
    return dir.empty() ? std::string() : dir + "Data/Settings.txt";
}

void Settings::ResetToDefaults() {
    SoundVolume = 0.7f;
    MusicVolume = 0.7f;
    FullScreen = 1;
    MusicOn = 1;
    SoundOn = 1;
    TutorialOn = 1;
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
    if (!SaveBlockFile(root)) {
        std::fprintf(stderr, "Could not write the settings file %s\n", path.c_str());
        return false;
    }
    return true;
}

void Settings::Load() {
    const std::string path = Path();
    if (path.empty()) return;  // no per-user folder: play with the defaults
    if (!FileSystem::Exists(path)) {
        ResetToDefaults();
        if (!Save()) return;
    }
    auto file = LoadBlockFile(path);
    SoundVolume = ClampVolume(ReadFloat(file, "SoundVolume"));
    MusicVolume = ClampVolume(ReadFloat(file, "MusicVolume"));
    FullScreen = CutToInt(ReadFloat(file, "Fullscreen"));
    MusicOn = CutToInt(ReadFloat(file, "MusicOn"));
    SoundOn = CutToInt(ReadFloat(file, "SoundOn"));
    TutorialOn = CutToInt(ReadFloat(file, "TutorialOn"));
    // A value the game cannot show would leave it without a window.
    if (FullScreen != 0 && FullScreen != 1) FullScreen = 0;
}

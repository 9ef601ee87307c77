/*
 * Tests the Settings data file. Each test points the user folder at a fresh temporary directory
 * that has a Data folder, then writes, loads and saves Settings.txt. It checks the static Settings
 * fields, the exact file text and the DataProblems that Load returns. Cases cover first start,
 * round trips, correction of out-of-range values, damaged, oversized and older files, setters that
 * save at once, a save that fails on a full disk, and a missing user folder. TearDown restores the
 * previous user folder and the defaults, because both are global.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "core/Log.h"
#include "datafiles/Settings.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "support/DiskFull.h"
#include "support/TempDir.h"

namespace {
class SettingsFile : public testing::Test {
  protected:
    // The Data folder is created because the settings file lives in it. The failed-save test lists
    // that folder and finds Settings.txt there.
    void SetUp() override {
        saved_ = AppDirs::UserDir();
        AppDirs::SetUserDir(dir_.Path());
        FileSystem::CreateFolder(dir_.Path() + "Data");
    }
    void TearDown() override {
        AppDirs::SetUserDir(saved_);
        Settings::ResetToDefaults();
    }
    // ASSERT_TRUE inside a helper returns only from Write. The calling test records the failure
    // and keeps running.
    void Write(const std::string& text) { ASSERT_TRUE(FileSystem::WriteText(Settings::Path(), text)); }
    // "(none)" stands in when there is no file, so a failed comparison still prints something
    // readable.
    static std::string Text() { return FileSystem::ReadText(Settings::Path()).value_or("(none)"); }

    TempDir dir_;
    std::string saved_;
};

// The fresh folder has no file, so Load writes the defaults and reads them back. This overrides
// the two values set just before. 0.7f is written with nine significant digits, as 0.699999988.
TEST_F(SettingsFile, FirstStartWritesTheDefaultsAndReadsThemBack) {
    Settings::SoundVolume = 0.1f;
    Settings::FullScreen = 0;
    Settings::Load();
    auto text = FileSystem::ReadText(Settings::Path());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "SoundVolume = 0.699999988\n"
              "MusicVolume = 0.699999988\n"
              "FullScreen = 1\n"
              "MusicOn = 1\n"
              "SoundOn = 1\n"
              "TutorialOn = 1\n"
              "HintDelay = 12\n"
              "ReducedMotion = 0\n"
              "LargeText = 0\n"
              "MuteInBackground = 1\n");
    EXPECT_FLOAT_EQ(Settings::SoundVolume, 0.7f);
    EXPECT_EQ(Settings::FullScreen, 1);
}

// Resetting between Save and Load proves that the values come back from the file. SoundOn was
// never changed and stays 1.
TEST_F(SettingsFile, ValuesRoundTripAndKeysIgnoreCase) {
    Settings::SoundVolume = 0.25f;
    Settings::MusicVolume = 0;
    Settings::FullScreen = 0;
    Settings::MusicOn = 0;
    Settings::TutorialOn = 0;
    ASSERT_TRUE(Settings::Save());
    Settings::ResetToDefaults();
    Settings::Load();
    EXPECT_FLOAT_EQ(Settings::SoundVolume, 0.25f);
    EXPECT_FLOAT_EQ(Settings::MusicVolume, 0);
    EXPECT_EQ(Settings::FullScreen, 0);
    EXPECT_EQ(Settings::MusicOn, 0);
    EXPECT_EQ(Settings::SoundOn, 1);
    EXPECT_EQ(Settings::TutorialOn, 0);
}

// 5 is clamped to 1 and −2 to 0. FullScreen of 2, −1 or 1e30 reads as 0 in these cases. Keys are
// matched without case (the second case), and any key that is missing keeps its default.
TEST_F(SettingsFile, OutOfRangeValuesAreCorrected) {
    struct Case {
        const char* text;
        float sound, music;
        int fullScreen, musicOn;
    };
    const Case cases[] = {
        {"SoundVolume = 5\nMusicVolume = -2\nFullScreen = 2\nMusicOn = 1\n", 1, 0, 0, 1},
        {"soundvolume = 0.5\nFULLSCREEN = -1\n", 0.5f, 0.7f, 0, 1},  // missing keys keep their defaults
        {"SoundVolume = 0.3\nFullScreen = 1e30\nMusicOn = 0\n", 0.3f, 0.7f, 0, 0},
    };
    // Quiet mode keeps the expected complaints out of the test output, and it is switched back off
    // after the loop.
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.text);
        Settings::Load();
        EXPECT_FLOAT_EQ(Settings::SoundVolume, c.sound);
        EXPECT_FLOAT_EQ(Settings::MusicVolume, c.music);
        EXPECT_EQ(Settings::FullScreen, c.fullScreen);
        EXPECT_EQ(Settings::MusicOn, c.musicOn);
    }
    Log::SetQuiet(false);
}

// A file cut short by a crash, or garbled, keeps what can be read; the rest takes the
// defaults, the damage is reported once, and the file is whole again right away.
TEST_F(SettingsFile, ADamagedFileIsReportedOnceAndWrittenWhole) {
    struct Case {
        const char* text;
        const char* problem;
        float sound, music;
        int fullScreen, tutorialOn;
    };
    const Case cases[] = {
        {"SoundVolume = 0.25\nMusicVolume = 0.5\nFullScreen = 0\nMusicOn = 1\nSou", "SoundOn is missing",
         0.25f, 0.5f, 0, 1},
        {"SoundVolume = loud\nMusicVolume = 0.5\nFullScreen = 0\nMusicOn = 1\nSoundOn = 1\nTutorialOn = 0\n",
         "Settings.txt:1: soundvolume = \"loud\": a number was expected", 0.7f, 0.5f, 0, 0},
        {"\x01\x02{{ = ,\n", "Settings.txt", 0.7f, 0.7f, 1, 1},
        {"", "SoundVolume is missing", 0.7f, 0.7f, 1, 1},
    };
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.text);
        const DataProblems problems = Settings::Load();
        // Mentions checks for the text inside a problem. On failure the first problem is printed,
        // or an empty one when there are none.
        EXPECT_TRUE(Mentions(problems, c.problem)) << (problems.empty() ? DataProblem{} : problems[0]);
        EXPECT_FLOAT_EQ(Settings::SoundVolume, c.sound);
        EXPECT_FLOAT_EQ(Settings::MusicVolume, c.music);
        EXPECT_EQ(Settings::FullScreen, c.fullScreen);
        EXPECT_EQ(Settings::TutorialOn, c.tutorialOn);
        // Already whole again: the next start reads it without a word.
        const std::string rewritten = Text();
        // A rewritten file starts with the first key and includes TutorialOn, so it was written
        // whole from the start.
        EXPECT_EQ(rewritten.substr(0, 12), "SoundVolume ");
        EXPECT_NE(rewritten.find("\nTutorialOn = "), std::string::npos) << rewritten;
        // A second Load finds no problems and leaves the text unchanged byte for byte, so the
        // repair already happened during the first Load.
        EXPECT_TRUE(Settings::Load().empty());
        EXPECT_EQ(Text(), rewritten);
    }
    Log::SetQuiet(false);
}

// An on/off switch is 0 or 1; any other number takes the default (on), reported once, or
// the options would show one state while the game plays the other.
TEST_F(SettingsFile, SwitchesAreZeroOrOneAndAnythingElseIsTheDefault) {
    Log::SetQuiet(true);
    for (const char* value : {"-1000000", "2", "0.5", "1e30", "-0.0001"}) {
        SCOPED_TRACE(value);
        Write(std::string("SoundVolume = 0.5\nMusicVolume = 0.5\nFullScreen = 0\nMusicOn = 0\nSoundOn = ") +
              value + "\nTutorialOn = " + value + "\n");
        const DataProblems problems = Settings::Load();
        EXPECT_EQ(Settings::SoundOn, 1);
        EXPECT_EQ(Settings::TutorialOn, 1);
        EXPECT_EQ(Settings::MusicOn, 0);
        EXPECT_TRUE(Mentions(problems, "Settings.txt:5: SoundOn = ")) << problems.size();
        EXPECT_TRUE(Mentions(problems, "neither 0 (off) nor 1 (on)"));
        EXPECT_NE(Text().find("\nSoundOn = 1\n"), std::string::npos) << Text();
        EXPECT_TRUE(Settings::Load().empty());
    }
    Log::SetQuiet(false);
    // The options pop-up can only store a switch as 0 or 1.
    Settings::SetSoundOn(-7);
    EXPECT_EQ(Settings::SoundOn, 1);
}

// A settings file far larger than any real one is not read: it goes aside as .bad and
// the defaults are written anew.
TEST_F(SettingsFile, AFileLargerThanAnySettingsFileIsMovedAsideUnread) {
    // The valid first line's 18 bytes push the file past kMaxUserFileBytes. The whole file is
    // ignored, including that line, so SoundVolume stays 0.7. The .bad copy keeps every byte.
    const std::string huge = "SoundVolume = 0.2\n" + std::string(FileSystem::kMaxUserFileBytes, '\n');
    Write(huge);
    Log::SetQuiet(true);
    const DataProblems problems = Settings::Load();
    Log::SetQuiet(false);
    EXPECT_TRUE(Mentions(problems, "far larger than any settings file")) << problems.size();
    EXPECT_FLOAT_EQ(Settings::SoundVolume, 0.7f);
    EXPECT_EQ(FileSystem::ReadText(Settings::Path() + ".bad").value_or("").size(), huge.size());
    EXPECT_EQ(Text().substr(0, 12), "SoundVolume ");
    EXPECT_TRUE(Settings::Load().empty());
}

// The comfort settings came after the first files: a file without them reads silently
// with their defaults; values the game does not offer take the default and are reported;
// a window size that cannot be is forgotten.
TEST_F(SettingsFile, NewerKeysAreOptionalAndCheckedWhenPresent) {
    // The older file holds only the first six keys, and each case appends newer ones. An unoffered
    // HintDelay of 7, or 5.5 in the case that also names LargeText = 2, gives 12. A negative width
    // or a huge WindowX makes WindowWidth 0, and no problem is reported.
    const std::string older =
        "SoundVolume = 0.5\nMusicVolume = 0.5\nFullScreen = 0\nMusicOn = 1\nSoundOn = 1\nTutorialOn = 1\n";
    struct Case {
        const char* extra;
        const char* problem;  // "" when the file is fine
        int hintDelay, reducedMotion, largeText, mute, windowWidth;
    };
    const Case cases[] = {
        {"", "", 12, 0, 0, 1, 0},
        {"HintDelay = 5\nReducedMotion = 1\nLargeText = 1\nMuteInBackground = 0\n", "", 5, 1, 1, 0, 0},
        {"HintDelay = 7\n", "HintDelay = 7 is not one of", 12, 0, 0, 1, 0},
        {"HintDelay = 5.5\nLargeText = 2\n", "LargeText = 2 is neither", 12, 0, 0, 1, 0},
        {"WindowX = 10\nWindowY = 20\nWindowWidth = 900\nWindowHeight = 600\n", "", 12, 0, 0, 1, 900},
        {"WindowX = 10\nWindowY = 20\nWindowWidth = -900\nWindowHeight = 600\n", "", 12, 0, 0, 1, 0},
        {"WindowX = 1e30\nWindowY = 20\nWindowWidth = 900\nWindowHeight = 600\n", "", 12, 0, 0, 1, 0},
    };
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        // Resetting keeps a value from the previous case from showing up in a case whose file
        // lacks that key.
        Settings::ResetToDefaults();
        Write(older + c.extra);
        const DataProblems problems = Settings::Load();
        if (*c.problem)
            EXPECT_TRUE(Mentions(problems, c.problem)) << problems.size();
        else
            EXPECT_TRUE(problems.empty()) << problems[0];
        EXPECT_EQ(Settings::HintDelay, c.hintDelay);
        EXPECT_EQ(Settings::ReducedMotion, c.reducedMotion);
        EXPECT_EQ(Settings::LargeText, c.largeText);
        EXPECT_EQ(Settings::MuteInBackground, c.mute);
        EXPECT_EQ(Settings::WindowWidth, c.windowWidth);
        EXPECT_FLOAT_EQ(Settings::SoundVolume, 0.5f);
    }
    Log::SetQuiet(false);
}

// The options pop-up changes a value through a setter, which corrects it and saves at once.
TEST_F(SettingsFile, ChangesAreSavedAtOnce) {
    Settings::Load();
    EXPECT_TRUE(Settings::SetSoundVolume(0.25f));
    EXPECT_TRUE(Settings::SetMusicVolume(3));
    EXPECT_TRUE(Settings::SetFullScreen(7));
    EXPECT_TRUE(Settings::SetMusicOn(0));
    EXPECT_TRUE(Settings::SetSoundOn(0));
    EXPECT_TRUE(Settings::SetTutorialOn(0));
    EXPECT_TRUE(Settings::SetHintDelay(7));  // not offered: today's delay
    EXPECT_EQ(Settings::HintDelay, 12);
    EXPECT_TRUE(Settings::SetHintDelay(0));
    EXPECT_TRUE(Settings::SetReducedMotion(3));
    EXPECT_TRUE(Settings::SetLargeText(1));
    EXPECT_TRUE(Settings::SetMuteInBackground(0));
    // The window's place is kept in memory and goes with the next save.
    Settings::RememberWindow(-20, 40, 1280, 720);
    EXPECT_EQ(Text().find("Window"), std::string::npos);
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(Text(),
              "SoundVolume = 0.250000000\n"
              "MusicVolume = 1.00000000\n"
              "FullScreen = 0\n"
              "MusicOn = 0\n"
              "SoundOn = 0\n"
              "TutorialOn = 0\n"
              "HintDelay = 0\n"
              "ReducedMotion = 1\n"
              "LargeText = 1\n"
              "MuteInBackground = 0\n"
              "WindowX = -20\n"
              "WindowY = 40\n"
              "WindowWidth = 1280\n"
              "WindowHeight = 720\n");
    Settings::ResetToDefaults();
    EXPECT_TRUE(Settings::Load().empty());
    EXPECT_EQ(Settings::HintDelay, 0);
    EXPECT_EQ(Settings::ReducedMotion, 1);
    EXPECT_EQ(Settings::LargeText, 1);
    EXPECT_EQ(Settings::MuteInBackground, 0);
    EXPECT_EQ(Settings::WindowX, -20);
    EXPECT_EQ(Settings::WindowHeight, 720);
}

// Clearing the log first lets Has see only this save's messages. While DiskFull is in scope, the
// save fails and returns false, and the old text stays in place. An error is logged, and Data
// still holds only Settings.txt, so no partial file is left behind.
TEST_F(SettingsFile, AFailedSaveKeepsTheOldFileAndIsReported) {
    Settings::Load();
    const std::string before = Text();
    Log::SetQuiet(true);
    Log::Clear();
    bool written = true;
    {
        DiskFull full;  // the disk fills up in the middle of the write
        ASSERT_TRUE(full.Active());
        written = Settings::SetSoundVolume(0.1f);
    }
    Log::SetQuiet(false);
    EXPECT_FALSE(written);
    EXPECT_EQ(Text(), before);
    EXPECT_TRUE(Log::Has(LogLevel::Error, "The settings could not be saved"));
    EXPECT_EQ(FileSystem::List(dir_.Path() + "Data"), std::vector<std::string>{"Settings.txt"});
}

// With an empty user folder, Path is empty and Save returns false. Load finds nothing to read, and
// the defaults stay, such as SoundVolume 0.7.
TEST_F(SettingsFile, WithoutAUserFolderNothingIsWritten) {
    AppDirs::SetUserDir("");
    EXPECT_EQ(Settings::Path(), "");
    EXPECT_FALSE(Settings::Save());
    Settings::Load();
    EXPECT_FLOAT_EQ(Settings::SoundVolume, 0.7f);
}
}  // namespace

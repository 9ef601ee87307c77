#include <gtest/gtest.h>

#include "datafiles/Settings.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {
class SettingsFile : public testing::Test {
  protected:
    void SetUp() override {
        saved_ = AppDirs::UserDir();
        AppDirs::SetUserDir(dir_.Path());
        FileSystem::CreateFolder(dir_.Path() + "Data");
    }
    void TearDown() override {
        AppDirs::SetUserDir(saved_);
        Settings::ResetToDefaults();
    }
    void Write(const std::string& text) { ASSERT_TRUE(FileSystem::WriteText(Settings::Path(), text)); }

    TempDir dir_;
    std::string saved_;
};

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
              "TutorialOn = 1\n");
    EXPECT_FLOAT_EQ(Settings::SoundVolume, 0.7f);
    EXPECT_EQ(Settings::FullScreen, 1);
}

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

TEST_F(SettingsFile, OutOfRangeValuesAreCorrected) {
    struct Case {
        const char* text;
        float sound, music;
        int fullScreen, musicOn;
    };
    const Case cases[] = {
        {"SoundVolume = 5\nMusicVolume = -2\nFullScreen = 2\nMusicOn = 1\n", 1, 0, 0, 1},
        {"soundvolume = 0.5\nFULLSCREEN = -1\n", 0.5f, 0, 0, 0},  // missing keys read as 0
        {"SoundVolume = 0.3\nFullScreen = 1e30\nMusicOn = 2.9\n", 0.3f, 0, 0,
         2},  // flags are cut to integers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.text);
        Settings::Load();
        EXPECT_FLOAT_EQ(Settings::SoundVolume, c.sound);
        EXPECT_FLOAT_EQ(Settings::MusicVolume, c.music);
        EXPECT_EQ(Settings::FullScreen, c.fullScreen);
        EXPECT_EQ(Settings::MusicOn, c.musicOn);
    }
}

TEST_F(SettingsFile, WithoutAUserFolderNothingIsWritten) {
    AppDirs::SetUserDir("");
    EXPECT_EQ(Settings::Path(), "");
    EXPECT_FALSE(Settings::Save());
    Settings::Load();
    EXPECT_FLOAT_EQ(Settings::SoundVolume, 0.7f);
}
}  // namespace

// The real program started headless on a fixed-step clock: the game's own data yields no
// problem on the way to the main menu, and quitting leaves a whole settings file.
#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "datafiles/DataProblem.h"
#include "datafiles/Settings.h"
#include "frame/App.h"
#include "frame/Control.h"
#include "game/Game.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "support/HeadlessRun.h"
#include "support/TempDir.h"

namespace {
const std::string kDefaults =
    "SoundVolume = 0.699999988\n"
    "MusicVolume = 0.699999988\n"
    "FullScreen = 1\n"
    "MusicOn = 1\n"
    "SoundOn = 1\n"
    "TutorialOn = 1\n"
    "HintDelay = 12\n"
    "ReducedMotion = 0\n"
    "LargeText = 0\n"
    "MuteInBackground = 1\n"
    "Language = \"en\"\n";

App::Options Headless(const TempDir& user) {
    return HeadlessRun(user, 900);
}

std::string SettingsText(const TempDir& user) {
    return FileSystem::ReadText(user.Path() + "Data/Settings.txt").value_or("(none)");
}

TEST(ShippedData, StartingTheGameFindsNoProblemInItsData) {
    TempDir user;
    App::Options options = Headless(user);
    bool menu = false;
    options.afterFrame = [&](int) {
        if (!menu && Control::CurrScreen() == Control::GetScreenByName("MainMenu")) {
            menu = true;
            Control::Quit();
        }
    };
    ASSERT_EQ(Game::Run(options), 0);
    ASSERT_TRUE(menu) << "the main menu was never reached";
    for (const DataProblem& p : DataProblemLog::All()) ADD_FAILURE() << p;
    EXPECT_FALSE(Log::Has(LogLevel::Error, "Some data files have problems")) << "no notice for the player";
}

// Start, change nothing, close the window a few frames in: the settings are saved whole.
// A garbled file keeps what it could and is whole after the run.
TEST(ShippedData, QuittingWritesTheSettingsWhole) {
    const struct {
        const char* before;
        std::string after;
    } cases[] = {
        {nullptr, kDefaults},
        {"MusicVolume = 0.25\nFullScreen = 0\nMusicOn = x\n#!",
         "SoundVolume = 0.699999988\nMusicVolume = 0.250000000\nFullScreen = 0\nMusicOn = 1\nSoundOn = "
         "1\nTutorialOn = 1\nHintDelay = 12\nReducedMotion = 0\nLargeText = 0\nMuteInBackground = "
         "1\nLanguage = \"en\"\n"},
    };
    Log::SetQuiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "no settings file");
        TempDir user;
        if (c.before) {
            ASSERT_TRUE(FileSystem::CreateFolder(user.Path() + "Data"));
            ASSERT_TRUE(FileSystem::WriteText(user.Path() + "Data/Settings.txt", c.before));
        }
        App::Options options = Headless(user);
        options.afterFrame = [&](int frame) {
            if (frame == 3) Input::OnCloseRequest();
            // Removed after start-up read it: only the exit save can bring it back.
            if (frame == 2) FileSystem::Remove(user.Path() + "Data/Settings.txt");
        };
        Log::Clear();
        ASSERT_EQ(Game::Run(options), 0);
        EXPECT_EQ(SettingsText(user), c.after);
        // A garbled file is reported once, by file and line, not at every read.
        if (c.before) {
            EXPECT_EQ(Log::Count(LogLevel::Error, "Settings.txt:3: musicon = \"x\""), 1);
        }
    }
    Log::SetQuiet(false);
    Settings::ResetToDefaults();
}
}  // namespace

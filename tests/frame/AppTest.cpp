/*
 * Runs the whole App::Run loop with a fixed step, temporary user folders and per-frame hooks, and
 * checks exit codes, logged start-up errors, the settings file it writes and which frames are
 * drawn. The afterFrame and afterDraw hooks read back the framebuffer through Graphics::ReadPixels
 * to count the bright pixels of the loop's own text. Each test that completes a run resets
 * Settings afterwards so later tests start from the defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "datafiles/Settings.h"
#include "frame/App.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/InstanceLock.h"
#include "platform/VirtualScreen.h"
#include "support/TempDir.h"

namespace {
std::string SourceGame() {
    // LARKSPIRE_SOURCE_DIR is a macro defined outside this file; the tests run against the game
    // data in the source tree.
    return std::string(LARKSPIRE_SOURCE_DIR) + "/Game/";
}

// Bright pixels in a rectangle of the last frame.
int BrightPixels(int x, int y, int w, int h) {
    std::vector<uint8_t> px;
    // A failed read returns -1, which also fails the tests' greater-than-50 checks.
    if (!Graphics::ReadPixels(x, y, w, h, px)) return -1;
    int n = 0;
    // Pixels are four bytes apart; a pixel counts only when each of its first three bytes is above
    // 200.
    for (size_t i = 0; i < px.size(); i += 4)
        if (px[i] > 200 && px[i + 1] > 200 && px[i + 2] > 200) ++n;
    return n;
}

TEST(App, RunsHeadlessWithAFixedStepAndWritesDefaultSettings) {
    // The bare loop, without the game's screens and subsystems.
    TempDir user;
    App::Options options;
    options.fixedStep = true;
    options.seed = 7;
    options.maxFrames = 5;
    options.baseDir = SourceGame();
    options.userDir = user.Path();
    int textPixels = -1;
    // With maxFrames 5, frame 5 is the last frame, so the check reads the final drawn image.
    options.afterFrame = [&](int frame) {
        // No screen is current yet: the loop says so in the top-left corner of the game area.
        if (frame == 5)
            textPixels = BrightPixels(0, static_cast<int>(VirtualScreen::Current().offsetY), 700, 60);
    };
    EXPECT_EQ(App::Run(options, {}), 0);
    EXPECT_GT(textPixels, 50);
    auto settings = FileSystem::ReadText(user.Path() + "Data/Settings.txt");
    ASSERT_TRUE(settings);
    EXPECT_NE(settings->find("MusicVolume = 0.699999988"), std::string::npos);
    EXPECT_EQ(FileSystem::TypeOf(user.Path() + "Profiles"), FileType::Folder);
    // Run changed the global settings, so they are reset here so later tests do not see them.
    Settings::ResetToDefaults();
}

// The base folder holds only the message file, so every run fails for missing data unless the
// instance check stops it first. Only a readable, non-zero limit of 1 with its one slot already
// held produces the "already running" message; "abc" and "0" are ignored, so the held slot does
// not matter.
TEST(App, StartUpFailuresEndTheProgramWithAMessage) {
    struct Case {
        const char* what;
        const char* instances;  // contents of Instances.txt, or null for none
        bool holdSlot;          // another copy already holds the only slot
        const char* message;
    };
    const Case cases[] = {
        {"missing data", nullptr, false, "A required data file is missing"},
        {"second copy", "1", true, "Larkspire is already running."},
        {"unreadable limit is ignored", "abc", true, "A required data file is missing"},
        {"zero limit is ignored", "0", true, "A required data file is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir base, user;
        base.Put("local/en/txt/Messages.txt", FileBytes(SourceGame() + "local/en/txt/Messages.txt"));
        if (c.instances) {
            ASSERT_TRUE(FileSystem::WriteText(base.Path() + "Instances.txt", c.instances));
        }
        // other is declared outside the if so that it keeps holding the slot for the whole of Run
        // and releases it at the end of the iteration.
        InstanceLock other;
        if (c.holdSlot) {
            ASSERT_TRUE(other.Acquire(user.Path(), 1));
        }
        App::Options options;
        options.fixedStep = true;
        options.maxFrames = 1;
        options.baseDir = base.Path();
        options.userDir = user.Path();
        // The log is cleared so Log::Has sees only messages from this run.
        Log::Clear();
        const int code = App::Run(options, {});
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(Log::Has(LogLevel::Error, c.message)) << c.message;
    }
}

// drawFrame chooses frames 3 and 6 of frames 1 to 7; the loop stops after frame 7, long before
// maxFrames 100, because afterFrame calls App::Exit(5).
TEST(App, FramesNotChosenForDrawingRunButShowNothingAndTheLoopEndsWithTheCodeGiven) {
    TempDir user;
    App::Options options;
    options.fixedStep = true;
    options.seed = 7;
    options.maxFrames = 100;
    options.baseDir = SourceGame();
    options.userDir = user.Path();
    options.drawFrame = [](int frame) { return frame % 3 == 0; };
    std::vector<int> drawn, ran;
    int textPixels = -1;
    options.afterDraw = [&](int frame) {
        drawn.push_back(frame);
        // The frame can still be read back here: the loop's text is on it.
        textPixels = BrightPixels(0, static_cast<int>(VirtualScreen::Current().offsetY), 700, 60);
    };
    options.afterFrame = [&](int frame) {
        ran.push_back(frame);
        if (frame == 7) App::Exit(5);
    };
    EXPECT_EQ(App::Run(options, {}), 5);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(drawn, (std::vector<int>{3, 6}));
    EXPECT_GT(textPixels, 50);
    // The next run starts with the usual exit code.
    options.drawFrame = {};
    options.afterFrame = {};
    options.maxFrames = 1;
    EXPECT_EQ(App::Run(options, {}), 0);
    Settings::ResetToDefaults();
}
}  // namespace

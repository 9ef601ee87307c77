// The developer switch files that change how the real program starts, headless on the
// fixed step, each from a checkout of its own (the data folder linked in, the switch file
// beside it): the background preview comes first and Escape goes on into the game, which
// then saves nothing; the story-only mode plays one story and ends with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "campaign/story/TStory.h"
#include "core/Log.h"
#include "datafiles/DevSwitches.h"
#include "effects/TBackgroundPreview.h"
#include "frame/App.h"
#include "frame/Control.h"
#include "game/Game.h"
#include "platform/Graphics.h"
#include "platform/VirtualScreen.h"
#include "support/HeadlessRun.h"
#include "support/ScreenHand.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

// A checkout holding the source tree's data folder and one switch file.
App::Options Checkout(const TempDir& checkout, const TempDir& user, const std::string& switchFile,
                      const std::string& text, int maxFrames) {
    fs::create_directory_symlink(fs::path(LARKSPIRE_SOURCE_DIR) / "Game", fs::path(checkout.Path()) / "Game");
    checkout.Put(switchFile, text);
    App::Options options = HeadlessRun(user, maxFrames);
    options.baseDir = checkout.Path() + "Game/";
    return options;
}

// Files written into the per-user profiles folder.
size_t ProfileFiles(const TempDir& user) {
    const fs::path folder = fs::path(user.Path()) / "Profiles";
    if (!fs::exists(folder)) return 0;
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Mean brightness (0..255) of the game area of the frame just drawn.
double MeanBrightness() {
    const auto& l = VirtualScreen::Current();
    std::vector<uint8_t> px;
    if (!Graphics::ReadPixels(static_cast<int>(l.offsetX), static_cast<int>(l.offsetY), 1366, 768, px))
        return -1;
    double sum = 0;
    for (size_t i = 0; i < px.size(); i += 4) sum += (px[i] + px[i + 1] + px[i + 2]) / 3.0;
    return sum / static_cast<double>(px.size() / 4);
}

TEST(DeveloperModes, TheBackgroundPreviewComesFirstAndEscapeGoesOnIntoTheGameWhichSavesNothing) {
    TempDir checkout, user;
    App::Options options = Checkout(checkout, user, "testbackground.txt", "Town\n", 3000);
    std::vector<std::string> screens;
    int escapeAt = 0;
    double previewLight = -1;
    options.afterDraw = [&](int frame) {
        if (frame == 20) {
            previewLight = MeanBrightness();
            const auto& l = VirtualScreen::Current();
            Graphics::SavePNG(std::string(LARKSPIRE_BINARY_DIR) + "/devmode-preview.png",
                              static_cast<int>(l.offsetX), static_cast<int>(l.offsetY), 1366, 768);
        }
    };
    options.drawFrame = [](int frame) { return frame <= 20; };
    options.afterFrame = [&](int frame) {
        auto current = Control::CurrScreen();
        const std::string name = current ? current->Name : "";
        if (screens.empty() || screens.back() != name) screens.push_back(name);
        if (frame == 60) {
            // Still there after a second: it waits for the developer.
            EXPECT_EQ(name, TBackgroundPreview::kName);
            ScreenHand::Press(Key::Escape);
            escapeAt = frame;
        }
        if (name == "MainMenu" && AtRestOn(current)) Control::Quit();
    };
    const int code = Game::Run(options);
    Switches() = DevSwitches{};  // the run's switches stay with it
    ASSERT_EQ(code, 0);
    ASSERT_GE(screens.size(), 3u);
    EXPECT_EQ(screens[0], TBackgroundPreview::kName);
    EXPECT_EQ(screens[1], "LoadingScreen");
    EXPECT_EQ(screens.back(), "MainMenu");
    EXPECT_EQ(escapeAt, 60);
    EXPECT_GT(previewLight, 20) << "the preview showed no landscape";
    // The menu made a player; a preview run keeps the player's files as they were.
    EXPECT_EQ(ProfileFiles(user), 0u);
}

TEST(DeveloperModes, PlayStoryOnlyPlaysThatStoryAloneAndTheGameEndsWithIt) {
    struct Case {
        const char* text;
        const char* story;  // "" when the game starts as usual
    };
    const Case cases[] = {{" intro\n", "Intro"}, {"OUTRO", "Outro"}, {"CREDITS", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir checkout, user;
        App::Options options = Checkout(checkout, user, "PlayStoryOnly.txt", c.text, 600);
        std::vector<std::string> screens;
        int frames = 0;
        Log::Clear();
        // The first frames place the game area; frame 50 is looked at.
        options.drawFrame = [](int frame) { return frame <= 2 || frame == 50; };
        double storyLight = -1;
        options.afterDraw = [&](int frame) {
            if (frame != 50 || !*c.story) return;
            storyLight = MeanBrightness();
            const auto& l = VirtualScreen::Current();
            Graphics::SavePNG(std::string(LARKSPIRE_BINARY_DIR) + "/devmode-" + c.story + ".png",
                              static_cast<int>(l.offsetX), static_cast<int>(l.offsetY), 1366, 768);
        };
        options.afterFrame = [&](int frame) {
            frames = frame;
            auto current = Control::CurrScreen();
            const std::string name = current ? current->Name : "";
            if (screens.empty() || screens.back() != name) screens.push_back(name);
            auto story = std::dynamic_pointer_cast<TStory>(current);
            // Skipped after a second: the story fades to black and the run ends.
            if (story && frame == 60) story->isSkiping = 1;
            if (!*c.story && frame == 5) Control::Quit();
        };
        const int code = Game::Run(options);
        Switches() = DevSwitches{};
        ASSERT_EQ(code, 0);
        if (*c.story) {
            EXPECT_EQ(screens, std::vector<std::string>{c.story});
            EXPECT_LT(frames, 200) << "the game did not end with the story";
            EXPECT_GT(storyLight, 10) << "the story showed nothing";
            EXPECT_EQ(ProfileFiles(user), 0u);
        } else {
            ASSERT_FALSE(screens.empty());
            EXPECT_EQ(screens[0], "LoadingScreen");
            EXPECT_TRUE(Log::Has(LogLevel::Error, "PlayStoryOnly.txt names neither INTRO nor OUTRO"));
        }
    }
}
}  // namespace

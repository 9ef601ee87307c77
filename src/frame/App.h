#pragma once
// The program: start-up, the main loop and shut-down.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class App {
  public:
    struct Options {
        // Frames advance a manual clock by exactly 1/60 s instead of reading real time,
        // and are not held back to 60 per second.
        bool fixedStep = false;
        // Seeds the random streams; otherwise they are seeded from the clock.
        std::optional<uint64_t> seed;
        // Stops after this many frames of the main loop (0: run until closed).
        int maxFrames = 0;
        // Called after every frame of the main loop with its number, counted from 1.
        std::function<void(int)> afterFrame;
        // Which frames, by number, are drawn and shown; the others run their updates and
        // input the same and draw nothing. Empty: every frame.
        std::function<bool(int)> drawFrame;
        // Called with the frame's number once it is drawn, just before it is shown, while
        // its picture can still be read back (Graphics::SavePNG).
        std::function<void(int)> afterDraw;
        // Shows the start-up pictures before loading (unless "nosplash.txt" says not to).
        // The game's own run does; tests and the autoplayer start at the loading screen.
        bool splash = false;
        // Folders to use instead of the ones found from the environment.
        std::string baseDir;
        std::string userDir;
        // The language of this run instead of the player's (not saved); "" for the player's.
        std::string language;
    };

    // What the game plugs into start-up and shut-down; an empty part is skipped, which
    // leaves the bare loop (tests use it so).
    struct Parts {
        // Creates and registers every screen, pop-up and loading job, in loading order.
        std::function<void()> createScreens;
        // Text classes and the pictures and pools many screens share; runs once the
        // language is known.
        std::function<void()> loadResources;
        std::function<void()> openAudio;
        // After the main loop, before the window closes.
        std::function<void()> closeAudio;
        // Reads the player profiles once every screen is set up, and writes them when the
        // program ends (before the settings).
        std::function<void()> loadProfiles;
        std::function<void()> saveProfiles;
        // The developer's background preview ("testbackground.txt" names the folder): puts a
        // screen before the start screen that goes on to it once closed.
        std::function<void(const std::string&)> previewBackground;
        // The developer's story-only mode ("PlayStoryOnly.txt" holds INTRO or OUTRO): makes
        // that story the current screen, the game ending with it; false when the text names
        // no story (the game then starts as usual).
        std::function<bool(const std::string&)> playStoryOnly;
    };

    // Runs start-up, the main loop and shut-down; returns the process exit code.
    static int Run(const Options& options, const Parts& parts);
    // Ends the main loop after the current frame; Run then returns this code.
    // Ends the run as the player's closing would (profiles and settings saved) and asks
    // the program to start again: the game does, in the language just chosen.
    static void Restart();
    // Whether the run that just ended asked for that.
    static bool RestartAsked();
    static void Exit(int code);
};

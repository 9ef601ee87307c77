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
        // Folders to use instead of the ones found from the environment.
        std::string baseDir;
        std::string userDir;
    };

    // Runs the game until it ends; returns the process exit code.
    static int Run();
    static int Run(const Options& options);
};

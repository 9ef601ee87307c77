#pragma once
// Developer switch files, looked up once at start-up beside the "Game" folder (never in
// whatever folder the program happened to be started from).

#include <string>

struct DevSwitches {
    bool cheats = false;         // "Cheats.txt": developer keys
    bool noSound = false;        // "NoSound.txt"
    bool noDialogs = false;      // "NoDialogs.txt"
    bool noStory = false;        // "Nostory.txt"
    bool noSplash = false;       // "nosplash.txt"
    std::string testBackground;  // "testbackground.txt": a background folder to preview
    std::string playStoryOnly;   // "PlayStoryOnly.txt": "INTRO" or "OUTRO"

    // Looks for the files in `folder` ("" is the current folder).
    static DevSwitches Detect(const std::string& folder);
};

// The switches of this run.
DevSwitches& Switches();

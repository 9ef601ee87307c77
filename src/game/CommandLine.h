#pragma once
// The program's command line: the options any run may take (--fast, --draw-every,
// --profile-dir, --lang), the autoplayer's (--autoplay, --seed, --seeds, --shots) and the
// translators' text check (--check-texts).

#include <string>
#include <vector>

#include "frame/App.h"

// What the command line asks for.
struct CommandLine {
    bool autoplay = false;
    // --autoplay campaign[:N]: the campaign from the current profile, N levels (0: all).
    bool campaign = false;
    int campaignLevels = 0;
    int stage = 0;
    int firstLevel = 0, lastLevel = 0;  // 0 and 0: every level the stage has
    // Games are played with seeds firstSeed, firstSeed + 1, ... (seeds of them); the campaign
    // plays once, with firstSeed.
    int firstSeed = 1;
    int seeds = 1;
    bool fast = false;
    int drawEvery = 0;  // 0: the usual drawing (every frame; with --fast only the shots)
    std::string shotsDir;
    // The per-user folder to use instead of the player's own.
    std::string profileDir;
    // --lang CODE: the language of this run, instead of the player's.
    std::string language;
    // --check-texts [CODE]: measure every text of one language (or all, "") and stop.
    bool checkTexts = false;
    std::string checkLanguage;
};

// Reads the arguments after the program's name. False, with what is wrong, for an unknown
// argument, a missing value or a bad one.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error);
// The usage line for bad arguments.
const char* CommandLineUsage();
// --fast, --draw-every, --profile-dir and --lang on the program's options.
void ApplyFrameOptions(const CommandLine& line, App::Options& options);

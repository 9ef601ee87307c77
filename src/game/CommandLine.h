#pragma once
// The program's command line: --version and --help, the options any run may take (--fast,
// --draw-every, --profile-dir, --lang), the autoplayer's (--autoplay, --seed, --seeds,
// --shots) and the translators' text check (--check-texts). One table of options gives
// both the parser's names and the help.

#include <string>
#include <vector>

#include "frame/App.h"

// What the command line asks for.
struct CommandLine {
    // --version and --help print and end the program before anything starts.
    bool version = false;
    bool help = false;
    bool autoplay = false;
    // --autoplay campaign[:N]: the campaign from the current profile, N levels (0: all).
    bool campaign = false;
    int campaignLevels = 0;
    // --autoplay trial|endless: quick-play runs, one a seed, in the play kind of --kind
    // (0 swap, 1 chain, 2 group); endless runs stop after --max-boards boards (0: never).
    std::string quick;
    int kind = 0;
    int maxBoards = 0;
    int stage = 0;
    int firstLevel = 0, lastLevel = 0;  // 0 and 0: every level the stage has
    // Games are played with seeds firstSeed, firstSeed + 1, ... (seeds of them); the campaign
    // plays once, with firstSeed.
    int firstSeed = 1;
    int seeds = 1;
    bool fast = false;
    int drawEvery = 0;  // 0: the usual drawing (every frame; with --fast only the shots)
    std::string shotsDir;
    // --input mouse|keys|pad: the hand the autoplayer plays with.
    enum class Hand { Mouse, Keys, Pad } input = Hand::Mouse;
    // --quit-after-moves N: the level is left after N moves (0: played to its end);
    // --resume: the level left in the profile folder is played on.
    int quitAfterMoves = 0;
    bool resume = false;
    // The per-user folder to use instead of the player's own.
    std::string profileDir;
    // --lang CODE: the language of this run, instead of the player's.
    std::string language;
    // --check-texts [CODE]: measure every text of one language (or all, "") and stop.
    bool checkTexts = false;
    std::string checkLanguage;
    // --make-level RECIPE: the board generator's front end for the level tools ("-" reads
    // the recipe from standard input); prints the level file and stops.
    std::string makeLevel;
};

// Reads the arguments after the program's name. False, with what is wrong, for an unknown
// argument, a missing value or a bad one.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error);
// What the autoplayer's arguments name, checked against the data folder and the disk
// before anything starts: the levels asked for exist in their stage, and the shots folder
// can be made and written. False, with what is wrong and what would do, otherwise.
bool CheckAutoPlayTargets(const CommandLine& line, std::string& error);
// The levels a stage has: Level-1 up to the first one missing.
int LevelsOfStage(int stage);
// The usage line for bad arguments.
const char* CommandLineUsage();
// --help: the usage line and every option with one line each.
std::string CommandLineHelp();
// --fast, --draw-every, --profile-dir and --lang on the program's options.
void ApplyFrameOptions(const CommandLine& line, App::Options& options);

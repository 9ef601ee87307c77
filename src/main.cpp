#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Version.h"
#include "game/AutoPlay.h"
#include "game/Game.h"
#include "game/LevelMaker.h"
#include "game/TextCheck.h"
#include "platform/AppDirs.h"

int main(int argc, char** argv) {
    App::Options options;
    // A developer check (such as the installed-game test) can stop the game after a number
    // of frames instead of closing its window; players never set it.
    if (const char* frames = std::getenv("LARKSPIRE_FRAMES")) options.maxFrames = std::atoi(frames);
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line, error)) {
        std::fprintf(stderr, "larkspire: %s\n%s\n", error.c_str(), CommandLineUsage());
        return 2;
    }
    if (line.help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("Larkspire %s\n", GameVersion());
        return 0;
    }
    if (line.checkTexts) return TextCheck::Run(line.checkLanguage);
    if (!line.makeLevel.empty()) return LevelMaker::Run(line.makeLevel);
    if (line.autoplay) {
        // Levels and folders the arguments name are checked before the game starts.
        AppDirs::Discover();
        if (!CheckAutoPlayTargets(line, error)) {
            std::fprintf(stderr, "larkspire: %s\n", error.c_str());
            return 2;
        }
        return AutoPlay(line).Run(options);
    }
    ApplyFrameOptions(line, options);
    options.splash = true;
    return Game::Run(options);
}

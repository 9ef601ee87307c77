#include <cstdlib>

#include "game/Game.h"

int main() {
    App::Options options;
    // A developer check (such as the installed-game test) can stop the game after a number
    // of frames instead of closing its window; players never set it.
    if (const char* frames = std::getenv("LARKSPIRE_FRAMES")) options.maxFrames = std::atoi(frames);
    return Game::Run(options);
}

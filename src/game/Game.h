#pragma once
// The composition root: the only code that names every screen and subsystem. It hands the
// frame the game's screens, resources and audio, in the order start-up needs them.

#include "frame/App.h"

class Game {
  public:
    // Runs the whole game until it ends; returns the process exit code.
    static int Run(const App::Options& options = {});
    // The game's parts for the frame's start-up.
    static App::Parts Parts();
    // Creates and registers the screens, pop-ups and loading jobs in their loading order.
    static void CreateScreens();
};

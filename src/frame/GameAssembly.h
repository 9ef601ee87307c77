#pragma once
// Puts the game together: every subsystem's start-up and per-frame hooks, and the screens,
// pop-ups and loading jobs of the game in their registration order.

class GameAssembly {
  public:
    // Sets every hook of start-up and the main loop. Call once before App::Run.
    static void Install();
    // Creates and registers the screens, pop-ups and loading jobs (the createScreens hook).
    static void CreateScreens();
};

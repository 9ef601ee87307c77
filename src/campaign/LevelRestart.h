#pragma once
// The level played again from its pop-ups: a crossing to the game screen with the level
// loaded anew behind the closed iris. With a profile it is the profile's current level;
// without one (a developer run) the level the game screen shows.

// Starts the crossing.
void ReplayLevel();
// What runs at the crossing's switch.
void ReplayLevelAtSwitch();

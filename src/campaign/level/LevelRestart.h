#pragma once
// The level played again from its pop-ups: a crossing to the game screen with the level
// loaded anew behind the closed iris: the profile's current level, or, when a developer
// opened another level (the autoplayer's level runs), the level the game screen shows.

// Starts the crossing.
void ReplayLevel();
// What runs at the crossing's switch.
void ReplayLevelAtSwitch();

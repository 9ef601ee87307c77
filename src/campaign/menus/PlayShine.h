#pragma once
// The slow-turning light behind a Play button: the main menu, the map and the shop share
// one picture and one angle, so the light keeps turning from screen to screen. The screen
// that shows it turns it in its update (UpdatePlayShine) and draws it in its drawing
// (DrawPlayShine), which changes nothing.

// Loads the picture (the main menu does it when it sets up).
void LoadPlayShine();
// Turns the light by half a degree a 60 Hz frame; loads the picture when it is not yet.
void UpdatePlayShine();
// The light centred on (x, y); strength 1 is the menu's.
void DrawPlayShine(float x, float y, float strength);
// The angle in degrees (tests).
float& PlayShineAngle();

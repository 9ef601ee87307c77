#pragma once
// The slow-turning light behind a Play button: the main menu, the map and the shop share
// one picture and one angle, so the light keeps turning from screen to screen.

void DrawPlayShine(float x, float y, float strength);

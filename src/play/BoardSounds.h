#pragma once
// The sounds of the board: what the player hears for each thing the board tells its host.
// The game screen and the headless player both play the board through this one table.

struct M3Event;

void PlayBoardSound(const M3Event& event);

#pragma once
// The level's figures as the level pop-ups write them: "Level 1 - 3", the score and the
// time, on the pop-up's texts of those names.

class TAppObj;

void FillLevelLines(TAppObj& popUp);

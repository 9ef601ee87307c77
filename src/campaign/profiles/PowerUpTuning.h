#pragma once
// Checks the power-up tuning values once the game data is read: a collect need of 0 or
// less would leave a slot always full (and divide by zero), an unlocker that names no
// upgrade would keep its slot locked for ever. Each bad value is reported and replaced.

#include "datafiles/DataProblem.h"

// The unlockers are checked against the declared upgrades only when the shop has declared
// some. Returns what was replaced.
DataProblems CheckPowerUpTuning();

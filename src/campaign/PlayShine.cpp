#include "campaign/PlayShine.h"

// Drawn once the main menu's pictures exist.
void DrawPlayShine(float, float, float) {}

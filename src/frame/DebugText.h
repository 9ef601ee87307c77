#pragma once
// Developer text drawn on screen.

#include <string_view>

// Text in one of the debug colours with a one-pixel black outline; keeps the current colour.
void DrawOutlinedText(std::string_view text, float x, float y, int colorIndex);

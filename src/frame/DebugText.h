#pragma once
// Developer output: progress lines on standard output and outlined text on screen.

#include <string_view>

class DebugText {
  public:
    static void SetEnabled(bool on);
    static bool Enabled();
};

// Writes "> " and the text as one line to standard output, when debug output is on.
void DebugPrint(std::string_view text);

// Text in one of the debug colours with a one-pixel black outline; keeps the current colour.
void DrawOutlinedText(std::string_view text, float x, float y, int colorIndex);

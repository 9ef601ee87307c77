/*
 * Draws developer text with a black outline by stamping it in black at the four diagonal one-pixel
 * offsets, then once on top in a palette colour, and restores the caller's colour afterwards.
 */
#include "frame/DebugText.h"

#include <cstdio>
#include <string>

#include "platform/Graphics.h"

namespace {
struct Rgb {
    int r, g, b;
};
// Nine entries, so colour indices 0 to 8 are valid.
constexpr Rgb kDebugColors[] = {{255, 255, 255}, {255, 0, 0},   {0, 255, 0},   {0, 0, 255},  {0, 255, 255},
                                {255, 255, 0},   {255, 0, 255}, {255, 150, 0}, {0, 150, 255}};
}  // namespace

void DrawOutlinedText(std::string_view text, float x, float y, int colorIndex) {
    int r, g, b;
    // The colour in force on entry is read first, so it can be restored at the end and reused for
    // an out-of-range index.
    Graphics::GetColor(r, g, b);
    Graphics::SetColor(0, 0, 0);
    Graphics::DrawText(text, x - 1, y - 1);
    Graphics::DrawText(text, x + 1, y - 1);
    Graphics::DrawText(text, x - 1, y + 1);
    Graphics::DrawText(text, x + 1, y + 1);
    if (colorIndex >= 0 && colorIndex < static_cast<int>(std::size(kDebugColors))) {
        const Rgb& c = kDebugColors[colorIndex];
        Graphics::SetColor(c.r, c.g, c.b);
    } else {
        // Any other index keeps the colour the caller had.
        Graphics::SetColor(r, g, b);
    }
    Graphics::DrawText(text, x, y);
    Graphics::SetColor(r, g, b);
}

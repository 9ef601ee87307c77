#pragma once
// A text broken into lines at a pixel width in one font, ready to draw left-aligned,
// centred, right-aligned through a text class, or with a black outline.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/TTextClass.h"

class ImageFont;

class TFormatedText {
  public:
    std::vector<std::string> texts;   // the lines
    std::shared_ptr<ImageFont> font;  // what the lines were measured with; null for empty text
    int lines = 0;
    int OneHeight = 0;  // distance between line tops: line height plus gap
    int Width = 0;      // wrap width in pixels
    int Height = 0;     // lines x OneHeight
    int pomY = 0;       // top of the last outlined draw

    // Each line in the class (made current) from y down; align 0 left, 1 centred in
    // Width, 2 right; any other align draws nothing but still steps down.
    void DrawWithTextClass(int x, int y, const TTextClassPtr& textClass, int align);
    // In the measuring font and the current colour, left or centred in Width.
    void Draw(int x, int y, bool centred);
    // Black one-pixel outline at the four diagonals, then the lines in (r, g, b).
    void DrawOutLined(int x, int y, int r, int g, int b);
    int CountHeight();
};

// Wraps text at width: words are split at each single blank (so a double blank survives),
// and a word wider than the width stands alone on its line, unbroken. Makes the font
// current at scale 1.
TFormatedText FormatText(std::string_view text, std::shared_ptr<ImageFont> font, int width, int gap);

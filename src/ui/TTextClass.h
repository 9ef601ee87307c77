#pragma once
// A named text style: font and size, fill colour, and an optional outline and drop
// shadow. Styles live in a data file so that look and font (even per language) change
// without code.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/TBlockFile.h"
#include "ui/TDim.h"
#include "ui/TRGB.h"

class ImageFont;
class TTextClass;
using TTextClassPtr = std::shared_ptr<TTextClass>;

class TTextClass {
  public:
    std::string Name;                 // upper case
    std::shared_ptr<ImageFont> Font;  // from the font cache; null draws with the built-in font
    std::optional<TRGB> Color = NewRGB(255, 255, 255);
    std::optional<TRGB> Outline;  // drawn one pixel out at the four diagonals
    std::optional<TDim> Shadow;   // black, offset (x, y), alpha w
    int AdH = 0;                  // "AddH" from the file; nothing draws with it
    // A reading text has a larger size for players who asked for large text: Font is one
    // of these two then (see UseLargeText in ClassManager). LargeFont is null for every other class.
    std::shared_ptr<ImageFont> NormalFont, LargeFont;

    // Reads a "Class" block: Name, Font (path under the data folder, "#LANGDIR#" allowed;
    // size), LargeSize (the same font's size for large text), Color, Outline (r, g, b, a;
    // alpha 0 or missing is 1), Shadow (dx, dy, alpha), AddH.
    void Load(const TBlockFilePtr& block);
    // Font becomes the large or the normal one (a class without a large size keeps its own).
    void UseSize(bool large);
    // Shares the font; the colours and shadow are copied.
    TTextClassPtr Copy() const;
    // Shadow, outline, then fill, each scaled by the alpha current at the call; alpha and
    // colour are as before afterwards. Rotation and scale apply as they are set.
    void DrawTextXY(std::string_view text, float x, float y) const;

    // One saved alpha and colour for the whole program (a slot, not a stack).
    static void PushData();
    static void PopData();
};

TTextClassPtr NewTextClass(std::shared_ptr<ImageFont> font, std::optional<TRGB> color,
                           std::optional<TRGB> outline, std::optional<TDim> shadow);
// n classes with no font, colour, outline or shadow (text widgets start with four).
std::vector<TTextClassPtr> NewTextClassArray(int n);

// The current class for the functions below; null makes none current.
void SetTextClass(TTextClassPtr textClass);
const TTextClassPtr& CurrentTextClass();
// In the current class, or in the current font and drawing state without one.
void DrawClassText(std::string_view text, float x, float y);
// Makes the current class's font the drawing font (with a current class), then measures.
int ClassTextWidth(std::string_view text);
int ClassTextHeight();

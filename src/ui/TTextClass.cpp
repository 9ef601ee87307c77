/*
 * Text styles are read from data blocks, copied per widget and drawn as up to three layers. Load
 * fills a class from a block, and SetTextClass picks the class that DrawClassText and the
 * measuring functions use. DrawTextXY layers shadow, outline and fill, with PushData saving alpha
 * and colour into the single gSaved slot and PopData putting them back between layers, so one
 * layer's colour never carries into the next and the caller's state returns afterwards.
 */
#include "ui/TTextClass.h"

#include <cmath>

#include "datafiles/TextSplit.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/TextEncoding.h"
#include "resources/TMyFont.h"

namespace {
struct Saved {
    float alpha = 1;
    int r = 255, g = 255, b = 255;
};
Saved gSaved;
TTextClassPtr gCurrent;

// A colour entry: r, g, b and an alpha where 0 or nothing means opaque.
TRGB ReadColor(const TBlockFilePtr& block, std::string_view key) {
    const float a = ReadFloat(block, key, 3);
    return NewRGB(ReadInt(block, key, 0), ReadInt(block, key, 1), ReadInt(block, key, 2), a == 0 ? 1 : a);
}

// Glyphs sampled between texels look soft, so upright unscaled text snaps to whole pixels.
float Snap(float v) {
    float sx = 1, sy = 1;
    Graphics::GetScale(sx, sy);
    // Example: 10.4 draws at 10 and 10.5 at 11; with any rotation or scale the position stays
    // fractional.
    return Graphics::GetRotation() == 0 && sx == 1 && sy == 1 ? std::floor(v + 0.5f) : v;
}
}  // namespace

void TTextClass::Load(const TBlockFilePtr& block) {
    Name = TextEncoding::ToUpper(ReadString(block, "Name"));
    if (HasPath(block, "Font")) {
        // The language folder goes in before the path is joined to the base folder, so one block
        // can load a different font per language.
        const std::string path = ReplaceAll(ReadString(block, "Font", 0), "#LANGDIR#", AppDirs::Language());
        // Font and NormalFont start as the same font so UseSize can come back to it after
        // switching to large.
        Font = NormalFont = GetFont(AppDirs::BaseDir() + path, ReadInt(block, "Font", 1));
        if (HasPath(block, "LargeSize") && ReadInt(block, "LargeSize") > 0)
            LargeFont = GetFont(AppDirs::BaseDir() + path, ReadInt(block, "LargeSize"));
    }
    // Keys missing from the block leave the current values, so a class without Color keeps opaque
    // white fill.
    if (HasPath(block, "Color")) Color = ReadColor(block, "Color");
    if (HasPath(block, "Outline")) Outline = ReadColor(block, "Outline");
    if (HasPath(block, "Shadow")) {
        Shadow = NewDim(static_cast<float>(ReadInt(block, "Shadow", 0)),
                        static_cast<float>(ReadInt(block, "Shadow", 1)), ReadFloat(block, "Shadow", 2), 0);
    }
    AdH = ReadInt(block, "AddH");
}

TTextClassPtr TTextClass::Copy() const {
    auto copy =
        NewTextClass(Font, Color, Outline, Shadow ? std::optional<TDim>(Shadow->Copy()) : std::nullopt);
    copy->Name = Name;
    copy->AdH = AdH;
    copy->NormalFont = NormalFont;
    copy->LargeFont = LargeFont;
    return copy;
}

void TTextClass::UseSize(bool large) {
    if (LargeFont && NormalFont) Font = large ? LargeFont : NormalFont;
}

void TTextClass::DrawTextXY(std::string_view text, float x, float y) const {
    // A is the caller's alpha. Example: drawing at alpha 0.5 with a shadow alpha of 0.6 gives the
    // shadow 0.3.
    PushData();
    const float A = gSaved.alpha;
    Graphics::SetImageFont(Font);
    x = Snap(x);
    y = Snap(y);
    if (Shadow) {
        Graphics::SetAlpha(Shadow->w * A);
        Graphics::SetColor(0, 0, 0);
        Graphics::SetBlend(Blend::Alpha);
        Graphics::DrawText(text, x + Shadow->x, y + Shadow->y);
        // Restores the caller's colour and alpha before the outline layer.
        PopData();
    }
    if (Outline) {
        Graphics::SetAlpha(Outline->a * A);
        Graphics::SetColor(Outline->r, Outline->g, Outline->b);
        Graphics::DrawText(text, x - 1, y - 1);
        Graphics::DrawText(text, x + 1, y - 1);
        Graphics::DrawText(text, x - 1, y + 1);
        Graphics::DrawText(text, x + 1, y + 1);
        PopData();
    }
    // Without a fill colour only the shadow and outline are drawn.
    if (Color) {
        Graphics::SetColor(Color->r, Color->g, Color->b);
        Graphics::SetAlpha(A * Color->a);
        Graphics::DrawText(text, x, y);
    }
    // Colour and alpha come back to the caller's; the blend mode set for the shadow stays Alpha.
    PopData();
}

void TTextClass::PushData() {
    // Each DrawTextXY call refills this slot, so a PushData made before drawing text is replaced
    // by the state at that call.
    gSaved.alpha = Graphics::GetAlpha();
    Graphics::GetColor(gSaved.r, gSaved.g, gSaved.b);
}

void TTextClass::PopData() {
    Graphics::SetAlpha(gSaved.alpha);
    Graphics::SetColor(gSaved.r, gSaved.g, gSaved.b);
}

TTextClassPtr NewTextClass(std::shared_ptr<ImageFont> font, std::optional<TRGB> color,
                           std::optional<TRGB> outline, std::optional<TDim> shadow) {
    auto textClass = std::make_shared<TTextClass>();
    textClass->Font = std::move(font);
    textClass->Color = std::move(color);
    textClass->Outline = std::move(outline);
    textClass->Shadow = std::move(shadow);
    return textClass;
}

std::vector<TTextClassPtr> NewTextClassArray(int n) {
    std::vector<TTextClassPtr> classes;
    for (int i = 0; i < n; ++i)
        classes.push_back(NewTextClass(nullptr, std::nullopt, std::nullopt, std::nullopt));
    return classes;
}

void SetTextClass(TTextClassPtr textClass) {
    gCurrent = std::move(textClass);
}

const TTextClassPtr& CurrentTextClass() {
    return gCurrent;
}

void DrawClassText(std::string_view text, float x, float y) {
    // Without a current class no style applies: the text goes out in the current font, colour and
    // alpha.
    if (gCurrent)
        gCurrent->DrawTextXY(text, x, y);
    else
        Graphics::DrawText(text, x, y);
}

int ClassTextWidth(std::string_view text) {
    // The drawing font stays set to the class's font after the call.
    if (gCurrent) Graphics::SetImageFont(gCurrent->Font);
    return Graphics::TextWidth(text);
}

int ClassTextHeight() {
    if (gCurrent) Graphics::SetImageFont(gCurrent->Font);
    return Graphics::TextHeight();
}

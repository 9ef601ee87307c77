/*
 * Loads a picture through the image cache, scrolls it sideways by Speed times Delta and draws it
 * either once or as two copies one picture-width apart, so a scrolling strip wraps without a gap.
 * Draw sets the object's blend, colour, scale, rotation and combined alpha first. While the object
 * fades it adds a light-blended flare pass. AddCover reports the picture's solid pieces as screen
 * areas only when drawing would lay them down unchanged. UpdateShowEffect glows over the picture's
 * rectangle.
 */
#include "effects/TBackgroundImage.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "effects/TBackground.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "resources/ImageCache.h"

void TBackgroundImage::LoadData(const TBlockFilePtr& block, const std::string& folder) {
    (void)folder;
    Speed = ReadFloat(block, "Speed");
}

void TBackgroundImage::Load() {
    Picture = ImageCache::Get(Url, Flags);
}

void TBackgroundImage::Free() {
    Picture.reset();
}

void TBackgroundImage::Update() {
    if (Speed == 0 || !Picture) return;
    const auto width = static_cast<float>(Picture->Width());
    MoveX += Speed * Delta;
    // MoveX is kept between 0 and the width by taking off or adding one width as it passes an end:
    // with width 256, MoveX 255 and a step of 3, it goes to 258 and then back to 2.
    if (Speed > 0 && MoveX > width) MoveX -= width;
    if (Speed < 0 && MoveX < 0) MoveX += width;
}

void TBackgroundImage::DrawCopies() {
    if (Speed != 0) {
        Graphics::DrawImage(*Picture, Dim.x + MoveX, Dim.y);
        // The second copy sits one width to the left, so with MoveX between 0 and width the two
        // copies always meet at Dim.x + MoveX.
        Graphics::DrawImage(*Picture, Dim.x + MoveX - static_cast<float>(Picture->Width()), Dim.y);
    } else {
        Graphics::DrawImage(*Picture, Dim.x, Dim.y);
    }
}

void TBackgroundImage::Draw() {
    Graphics::SetBlend(Blend);
    Graphics::SetColor(RGB.r, RGB.g, RGB.b);
    Graphics::SetScale(TFR.sx, TFR.sy);
    Graphics::SetRotation(TFR.Rotation);
    Graphics::SetAlpha(RGB.a * BackgroundAlpha() * ObjAlpha);
    if (!Picture) {
        Graphics::DrawText("NO IMG", Dim.x, Dim.y);
        return;
    }
    DrawCopies();
    // While fading in, a still picture flares up, brightest half-way; a scrolling one
    // flares at the start and is plain from half-way on.
    if (IsFading() && dObjAlpha != 0) {
        // At ObjAlpha 0.25 both kinds give about 0.71. At 0.75 the cosine is negative, so the
        // scrolling picture gets no flare pass.
        const float flare = Speed != 0 ? Curves::CosDeg(180 * ObjAlpha) : Curves::SinDeg(180 * ObjAlpha);
        if (flare > 0) {
            Graphics::SetBlend(Blend::Light);
            Graphics::SetAlpha(flare);
            DrawCopies();
        }
        // This resets to plain alpha blending, not to the object's own Blend.
        Graphics::SetBlend(Blend::Alpha);
    }
}

void TBackgroundImage::AddCover(std::vector<Graphics::Area>& areas) const {
    // Only a draw that lays opaque texels 1:1 and replaces what is under them.
    const bool replaces = Blend == Blend::Alpha || Blend == Blend::Solid || Blend == Blend::Mask;
    if (!Picture || Speed != 0 || IsFading() || ObjAlpha < 1 || RGB.a < 1 || !replaces || TFR.sx != 1 ||
        TFR.sy != 1 || TFR.Rotation != 0)
        return;
    const float left = Dim.x - Picture->HandleX(), top = Dim.y - Picture->HandleY();
    // Only whole-pixel positions count, so a half-pixel offset gives no cover at all.
    if (left != std::round(left) || top != std::round(top)) return;
    // Only frame 0's solid pieces are used, shifted by the picture's top-left corner.
    for (const Image::Cell::Piece& s : Picture->FrameCell(0).solid)
        areas.push_back({left + static_cast<float>(s.x0), top + static_cast<float>(s.y0),
                         left + static_cast<float>(s.x1), top + static_cast<float>(s.y1)});
}

void TBackgroundImage::UpdateShowEffect() {
    if (!Picture) return;
    GlowOver(Dim.x - Picture->HandleX(), Dim.y - Picture->HandleY(), static_cast<float>(Picture->Width()),
             static_cast<float>(Picture->Height()));
}

// Drawing of figures, kept apart from the calculation so that tools reading figures need
// no renderer.
#include <cmath>

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "resources/TAppVector.h"

namespace {
void DrawPart(const TAppVectorObj& root, const TAppVector& part) {
    if (part.isImageDisabled) return;
    const TAVOImage* pic = part.CurrentPicture();
    if (!pic || !pic->image) return;
    const float hx = std::trunc(part.CurrState.hx), hy = std::trunc(part.CurrState.hy);
    const float w = static_cast<float>(pic->Width), h = static_cast<float>(pic->Height);
    Graphics::SetAlpha(part.DrawAlpha);
    if (!root.Mirrored) {
        Graphics::SetRotation(part.DrawRot);
        Graphics::SetScale(part.DrawScaleX, part.DrawScaleY);
        Graphics::DrawSubImageRect(*pic->image, part.DrawX, part.DrawY, w, h, 0, 0, w, h, hx, hy);
        return;
    }
    // Mirrored about the root: the part crosses to the other side and turns the other
    // way; its picture is the mirror image (its handle mirrored too) or, without one,
    // the picture flipped.
    const float x = 2 * root.DrawX - part.DrawX;
    Graphics::SetRotation(-part.DrawRot);
    if (pic->mirrored && pic->mirrored->Width() == pic->Width && pic->mirrored->Height() == pic->Height) {
        Graphics::SetScale(part.DrawScaleX, part.DrawScaleY);
        Graphics::DrawSubImageRect(*pic->mirrored, x, part.DrawY, w, h, 0, 0, w, h, w - hx, hy);
    } else {
        Graphics::SetScale(-part.DrawScaleX, part.DrawScaleY);
        Graphics::DrawSubImageRect(*pic->image, x, part.DrawY, w, h, 0, 0, w, h, hx, hy);
    }
}
}  // namespace

void TAppVectorObj::WarmPictures() {
    for (const TAVOImage& g : gfx)
        for (const auto& image : {g.image, g.mirrored})
            if (image) image->Texture();
}

void TAppVectorObj::Draw() {
    for (const TAppVector* part : AllVectors) DrawPart(*this, *part);
}

void TAppVectorObj::DrawState(int i) {
    const int before = CurrStateInd;
    SetCurrStateInd(i);
    Calculate(false);
    Draw();
    SetCurrStateInd(before);
}

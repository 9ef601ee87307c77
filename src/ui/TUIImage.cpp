/*
 * Picture widgets draw a picture, whole or as a rectangle of it, at their place. SetImage sets the
 * picture and makes the widget size and both rectangles match it; LoadTypeData and the builders
 * then adjust these before Init. A widget can borrow another widget's picture by name and takes it
 * up at draw time if the other had none at load. The light button draws its picture a second time
 * with light blending, its strength eased toward the pointer state on each update.
 */
#include "ui/TUIImage.h"

#include "core/FrameStep.h"
#include "datafiles/TTxtFile.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "resources/ImageCache.h"

namespace {
std::shared_ptr<Image> LoadPicture(const std::string& path, int flags) {
    // An empty path or "[EMPTY]" gives no picture and no cache lookup.
    if (path.empty() || path == "[EMPTY]") return nullptr;
    return ImageCache::Get(path, flags);
}

void ResetDrawingState() {
    Graphics::SetColor(255, 255, 255);
    Graphics::SetImageFont(nullptr);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
}
}  // namespace

int LayoutImageFlags(const TBlockFilePtr& block) {
    const bool mip = ReadFloat(block, "MipMapped") != 0, filtered = ReadFloat(block, "Filtered") != 0;
    // Mipmapping with filtering gives 6, mipmapping alone 4, filtering alone 2. When neither key
    // is non-zero the result is -1, the same as NewUIImage's default flags.
    if (mip && filtered) return 6;
    if (mip) return 4;
    if (filtered) return 2;
    return -1;
}

void TUIImage::SetImage(std::shared_ptr<Image> picture) {
    obj = std::move(picture);
    // Without a picture the width, height and both rectangles become 0.
    const float pw = obj ? static_cast<float>(obj->Width()) : 0,
                ph = obj ? static_cast<float>(obj->Height()) : 0;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    RectW = RectSW = pw;
    RectH = RectSH = ph;
}

void TUIImage::SetRect(float rw, float rh, float sx, float sy, float sw, float sh) {
    RectW = rw;
    RectH = rh;
    RectSX = sx;
    RectSY = sy;
    RectSW = sw;
    RectSH = sh;
}

void TUIImage::DrawTheImage() {
    if (!obj) {
        // A borrowed picture is taken up here but first drawn on the next call.
        if (GetImageFromObject && GetImageFromObject->obj) {
            obj = GetImageFromObject->obj;
            w = obj->Width();
            h = obj->Height();
        }
        ResetDrawingState();
        return;
    }
    // A rectangle that matches the picture exactly draws the whole frame. Any other size draws the
    // source rectangle into RectW by RectH, and a source of zero width or height draws nothing.
    if (RectW == obj->Width() && RectH == obj->Height()) {
        Graphics::DrawImage(*obj, x, y, Frame);
    } else if (RectSW > 0 && RectSH > 0) {
        Graphics::DrawSubImageRect(*obj, x, y, RectW, RectH, RectSX, RectSY, RectSW, RectSH, obj->HandleX(),
                                   obj->HandleY(), Frame);
    }
}

void TUIImage::OnDrawOutside() {
    if (isToBeDrawAtOutside) DrawTheImage();
}

void TUIImage::OnDraw() {
    // The extra drawing function runs only from OnDraw, never from OnDrawOutside.
    if (isToBeDrawAtOutside) return;
    DrawTheImage();
    if (SpecialDrawFunction) SpecialDrawFunction();
}

void TUIImage::LoadTypeData(const TBlockFilePtr& block) {
    ImgUrl = ExpandLayoutPath(ReadString(block, "Url"));
    // Without a picture the size from "XY" stands.
    if (auto picture = LoadPicture(ImgUrl, LayoutImageFlags(block))) SetImage(std::move(picture));
    const std::string shared = ReadString(block, "GetImage");
    if (!shared.empty()) {
        TAppObj* root = RootScreenObject();
        // The named widget must already exist on the root screen and be a picture widget;
        // otherwise nothing is borrowed.
        if (auto* other = dynamic_cast<TUIImage*>(root ? root->FindObject(shared) : nullptr)) {
            GetImageFromObject = other;
            SetImage(other->obj);
        }
    }
    const float lw = ReadFloat(block, "Width"), lh = ReadFloat(block, "Height");
    // A Width of 0 keeps the picture's size. Any other Width sets both w and h, so a Width without
    // a Height makes h 0.
    if (lw != 0) {
        w = static_cast<int>(lw);
        h = static_cast<int>(lh);
    }
    RectW = static_cast<float>(w);
    RectH = static_cast<float>(h);
}

void TUILightButton::OnDraw() {
    Graphics::SetBlend(Blend::Alpha);
    if (obj) Graphics::DrawImage(*obj, x, y, 0);
    if (o != 0 && obj) {
        // Example: o 1, Alpha 1 and LightPower 0.5 draw the glow copy at alpha 0.5.
        Graphics::SetAlpha(o * Alpha * LightPower);
        Graphics::SetBlend(Blend::Light);
        Graphics::DrawImage(*obj, x, y, 0);
        Graphics::SetBlend(Blend::Alpha);
    }
}

void TUILightButton::UpdateUI() {
    // o moves toward the previous target before isOver sets the new one, so the glow follows the
    // pointer one update late. A press puts it out at once.
    o = Approach(o, do_, 0.05f, -1);
    do_ = isOver ? 1.0f : 0.0f;
    if (isPressed) o = 0;
}

std::shared_ptr<TUIImage> NewUIImage(std::shared_ptr<Image> picture, float x, float y, TAppObj* parent,
                                     std::function<void()> specialDraw, int extraW, int extraH) {
    auto img = std::make_shared<TUIImage>();
    img->SetImage(std::move(picture));
    img->SetXY(x, y);
    // With extra size the rectangles no longer match the picture, so DrawTheImage takes the
    // rectangle path.
    img->w += extraW;
    img->h += extraH;
    img->RectW = img->RectSW = static_cast<float>(img->w);
    img->RectH = img->RectSH = static_cast<float>(img->h);
    img->SpecialDrawFunction = std::move(specialDraw);
    if (parent) parent->AddObject(img);
    img->Init();
    return img;
}

std::shared_ptr<TUIImage> NewUIImage(const std::string& path, float x, float y, TAppObj* parent, int flags,
                                     std::function<void()> specialDraw, int extraW, int extraH) {
    auto img = NewUIImage(LoadPicture(path, flags), x, y, parent, std::move(specialDraw), extraW, extraH);
    img->ImgUrl = path;
    return img;
}

std::shared_ptr<TUILightButton> NewLightButton(std::shared_ptr<Image> picture, float x, float y,
                                               TAppObj* parent, float lightPower) {
    auto b = std::make_shared<TUILightButton>();
    b->SetImage(std::move(picture));
    b->SetXY(x, y);
    b->LightPower = lightPower;
    if (parent) parent->AddObject(b);
    b->Init();
    return b;
}

std::shared_ptr<TUILightButton> NewLightButton(const std::string& path, float x, float y, TAppObj* parent,
                                               float lightPower) {
    auto b = NewLightButton(LoadPicture(path, ImageFlags::Filtered), x, y, parent, lightPower);
    b->ImgUrl = path;
    return b;
}

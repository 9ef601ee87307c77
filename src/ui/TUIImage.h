#pragma once
// Picture widgets: a picture (or part of one) at the widget's place, and the glowing
// picture button that lights up under the pointer.

#include <functional>
#include <memory>
#include <string>

#include "ui/TGameUI.h"

class Image;

class TUIImage : public TUIObject {
  public:
    void SetSpecialDrawFunction(std::function<void()> f) { SpecialDrawFunction = std::move(f); }
    void DrawTheImage();
    // Draws the picture when it is kept for drawing at another moment.
    void OnDrawOutside();
    void SetImage(std::shared_ptr<Image> picture);
    void SetRect(float rw, float rh, float sx, float sy, float sw, float sh);
    void SetFrame(int n) { Frame = n; }
    void OnDraw() override;
    void LoadTypeData(const TBlockFilePtr& block) override;

    int isToBeDrawAtOutside = 0;
    std::shared_ptr<Image> obj;
    std::string ImgUrl;
    int Frame = 0;
    float RectW = 0, RectH = 0, RectSX = 0, RectSY = 0, RectSW = 0, RectSH = 0;
    std::function<void()> SpecialDrawFunction;
    TUIImage* GetImageFromObject = nullptr;  // a widget of the same screen whose picture is used
};

class TUILightButton : public TUIImage {
  public:
    TUILightButton() { isAvailableForClicking = 1; }
    void OnDraw() override;
    void UpdateUI() override;

    float LightPower = 0.5f;
    float o = 0;
    float do_ = 0;  // the target glow
};

// Image flags asked for by a layout block's "MipMapped" and "Filtered" keys.
int LayoutImageFlags(const TBlockFilePtr& block);

// A picture widget at (x, y); `picture` is an image or a path ("" or "[EMPTY]" for none).
std::shared_ptr<TUIImage> NewUIImage(std::shared_ptr<Image> picture, float x, float y, TAppObj* parent,
                                     std::function<void()> specialDraw = nullptr, int extraW = 0,
                                     int extraH = 0);
std::shared_ptr<TUIImage> NewUIImage(const std::string& path, float x, float y, TAppObj* parent,
                                     int flags = -1, std::function<void()> specialDraw = nullptr,
                                     int extraW = 0, int extraH = 0);
std::shared_ptr<TUILightButton> NewLightButton(std::shared_ptr<Image> picture, float x, float y,
                                               TAppObj* parent, float lightPower = 0.5f);
std::shared_ptr<TUILightButton> NewLightButton(const std::string& path, float x, float y, TAppObj* parent,
                                               float lightPower = 0.5f);

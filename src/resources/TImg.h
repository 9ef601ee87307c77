#pragma once
// The handle of every picture the game's own code draws: a stand-alone image file, or a
// named rectangle of a texture atlas (an image plus a ".txt" list of its sub-images).
// Specs are "path" or "atlas path|sub-image name".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Image;
class TImgTexture;

class TImg {
  public:
    virtual ~TImg() = default;

    // The stand-alone image, loaded on first request; null for a sub-image.
    virtual Image* GetImage();
    // Draws at (x, y) with the caller's colour, alpha, blend and rotation, the current
    // scale times drawScale, around the handle.
    virtual void draw(float x, float y);
    // Loads a stand-alone image again (nothing for a sub-image).
    virtual void Reload();
    virtual void Free() {}

    std::string url;
    int flags = -1;
    TImgTexture* tex = nullptr;  // the atlas of a sub-image; atlases live for the whole run
    std::shared_ptr<Image> image;
    std::string name;  // sub-image name, upper case; "" for a stand-alone image
    int HandledMiddle = 0;
    float x = 0, y = 0, w = 0, h = 0;
    float hx = 0, hy = 0;
    float drawScale = 1.0f;

  private:
    bool loadTried_ = false;
};

using TImgPtr = std::shared_ptr<TImg>;

class TImgTexture {
  public:
    void loadTex(const std::string& path, int flags, bool deferred, bool skipLoad);
    // The first sub-image of that name (trimmed, any letter case), else null.
    TImgPtr getImg(std::string_view subName) const;
    // The atlas image; an atlas whose loading was deferred or skipped is loaded here, on
    // the first draw of any of its sub-images.
    Image* EnsureImage();

    std::vector<TImgPtr> imgs;
    std::shared_ptr<Image> img;
    std::string url;    // path in upper case: the lookup key
    std::string myUrl;  // the path whose loading was put off
    int flags = -1;

  private:
    bool loadTried_ = false;
};

// Splits the spec at "|" and loads a stand-alone image or an atlas sub-image.
TImgPtr GetImg(std::string_view spec, int flags = -1, bool deferred = false, bool skipLoad = false);
TImgPtr LoadImg(const std::string& path, std::string_view subName, int flags, bool deferred, bool skipLoad);
TImgTexture* FindTexture(std::string_view path);
// Every atlas loaded so far, in load order.
const std::vector<std::unique_ptr<TImgTexture>>& TextureList();

void SetImgHandle(TImg& img, float hx, float hy);
void MidHandleImg(TImg& img);
void DrawImg(TImg& img, float x, float y);
float ImgWidth(const TImg& img);
float ImgHeight(const TImg& img);

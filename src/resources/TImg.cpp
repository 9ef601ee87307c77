/*
 * Loads and draws the game's own pictures. A spec becomes either a fresh stand-alone TImg that
 * loads its file through the image cache, or a sub-image of an atlas. Each atlas is parsed once
 * and kept in a process-wide list. GetImg splits the spec, and LoadImg finds or creates the atlas,
 * whose description file yields one TImg per rectangle, each pointing back at that atlas.
 * Stand-alone images load in Reload and atlas images in EnsureImage. When loading was deferred or
 * skipped, draw triggers the load on first use.
 */
#include "resources/TImg.h"

#include "datafiles/NumberText.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/TextEncoding.h"
#include "resources/ImageCache.h"
#include "resources/MissingFiles.h"

namespace {
// A function-local static exists before its first use. Its unique_ptrs keep each atlas at a fixed
// address while the vector grows, and the raw tex pointers in sub-images rely on that.
std::vector<std::unique_ptr<TImgTexture>>& Textures() {
    static std::vector<std::unique_ptr<TImgTexture>> textures;
    return textures;
}

// Swaps the extension for .txt, or appends .txt when the last dot belongs to a folder name:
// "gfx/atlas.png" gives "gfx/atlas.txt", and "gfx.d/atlas" gives "gfx.d/atlas.txt".
std::string DescriptionPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".txt";
    return path.substr(0, dot) + ".txt";
}

// The handle a stand-alone image is drawn with: centre handles are whole pixels.
void DrawHandle(const TImg& img, float& hx, float& hy) {
    if (img.HandledMiddle && img.image) {
        // Integer division comes before the cast, so a 7-pixel-wide image gets handle 3, not the
        // 3.5 that Reload or MidHandleImg stored in hx.
        hx = static_cast<float>(img.image->Width() / 2);
        hy = static_cast<float>(img.image->Height() / 2);
    } else {
        hx = img.hx;
        hy = img.hy;
    }
}
}  // namespace

Image* TImg::GetImage() {
    // Only stand-alone images load here, and each call tries again while the image is still null.
    if (!image && name.empty()) Reload();
    return image.get();
}

void TImg::Reload() {
    if (!name.empty()) return;
    // A picture that failed stays failed; the cache remembers it, so this stays cheap.
    loadTried_ = true;
    image = ImageCache::Get(url, flags);
    if (!image) {
        // Zero size makes a failed picture measure as empty.
        w = h = 0;
        return;
    }
    w = static_cast<float>(image->Width());
    h = static_cast<float>(image->Height());
    // A centre handle asked for before the picture was loaded applies now.
    if (HandledMiddle) {
        hx = w / 2;
        hy = h / 2;
    }
}

void TImg::draw(float px, float py) {
    // A stand-alone image whose loading was deferred or skipped loads on its first draw; a failed
    // load is not retried from here.
    if (!tex && !image && !loadTried_) Reload();
    float sx, sy;
    Graphics::GetScale(sx, sy);
    // The caller's scale is multiplied, not replaced, and is put back after drawing.
    Graphics::SetScale(sx * drawScale, sy * drawScale);
    if (tex) {
        // A sub-image cuts its rectangle (x, y, w, h) out of the atlas image and uses its handle
        // as stored, with no rounding.
        if (Image* src = tex->EnsureImage())
            Graphics::DrawSubImageRect(*src, px, py, w, h, x, y, w, h, hx, hy, 0);
    } else if (image) {
        float dhx, dhy;
        DrawHandle(*this, dhx, dhy);
        Graphics::DrawSubImageRect(*image, px, py, w, h, 0, 0, w, h, dhx, dhy, 0);
    }
    Graphics::SetScale(sx, sy);
}

void TImgTexture::loadTex(const std::string& path, int newFlags, bool deferred, bool skipLoad) {
    flags = newFlags;
    url = TextEncoding::ToUpper(path);
    // A missing atlas keeps an empty myUrl and no sub-images, so EnsureImage never loads and every
    // getImg on it returns null. LoadImg still stores it, so the file is reported once.
    if (!FileSystem::Exists(FileSystem::Resolve(path))) {
        MissingFiles::Report("TEXTURE FILE NOT FOUND: ", path);
        loadTried_ = true;
        return;
    }
    myUrl = path;
    if (!deferred && !skipLoad) EnsureImage();

    auto text = FileSystem::ReadText(FileSystem::Resolve(DescriptionPath(path)));
    if (!text) return;
    std::vector<std::string> lines;
    size_t start = 0;
    // Using <= keeps the piece after the last newline. When the text ends in a newline, that piece
    // is empty and is removed below.
    while (start <= text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        lines.push_back(TextEncoding::Trim(std::string_view(*text).substr(start, end - start)));
        start = end + 1;
    }
    if (!text->empty() && text->back() == '\n') lines.pop_back();
    // Line 1 is the count, which the groups themselves make redundant.
    for (size_t i = 1; i + 5 <= lines.size(); i += 5) {
        // Each group of five lines is name, x, y, w, h: "A","0","0","16","16" makes sub-image "A"
        // at the atlas origin, 16 by 16. A trailing group of fewer than five lines is dropped.
        auto sub = std::make_shared<TImg>();
        sub->tex = this;
        sub->flags = flags;
        sub->name = TextEncoding::ToUpper(lines[i]);
        sub->x = static_cast<float>(NumberText::ReadInt(lines[i + 1]));
        sub->y = static_cast<float>(NumberText::ReadInt(lines[i + 2]));
        sub->w = static_cast<float>(NumberText::ReadInt(lines[i + 3]));
        sub->h = static_cast<float>(NumberText::ReadInt(lines[i + 4]));
        imgs.push_back(std::move(sub));
    }
}

TImgPtr TImgTexture::getImg(std::string_view subName) const {
    // Names are stored upper case, so " Head " and "HEAD" find the same sub-image.
    const std::string key = TextEncoding::ToUpper(TextEncoding::Trim(subName));
    for (const auto& i : imgs)
        if (i->name == key) return i;
    return nullptr;
}

Image* TImgTexture::EnsureImage() {
    // loadTried_ is set before loading, so a failed atlas is not asked for again on later draws.
    if (!img && !loadTried_ && !myUrl.empty()) {
        loadTried_ = true;
        img = ImageCache::Get(myUrl, flags);
    }
    return img.get();
}

TImgTexture* FindTexture(std::string_view path) {
    const std::string key = TextEncoding::ToUpper(path);
    for (const auto& t : Textures())
        if (t->url == key) return t.get();
    return nullptr;
}

const std::vector<std::unique_ptr<TImgTexture>>& TextureList() {
    return Textures();
}

TImgPtr LoadImg(const std::string& path, std::string_view subName, int flags, bool deferred, bool skipLoad) {
    if (!subName.empty()) {
        // Atlases are keyed by the upper-case path, so one file loads once whatever case it is
        // named in; the flags and deferral of later calls are ignored for it.
        TImgTexture* tex = FindTexture(path);
        if (!tex) {
            auto fresh = std::make_unique<TImgTexture>();
            fresh->loadTex(path, flags, deferred, skipLoad);
            tex = fresh.get();
            Textures().push_back(std::move(fresh));
        }
        return tex->getImg(subName);
    }
    // Stand-alone images are not kept in a list here: each call makes a new TImg.
    auto img = std::make_shared<TImg>();
    img->url = path;
    img->flags = flags;
    if (!deferred && !skipLoad) img->Reload();
    return img;
}

TImgPtr GetImg(std::string_view spec, int flags, bool deferred, bool skipLoad) {
    const size_t bar = spec.find('|');
    if (bar == std::string_view::npos) return LoadImg(std::string(spec), {}, flags, deferred, skipLoad);
    std::string_view rest = spec.substr(bar + 1);
    rest = rest.substr(0, rest.find('|'));  // further pieces are ignored
    // A bar followed by an empty name, as in "atlas.png|", loads the whole file as a stand-alone
    // image.
    if (rest.empty()) return LoadImg(std::string(spec.substr(0, bar)), {}, flags, deferred, skipLoad);
    return LoadImg(std::string(spec.substr(0, bar)), rest, flags, deferred, skipLoad);
}

void SetImgHandle(TImg& img, float hx, float hy) {
    img.hx = hx;
    img.hy = hy;
    // Clearing the centre flag makes a later Reload keep this handle.
    img.HandledMiddle = 0;
}

void MidHandleImg(TImg& img) {
    // Uses the size known now. For an image not yet loaded, w and h are 0, and Reload sets the
    // centre again once the size is known.
    img.hx = img.w / 2;
    img.hy = img.h / 2;
    img.HandledMiddle = 1;
}

void DrawImg(TImg& img, float x, float y) {
    img.draw(x, y);
}
float ImgWidth(const TImg& img) {
    return img.w;
}
float ImgHeight(const TImg& img) {
    return img.h;
}

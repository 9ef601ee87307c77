#include "platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/Graphics.h"

namespace {
enum Variant { kNormal = 0, kMask = 1, kShade = 2 };

SDL_Surface* ToRgba(SDL_Surface* raw) {
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

SDL_Surface* LoadRgba(const std::string& path) {
    return ToRgba(IMG_Load(FileSystem::Resolve(path).c_str()));
}

SDL_Surface* DecodeRgba(const std::string& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? ToRgba(IMG_Load_RW(rw, 1)) : nullptr;
}
bool AllOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* p = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (p[x * 4 + 3] != 255) return false;
    }
    return true;
}

// The frame's visible box (see Image::Cell), one texel wider than its non-transparent texels.
void FindVisibleBox(const SDL_Surface* s, Image::Cell& cell, int w, int h) {
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y) {
        const auto* p = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(cell.y + y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            if (p[(cell.x + x) * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y + 1);
        }
    }
    if (x1 <= x0) {
        cell.x0 = cell.y0 = cell.x1 = cell.y1 = 0;
        return;
    }
    cell.x0 = std::max(0, x0 - 1);
    cell.y0 = std::max(0, y0 - 1);
    cell.x1 = std::min(w, x1 + 1);
    cell.y1 = std::min(h, y1 + 1);
}

// Joins the kept tiles of a cols x rows grid into rectangles: runs along each row of tiles,
// and a run that repeats in the next row grows down. `emit(c0, r0, c1, r1)` gets each one in
// tiles, ends excluded.
template <typename Emit>
void JoinTiles(const std::vector<bool>& keep, int cols, int rows, Emit emit) {
    struct Open {
        int c0, c1, r0;
    };
    std::vector<Open> open, next;
    for (int r = 0; r <= rows; ++r) {
        next.clear();
        for (int c = 0; r < rows && c < cols;) {
            if (!keep[static_cast<size_t>(r * cols + c)]) {
                ++c;
                continue;
            }
            int e = c;
            while (e < cols && keep[static_cast<size_t>(r * cols + e)]) ++e;
            const auto same =
                std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.c0 == c && o.c1 == e; });
            if (same != open.end()) {
                next.push_back(*same);
                open.erase(same);
            } else {
                next.push_back({c, e, r});
            }
            c = e;
        }
        for (const Open& o : open) emit(o.c0, o.r0, o.c1, r);
        open.swap(next);
    }
}

constexpr int kTile = 32;

// A large frame's box is cut into tiles; a tile that holds a texel with alpha above 0, or
// lies next to one, is kept (so the margin round every such texel stays), and the kept
// tiles are joined into rectangles. A layer of scenery framing a clear middle (the stages'
// near layers) then costs its scenery only. The tiles wholly opaque are joined likewise
// into the frame's solid rectangles.
void FindVisiblePieces(const SDL_Surface* s, Image::Cell& cell) {
    cell.pieces.clear();
    cell.solid.clear();
    const int bw = cell.x1 - cell.x0, bh = cell.y1 - cell.y0;
    if (bw < 4 * kTile || bh < 4 * kTile) return;  // the box is cut fine enough
    const int cols = (bw + kTile - 1) / kTile, rows = (bh + kTile - 1) / kTile;
    auto alpha = [&](int x, int y) {  // box-relative
        return static_cast<const uint8_t*>(s->pixels)[static_cast<size_t>(cell.y + cell.y0 + y) * s->pitch +
                                                      static_cast<size_t>(cell.x + cell.x0 + x) * 4 + 3];
    };
    std::vector<bool> keep(static_cast<size_t>(cols * rows)), solid(keep.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // The tile grown by one texel each way: a visible texel there needs this tile.
            const int tx0 = std::max(0, c * kTile - 1), tx1 = std::min(bw, (c + 1) * kTile + 1);
            const int ty0 = std::max(0, r * kTile - 1), ty1 = std::min(bh, (r + 1) * kTile + 1);
            bool any = false;
            for (int y = ty0; y < ty1 && !any; ++y)
                for (int x = tx0; x < tx1 && !any; ++x) any = alpha(x, y) != 0;
            keep[static_cast<size_t>(r * cols + c)] = any;
            bool full = any;
            for (int y = r * kTile; full && y < std::min(bh, (r + 1) * kTile); ++y)
                for (int x = c * kTile; full && x < std::min(bw, (c + 1) * kTile); ++x)
                    full = alpha(x, y) == 255;
            solid[static_cast<size_t>(r * cols + c)] = full;
        }
    auto box = [&](std::vector<Image::Cell::Piece>& out) {
        return [&out, &cell](int c0, int r0, int c1, int r1) {
            out.push_back({cell.x0 + c0 * kTile, cell.y0 + r0 * kTile,
                           std::min(cell.x1, cell.x0 + c1 * kTile), std::min(cell.y1, cell.y0 + r1 * kTile)});
        };
    };
    JoinTiles(keep, cols, rows, box(cell.pieces));
    JoinTiles(solid, cols, rows, box(cell.solid));
    const bool whole = cell.pieces.size() == 1 && cell.pieces[0].x0 == cell.x0 &&
                       cell.pieces[0].y0 == cell.y0 && cell.pieces[0].x1 == cell.x1 &&
                       cell.pieces[0].y1 == cell.y1;
    if (whole) cell.pieces.clear();
}
}  // namespace

Image::~Image() {
    if (rendererGeneration_ == Graphics::RendererGeneration() && Graphics::HasRenderer()) {
        Graphics::FlushDraws();
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Image> Image::FromSurface(SDL_Surface* surface, int cellW, int cellH, int first, int count,
                                          int flags) {
    if (!surface) return nullptr;
    auto img = std::make_shared<Image>(Private{});
    img->surface_ = surface;
    img->flags_ = flags;
    img->texW_ = surface->w;
    img->texH_ = surface->h;
    if (cellW <= 0 || cellH <= 0 || cellW > surface->w || cellH > surface->h) {
        cellW = surface->w;
        cellH = surface->h;
        first = 0;
        count = 1;
    }
    img->opaque_ = AllOpaque(surface);
    img->frameW_ = cellW;
    img->frameH_ = cellH;
    const int cols = surface->w / cellW;
    const int cells = cols * (surface->h / cellH);
    first = std::clamp(first, 0, cells - 1);
    count = std::clamp(count, 1, cells - first);
    for (int i = first; i < first + count; ++i) {
        Cell cell;
        cell.x = (i % cols) * cellW;
        cell.y = (i / cols) * cellH;
        if (img->opaque_) {
            cell.x1 = cellW;
            cell.y1 = cellH;
            cell.solid.push_back({0, 0, cellW, cellH});
        } else {
            FindVisibleBox(surface, cell, cellW, cellH);
            FindVisiblePieces(surface, cell);
        }
        img->frames_.push_back(cell);
    }
    return img;
}

std::shared_ptr<Image> Image::Load(const std::string& path, int flags) {
    return LoadAnim(path, 0, 0, 0, 1, flags);
}

std::shared_ptr<Image> Image::LoadAnim(const std::string& path, int cellW, int cellH, int first, int count,
                                       int flags) {
    auto img = FromSurface(LoadRgba(path), cellW, cellH, first, count, flags);
    if (!img) return nullptr;
    // Only what the picture's frames are is kept; the pixels are decoded again when it is
    // first drawn, so pictures of screens not yet shown take no memory.
    img->decode_ = [path] { return LoadRgba(path); };
    img->ReleaseSurface();
    return img;
}

std::shared_ptr<Image> Image::FromFileBytes(std::string bytes, int flags) {
    auto img = FromSurface(DecodeRgba(bytes), 0, 0, 0, 1, flags);
    if (!img) return nullptr;
    img->decode_ = [kept = std::move(bytes)] { return DecodeRgba(kept); };
    img->ReleaseSurface();
    return img;
}

bool Image::EnsureSurface() {
    if (surface_) return true;
    if (!decode_) return false;
    surface_ = decode_();
    if (surface_ && (surface_->w != texW_ || surface_->h != texH_)) {
        // The file changed under us: draw nothing rather than cells of another picture.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return surface_ != nullptr;
}

void Image::ReleaseSurface() {
    if (!decode_ || !surface_) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

std::shared_ptr<Image> Image::FromPixels(int width, int height, const std::vector<uint8_t>& rgba, int flags) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba.data() + static_cast<size_t>(y) * width * 4, width * 4,
                    static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    return FromSurface(s, 0, 0, 0, 1, flags);
}

bool Image::SavePNG(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    std::vector<uint8_t> copy(rgba);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

int Image::AlphaAt(int frame, int x, int y) const {
    if (frame < 0 || frame >= Frames() || x < 0 || y < 0 || x >= frameW_ || y >= frameH_) return 0;
    // Pixels let go are decoded again (and held until the next texture is made).
    if (!const_cast<Image*>(this)->EnsureSurface()) return 0;
    const Cell& c = frames_[frame];
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(c.y + y) * surface_->pitch;
    return row[(c.x + x) * 4 + 3];
}

const Image::Cell& Image::FrameCell(int frame) const {
    const auto& cells = sheet_ ? sheetFrames_ : frames_;
    return cells[static_cast<size_t>(std::clamp(frame, 0, Frames() - 1))];
}

std::shared_ptr<Image> Image::Pack(const std::vector<std::shared_ptr<Image>>& images, int maxSize) {
    // Two texels between pictures: each picture's border texels are repeated into the first,
    // so filtered sampling at an edge reads what the picture's own edge would give.
    constexpr int kGap = 2;
    std::vector<Image*> members;
    for (const auto& img : images)
        if (img && !img->sheet_ && img->EnsureSurface() && img->surface_->w + kGap <= maxSize &&
            img->surface_->h + kGap <= maxSize && (members.empty() || img->flags_ == members[0]->flags_) &&
            std::find(members.begin(), members.end(), img.get()) == members.end())
            members.push_back(img.get());
    if (members.size() < 2) return nullptr;
    // Shelves, tallest pictures first, in a sheet as narrow as the widest row allows.
    std::vector<Image*> order(members);
    std::stable_sort(order.begin(), order.end(),
                     [](const Image* a, const Image* b) { return a->surface_->h > b->surface_->h; });
    long long area = 0;
    int widest = 0;
    for (const Image* m : order) {
        area += static_cast<long long>(m->surface_->w + kGap) * (m->surface_->h + kGap);
        widest = std::max(widest, m->surface_->w + kGap);
    }
    int sheetW = 64;
    while (sheetW < maxSize && (static_cast<long long>(sheetW) * sheetW < area || sheetW < widest))
        sheetW *= 2;
    struct Place {
        Image* img;
        int x, y;
    };
    std::vector<Place> places;
    int x = 0, y = 0, shelfH = 0;
    for (Image* m : order) {
        const int w = m->surface_->w + kGap, h = m->surface_->h + kGap;
        if (x + w > sheetW) {
            x = 0;
            y += shelfH;
            shelfH = 0;
        }
        if (y + h > maxSize) continue;  // no room left: this one keeps its own texture
        places.push_back({m, x + kGap / 2, y + kGap / 2});
        x += w;
        shelfH = std::max(shelfH, h);
    }
    if (places.size() < 2) return nullptr;
    const int sheetH = y + shelfH;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return nullptr;
    SDL_memset(sheet->pixels, 0, static_cast<size_t>(sheet->pitch) * sheet->h);
    auto texel = [](SDL_Surface* s, int tx, int ty) {
        return static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(ty) * s->pitch +
               static_cast<size_t>(tx) * 4;
    };
    for (const Place& p : places) {
        SDL_Surface* src = p.img->surface_;
        for (int ty = -1; ty <= src->h; ++ty)
            for (int tx = -1; tx <= src->w; ++tx)
                std::copy_n(texel(src, std::clamp(tx, 0, src->w - 1), std::clamp(ty, 0, src->h - 1)), 4,
                            texel(sheet, p.x + tx, p.y + ty));
    }
    auto sheetImage = FromSurface(sheet, 0, 0, 0, 1, members[0]->flags_);
    if (!sheetImage) return nullptr;
    for (const Place& p : places) {
        Image& m = *p.img;
        if (m.rendererGeneration_ == Graphics::RendererGeneration() && Graphics::HasRenderer()) {
            Graphics::FlushDraws();
            for (SDL_Texture*& t : m.textures_)
                if (t) SDL_DestroyTexture(t);
        }
        std::fill(std::begin(m.textures_), std::end(m.textures_), nullptr);
        m.sheetFrames_ = m.frames_;
        for (Cell& c : m.sheetFrames_) {
            c.x += p.x;
            c.y += p.y;
        }
        m.sheet_ = sheetImage;
        // A picture drawn smooth before packing keeps the sheet smooth.
        if (m.smooth_) sheetImage->smooth_ = true;
        m.ReleaseSurface();  // it draws from the sheet now
    }
    return sheetImage;
}

namespace {
bool WantsFilter(int flags) {
    return flags == ImageFlags::Default || (flags & ImageFlags::Filtered);
}
}  // namespace

void Image::NoteDraw(bool texelsOnPixels) {
    if (sheet_) {
        sheet_->NoteDraw(texelsOnPixels);
        return;
    }
    if (texelsOnPixels || smooth_ || !WantsFilter(flags_)) return;
    smooth_ = true;
    SDL_Renderer* r = Graphics::Renderer();
    if (!r || rendererGeneration_ != Graphics::RendererGeneration()) return;
    // Draws already queued keep the sampling they were queued with.
    Graphics::FlushDraws();
    SDL_RenderFlush(r);
    for (int v : {kNormal, kShade})
        if (textures_[v]) SDL_SetTextureScaleMode(textures_[v], SDL_ScaleModeLinear);
}

SDL_Texture* Image::Texture() {
    return MakeTexture(kNormal);
}
SDL_Texture* Image::MaskTexture() {
    return MakeTexture(kMask);
}
SDL_Texture* Image::ShadeTexture() {
    return MakeTexture(kShade);
}

SDL_Texture* Image::MakeTexture(int variant) {
    if (sheet_) return sheet_->MakeTexture(variant);
    SDL_Renderer* r = Graphics::Renderer();
    if (!r) return nullptr;
    if (rendererGeneration_ != Graphics::RendererGeneration()) {
        // Textures of an earlier renderer died with it.
        std::fill(std::begin(textures_), std::end(textures_), nullptr);
        rendererGeneration_ = Graphics::RendererGeneration();
    }
    if (textures_[variant]) return textures_[variant];
    if (!EnsureSurface()) return nullptr;

    SDL_Surface* src = surface_;
    SDL_Surface* copy = nullptr;
    if (variant != kNormal) {
        copy = SDL_DuplicateSurface(surface_);
        if (!copy) return nullptr;
        for (int y = 0; y < copy->h; ++y) {
            auto* p = static_cast<uint8_t*>(copy->pixels) + static_cast<size_t>(y) * copy->pitch;
            for (int x = 0; x < copy->w; ++x, p += 4) {
                if (variant == kMask) {
                    p[3] = p[3] >= 128 ? 255 : 0;
                } else {
                    // Multiplying by a transparent black texel would darken; make it white.
                    const int a = p[3];
                    for (int k = 0; k < 3; ++k)
                        p[k] = static_cast<uint8_t>((p[k] * a + 255 * (255 - a)) / 255);
                    p[3] = 255;
                }
            }
        }
        src = copy;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, src);
    if (copy) SDL_FreeSurface(copy);
    if (!tex) return nullptr;
    const bool filtered = variant != kMask && smooth_ && WantsFilter(flags_);
    SDL_SetTextureScaleMode(tex, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    textures_[variant] = tex;
    ReleaseSurface();  // the renderer holds the pixels now
    return tex;
}

#include "platform/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/ScreenGeometry.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/TextEncoding.h"

namespace {
struct DrawState {
    SDL_Renderer* renderer = nullptr;
    unsigned generation = 0;
    SDL_Texture* target = nullptr;
    int targetW = 0, targetH = 0;
    float virtualW = ScreenGeometry::kWideWidth, virtualH = ScreenGeometry::kWideHeight;

    int r = 255, g = 255, b = 255;
    float alpha = 1;
    int blend = Blend::Mask;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float originX = 0, originY = 0;
    int vpX = 0, vpY = 0, vpW = ScreenGeometry::kWideWidth, vpH = ScreenGeometry::kWideHeight;
    int clsR = 0, clsG = 0, clsB = 0;
    std::shared_ptr<ImageFont> font;
    std::shared_ptr<ImageFont> builtinFont;

    // Cls waits for the first draw of the frame: a draw that covers the whole target with
    // no blending makes it unnecessary.
    bool directAllowed = true;
    bool software = false;
    bool trim = true;
    bool clearPending = false;
    bool dryRun = false;
    std::vector<Graphics::Area> covered;
    SDL_Color pendingColor{0, 0, 0, 255};

    Graphics::FrameStats stats, lastStats;
    const SDL_Texture* lastTexture = nullptr;
    bool anyDraw = false;
};
DrawState gS;

// One draw handed to SDL with `tex` (null for plain colour) covering `pixels`.
void CountDraw(const SDL_Texture* tex, double pixels) {
    gS.stats.pixels += pixels;
    gS.stats.drawCalls++;
    if (gS.anyDraw && tex != gS.lastTexture) gS.stats.textureSwitches++;
    gS.lastTexture = tex;
    gS.anyDraw = true;
}

// Quads in a row with the same texture, blend and clip go to SDL as one geometry call: a
// rasteriser without a GPU pays for every call, and particles come by the thousand.
struct Batch {
    bool open = false;
    SDL_Texture* tex = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_Rect clip{};
    double pixels = 0;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
};
Batch gBatch;

void FlushBatch() {
    if (!gBatch.open) return;
    gBatch.open = false;
    if (!gS.renderer || gBatch.indices.empty()) return;
    if (gBatch.tex)
        SDL_SetTextureBlendMode(gBatch.tex, gBatch.mode);
    else
        SDL_SetRenderDrawBlendMode(gS.renderer, gBatch.mode);
    SDL_RenderSetClipRect(gS.renderer, &gBatch.clip);
    SDL_RenderGeometry(gS.renderer, gBatch.tex, gBatch.verts.data(), static_cast<int>(gBatch.verts.size()),
                       gBatch.indices.data(), static_cast<int>(gBatch.indices.size()));
    CountDraw(gBatch.tex, gBatch.pixels);
    gBatch.verts.clear();
    gBatch.indices.clear();
    gBatch.pixels = 0;
}

void ClearNow() {
    FlushBatch();
    gS.clearPending = false;
    const SDL_Color& c = gS.pendingColor;
    SDL_SetRenderDrawColor(gS.renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(gS.renderer);
    CountDraw(nullptr, static_cast<double>(gS.targetW) * gS.targetH);
}

// Area of a convex polygon in target pixels (the shoelace formula).
double PolygonArea(const SDL_Vertex* v, int n) {
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint& p = v[i].position;
        const SDL_FPoint& q = v[(i + 1) % n].position;
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) * 0.5;
}

// The transform of the current state: ix/iy/jx/jy as the drawing rules define them.
struct Matrix {
    float ix, iy, jx, jy;
};
Matrix CurrentMatrix() {
    const float rad = gS.rotation * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    return {c * gS.scaleX, -s * gS.scaleY, s * gS.scaleX, c * gS.scaleY};
}

SDL_Color VertexColor(bool forceOpaque) {
    const float a = std::clamp(gS.alpha, 0.0f, 1.0f);
    return SDL_Color{static_cast<Uint8>(gS.r), static_cast<Uint8>(gS.g), static_cast<Uint8>(gS.b),
                     static_cast<Uint8>(forceOpaque ? 255 : std::lround(a * 255.0f))};
}

SDL_BlendMode UntexturedBlend() {
    switch (gS.blend) {
        case Blend::Alpha:
            return SDL_BLENDMODE_BLEND;
        case Blend::Light:
            return SDL_BLENDMODE_ADD;
        case Blend::Shade:
            return SDL_BLENDMODE_MOD;
        default:
            return SDL_BLENDMODE_NONE;
    }
}

void ApplyClip() {
    SDL_Rect clip{gS.vpX, gS.vpY, gS.vpW, gS.vpH};
    SDL_RenderSetClipRect(gS.renderer, &clip);
}

// Cuts a convex polygon of `n` vertices to the rectangle [x0, x1] x [y0, y1]
// (Sutherland-Hodgman), carrying the texture coordinates along; `out` takes n + 4 vertices.
// Returns the vertex count (0: nothing left).
int ClipPolygon(const SDL_Vertex* in, int n, float x0, float y0, float x1, float y1, SDL_Vertex* out) {
    constexpr int kMax = 12;
    SDL_Vertex a[kMax], b[kMax];
    n = std::min(n, kMax - 4);
    std::copy(in, in + n, a);
    // Each edge keeps the side where inside(v) >= 0.
    auto clipEdge = [&](auto inside) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const SDL_Vertex& p = a[i];
            const SDL_Vertex& q = a[(i + 1) % n];
            const float dp = inside(p), dq = inside(q);
            if (dp >= 0) b[m++] = p;
            if ((dp >= 0) != (dq >= 0) && m < kMax) {
                const float t = dp / (dp - dq);
                SDL_Vertex r = p;
                r.position.x = p.position.x + t * (q.position.x - p.position.x);
                r.position.y = p.position.y + t * (q.position.y - p.position.y);
                r.tex_coord.x = p.tex_coord.x + t * (q.tex_coord.x - p.tex_coord.x);
                r.tex_coord.y = p.tex_coord.y + t * (q.tex_coord.y - p.tex_coord.y);
                b[m++] = r;
            }
        }
        n = m;
        std::copy(b, b + n, a);
    };
    clipEdge([&](const SDL_Vertex& v) { return v.position.x - x0; });
    if (n) clipEdge([&](const SDL_Vertex& v) { return x1 - v.position.x; });
    if (n) clipEdge([&](const SDL_Vertex& v) { return v.position.y - y0; });
    if (n) clipEdge([&](const SDL_Vertex& v) { return y1 - v.position.y; });
    if (n < 3) return 0;
    std::copy(a, a + n, out);
    return n;
}

// Cuts a quad to the clip rectangle. The software renderer reads outside the picture when a
// large, rotated or scaled quad hangs far over the target's edge; clipping here avoids
// that and spares every renderer the hidden part. Returns the vertex count, at most 8.
int ClipQuad(const SDL_Vertex* in, SDL_Vertex* out) {
    const float x0 = static_cast<float>(std::max(gS.vpX, 0));
    const float y0 = static_cast<float>(std::max(gS.vpY, 0));
    const float x1 =
        static_cast<float>(gS.targetW > 0 ? std::min(gS.vpX + gS.vpW, gS.targetW) : gS.vpX + gS.vpW);
    const float y1 =
        static_cast<float>(gS.targetH > 0 ? std::min(gS.vpY + gS.vpH, gS.targetH) : gS.vpY + gS.vpH);
    return ClipPolygon(in, 4, x0, y0, x1, y1, out);
}

// The software renderer (SDL 2.26) has two faults that large pictures meet. Its rectangle
// blitter takes a pair of triangles that make an upright rectangle, and is safe when the
// pair runs from the top-left corner with the picture the right way round, but reads past
// the picture on the mirrored or transposed path it takes otherwise. Its triangle filler
// overflows its sums when a triangle's area times the picture's size is large (a
// screen-sized picture turned a little), and then reads far outside the picture.
// So an upright rectangle is made to start at its top-left corner, exactly upright; any
// other polygon is cut into pieces small enough for the triangle filler, each drawn as a
// fan round its centre so that no pair of its triangles looks like a rectangle.
bool MakeUprightForSoftware(SDL_Vertex* v, int n) {
    if (n != 4) return false;
    // Clipping computes each corner apart, so an upright rectangle's sides may be off by
    // a rounding step: compare loosely, then make them exact so SDL sees what we saw.
    auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    auto sameUv = [](float a, float b) { return std::abs(a - b) < 1e-5f; };
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint& p = v[i].position;
        const SDL_FPoint& q = v[(i + 1) % 4].position;
        if (!same(p.x, q.x) && !same(p.y, q.y)) return false;
    }
    int first = 0;
    for (int i = 1; i < 4; ++i)
        if (v[i].position.x + v[i].position.y < v[first].position.x + v[first].position.y) first = i;
    SDL_Vertex r[4];
    for (int i = 0; i < 4; ++i) r[i] = v[(first + i) % 4];
    SDL_Vertex &tl = r[0], &tr = r[1], &br = r[2], &bl = r[3];
    const bool upright = same(tr.position.y, tl.position.y) && sameUv(tr.tex_coord.y, tl.tex_coord.y) &&
                         sameUv(bl.tex_coord.x, tl.tex_coord.x) && tl.tex_coord.x < br.tex_coord.x &&
                         tl.tex_coord.y < br.tex_coord.y;
    if (!upright) return false;
    tr.position.y = tl.position.y;
    bl.position.x = tl.position.x;
    br.position = {tr.position.x, bl.position.y};
    tr.tex_coord.y = tl.tex_coord.y;
    bl.tex_coord.x = tl.tex_coord.x;
    br.tex_coord = {tr.tex_coord.x, bl.tex_coord.y};
    std::copy(r, r + 4, v);
    return true;
}

// Appends a convex polygon to the batch as a fan from its first vertex.
void AppendFan(const SDL_Vertex* v, int n) {
    const int base = static_cast<int>(gBatch.verts.size());
    gBatch.verts.insert(gBatch.verts.end(), v, v + n);
    for (int i = 1; i + 1 < n; ++i)
        gBatch.indices.insert(gBatch.indices.end(), {base, base + i, base + i + 1});
}

// Appends a convex polygon as a fan round its centre.
void AppendCentredFan(const SDL_Vertex* v, int n) {
    SDL_Vertex centre = v[0];
    centre.position = {0, 0};
    centre.tex_coord = {0, 0};
    for (int i = 0; i < n; ++i) {
        centre.position.x += v[i].position.x / static_cast<float>(n);
        centre.position.y += v[i].position.y / static_cast<float>(n);
        centre.tex_coord.x += v[i].tex_coord.x / static_cast<float>(n);
        centre.tex_coord.y += v[i].tex_coord.y / static_cast<float>(n);
    }
    const int base = static_cast<int>(gBatch.verts.size());
    gBatch.verts.push_back(centre);
    gBatch.verts.insert(gBatch.verts.end(), v, v + n);
    for (int i = 0; i < n; ++i)
        gBatch.indices.insert(gBatch.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
}

// Appends a polygon for the software renderer's triangle filler, in pieces whose area
// times the picture's size stays well below where its sums overflow (met between 0.9e9
// and 1.2e9; pieces keep under 2^28).
void AppendPiecesForSoftware(SDL_Texture* tex, const SDL_Vertex* v, int n, double area) {
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    const double load = 2.0 * area * std::max(w, h) / static_cast<double>(1 << 28);
    const int cuts = load <= 1 ? 1 : static_cast<int>(std::ceil(std::sqrt(load)));
    if (cuts == 1) {
        AppendCentredFan(v, n);
        return;
    }
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    const float cw = (x1 - x0) / static_cast<float>(cuts), ch = (y1 - y0) / static_cast<float>(cuts);
    for (int cy = 0; cy < cuts; ++cy)
        for (int cx = 0; cx < cuts; ++cx) {
            SDL_Vertex piece[12];
            const float px0 = x0 + cw * static_cast<float>(cx), py0 = y0 + ch * static_cast<float>(cy);
            const float px1 = cx + 1 == cuts ? x1 : px0 + cw, py1 = cy + 1 == cuts ? y1 : py0 + ch;
            const int m = ClipPolygon(v, n, px0, py0, px1, py1, piece);
            if (m) AppendCentredFan(piece, m);
        }
}

// Whether a coordinate lies on a whole pixel, within `slack`.
bool OnWholePixel(float v, float slack = 1e-3f) {
    return std::abs(v - std::round(v)) < slack;
}

// SDL's software renderer turns an upright textured rectangle into a blit whose source it
// takes from the texture coordinates, truncated: a coordinate a rounding step short of a
// texel edge moves the rectangle by a texel, and the pieces of a picture cut for drawing
// would no longer meet. A rectangle laid texel for pixel on whole pixels is blitted here
// with exact rectangles instead. `v` is upright (see MakeUprightForSoftware).
bool BlitForSoftware(SDL_Texture* tex, SDL_BlendMode mode, const SDL_Vertex* v, const SDL_Rect& clip) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const SDL_Vertex &tl = v[0], &br = v[2];
    const float sx = tl.tex_coord.x * static_cast<float>(tw), sy = tl.tex_coord.y * static_cast<float>(th);
    const float sw = br.tex_coord.x * static_cast<float>(tw) - sx,
                sh = br.tex_coord.y * static_cast<float>(th) - sy;
    const float dw = br.position.x - tl.position.x, dh = br.position.y - tl.position.y;
    // Clipping and the texture coordinates' division leave rounding steps on every value.
    auto whole = [](float f) { return OnWholePixel(f, 1e-2f); };
    if (!whole(sx) || !whole(sy) || !whole(tl.position.x) || !whole(tl.position.y) ||
        std::abs(sw - dw) > 1e-2f || std::abs(sh - dh) > 1e-2f || !whole(dw) || !whole(dh))
        return false;
    const SDL_Rect src{static_cast<int>(std::round(sx)), static_cast<int>(std::round(sy)),
                       static_cast<int>(std::round(dw)), static_cast<int>(std::round(dh))};
    const SDL_Rect dst{static_cast<int>(std::round(tl.position.x)),
                       static_cast<int>(std::round(tl.position.y)), src.w, src.h};
    FlushBatch();
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetTextureColorMod(tex, tl.color.r, tl.color.g, tl.color.b);
    SDL_SetTextureAlphaMod(tex, tl.color.a);
    SDL_RenderSetClipRect(gS.renderer, &clip);
    SDL_RenderCopy(gS.renderer, tex, &src, &dst);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    CountDraw(tex, static_cast<double>(src.w) * src.h);
    return true;
}

// Four corners in local units (relative to the drawing position) to one textured or plain quad.
void Quad(SDL_Texture* tex, SDL_BlendMode mode, const float lx[4], const float ly[4], float x, float y,
          const float u[4], const float v[4], SDL_Color color) {
    if (gS.dryRun) return;
    const Matrix m = CurrentMatrix();
    SDL_Vertex verts[4];
    for (int i = 0; i < 4; ++i) {
        verts[i].position.x = lx[i] * m.ix + ly[i] * m.iy + x + gS.originX;
        verts[i].position.y = lx[i] * m.jx + ly[i] * m.jy + y + gS.originY;
        verts[i].color = color;
        verts[i].tex_coord.x = u ? u[i] : 0;
        verts[i].tex_coord.y = v ? v[i] : 0;
    }
    SDL_Vertex clipped[8];
    const int n = ClipQuad(verts, clipped);
    if (n == 0) return;
    const bool pieces = gS.software && tex && !MakeUprightForSoftware(clipped, n);
    const double area = PolygonArea(clipped, n);
    if (gS.clearPending) {
        // Clipped to the target, a polygon of the target's area is the whole target.
        const bool covers =
            mode == SDL_BLENDMODE_NONE && area >= static_cast<double>(gS.targetW) * gS.targetH - 0.5;
        if (covers)
            gS.clearPending = false;
        else
            ClearNow();
    }
    const SDL_Rect clip{gS.vpX, gS.vpY, gS.vpW, gS.vpH};
    if (gS.software && tex && !pieces && BlitForSoftware(tex, mode, clipped, clip)) return;
    const bool sameBatch = gBatch.open && gBatch.tex == tex && gBatch.mode == mode &&
                           gBatch.clip.x == clip.x && gBatch.clip.y == clip.y && gBatch.clip.w == clip.w &&
                           gBatch.clip.h == clip.h;
    if (!sameBatch) {
        FlushBatch();
        gBatch.open = true;
        gBatch.tex = tex;
        gBatch.mode = mode;
        gBatch.clip = clip;
    }
    if (pieces)
        AppendPiecesForSoftware(tex, clipped, n, area);
    else
        AppendFan(clipped, n);
    gBatch.pixels += area;
}

// The game draws straight into the window when the window shows the virtual screen pixel
// for pixel; otherwise into one texture that the window shows scaled (one extra copy of
// every pixel per frame).
void MakeTarget() {
    if (!gS.renderer) return;
    FlushBatch();
    const int w = std::max(1, static_cast<int>(std::ceil(gS.virtualW)));
    const int h = std::max(1, static_cast<int>(std::ceil(gS.virtualH)));
    // With a target texture bound, SDL reports the texture's size, not the window's.
    SDL_Texture* bound = SDL_GetRenderTarget(gS.renderer);
    SDL_SetRenderTarget(gS.renderer, nullptr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(gS.renderer, &ow, &oh);
    SDL_SetRenderTarget(gS.renderer, bound);
    // The software renderer keeps its texture: drawing into the window surface crashed in
    // SDL's software renderer (2.26) on real screens, and it gains little there.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(gS.renderer, &info);
    gS.software = info.name && std::strcmp(info.name, "software") == 0;
    const bool direct = gS.directAllowed && !gS.software && ow == w && oh == h;
    if (w == gS.targetW && h == gS.targetH && direct == (gS.target == nullptr)) return;
    SDL_SetRenderTarget(gS.renderer, nullptr);
    if (gS.target) SDL_DestroyTexture(gS.target);
    gS.target = nullptr;
    gS.targetW = w;
    gS.targetH = h;
    if (direct) return;
    gS.target = SDL_CreateTexture(gS.renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (gS.target) {
        SDL_SetTextureBlendMode(gS.target, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(gS.target, SDL_ScaleModeLinear);
        SDL_SetRenderTarget(gS.renderer, gS.target);
    }
}

// Whether a draw lays the texels of its source 1:1 on whole pixels: not turned, not
// scaled, its top-left corner on a pixel corner.
bool TexelsOnPixels(float left, float top, float w, float h, float sw, float sh) {
    return gS.rotation == 0 && gS.scaleX == 1 && gS.scaleY == 1 && w == sw && h == sh && OnWholePixel(left) &&
           OnWholePixel(top);
}

// A rectangle [x0, x1) x [y0, y1) of a frame's texels.
struct Box {
    float x0, y0, x1, y1;
};

// `box` less the rectangles `cut`, appended to `out`: each cut splits what it overlaps into
// the bands above and below it and the parts beside it.
void SubtractBoxes(const Box& box, const std::vector<Box>& cut, std::vector<Box>& out) {
    static std::vector<Box> now, next;  // kept between calls, as the draws' own lists
    now.assign(1, box);
    for (const Box& c : cut) {
        next.clear();
        for (const Box& r : now) {
            if (c.x1 <= r.x0 || c.x0 >= r.x1 || c.y1 <= r.y0 || c.y0 >= r.y1) {
                next.push_back(r);
                continue;
            }
            const float my0 = std::max(r.y0, c.y0), my1 = std::min(r.y1, c.y1);
            if (r.y0 < my0) next.push_back({r.x0, r.y0, r.x1, my0});
            if (my1 < r.y1) next.push_back({r.x0, my1, r.x1, r.y1});
            if (r.x0 < c.x0) next.push_back({r.x0, my0, c.x0, my1});
            if (c.x1 < r.x1) next.push_back({c.x1, my0, r.x1, my1});
        }
        now.swap(next);
        if (now.empty()) return;
    }
    out.insert(out.end(), now.begin(), now.end());
}

void DrawTexturedImage(Image& image, int frame, const float lx[4], const float ly[4], float x, float y,
                       float sx, float sy, float sw, float sh) {
    if (!gS.renderer || image.Frames() == 0) return;
    frame = std::clamp(frame, 0, image.Frames() - 1);
    image.NoteDraw(
        TexelsOnPixels(lx[0] + x + gS.originX, ly[0] + y + gS.originY, lx[1] - lx[0], ly[2] - ly[0], sw, sh));
    SDL_Texture* tex = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    bool opaque = false;
    switch (gS.blend) {
        case Blend::Mask:
            tex = image.MaskTexture();
            opaque = true;
            break;
        case Blend::Solid:
            tex = image.Texture();
            mode = SDL_BLENDMODE_NONE;
            break;
        case Blend::Light:
            tex = image.Texture();
            mode = SDL_BLENDMODE_ADD;
            break;
        case Blend::Shade:
            tex = image.ShadeTexture();
            mode = SDL_BLENDMODE_MOD;
            break;
        default:
            tex = image.Texture();
            // Blending a picture with no transparency at full alpha changes nothing but
            // costs a read of every pixel under it.
            if (image.IsOpaque() && gS.alpha >= 1.0f) mode = SDL_BLENDMODE_NONE;
            break;
    }
    if (!tex) return;
    const Image::Cell& cell = image.FrameCell(frame);
    // Where a transparent texel leaves the target as it was, only the frame's visible box
    // (or, for a large frame, the pieces it is cut into) is drawn: large pictures with wide
    // clear parts (the backgrounds' layers, the menu's land) cost their visible part only.
    // A solid draw writes its clear texels too.
    // Only texels laid 1:1 (unturned, unscaled): a renderer maps a cut, scaled quad's
    // texels with other rounding, which would move its edges by a texel here and there.
    const bool oneToOne =
        gS.rotation == 0 && gS.scaleX == 1 && gS.scaleY == 1 && lx[1] - lx[0] == sw && ly[2] - ly[0] == sh;
    const float tw = static_cast<float>(image.TextureWidth()), th = static_cast<float>(image.TextureHeight());
    // Draws the source rectangle [cx0, cx1) x [cy0, cy1) of the frame (inside sx, sy, sw, sh)
    // where the whole quad would have put it.
    auto part = [&](float cx0, float cy0, float cx1, float cy1) {
        // The local quad is the axis-aligned rectangle lx[0]..lx[1] x ly[0]..ly[2].
        const float kx = (lx[1] - lx[0]) / sw, ky = (ly[2] - ly[0]) / sh;
        const float ax = lx[0] + (cx0 - sx) * kx, bx = lx[0] + (cx1 - sx) * kx;
        const float ay = ly[0] + (cy0 - sy) * ky, by = ly[0] + (cy1 - sy) * ky;
        const float px[4] = {ax, bx, bx, ax}, py[4] = {ay, ay, by, by};
        const float u0 = (cell.x + cx0) / tw, u1 = (cell.x + cx1) / tw;
        const float v0 = (cell.y + cy0) / th, v1 = (cell.y + cy1) / th;
        const float u[4] = {u0, u1, u1, u0};
        const float v[4] = {v0, v0, v1, v1};
        Quad(tex, mode, px, py, x, y, u, v, VertexColor(opaque));
    };
    // Source rectangles (frame-relative) hidden by what is drawn later, when the frame is laid
    // on whole pixels; their edges then fall on pixel edges and the rest rasterises as before.
    // Scratch lists kept between draws: a background's draws pass here every frame.
    static std::vector<Box> hidden, rest;
    hidden.clear();
    if (gS.trim && oneToOne && sw > 0 && sh > 0 && !gS.covered.empty()) {
        const float left = x + lx[0] - sx, top = y + ly[0] - sy;  // where source texel (0, 0) lands
        if (OnWholePixel(left) && OnWholePixel(top) && OnWholePixel(gS.originX) && OnWholePixel(gS.originY)) {
            for (const Graphics::Area& a : gS.covered)
                if (a.x1 > a.x0 && a.y1 > a.y0)
                    hidden.push_back({std::round(a.x0 - left), std::round(a.y0 - top),
                                      std::round(a.x1 - left), std::round(a.y1 - top)});
            // Hidden parts need no clear under them either: a solid draw over the whole target
            // still stands in for the frame's clear.
            if (gS.clearPending && mode == SDL_BLENDMODE_NONE) {
                const float x0 = left + sx + gS.originX, y0 = top + sy + gS.originY;
                if (x0 <= 0 && y0 <= 0 && x0 + sw >= static_cast<float>(gS.targetW) &&
                    y0 + sh >= static_cast<float>(gS.targetH))
                    gS.clearPending = false;
            }
        }
    }
    const bool trim = gS.trim && oneToOne && mode != SDL_BLENDMODE_NONE;
    if ((trim || !hidden.empty()) && sw > 0 && sh > 0) {
        // Only what can show, clipped to the source rectangle asked for, less what is hidden.
        auto clipped = [&](float x0, float y0, float x1, float y1) {
            const float cx0 = std::max(sx, x0), cx1 = std::min(sx + sw, x1);
            const float cy0 = std::max(sy, y0), cy1 = std::min(sy + sh, y1);
            if (cx1 <= cx0 || cy1 <= cy0) return;
            if (hidden.empty()) {
                part(cx0, cy0, cx1, cy1);
                return;
            }
            rest.clear();
            SubtractBoxes({cx0, cy0, cx1, cy1}, hidden, rest);
            for (const Box& r : rest) part(r.x0, r.y0, r.x1, r.y1);
        };
        if (!trim) {
            clipped(sx, sy, sx + sw, sy + sh);
        } else if (cell.pieces.empty()) {
            clipped(static_cast<float>(cell.x0), static_cast<float>(cell.y0), static_cast<float>(cell.x1),
                    static_cast<float>(cell.y1));
        } else {
            for (const Image::Cell::Piece& p : cell.pieces)
                clipped(static_cast<float>(p.x0), static_cast<float>(p.y0), static_cast<float>(p.x1),
                        static_cast<float>(p.y1));
        }
        return;
    }
    const float u0 = (cell.x + sx) / tw, u1 = (cell.x + sx + sw) / tw;
    const float v0 = (cell.y + sy) / th, v1 = (cell.y + sy + sh) / th;
    const float u[4] = {u0, u1, u1, u0};
    const float v[4] = {v0, v0, v1, v1};
    Quad(tex, mode, lx, ly, x, y, u, v, VertexColor(opaque));
}
}  // namespace

void Graphics::AttachRenderer(SDL_Renderer* renderer) {
    gS.renderer = renderer;
    gS.directAllowed = true;
    gS.target = nullptr;
    gS.targetW = gS.targetH = 0;
    ++gS.generation;
    MakeTarget();
}

void Graphics::ForbidDirectDrawing() {
    gS.directAllowed = false;
    MakeTarget();
}

void Graphics::DetachRenderer() {
    FlushBatch();
    gS.clearPending = false;
    if (gS.renderer && gS.target) SDL_DestroyTexture(gS.target);
    gS.target = nullptr;
    gS.renderer = nullptr;
    ++gS.generation;
}

void Graphics::SetTrimClearMargins(bool on) {
    gS.trim = on;
}
bool Graphics::TrimClearMargins() {
    return gS.trim;
}

void Graphics::SetCovered(const Area* areas, size_t count) {
    gS.covered.assign(areas, areas + count);
}

Graphics::DryRun::DryRun() : was_(gS.dryRun) {
    gS.dryRun = true;
}

Graphics::DryRun::~DryRun() {
    gS.dryRun = was_;
}

void Graphics::FlushDraws() {
    FlushBatch();
}

SDL_Renderer* Graphics::Renderer() {
    return gS.renderer;
}
unsigned Graphics::RendererGeneration() {
    return gS.generation;
}

void Graphics::SetVirtualResolution(float w, float h) {
    gS.virtualW = std::max(1.0f, w);
    gS.virtualH = std::max(1.0f, h);
    MakeTarget();
}

float Graphics::VirtualWidth() {
    return gS.virtualW;
}
float Graphics::VirtualHeight() {
    return gS.virtualH;
}
SDL_Texture* Graphics::Target() {
    return gS.target;
}
int Graphics::TargetWidth() {
    return gS.targetW;
}
int Graphics::TargetHeight() {
    return gS.targetH;
}

void Graphics::SetColor(int r, int g, int b) {
    gS.r = std::clamp(r, 0, 255);
    gS.g = std::clamp(g, 0, 255);
    gS.b = std::clamp(b, 0, 255);
}
void Graphics::GetColor(int& r, int& g, int& b) {
    r = gS.r;
    g = gS.g;
    b = gS.b;
}
void Graphics::SetAlpha(float a) {
    gS.alpha = a;
}
float Graphics::GetAlpha() {
    return gS.alpha;
}
void Graphics::SetBlend(int mode) {
    gS.blend = (mode >= Blend::Mask && mode <= Blend::Shade) ? mode : Blend::Alpha;
}
int Graphics::GetBlend() {
    return gS.blend;
}
void Graphics::SetRotation(float degrees) {
    gS.rotation = degrees;
}
float Graphics::GetRotation() {
    return gS.rotation;
}
void Graphics::SetScale(float x, float y) {
    gS.scaleX = x;
    gS.scaleY = y;
}
void Graphics::GetScale(float& x, float& y) {
    x = gS.scaleX;
    y = gS.scaleY;
}
void Graphics::SetOrigin(float x, float y) {
    gS.originX = x;
    gS.originY = y;
}
void Graphics::GetOrigin(float& x, float& y) {
    x = gS.originX;
    y = gS.originY;
}
void Graphics::SetViewport(int x, int y, int w, int h) {
    gS.vpX = x;
    gS.vpY = y;
    gS.vpW = std::max(0, w);
    gS.vpH = std::max(0, h);
}
void Graphics::GetViewport(int& x, int& y, int& w, int& h) {
    x = gS.vpX;
    y = gS.vpY;
    w = gS.vpW;
    h = gS.vpH;
}
void Graphics::SetClsColor(int r, int g, int b) {
    gS.clsR = std::clamp(r, 0, 255);
    gS.clsG = std::clamp(g, 0, 255);
    gS.clsB = std::clamp(b, 0, 255);
}
void Graphics::SetImageFont(std::shared_ptr<ImageFont> font) {
    gS.font = std::move(font);
}
std::shared_ptr<ImageFont> Graphics::GetImageFont() {
    return gS.font ? gS.font : gS.builtinFont;
}
void Graphics::SetBuiltinFont(std::shared_ptr<ImageFont> font) {
    gS.builtinFont = std::move(font);
}

void Graphics::Cls() {
    if (!gS.renderer) return;
    gS.clearPending = true;
    gS.pendingColor =
        SDL_Color{static_cast<Uint8>(gS.clsR), static_cast<Uint8>(gS.clsG), static_cast<Uint8>(gS.clsB), 255};
}

void Graphics::FinishDrawing() {
    if (gS.renderer && gS.clearPending) ClearNow();
    FlushBatch();
}

void Graphics::DrawImage(Image& image, float x, float y, int frame) {
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    const float hx = image.HandleX(), hy = image.HandleY();
    const float lx[4] = {-hx, w - hx, w - hx, -hx};
    const float ly[4] = {-hy, -hy, h - hy, h - hy};
    DrawTexturedImage(image, frame, lx, ly, x, y, 0, 0, w, h);
}

void Graphics::DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx, float sy,
                                float sw, float sh, float hx, float hy, int frame) {
    const float lx[4] = {-hx, w - hx, w - hx, -hx};
    const float ly[4] = {-hy, -hy, h - hy, h - hy};
    DrawTexturedImage(image, frame, lx, ly, x, y, sx, sy, sw, sh);
}

void Graphics::DrawRect(float x, float y, float w, float h) {
    if (!gS.renderer) return;
    const float lx[4] = {0, w, w, 0};
    const float ly[4] = {0, 0, h, h};
    Quad(nullptr, UntexturedBlend(), lx, ly, x, y, nullptr, nullptr, VertexColor(false));
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2) {
    if (!gS.renderer || gS.dryRun) return;
    const Matrix m = CurrentMatrix();
    const float dx = x2 - x1, dy = y2 - y1;
    const float ax = x1 + gS.originX, ay = y1 + gS.originY;
    const SDL_Color c = VertexColor(false);
    if (gS.clearPending) ClearNow();
    FlushBatch();
    SDL_SetRenderDrawBlendMode(gS.renderer, UntexturedBlend());
    SDL_SetRenderDrawColor(gS.renderer, c.r, c.g, c.b, c.a);
    ApplyClip();
    const float ex = ax + dx * m.ix + dy * m.iy, ey = ay + dx * m.jx + dy * m.jy;
    SDL_RenderDrawLineF(gS.renderer, ax, ay, ex, ey);
    CountDraw(nullptr, std::max(std::abs(ex - ax), std::abs(ey - ay)) + 1.0);
}

void Graphics::DrawText(std::string_view utf8, float x, float y) {
    auto font = GetImageFont();
    if (!gS.renderer || !font) return;
    SDL_Texture* tex = font->Texture();
    if (!tex) return;
    SDL_BlendMode mode = gS.blend == Blend::Light   ? SDL_BLENDMODE_ADD
                         : gS.blend == Blend::Shade ? SDL_BLENDMODE_MOD
                                                    : SDL_BLENDMODE_BLEND;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const SDL_Color color = VertexColor(false);
    float pen = 0;
    for (char32_t cp : TextEncoding::Utf8ToCodePoints(utf8)) {
        const ImageFont::Glyph& g = font->Find(cp);
        if (g.w > 0 && g.h > 0) {
            const float gx = pen + g.left, gy = static_cast<float>(font->Ascent() - g.top);
            const float lx[4] = {gx, gx + g.w, gx + g.w, gx};
            const float ly[4] = {gy, gy, gy + g.h, gy + g.h};
            const float u0 = static_cast<float>(g.x) / tw, u1 = static_cast<float>(g.x + g.w) / tw;
            const float v0 = static_cast<float>(g.y) / th, v1 = static_cast<float>(g.y + g.h) / th;
            const float u[4] = {u0, u1, u1, u0};
            const float v[4] = {v0, v0, v1, v1};
            Quad(tex, mode, lx, ly, x, y, u, v, color);
        }
        pen += static_cast<float>(g.advance);
    }
}

int Graphics::TextWidth(std::string_view utf8) {
    auto font = GetImageFont();
    return font ? font->TextWidth(utf8) : 0;
}

int Graphics::TextHeight() {
    auto font = GetImageFont();
    return font ? font->Height() : 0;
}

const Graphics::FrameStats& Graphics::LastFrameStats() {
    return gS.lastStats;
}
const Graphics::FrameStats& Graphics::CurrentFrameStats() {
    return gS.stats;
}
void Graphics::EndFrameStats(int screenPixels) {
    gS.stats.screenPixels = screenPixels;
    gS.lastStats = gS.stats;
    gS.stats = FrameStats{};
    gS.anyDraw = false;
    gS.lastTexture = nullptr;
}
void Graphics::CountWindowFill(double pixels) {
    CountDraw(gS.target, pixels);
}

bool Graphics::ReadPixels(int x, int y, int w, int h, std::vector<uint8_t>& rgba) {
    if (!gS.renderer || w <= 0 || h <= 0) return false;
    FinishDrawing();
    rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    SDL_Rect rect{x, y, w, h};
    if (SDL_RenderReadPixels(gS.renderer, &rect, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0)
        return false;
    // Opaque draws copy their texels' alpha into the target; a frame is always opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

bool Graphics::SavePNG(const std::string& path, int x, int y, int w, int h) {
    std::vector<uint8_t> pixels;
    if (!ReadPixels(x, y, w, h, pixels)) return false;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

#include "ui/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Curves.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "resources/TImg.h"
#include "ui/TAppObj.h"

namespace {
TAppObj* gFocused = nullptr;
TImgPtr gRing;

// The ring picture: corners of kCell x kCell, the box's corner kReach in from the edge.
constexpr float kCell = 32;
constexpr float kInside = kCell - Focus::kRingReach;  // the ring's part inside the box

void Collect(TAppObj& obj, std::vector<FocusControl>& out) {
    FocusControl c;
    if (obj.FocusBox(c.x, c.y, c.w, c.h)) {
        c.obj = &obj;
        out.push_back(c);
    }
    if (obj.HidesFocus()) return;
    for (const auto& child : obj.Objects)
        if (child && child->isEnabled) Collect(*child, out);
}
}  // namespace

std::vector<FocusControl> Focus::Controls(TAppObj& root) {
    std::vector<FocusControl> out;
    for (const auto& child : root.Objects)
        if (child && child->isEnabled) Collect(*child, out);
    return out;
}

int Focus::Nearest(const std::vector<FocusControl>& controls, int from, int dx, int dy) {
    if (from < 0 || from >= static_cast<int>(controls.size())) return controls.empty() ? -1 : 0;
    const FocusControl& a = controls[static_cast<size_t>(from)];
    // Gap between two ranges along one axis, 0 when they overlap.
    auto gap = [](float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); };
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < controls.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const FocusControl& b = controls[i];
        const bool across = dx != 0;
        // Only what lies that way: its centre ahead.
        const float centreAhead = across ? (b.CentreX() - a.CentreX()) * static_cast<float>(dx)
                                         : (b.CentreY() - a.CentreY()) * static_cast<float>(dy);
        if (centreAhead <= 0) continue;
        const float centreAside =
            across ? std::fabs(b.CentreY() - a.CentreY()) : std::fabs(b.CentreX() - a.CentreX());
        // More ahead than three times aside: a control far off to the side is no step that way
        // (the pad's cross still reaches it over the controls between).
        if (centreAside > 3 * centreAhead) continue;
        // Ahead: the gap between the boxes that way; aside: the gap across it and how far
        // the centres stand apart, so the control beside us comes before one a row off.
        const float ahead =
            across ? gap(a.x, a.x + a.w, b.x, b.x + b.w) : gap(a.y, a.y + a.h, b.y, b.y + b.h);
        const float aside =
            across ? gap(a.y, a.y + a.h, b.y, b.y + b.h) : gap(a.x, a.x + a.w, b.x, b.x + b.w);
        const float score = ahead + 2 * aside + 0.5f * centreAside;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int Focus::Step(const std::vector<FocusControl>& controls, int from, int step) {
    const int n = static_cast<int>(controls.size());
    if (n == 0) return -1;
    if (from < 0 || from >= n) return step > 0 ? 0 : n - 1;
    return ((from + step) % n + n) % n;
}

int Focus::IndexOf(const std::vector<FocusControl>& controls, const TAppObj* obj) {
    if (!obj) return -1;
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].obj == obj) return static_cast<int>(i);
    return -1;
}

TAppObj* Focus::Current() {
    return gFocused;
}

void Focus::SetCurrent(TAppObj* obj) {
    gFocused = obj;
}

void Focus::LoadRing() {
    if (!gRing) gRing = GetImg(AppDirs::BaseDir() + "gfx/gui/FocusRing.png");
}

void Focus::DrawRing(float x, float y, float w, float h, uint64_t timeMs) {
    Image* picture = gRing ? gRing->GetImage() : nullptr;
    if (!picture) return;
    Image& img = *picture;
    const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(timeMs % 1400) / 1400.0f * 2 * Curves::kPi);
    // Warm gold, as the trim of the panels; the picture itself is white.
    Graphics::SetColor(255, 214, 128);
    Graphics::SetBlend(Blend::Light);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(0.75f + 0.25f * pulse);
    // Nine pieces: the corners as drawn, the edges stretched along the box, no middle.
    const float sw = static_cast<float>(img.Width()), sh = static_cast<float>(img.Height());
    const float midW = std::max(0.0f, w - 2 * kInside), midH = std::max(0.0f, h - 2 * kInside);
    const float srcMidW = sw - 2 * kCell, srcMidH = sh - 2 * kCell;
    const float x0 = x - kRingReach, y0 = y - kRingReach;
    const float xs[3] = {x0, x0 + kCell, x0 + kCell + midW};
    const float ys[3] = {y0, y0 + kCell, y0 + kCell + midH};
    const float ws[3] = {kCell, midW, kCell};
    const float hs[3] = {kCell, midH, kCell};
    const float sxs[3] = {0, kCell, sw - kCell};
    const float sys[3] = {0, kCell, sh - kCell};
    const float sws[3] = {kCell, srcMidW, kCell};
    const float shs[3] = {kCell, srcMidH, kCell};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1) continue;
            if (ws[col] <= 0 || hs[row] <= 0) continue;
            Graphics::DrawSubImageRect(img, xs[col], ys[row], ws[col], hs[row], sxs[col], sys[row], sws[col],
                                       shs[row]);
        }
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
    Graphics::SetColor(255, 255, 255);
}

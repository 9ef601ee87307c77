/*
 * Implements the spawner kinds of background object and the picture list they share. Each kind
 * reads its keys in LoadData, clamped to fixed bounds, and loads its pictures in Load. In Update,
 * each kind except the butterflies first drops the sprites that ended on an earlier frame, then
 * advances the rest by speed times Delta. When its TEmitTimer is due, it adds new sprites while
 * its list holds fewer than kMaxSprites. Draw multiplies each sprite's own alpha by
 * BackgroundAlpha and ObjAlpha. The butterflies are a fixed flock, built in LoadData, that Update
 * never grows or shrinks.
 */
#include "effects/TBackgroundSpawners.h"

#include <algorithm>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "effects/BackgroundKeys.h"
#include "effects/TBackground.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

using BackgroundMotion::Plain;
using BackgroundMotion::Point;
using BackgroundMotion::Rand;
using BackgroundMotion::RandReal;
namespace Keys = BackgroundKeys;

namespace {
// These load flags are passed to every picture list in this file.
constexpr int kFlags = 6;
// Upper bounds passed to the key readers: the longest emission interval or lifetime, the largest
// batch, and the largest cloud or fog speed.
constexpr int kSpawnerMaxInterval = 600000;
constexpr int kSpawnerMaxBatch = 100;
constexpr float kSpawnerMaxSpeed = 1000;

// Returns the cubic Bézier point at t in 0..1 using the Bernstein weights. t 0 gives a and t 1
// gives d; t 0.5 weighs a, b, c and d by 0.125, 0.375, 0.375 and 0.125.
Point Cubic(const Point& a, const Point& b, const Point& c, const Point& d, float t) {
    const float u = 1 - t;
    const float k0 = u * u * u, k1 = 3 * u * u * t, k2 = 3 * u * t * t, k3 = t * t * t;
    return {k0 * a.x + k1 * b.x + k2 * c.x + k3 * d.x, k0 * a.y + k1 * b.y + k2 * c.y + k3 * d.y};
}
}  // namespace

// ------------------------------------------------------------------ picture lists
void TBackgroundPictureList::Read(const TBlockFilePtr& block, const std::string& folder) {
    for (const TBlockFilePtr& e : GetEntries(FindPath(block, "Images"), "url")) {
        // Entries without a path are skipped, and so are refused paths. Handles are pushed only
        // with an accepted Url, so Urls, hx and hy stay index-aligned.
        if (e->GetString(0).empty()) continue;
        std::string url = TBackgroundObject::PicturePath(folder, e, 0);
        if (url.empty()) continue;
        Urls.push_back(std::move(url));
        hx.push_back(e->GetFloat(1));
        hy.push_back(e->GetFloat(2));
    }
}

void TBackgroundPictureList::Load(int flags) {
    // Clearing first lets Load run again on a reload without duplicates. Pictures that fail to
    // load are skipped, so Images can be shorter than Urls.
    Images.clear();
    for (const std::string& url : Urls)
        if (auto picture = TBackgroundObject::LoadPicture(url, flags)) Images.push_back(std::move(picture));
}

Image* TBackgroundPictureList::Pick() const {
    if (Images.empty()) return nullptr;
    // The index is uniform from 0 to size minus 1, inclusive.
    return Images[static_cast<size_t>(Rand(0, static_cast<int>(Images.size()) - 1))].get();
}

// ------------------------------------------------------------------ BIRDROUTE
void TBackgroundBirdRoute::LoadData(const TBlockFilePtr& block, const std::string& folder) {
    const std::string target = ReadString(block, "TargetDim");
    TargetDim = target.empty() ? TDim{} : NewDimFromString(target);
    // Speed is the progress along the flight per frame step, so a value of 0.01 crosses the route
    // in about 100 steps.
    Speed = Keys::FloatRange(block, "Speed", 0, {0, 0}, 0, 1);
    Rotation = ReadFloat(block, "Rotation");
    // Emission holds the interval range from value 0, the start spread at value 2 and the
    // batch-size range from value 3.
    Interval = Keys::IntRange(block, "Emission", 0, {0, 0}, 0, kSpawnerMaxInterval);
    StartSpread = Keys::Int(block, "Emission", 2, 0, 0, kSpawnerMaxInterval);
    Count = Keys::IntRange(block, "Emission", 3, {0, 0}, 0, kSpawnerMaxBatch);
    Pictures.Read(block, folder);
}

void TBackgroundBirdRoute::Load() {
    Pictures.Load(kFlags);
    Birds.clear();
}

void TBackgroundBirdRoute::Free() {
    Pictures.Free();
    Birds.clear();
}

void TBackgroundBirdRoute::Emit() {
    // The batch size is drawn once per emission. No bird is made once the list reaches
    // kMaxSprites.
    const int n = Rand(Count.first, Count.second);
    const int64_t now = GameTimeNow();
    for (int k = 0; k < n && Birds.size() < kMaxSprites; ++k) {
        TBackgroundBird b;
        b.Img = Pictures.Pick();
        // Start and end are random points of the two rectangles, so each bird flies its own
        // straight line.
        b.start = BackgroundMotion::InRect(Dim);
        b.end = BackgroundMotion::InRect(TargetDim);
        b.speed = RandReal(Speed.first, Speed.second);
        // Birds of a batch start staggered by up to StartSpread. Until then they neither move nor
        // draw.
        b.startTime = now + Rand(0, StartSpread);
        Birds.push_back(b);
    }
}

void TBackgroundBirdRoute::Update() {
    const int64_t now = GameTimeNow();
    // Removal comes before advancing, so a bird that reaches p = 1 is still drawn once at its end
    // point.
    std::erase_if(Birds, [](const TBackgroundBird& b) { return b.p >= 1; });
    for (TBackgroundBird& b : Birds)
        if (now >= b.startTime) b.p = std::min(1.0f, b.p + b.speed * Delta);
    // The interval argument is drawn anew on each call. Nothing is emitted without loaded
    // pictures, which keeps Pick from returning null in Emit.
    if (!Pictures.Images.empty() && Timer.Due(now, Rand(Interval.first, Interval.second))) Emit();
}

void TBackgroundBirdRoute::Draw() {
    const int64_t now = GameTimeNow();
    for (const TBackgroundBird& b : Birds) {
        if (now < b.startTime || !b.Img) continue;
        // The bird's own alpha ramps up over the first tenth of the flight and down over the last
        // tenth. p 0.05 gives 0.5, p 0.5 gives 1 and p 0.95 gives 0.5.
        const float own = b.p < 0.1f ? b.p / 0.1f : b.p <= 0.9f ? 1 : 1 - (b.p - 0.9f) / 0.1f;
        Plain(own * BackgroundAlpha() * ObjAlpha);
        Graphics::SetRotation(Rotation);
        // The position is a linear interpolation from start to end by p.
        DrawCentred(*b.Img, b.start.x + (b.end.x - b.start.x) * b.p, b.start.y + (b.end.y - b.start.y) * b.p);
    }
}

// ------------------------------------------------------------------ ROUTE
void TBackgroundRoute::LoadData(const TBlockFilePtr& block, const std::string& folder) {
    Track = NewTrackFromString(ReadString(block, "Track"));
    // Every track key is moved left by 171 drawing units as it is read.
    for (TDim& key : Track.dim) key.x -= 171;
    // Speed is one progress step, clamped to 0..1, shared by every sprite of the route.
    Speed = Keys::Float(block, "Speed", 0, 0, 0, 1);
    EmitTime = Keys::IntRange(block, "Emission", 0, {0, 0}, 0, kSpawnerMaxInterval);
    // AlphaBorder gives the progress where the fade in ends and the fade out starts. Its default
    // of 0 and 1 means no fading.
    const auto border = Keys::FloatRange(block, "AlphaBorder", 0, {0, 1}, 0, 1);
    MinP = border.first, MaxP = border.second;
    Pictures.Read(block, folder);
    // An empty track is reported at its key, and Usable then returns false.
    if (Track.dim.empty()) Keys::Report(block, "Track", "the track has no keys");
}

void TBackgroundRoute::Load() {
    Pictures.Load(kFlags);
    Objects.clear();
}

void TBackgroundRoute::Free() {
    Pictures.Free();
    Objects.clear();
}

// The alpha is piecewise linear. With MinP 0.2 and MaxP 0.8, p 0.1 gives 0.5, p 0.5 gives 1 and p
// 0.9 gives 0.5.
float TBackgroundRoute::AlphaAt(float p) const {
    if (p < MinP) return p / MinP;  // MinP > 0 here: p is never below 0
    if (p <= MaxP) return 1;
    return 1 - (p - MaxP) / (1 - MaxP);  // MaxP < 1 here: p is at most 1
}

void TBackgroundRoute::Update() {
    std::erase_if(Objects, [](const TRouteObj& o) { return o.p >= 1; });
    for (TRouteObj& o : Objects) {
        if (o.fresh) {
            o.fresh = false;
            continue;
        }
        o.p = std::min(1.0f, o.p + o.speed * Delta);
    }
    // Emission stops at kMaxSprites. Unlike the other spawners, a route adds only one sprite per
    // due emission.
    if (Pictures.Images.empty() || Track.dim.empty() || Objects.size() >= kMaxSprites) return;
    if (!Timer.Due(GameTimeNow(), Rand(EmitTime.first, EmitTime.second))) return;
    const size_t i = static_cast<size_t>(Rand(0, static_cast<int>(Pictures.Images.size()) - 1));
    TRouteObj o;
    o.Img = Pictures.Images[i].get();
    // Handles belong to the url entries; pictures that failed to load shift nothing here
    // because a list with a missing picture keeps the first handles.
    o.hx = i < Pictures.hx.size() ? Pictures.hx[i] : 0;
    o.hy = i < Pictures.hy.size() ? Pictures.hy[i] : 0;
    o.speed = Speed;
    Objects.push_back(o);
}

void TBackgroundRoute::Draw() {
    for (TRouteObj& o : Objects) {
        // PutDim writes the track position for progress p into the sprite's d, so positions are
        // worked out only when drawing.
        Track.PutDim(o.d, o.p);
        Plain(AlphaAt(o.p) * BackgroundAlpha() * ObjAlpha);
        if (o.Img) DrawAt(*o.Img, o.d.x, o.d.y, o.hx, o.hy);
    }
}

// ------------------------------------------------------------------ CLOUDAREA
void TBackgroundCloudArea::LoadData(const TBlockFilePtr& block, const std::string& folder) {
    // Speed may be negative; its sign picks the direction the cloud travels.
    Speed = Keys::FloatRange(block, "Speed", 0, {0, 0}, -kSpawnerMaxSpeed, kSpawnerMaxSpeed);
    Alpha = Keys::FloatRange(block, "Alpha", 0, {0, 0}, 0, 1);
    Interval = Keys::IntRange(block, "Emission", 0, {0, 0}, 0, kSpawnerMaxInterval);
    // Emission value 2 is the number of clouds in each batch.
    Count = Keys::Int(block, "Emission", 2, 0, 0, kSpawnerMaxBatch);
    Pictures.Read(block, folder);
}

void TBackgroundCloudArea::Load() {
    Pictures.Load(kFlags);
    Clouds.clear();
}

void TBackgroundCloudArea::Free() {
    Pictures.Free();
    Clouds.clear();
}

void TBackgroundCloudArea::Update() {
    // Clouds marked gone on the last update are dropped before the rest move.
    std::erase_if(Clouds, [](const TCloudObj& c) { return c.gone; });
    const float left = Dim.x, right = Dim.x + Dim.w;
    for (TCloudObj& c : Clouds) {
        c.x += c.speed * Delta;
        const float w = c.Img ? static_cast<float>(c.Img->Width()) : 0;
        // Fading in past the edge it entered by, out toward the edge it leaves by; a cloud
        // moving left mirrors one moving right.
        const float in = c.speed >= 0 ? c.x - left : right - (c.x + w);
        const float out = c.speed >= 0 ? (c.x + w) - static_cast<float>(BackgroundMotion::Whole(right - 128))
                                       : static_cast<float>(BackgroundMotion::Whole(left + 128)) - c.x;
        // The cloud fades in over the first 128 units past its entry edge. Before that edge, in is
        // negative and the alpha is 0.
        c.alpha = in < 128 ? std::max(0.0f, in) / 128 : 1;
        if (out > 0) {
            const float f = std::min(out, 128.0f);
            c.alpha = std::min(c.alpha, 1 - f / 128);
            // A cloud is marked gone once its leading edge is 128 units past that line, at the
            // exit edge, and it is dropped on the next update.
            if (f >= 128) c.gone = true;
        }
    }
    if (Pictures.Images.empty() || !Timer.Due(GameTimeNow(), Rand(Interval.first, Interval.second))) return;
    for (int k = 0; k < Count && Clouds.size() < kMaxSprites; ++k) {
        TCloudObj c;
        c.Img = Pictures.Pick();
        c.speed = RandReal(Speed.first, Speed.second);
        // Pick cannot return null here because Images was checked as non-empty above.
        const float w = static_cast<float>(c.Img->Width());
        // A rightward cloud starts with its left side at the left edge, a leftward one with its
        // right side at the right edge, so in starts at 0.
        c.x = c.speed >= 0 ? left : right - w;
        // y is a whole-number offset within the rectangle's height.
        c.y = Dim.y + static_cast<float>(Rand(0, BackgroundMotion::Whole(Dim.h)));
        c.strength = RandReal(Alpha.first, Alpha.second);
        Clouds.push_back(c);
    }
}

void TBackgroundCloudArea::Draw() {
    for (const TCloudObj& c : Clouds) {
        if (!c.Img) continue;
        Plain(c.alpha * c.strength * BackgroundAlpha() * ObjAlpha);
        DrawAt(*c.Img, c.x, c.y, 0, 0);
    }
}

// ------------------------------------------------------------------ FOG
void TBackgroundFog::LoadData(const TBlockFilePtr& block, const std::string& folder) {
    Speed = Keys::FloatRange(block, "Speed", 0, {0, 0}, 0, kSpawnerMaxSpeed);
    Alpha = Keys::FloatRange(block, "Alpha", 0, {0, 0}, 0, 1);
    Scale = Keys::FloatRange(block, "Scale", 0, {0, 0}, 0, 100);
    Interval = Keys::IntRange(block, "Emission", 0, {0, 0}, 0, kSpawnerMaxInterval);
    Count = Keys::Int(block, "Emission", 2, 0, 0, kSpawnerMaxBatch);
    LifeTime = Keys::IntRange(block, "LifeTime", 0, {0, 0}, 0, kSpawnerMaxInterval);
    Pictures.Read(block, folder);
}

void TBackgroundFog::Load() {
    Pictures.Load(kFlags);
    Patches.clear();
}

void TBackgroundFog::Free() {
    Pictures.Free();
    Patches.clear();
}

void TBackgroundFog::Update() {
    const int64_t now = GameTimeNow();
    // A patch is removed only after its target turned 0 and its fade reached 0. New patches start
    // at fade 0 with target 1, so they are kept.
    std::erase_if(Patches, [](const TFogObj& f) { return f.fade == 0 && f.target == 0; });
    for (TFogObj& f : Patches) {
        // Past its end time a patch's target drops to 0, and from then on it fades out.
        if (now > f.endTime) f.target = 0;
        f.fade = Approach(f.fade, f.target, 0.01f, -1);
        f.x += f.speed * Delta;
    }
    if (Pictures.Images.empty() || !Timer.Due(now, Rand(Interval.first, Interval.second))) return;
    for (int k = 0; k < Count && Patches.size() < kMaxSprites; ++k) {
        TFogObj f;
        f.Img = Pictures.Pick();
        // The speed magnitude is random within the range, and the direction is left or right at
        // random.
        f.speed = RandReal(Speed.first, Speed.second) * (Rand(0, 1) ? 1.0f : -1.0f);
        f.scale = RandReal(Scale.first, Scale.second);
        const Point p = BackgroundMotion::InRect(Dim);
        f.x = p.x, f.y = p.y;
        f.strength = RandReal(Alpha.first, Alpha.second);
        f.endTime = now + Rand(LifeTime.first, LifeTime.second);
        Patches.push_back(f);
    }
}

void TBackgroundFog::Draw() {
    for (const TFogObj& f : Patches) {
        if (!f.Img) continue;
        Plain(f.fade * f.strength * BackgroundAlpha() * ObjAlpha);
        Graphics::SetScale(f.scale, f.scale);
        DrawAt(*f.Img, f.x, f.y, 0, 0);
    }
}

// ------------------------------------------------------------------ BUTTERFLYS
void TBackgroundButterflys::LoadData(const TBlockFilePtr& block, const std::string& folder) {
    Pictures.Read(block, folder);
    // Count is clamped to 0..200. The flock is built only here, and Update never adds or removes
    // members.
    const int count = Keys::Int(block, "Count", 0, 0, 0, 200);
    Flock.clear();
    for (int k = 0; k < count; ++k) {
        TBackButterfly b;
        // Pictures are dealt out in turn by entry index: with three urls, butterflies 0, 1, 2 and
        // 3 get pictures 0, 1, 2 and 0.
        b.picture = Pictures.Urls.empty() ? 0 : static_cast<size_t>(k) % Pictures.Urls.size();
        // Each butterfly draws its own speed here; no key sets it.
        b.speed = RandReal(0.0025f, 0.004f);
        b.at = BackgroundMotion::InRect(Dim);
        Flock.push_back(b);
    }
}

void TBackgroundButterflys::Load() {
    Pictures.Load(kFlags);
}

void TBackgroundButterflys::Free() {
    Pictures.Free();
}

void TBackgroundButterflys::Update() {
    const int64_t now = GameTimeNow();
    for (TBackButterfly& b : Flock) {
        if (!b.flying) {
            // A waitUntil of 0 means no rest is scheduled yet; a rest of 100 to 500 units of game
            // time is then drawn.
            if (b.waitUntil == 0) b.waitUntil = now + 100 * Rand(1, 5);
            if (now < b.waitUntil) continue;
            // A hop up and over to the next point, like a butterfly rising off a flower.
            b.from = b.at;
            b.to = BackgroundMotion::InRect(Dim);
            // dir is +1 for a hop to the right and -1 for a hop to the left.
            const float dir = b.to.x >= b.from.x ? 1.0f : -1.0f;
            // The control points lie behind the start and beyond the end horizontally, and 64 to
            // 100 units higher (smaller y), which arches the path.
            b.c1 = {b.from.x - dir * static_cast<float>(Rand(32, 64)),
                    b.from.y - static_cast<float>(Rand(64, 100))};
            b.c2 = {b.to.x + dir * static_cast<float>(Rand(32, 64)),
                    b.to.y - static_cast<float>(Rand(64, 100))};
            b.p = 0;
            b.flying = true;
        }
        b.p = std::min(1.0f, b.p + b.speed * Delta);
        // Progress is eased by the sine of 90·p degrees, fast at take-off and slowing toward the
        // landing; p 0.5 gives t of about 0.707.
        b.at = Cubic(b.from, b.c1, b.c2, b.to, Curves::SinDeg(90 * b.p));
        // On arrival, at equals to, and the next update schedules a new rest.
        if (b.p >= 1) {
            b.flying = false;
            b.waitUntil = 0;
        }
    }
}

void TBackgroundButterflys::Draw() {
    if (Pictures.Images.empty()) return;
    for (const TBackButterfly& b : Flock) {
        // The modulo keeps the index inside Images when fewer pictures loaded than there are urls.
        Image& picture = *Pictures.Images[b.picture % Pictures.Images.size()];
        Plain(BackgroundAlpha() * ObjAlpha);
        DrawCentred(picture, b.at.x, b.at.y);
    }
}

/*
 * Runs the single-picture background movers. Each LoadData reads its settings from a block, Load
 * and Free own the pictures, and Update moves state on by Delta or by GameTimeNow(). Each Draw
 * then sets blend, colour, scale, rotation and alpha before drawing at the moved position. Several
 * Updates call a private Step twice per frame, so those movers run at double rate. The helpers in
 * the anonymous namespace apply an object's own graphics state, read swing settings within the
 * mover limits and work out a quadratic curve for fairy flights.
 */
#include "effects/TBackgroundMovers.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "effects/BackgroundKeys.h"
#include "effects/ParticleRecipes.h"
#include "effects/TBackground.h"
#include "effects/TParticlePackage.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

using BackgroundMotion::Plain;
using BackgroundMotion::Point;
using BackgroundMotion::Rand;
using BackgroundMotion::RandReal;
namespace Keys = BackgroundKeys;

namespace {
// This is the upper clamp for speeds read here; swing angles are clamped to plus or minus
// kMoverMaxAngle.
constexpr float kMoverMaxSpeed = 10;
constexpr float kMoverMaxAngle = 360;

// The object's own blend, colour and scale (not its colour's alpha).
void Standard(const TBackgroundObject& o, float alpha, float rotation) {
    Graphics::SetBlend(o.Blend);
    Graphics::SetColor(o.RGB.r, o.RGB.g, o.RGB.b);
    Graphics::SetScale(o.TFR.sx, o.TFR.sy);
    Graphics::SetRotation(rotation);
    Graphics::SetAlpha(alpha);
}

// Index 0 of the key is the swing's angle in [-360, 360] and index 1 its speed in [0, 10], each
// with default 0, passed on to TSwing::Random.
TSwing ReadSwing(const TBlockFilePtr& block, std::string_view key) {
    return TSwing::Random(Keys::Float(block, key, 0, 0, -kMoverMaxAngle, kMoverMaxAngle),
                          Keys::Float(block, key, 1, 0, 0, kMoverMaxSpeed));
}

// Reads index 0 of the key, with fallback passed as Keys::Float's default and the value clamped to
// [lo, hi].
float Optional(const TBlockFilePtr& block, std::string_view key, float fallback, float lo, float hi) {
    return Keys::Float(block, key, 0, fallback, lo, hi);
}

// This is a quadratic curve from a to b, pulled toward c. At t 0.5 it gives a/4 + c/2 + b/4: with
// a.x 0, c.x 100 and b.x 40 that is 60.
Point Quadratic(const Point& a, const Point& c, const Point& b, float t) {
    const float u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}
}  // namespace

// ------------------------------------------------------------------ pictures with a handle
void TBackgroundPicture::Load() {
    Picture = LoadPicture(Url, Flags);
}

void TBackgroundPicture::Free() {
    Picture.reset();
}

void TBackgroundPicture::ReadHandle(const TBlockFilePtr& block) {
    hx = ReadFloat(block, "Handle", 0);
    hy = ReadFloat(block, "Handle", 1);
}

void TBackgroundPicture::DrawPicture(float x, float y) {
    if (!Picture) return;
    // A centred picture ignores hx and hy.
    if (centred) {
        DrawCentred(*Picture, x, y);
    } else {
        DrawAt(*Picture, x, y, hx, hy);
    }
}

void TBackgroundPicture::UpdateShowEffect() {
    if (!Picture) return;
    const float w = static_cast<float>(Picture->Width()), h = static_cast<float>(Picture->Height());
    // The glow rectangle starts at the position minus the handle, the same corner DrawPicture
    // uses.
    GlowOver(Dim.x - (centred ? w / 2 : hx), Dim.y - (centred ? h / 2 : hy), w, h);
}

// ------------------------------------------------------------------ BOAT
void TBackgroundBoat::LoadData(const TBlockFilePtr& block, const std::string&) {
    ReadHandle(block);
    Angle = ReadSwing(block, "Angle");
    Jump = ReadSwing(block, "Jump");
}

void TBackgroundBoat::Update() {
    Angle.Update();
    Jump.Update();
}

void TBackgroundBoat::Draw() {
    Plain(BackgroundAlpha() * ObjAlpha);
    Graphics::SetRotation(Angle.Value());
    // Jump is subtracted, so a positive swing lifts the boat up the screen.
    DrawPicture(Dim.x, Dim.y - Jump.Value());
}

// ------------------------------------------------------------------ PULSEIMAGE
void TBackgroundPulseImage::LoadData(const TBlockFilePtr& block, const std::string&) {
    Flags = ImageFlags::Default;
    // Pulse index 0 is the base alpha in [0, 1], index 1 the amount in [-1, 1] and index 2 the
    // pulsar speed. With Base 0.5, Amount 0.3 and Pulsar.p at 1, the drawn alpha is 0.8 before
    // background and object alpha.
    Base = Keys::Float(block, "Pulse", 0, 0, 0, 1);
    Amount = Keys::Float(block, "Pulse", 1, 0, -1, 1);
    Pulsar = TPulsar::NewPulsar(Keys::Float(block, "Pulse", 2, 0, 0, kMoverMaxSpeed), -1);
}

void TBackgroundPulseImage::Update() {
    Pulsar.Update();
}

void TBackgroundPulseImage::Draw() {
    Standard(*this, (Base + Amount * Pulsar.p) * BackgroundAlpha() * ObjAlpha, TFR.Rotation);
    DrawPicture(Dim.x, Dim.y);
}

// ------------------------------------------------------------------ WAVINGOBJECT
void TBackgroundWavingObject::LoadData(const TBlockFilePtr& block, const std::string&) {
    ReadHandle(block);
    Speed = Keys::Float(block, "Speed", 0, 0, 0, kMoverMaxSpeed);
    Rotation = ReadFloat(block, "Rotation");
    // A random start phase and direction keep several waving objects out of step.
    p = RandReal(-1, 1);
    target = Rand(0, 1) ? 1.0f : -1.0f;
}

void TBackgroundWavingObject::Update() {
    p = Approach(p, target, Speed, -1);
    // The direction flips only once p equals target exactly, so p runs back and forth between -1
    // and 1.
    if (p == target) target = p == -1 ? 1.0f : -1.0f;
}

void TBackgroundWavingObject::Draw() {
    // cos(180p) gives -Rotation at both ends and +Rotation at p = 0, so each run from one end to
    // the other swings out and back once.
    Standard(*this, BackgroundAlpha() * ObjAlpha, Rotation * Curves::CosDeg(180 * p));
    DrawPicture(Dim.x, Dim.y);
}

// ------------------------------------------------------------------ HEAD
void TBackgroundHead::LoadData(const TBlockFilePtr& block, const std::string&) {
    ReadHandle(block);
    Speed = Keys::Float(block, "Speed", 0, 0, 0, kMoverMaxSpeed);
    Rotation = ReadFloat(block, "Rotation");
}

void TBackgroundHead::Step() {
    p = Approach(p, target, Speed, -1);
    const int64_t now = GameTimeNow();
    if (now >= wait) {
        // Turn, hold a while, turn back.
        wait = now + 1000 * (target != 0 ? Rand(2, 4) : Rand(2, 3));
        target = target == 0 ? 1.0f : 0.0f;
    }
}

void TBackgroundHead::Update() {
    // It turns at twice its speed: once for the frame, once more as it is drawn.
    Step();
    Step();
}

void TBackgroundHead::Draw() {
    // Only BackgroundAlpha is used here, not ObjAlpha. sin(90p) turns the head from 0 at p 0 to
    // the full Rotation at p 1.
    Standard(*this, BackgroundAlpha(), Rotation * Curves::SinDeg(90 * p));
    DrawPicture(Dim.x, Dim.y);
}

// ------------------------------------------------------------------ HAND
void TBackgroundHand::LoadData(const TBlockFilePtr& block, const std::string&) {
    ReadHandle(block);
    for (const TBlockFilePtr& e : GetEntries(FindPath(block, "Moves"), "Move"))
        Moves.push_back({e->GetFloat(0), e->GetFloat(1), std::clamp(e->GetInt(2), 0, 600000)});
    if (Moves.empty()) Keys::Report(block, "Moves", "no moves");
}

void TBackgroundHand::Step() {
    // With no moves there is nothing to index, and Usable() reports false.
    if (Moves.empty()) return;
    const THandMove& m = Moves[current];
    // The offset moves at 0.025 per step and the rotation at 0.05 toward the current move's pose.
    offset = Approach(offset, m.offset, 0.025f, -1);
    rotation = Approach(rotation, m.rotation, 0.05f, -1);
    const int64_t now = GameTimeNow();
    if (now > wait) {
        // The cycle moves on once the time is up, whether or not the pose was reached, and wraps
        // to move 0 after the last.
        current = (current + 1) % Moves.size();
        wait = now + Moves[current].pause;
    }
}

void TBackgroundHand::Update() {
    Step();
    Step();
}

void TBackgroundHand::Draw() {
    Standard(*this, BackgroundAlpha(), rotation);
    DrawPicture(Dim.x + offset, Dim.y);
}

// ------------------------------------------------------------------ FAIRIE
TBackgroundFairie::TBackgroundFairie() {
    // Fairies draw centred on their flight point, and their LoadData reads no Handle.
    centred = true;
}
TBackgroundFairie::~TBackgroundFairie() = default;

void TBackgroundFairie::LoadData(const TBlockFilePtr& block, const std::string&) {
    for (const TBlockFilePtr& c : GetBlocks(block, "Case")) {
        TFairieCase fc;
        // Each Case gives three areas: Dim, where a flight starts; Target, where it ends; and Mod,
        // where the curve's control point is picked.
        fc.start = NewDimFromString(ReadString(c, "Dim"));
        fc.target = NewDimFromString(ReadString(c, "Target"));
        fc.mod = NewDimFromString(ReadString(c, "Mod"));
        fc.speed = Keys::Float(c, "Speed", 0, 0, 0, 1);
        fc.rot1 = ReadFloat(c, "Rotation", 0);
        fc.rot2 = ReadFloat(c, "Rotation", 1);
        const float f = ReadFloat(c, "ScaleFactor");
        // A zero ScaleFactor is treated as 1.
        fc.scaleFactor = f != 0 ? f : 1;
        Cases.push_back(fc);
    }
    // Time is the rest range between flights. Both ends default to 0 and lie within 0..600000.
    Time = Keys::IntRange(block, "Time", 0, {0, 0}, 0, 600000);
    if (Cases.empty())
        Keys::Report(block, "Case", "no flights");
    else
        StartFairie();
}

void TBackgroundFairie::MakePools() {
    Package = NewPackage(kTrailSlots);
}

void TBackgroundFairie::Free() {
    TBackgroundPicture::Free();
    // This clears the trail's particles; the Package object stays allocated for the next Load.
    if (Package) Package->Clear();
}

void TBackgroundFairie::StartFairie() {
    // Picks a case at random. Cases must not be empty, and both callers check that first.
    caseIndex = static_cast<size_t>(Rand(0, static_cast<int>(Cases.size()) - 1));
    const TFairieCase& c = Cases[caseIndex];
    from = BackgroundMotion::InRect(c.start);
    to = BackgroundMotion::InRect(c.target);
    control = BackgroundMotion::InRect(c.mod);
    p = 0;
    at = from;
    resting = false;
}

void TBackgroundFairie::UpdateTrail() {
    const int64_t now = GameTimeNow();
    if (now <= trailTime || !Package) return;
    // At most one burst every 50 ms, each of two glows placed up to 16 units around the rounded
    // position.
    trailTime = now + 50;
    for (int k = 0; k < 2; ++k)
        GlowFairy(BackgroundMotion::Whole(at.x) + Rand(-16, 16),
                  BackgroundMotion::Whole(at.y) + Rand(-16, 16), Package.get());
}

void TBackgroundFairie::Update() {
    if (Cases.empty()) return;
    const int64_t now = GameTimeNow();
    if (resting) {
        if (now >= restUntil) StartFairie();
        return;
    }
    const TFairieCase& c = Cases[caseIndex];
    p = std::min(1.0f, p + c.speed * Delta);
    // p grows evenly by speed times Delta, up to 1. Easing through sin(90p) slows the fairy as it
    // arrives: p 0.5 gives t of about 0.71.
    at = Quadratic(from, control, to, Curves::SinDeg(90 * p));
    TFR.Rotation = c.rot1 + (c.rot2 - c.rot1) * p;
    UpdateTrail();
    if (p >= 1) {
        resting = true;
        // While resting, Update returns early, so the fairy stays at `to` and lays no trail until
        // StartFairie runs again.
        restUntil = now + Rand(Time.first, Time.second);
    }
}

void TBackgroundFairie::DrawPool() {
    if (!Package) return;
    // The trail's glows are large: the colour's alpha softens them as it does the fairy.
    Package->PackageAlpha = RGB.a * BackgroundAlpha() * ObjAlpha;
    DrawPackage(Package.get());
}

void TBackgroundFairie::Draw() {
    DrawPool();
    if (Cases.empty()) return;
    Standard(*this, RGB.a * BackgroundAlpha() * ObjAlpha, TFR.Rotation);
    // The case's ScaleFactor stretches only horizontally, replacing the scale Standard set.
    Graphics::SetScale(TFR.sx * Cases[caseIndex].scaleFactor, TFR.sy);
    DrawPicture(at.x, at.y);
}

// ------------------------------------------------------------------ FAIRIE2
void TBackgroundFairie2::LoadData(const TBlockFilePtr& block, const std::string&) {
    Angle = ReadSwing(block, "Angle");
    Jump = ReadSwing(block, "Jump");
    // No cases are read, so the flight code in the base class never runs, and Usable is overridden
    // to report true anyway.
    at = {Dim.x, Dim.y};
}

void TBackgroundFairie2::Update() {
    Angle.Update();
    Jump.Update();
    // The fairy hovers at Dim, lifted by Jump, and the trail follows that point.
    at = {Dim.x, Dim.y - Jump.Value()};
    UpdateTrail();
}

void TBackgroundFairie2::Draw() {
    DrawPool();
    Plain(RGB.a * BackgroundAlpha() * ObjAlpha);
    Graphics::SetRotation(Angle.Value());
    DrawPicture(at.x, at.y);
}

// ------------------------------------------------------------------ SINGLEBUTTERFLY
void TBackSingleButterfly::LoadData(const TBlockFilePtr& block, const std::string&) {
    // When the keys are absent, Move defaults to 64 at speed 0.005, Angle to 8 at 0.02 and
    // ScaleFactor to 1.
    Move = TSwing::FromRest(Optional(block, "Move", 64, -1000, 1000),
                            Optional(block, "MoveSpeed", 0.005f, 0, 1));
    Angle = TSwing::FromRest(Optional(block, "Angle", 8, -kMoverMaxAngle, kMoverMaxAngle),
                             Optional(block, "AngleSpeed", 0.02f, 0, 1));
    ScaleFactor = Optional(block, "ScaleFactor", 1, -10, 10);
    // n 0 picks the blue wings and n 1 the purple ones.
    n = Keys::Int(block, "n", 0, 0, 0, 1);
}

void TBackSingleButterfly::Load() {
    // Blue and purple wings, four frames each.
    const std::string colour = n == 0 ? "Blue" : "Purple";
    Frames.clear();
    for (int k = 0; k < 4; ++k) {
        auto picture = LoadPicture(
            AppDirs::BaseDir() + "gfx/backgrounds/Town/" + colour + "-BF-" + std::to_string(k) + ".png",
            ImageFlags::Default);
        // If any frame fails to load, none are kept, and Draw, which needs exactly four, skips the
        // butterfly.
        if (!picture) {
            Frames.clear();
            return;
        }
        Frames.push_back(std::move(picture));
    }
}

void TBackSingleButterfly::Free() {
    Frames.clear();
}

void TBackSingleButterfly::Update() {
    Angle.Update();
    Move.Update();
    const int64_t now = GameTimeNow();
    if (now > frameTime) {
        frameTime = now + 75;
        // frame cycles 0 to 5 every 75 ms, and kOrder maps these to pictures 0, 1, 2, 3, 2, 1, so
        // a full wingbeat takes 450 ms.
        frame = (frame + 1) % 6;
    }
}

void TBackSingleButterfly::Draw() {
    if (Frames.size() != 4) return;
    static constexpr int kOrder[6] = {0, 1, 2, 3, 2, 1};
    Plain(BackgroundAlpha() * ObjAlpha);
    Graphics::SetRotation(Angle.Value());
    Graphics::SetScale(ScaleFactor, 1);
    if (n == 0) {
        // The two colours' pictures use different handles: x 17 for blue and 15 for purple.
        DrawAt(*Frames[static_cast<size_t>(kOrder[frame])], Dim.x, Dim.y + Move.Value(), 17, 23);
    } else {
        DrawAt(*Frames[static_cast<size_t>(kOrder[frame])], Dim.x, Dim.y + Move.Value(), 15, 23);
    }
}

// ------------------------------------------------------------------ FLAG
void TBackFlag::LoadData(const TBlockFilePtr& block, const std::string&) {
    // There is one flag picture: any other index shows it too.
    if (ReadInt(block, "FlagIndex") != 0) Keys::Report(block, "FlagIndex", "only flag 0 exists, it is used");
    Pulse.speed = 0.05f;
    // A random phase and direction keep several flags out of step.
    Pulse.p = RandReal(0, 1);
    Pulse.target = Rand(0, 1) ? 1.0f : 0.0f;
}

void TBackFlag::Load() {
    Picture = LoadPicture(AppDirs::BaseDir() + "gfx/backgrounds/Imperial/flag.png", ImageFlags::Default);
}

void TBackFlag::Free() {
    Picture.reset();
}

void TBackFlag::Update() {
    Pulse.Update();
}

void TBackFlag::Draw() {
    if (!Picture) return;
    // As Pulse.p goes from 0 to 1, c falls from 1 to -1: rotation goes from 2 to -2 degrees and
    // width from 1.0 to 0.5.
    const float c = Curves::CosDeg(180 * Pulse.p);
    Plain(BackgroundAlpha() * ObjAlpha);
    Graphics::SetRotation(2 * c);
    Graphics::SetScale(0.75f + 0.25f * c, 1);
    DrawAt(*Picture, Dim.x, Dim.y, 20, 7);
}

// ------------------------------------------------------------------ WAVE
namespace {
std::shared_ptr<Image>& WaveSlot(int i) {
    // These static slots are shared by every WAVE object. TBackWaves does not override Free, so
    // the pictures stay loaded.
    static std::shared_ptr<Image> waves[3];
    return waves[i];
}
}  // namespace

void TBackWaves::Setup() {
    for (int i = 0; i < 3; ++i) {
        // Filled slots are skipped, so only an empty slot, including one whose load failed, is
        // loaded again.
        if (WaveSlot(i)) continue;
        WaveSlot(i) = LoadPicture(
            AppDirs::BaseDir() + "gfx/backgrounds/mapscreen/WorldMapWave" + std::to_string(i + 1) + ".PNG",
            6);
    }
}

Image* TBackWaves::WavePicture(int index) {
    // An out-of-range index gives null, and Draw then skips the wave.
    if (index < 0 || index > 2) return nullptr;
    return WaveSlot(index).get();
}

void TBackWaves::LoadData(const TBlockFilePtr& block, const std::string&) {
    ImageIndex = Keys::Int(block, "ImageIndex", 0, 0, 0, 2);
    rot = RandReal(0, 1), width = RandReal(0, 1), height = RandReal(0, 1), shine = RandReal(0, 1);
    rotTarget = static_cast<float>(Rand(0, 1));
    widthTarget = static_cast<float>(Rand(0, 1));
    heightTarget = static_cast<float>(Rand(0, 1));
    shineTarget = static_cast<float>(Rand(0, 1));
}

void TBackWaves::Load() {
    Setup();
}

void TBackWaves::Step() {
    // Rotation, width and height swell toward a random top and back to 0; the shine runs
    // up (or down) and jumps back, a sawtooth.
    auto swell = [](float& v, float& t, float speed) {
        v = Approach(v, t, speed, -1);
        // On reaching 0 a value picks a new top in [0.7, 1]; on reaching its top it heads back to
        // 0.
        if (v == t) t = t == 0 ? RandReal(0.7f, 1) : 0;
    };
    swell(rot, rotTarget, 0.03f);
    swell(width, widthTarget, 0.005f);
    swell(height, heightTarget, 0.005f);
    shine = Approach(shine, shineTarget, 0.01f, -1);
    // On reaching its target, shine jumps to the opposite end and keeps running the same way. With
    // target 1 it climbs to 1, restarts at 0 and climbs again.
    if (shine == shineTarget) shine = 1 - shineTarget;
}

void TBackWaves::Update() {
    Step();
    Step();
}

void TBackWaves::Draw() {
    Image* picture = WavePicture(ImageIndex);
    if (!picture) return;
    Graphics::SetBlend(Blend::Light);
    Graphics::SetColor(255, 255, 255);
    // Rotation stays within 2 degrees either way, width scales from 1 to 1.4 and alpha ranges from
    // 0.7 to 0.95.
    Graphics::SetRotation(2 * Curves::CosDeg(180 * rot));
    Graphics::SetScale(1 + 0.4f * Curves::SinDeg(180 * width), 1);
    Graphics::SetAlpha(0.7f + 0.25f * Curves::SinDeg(90 * shine));
    DrawCentred(*picture, Dim.x, Dim.y);
}

// ------------------------------------------------------------------ WALKINGHUMAN
void TWalkingHuman::LoadData(const TBlockFilePtr& block, const std::string&) {
    Flags = ImageFlags::Default;
    ReadHandle(block);
    for (const TBlockFilePtr& e : GetEntries(FindPath(block, "Points"), "Point")) {
        // x is shifted left by 171, speed is clamped to [0, 1], the waits are at least 0 and
        // swapped if given the wrong way round.
        TWalkPoint w{static_cast<float>(e->GetInt(0) - 171), static_cast<float>(e->GetInt(1)),
                     std::clamp(e->GetFloat(2), 0.0f, 1.0f), std::max(0, e->GetInt(3)),
                     std::max(0, e->GetInt(4))};
        if (w.waitMax < w.waitMin) std::swap(w.waitMin, w.waitMax);
        Points.push_back(w);
    }
    if (Points.empty()) {
        Keys::Report(block, "Points", "no points to walk");
        return;
    }
    // A random start segment and position along it keep several walkers out of step.
    from = static_cast<size_t>(Rand(0, static_cast<int>(Points.size()) - 1));
    p = RandReal(0, 1);
}

Point TWalkingHuman::CountPosition() const {
    if (Points.empty()) return {};
    const TWalkPoint& a = Points[from];
    const TWalkPoint& b = Points[(from + 1) % Points.size()];
    return {a.x + (b.x - a.x) * p, a.y + (b.y - a.y) * p};
}

void TWalkingHuman::Update() {
    if (Points.empty()) return;
    const int64_t now = GameTimeNow();
    // While waiting at a point, the walker stands still.
    if (now < waitUntil) return;
    const TWalkPoint& end = Points[(from + 1) % Points.size()];
    // A segment's speed is taken from its end point.
    p = std::min(1.0f, p + end.speed * Delta);
    if (p >= 1) {
        from = (from + 1) % Points.size();
        p = 0;
        const TWalkPoint& start = Points[from];
        // The wait at the new start point comes from that point's own range.
        waitUntil = now + Rand(start.waitMin, start.waitMax);
    }
}

void TWalkingHuman::Draw() {
    const Point at = CountPosition();
    Plain(BackgroundAlpha() * ObjAlpha);
    // Faces the way it walks.
    if (Points.size() > 1 && Points[(from + 1) % Points.size()].x < Points[from].x) Graphics::SetScale(-1, 1);
    DrawPicture(at.x, at.y);
}

// ------------------------------------------------------------------ WINDOWCHAR
void TBackgroundWindowChar::Update() {
    const int64_t now = GameTimeNow();
    if (now > wait) {
        // From state 0 the face comes to the window and stays Rand(0, 4) + 6 seconds. From state 1
        // it leaves and stays away Rand(2, 6) + 9 seconds. Since wait starts at 0, the first
        // Update brings it in.
        if (state == 0) {
            target = 1;
            wait = now + 6000 + 1000 * Rand(0, 4);
            state = 1;
        } else {
            target = 0;
            wait = now + 9000 + 1000 * Rand(2, 6);
            state = 0;
        }
    }
    fade = Approach(fade, target, 0.02f, -1);
}

void TBackgroundWindowChar::Draw() {
    Graphics::SetBlend(Blend);
    Graphics::SetColor(RGB.r, RGB.g, RGB.b);
    Graphics::SetScale(TFR.sx, TFR.sy);
    Graphics::SetRotation(TFR.Rotation);
    // fade scales the whole alpha, so the face comes and goes smoothly at 0.02 per frame.
    Graphics::SetAlpha(RGB.a * BackgroundAlpha() * ObjAlpha * fade);
    if (!Picture) {
        Graphics::DrawText("NO IMG", Dim.x, Dim.y);
        return;
    }
    DrawCopies();
    if (IsFading() && dObjAlpha != 0) {
        Graphics::SetBlend(Blend::Light);
        // The flare is clamped at 0; it only matters while fading with a nonzero rate.
        Graphics::SetAlpha(std::max(0.0f, Curves::SinDeg(180 * ObjAlpha)));
        DrawCopies();
        Graphics::SetBlend(Blend::Alpha);
    }
}

// ------------------------------------------------------------------ GUARD
void TBackgroundGuard::LoadData(const TBlockFilePtr& block, const std::string&) {
    Dist = static_cast<float>(Keys::Int(block, "Dist", 0, 0, -2000, 2000));
    GuardSpeed = Keys::Float(block, "Speed", 0, 0, 0, 1);
}

void TBackgroundGuard::Load() {
    Picture = LoadPicture(AppDirs::BaseDir() + "Gfx/backgrounds/Imperial/Imperial-soldier.png",
                          ImageFlags::Default);
}

void TBackgroundGuard::Update() {
    const int64_t now = GameTimeNow();
    if (waiting) {
        if (now < wait) return;
        waiting = false;
        // After the pause, the guard turns and walks the other way next frame.
        target = target == 0 ? 1.0f : 0.0f;
        return;
    }
    p = Approach(p, target, GuardSpeed, -1);
    if (p == target) {
        waiting = true;
        // The pause at each end is 1000 + 250 * Rand(2, 5) ms, that is 1.5 to 2.25 s.
        wait = now + 1000 + 250 * Rand(2, 5);
    }
}

void TBackgroundGuard::Draw() {
    if (!Picture) return;
    Graphics::SetBlend(Blend);
    Graphics::SetColor(RGB.r, RGB.g, RGB.b);
    Graphics::SetRotation(TFR.Rotation);
    Graphics::SetAlpha(RGB.a * BackgroundAlpha() * ObjAlpha);
    // While target is 1 (walking out to Dist or waiting there) the soldier is mirrored.
    Graphics::SetScale(target == 1 ? -1.0f : 1.0f, 1);
    // x runs from Dim.x at p 0 to Dim.x + Dist at p 1, so a negative Dist paces to the left.
    const float x = Dim.x + Dist * p;
    DrawAt(*Picture, x, Dim.y, 4, 32);
    if (IsFading() && dObjAlpha != 0) {
        Graphics::SetBlend(Blend::Light);
        Graphics::SetAlpha(std::max(0.0f, Curves::SinDeg(180 * ObjAlpha)));
        DrawAt(*Picture, x, Dim.y, 4, 32);
    }
}

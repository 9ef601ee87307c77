/*
 * Implements background figures drawn from a vector object: a drunk orc raising a hand, a drumming
 * orc and a hovering dragon. Load reads the object from Url, then each kind's FindParts looks up
 * the parts it moves. When an orc's parts are missing, the object is dropped, and after that its
 * updates and draws do nothing. Each frame an orc runs a small state machine: its hand targets are
 * eased by Approach and applied with AddSpecialRotation, while TOrcBody adds a breathing scale and
 * a sway angle to the body. DrawFigure sets every drawing state itself and draws with ObjAlpha
 * times BackgroundAlpha.
 */
#include "effects/TBackgroundVectorFigures.h"

#include "audio/SoundEvents.h"
#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "datafiles/DataProblem.h"
#include "effects/BackgroundKeys.h"
#include "effects/TBackground.h"
#include "platform/Graphics.h"
#include "resources/TAppVector.h"
#include "resources/VectorLoader.h"

using BackgroundMotion::Rand;
namespace Keys = BackgroundKeys;

namespace {
// Bounds for the figure keys: the largest speed, the largest angle, and the longest time range.
constexpr float kFigureMaxSpeed = 10;
constexpr float kFigureMaxAngle = 360;
constexpr int kMaxMs = 3600000;

// Reads value 0 of the key, bounded to lo..hi, through Keys::Float.
float BoundedKey(const TBlockFilePtr& block, std::string_view key, float fallback, float lo, float hi) {
    return Keys::Float(block, key, 0, fallback, lo, hi);
}

// Speeds of 0 would leave a phase short of its target for ever, and the figure waiting
// for it: the smallest speed still arrives.
float Speed(const TBlockFilePtr& block, std::string_view key, float fallback) {
    return Keys::Float(block, key, 0, fallback, 0.0001f, kFigureMaxSpeed);
}

// Breathing and sway, from rest; both orcs read them alike.
TOrcBody ReadOrcBody(const TBlockFilePtr& block) {
    TOrcBody body;
    // The breath swings with an amplitude of 1 from rest; Breathe turns its phase into a scale.
    body.breath = TSwing::FromRest(1, Speed(block, "BreathSpeed", 0.025f));
    body.sway = TSwing::FromRest(BoundedKey(block, "RotAngle", 0.5f, -kFigureMaxAngle, kFigureMaxAngle),
                                 Speed(block, "RotSpeed", 0.015f));
    return body;
}

// Maps a phase of 0..1 to an eased 0..1 using the sine of 90·phase degrees; 0.5 gives about 0.707.
float Quarter(float phase) {
    return Curves::SinDeg(90 * phase);
}
}  // namespace

// ------------------------------------------------------------------ shared
TBackgroundVectorFigure::TBackgroundVectorFigure() = default;
TBackgroundVectorFigure::~TBackgroundVectorFigure() = default;

void TBackgroundVectorFigure::Load() {
    // A figure whose parts are missing is unloaded at once, so a null Obj means there is nothing
    // to animate or draw.
    Obj = LoadVectorObject(Url);
    if (Obj && !FindParts()) Obj.reset();
}

void TBackgroundVectorFigure::Free() {
    Obj.reset();
}

void TBackgroundVectorFigure::Draw() {
    DrawFigure(Dim.x, Dim.y, 0);
}

TAppVector* TBackgroundVectorFigure::Part(std::string_view name) const {
    return Obj ? Obj->GetVector(name) : nullptr;
}

bool TBackgroundVectorFigure::HasParts(std::initializer_list<std::string_view> names) const {
    return Obj && HasVectorParts(*Obj, Url, names);
}

// Colour, blend, scale and rotation are all set before drawing, so states left by earlier draws do
// not carry over.
void TBackgroundVectorFigure::DrawFigure(float x, float y, float rotation) {
    if (!Obj) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(rotation);
    Graphics::SetAlpha(ObjAlpha * BackgroundAlpha());
    DrawVectorObject(*Obj, x, y);
}

void TOrcBody::Breathe(TAppVector& body) {
    breath.Update();
    // Breathing adds at most 0.005 to the body's scale, at the crest of the breath.
    const float s = 0.005f * Quarter(breath.p);
    body.AddSpecialScale(s, s);
}

void TOrcBody::Sway(TAppVector& body) {
    sway.Update();
    body.AddSpecialAngle(sway.Value());
}

// ------------------------------------------------------------------ DRUNKORC
void TBackDrunkOrc::LoadData(const TBlockFilePtr& block, const std::string&) {
    // Time gives the range of rest between raises; when it is absent, the current InterTime is
    // kept.
    const auto [lo, hi] = Keys::IntRange(block, "Time", 0, {InterTime[0], InterTime[1]}, 0, kMaxMs);
    InterTime = {lo, hi};
    body = ReadOrcBody(block);
    // The fallbacks are the members' current values, so absent keys keep the defaults.
    HandSpeed = Speed(block, "HandSpeed", HandSpeed);
    HandAngle = BoundedKey(block, "HandAngle", HandAngle, -kFigureMaxAngle, kFigureMaxAngle);
}

bool TBackDrunkOrc::FindParts() {
    if (!HasParts({"Body", "Hand"})) return false;
    Body = Part("Body");
    Hand = Part("Hand");
    return true;
}

void TBackDrunkOrc::UpdateHand() {
    const int64_t now = GameTimeNow();
    // The hand cycle: state 0 waits for CurrTime, then raises the hand. State 1 waits until the
    // hand is up, then holds it for 300 to 750 units. State 2 waits out the hold, then lowers the
    // hand. Any other state waits until the hand is down, then schedules the next raise after a
    // random InterTime.
    switch (CurrState) {
        case 0:
            if (now > CurrTime) dHPer = 1, CurrState = 1;
            break;
        case 1:
            if (hPer == 1) CurrTime = now + 150 * Rand(2, 5), CurrState = 2;
            break;
        case 2:
            if (now > CurrTime) dHPer = 0, CurrState = 3;
            break;
        default:
            if (hPer == 0) CurrTime = now + Rand(InterTime[0], InterTime[1]), CurrState = 0;
            break;
    }
    hPer = Approach(hPer, dHPer, HandSpeed, -1);
    // The rotation is added every frame from the eased phase: hPer 1 with HandAngle 30 rotates the
    // hand by 30.
    Hand->AddSpecialRotation(HandAngle * Quarter(hPer));
}

void TBackDrunkOrc::Update() {
    if (!Obj) return;
    UpdateHand();
    body.Sway(*Body);
    body.Breathe(*Body);
}

void TBackDrunkOrc::UpdateShowEffect() {
    // The glow covers a 128 by 130 area starting 64 units left of and 128 units above the figure's
    // point.
    if (Obj) GlowOver(Dim.x - 64, Dim.y - 128, 128, 130);
}

// ------------------------------------------------------------------ DRUMORC
void TBackDrumOrc::LoadData(const TBlockFilePtr& block, const std::string&) {
    HandSpeed = Speed(block, "HandSpeed", HandSpeed);
    body = ReadOrcBody(block);
    for (int i = 0; i < 2; ++i)
        DrumAngle[i] = Keys::Float(block, "DrumAngle", i, DrumAngle[i], -kFigureMaxAngle, kFigureMaxAngle);
    const auto [lo, hi] = Keys::IntRange(block, "Time", 0, {MinTime, MaxTime}, 0, kMaxMs);
    MinTime = lo, MaxTime = hi;
    // SoundType 0 is silent; 1 and 2 choose the low or the high drum sound.
    SoundType = Keys::Int(block, "SoundType", 0, 0, 0, 2);
}

bool TBackDrumOrc::FindParts() {
    if (!HasParts({"Body", "Left", "Right"})) return false;
    Body = Part("Body");
    LeftHand = Part("Left");
    RightHand = Part("Right");
    return true;
}

void TBackDrumOrc::UpdateDrum() {
    const int64_t now = GameTimeNow();
    // The drum cycle: state 0 waits for Time, then picks a hand to raise. State 1 waits for the
    // stroke to land, then lets the hand fall and counts the stroke. Any other state waits for the
    // hand to return, then schedules the next stroke between MinTime and MaxTime.
    switch (State) {
        case 0:
            if (now > Time) {
                Curr = Rand(0, 1);
                // If the chosen hand still has a raised target, the other hand strikes instead.
                if (dhPer[Curr] != 0) Curr = 1 - Curr;
                dhPer[Curr] = 1;
                State = 1;
            }
            break;
        case 1:
            if (hPer[Curr] == 1) {
                dhPer[Curr] = 0;
                State = 2;
                ++strokes;
                // A hidden drummer (not yet built, or faded out) is silent.
                if (ObjAlpha != 0) {
                    if (SoundType == 1) Sfx::DrumLow();
                    if (SoundType == 2) Sfx::DrumHigh();
                }
            }
            break;
        default:
            if (hPer[Curr] == 0) Time = now + Rand(MinTime, MaxTime), State = 0;
            break;
    }
    for (int i = 0; i < 2; ++i) hPer[i] = Approach(hPer[i], dhPer[i], HandSpeed, -1);
    LeftHand->AddSpecialRotation(Quarter(hPer[0]) * DrumAngle[0]);
    // The right hand turns the opposite way, so equal DrumAngle values give mirrored strokes.
    RightHand->AddSpecialRotation(-Quarter(hPer[1]) * DrumAngle[1]);
}

void TBackDrumOrc::Update() {
    if (!Obj) return;
    UpdateDrum();
    body.Breathe(*Body);
    body.Sway(*Body);
}

void TBackDrumOrc::UpdateShowEffect() {
    if (Obj) GlowOver(Dim.x - 64, Dim.y - 72, 128, 128);
}

// ------------------------------------------------------------------ DRAGON
void TBackDragon::LoadData(const TBlockFilePtr& block, const std::string&) {
    // The dragon bobs vertically by Move and tilts by Angle, each a swing from rest. Unlike the
    // orcs' speeds, these speeds may be 0.
    move = TSwing::FromRest(BoundedKey(block, "Move", 32, -10000, 10000),
                            BoundedKey(block, "MoveSpeed", 0.005f, 0, kFigureMaxSpeed));
    angle = TSwing::FromRest(BoundedKey(block, "Angle", 4, -kFigureMaxAngle, kFigureMaxAngle),
                             BoundedKey(block, "AngleSpeed", 0.02f, 0, kFigureMaxSpeed));
    AnimSpeed = BoundedKey(block, "AnimSpeed", AnimSpeed, 0, kFigureMaxSpeed);
}

bool TBackDragon::FindParts() {
    // Without its wing beat the dragon still hovers, wings still.
    if (Obj->anims.empty()) ReportDataProblem({Url, 0, "the figure has no animation 0"});
    return true;
}

// The swings advance even while Obj is null; only Draw depends on Obj.
void TBackDragon::Update() {
    angle.Update();
    move.Update();
}

void TBackDragon::Draw() {
    if (!Obj) return;
    // Anim is the position within animation 0, from 0 to 1. It wraps to 0 once past 1, so an
    // AnimSpeed of 0.02 loops in about 50 frame steps.
    Obj->SetCurrAnimInd(0, Anim);
    Anim += AnimSpeed * Delta;
    if (Anim > 1) Anim = 0;
    // The vertical bob and the tilt are applied here, at draw time.
    DrawFigure(Dim.x, Dim.y + move.Value(), angle.Value());
}

// The dragon glows while it fades out, not while it fades in.
void TBackDragon::UpdateHideEffect() {
    if (Obj) GlowOver(Dim.x - 64, Dim.y - 100, 128, 140);
}

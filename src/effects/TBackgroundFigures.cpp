/*
 * Draws animated figures made of up to three pictures, each placed at an offset from the figure's
 * position and rotated by an amount driven by a progress value between 0 and 1. Load fetches the
 * pictures that Parts names, and Draw does nothing unless every named picture loaded. The dwarf
 * and the bard swing two parts with pulses started in opposite phase. The bowing figures tilt one
 * part in a bow that repeats after a random pause, and the chicken pecks in bouts.
 */
#include "effects/TBackgroundFigures.h"

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "effects/TBackground.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

using BackgroundMotion::Rand;

// ------------------------------------------------------------------ shared
void TBackgroundFigure::Load() {
    // The figure starts as complete and turns incomplete at the first picture that fails to load;
    // a null path leaves its slot empty without counting as a failure.
    complete_ = true;
    const auto parts = Parts();
    for (size_t i = 0; i < parts.size(); ++i) {
        // Old pictures are dropped first, so loading again never keeps a stale one.
        pictures_[i].reset();
        if (!parts[i].path) continue;
        pictures_[i] = LoadPicture(AppDirs::BaseDir() + parts[i].path, ImageFlags::Default);
        if (!pictures_[i]) complete_ = false;
    }
}

void TBackgroundFigure::Free() {
    for (auto& p : pictures_) p.reset();
    // Clearing the flag stops Draw until Load runs again.
    complete_ = false;
}

void TBackgroundFigure::Begin() const {
    // Colour, scale and blend are reset on each call because the object drawn before may have
    // changed them; the alpha also takes in the background's alpha.
    Graphics::SetColor(255, 255, 255);
    Graphics::SetScale(1, 1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(BackgroundAlpha() * ObjAlpha);
}

void TBackgroundFigure::DrawPart(size_t i, float x, float y, float rotation) {
    // An empty slot is skipped, which is how figures with only two parts are drawn.
    if (!pictures_[i]) return;
    const Part part = Parts()[i];
    Graphics::SetRotation(rotation);
    DrawAt(*pictures_[i], x, y, part.hx, part.hy);
}

namespace {
// Two pulses in opposite phase: one from the top going down, the other from the bottom
// going up, which one at random.
void Opposite(TBackPulse& a, TBackPulse& b, float speed) {
    a.speed = b.speed = speed;
    const bool first = Rand(0, 1) == 0;
    // One pulse starts at 1 and heads for 0 while the other does the reverse, so their swings stay
    // out of step.
    a.p = first ? 1.0f : 0.0f, a.target = first ? 0.0f : 1.0f;
    b.p = 1 - a.p, b.target = 1 - a.target;
}
}  // namespace

// ------------------------------------------------------------------ AME
BackgroundMotion::Point& TBackgroundAme::Place() {
    // Every amethyst figure shares this one place, and the last one to load sets it.
    static BackgroundMotion::Point place;
    return place;
}

std::array<TBackgroundFigure::Part, 3> TBackgroundAme::Parts() const {
    return {{{"gfx/backgrounds/forest/Forest-AmethystBody.png", 0, 0},
             {"gfx/backgrounds/forest/Forest-AmethystHands.png", 3, 8},
             {nullptr, 0, 0}}};
}

void TBackgroundAme::Load() {
    TBackgroundFigure::Load();
    // Draw uses this saved place, not Dim.
    Place() = {Dim.x, Dim.y};
    p.speed = 0.01f;
}

void TBackgroundAme::Update() {
    p.Update();
}

void TBackgroundAme::Draw() {
    if (!complete_) return;
    const auto at = Place();
    Begin();
    DrawPart(0, at.x, at.y, 0);
    // The hands rock by 3 times sin(180·p), which is zero at p 0 and 1 and greatest at p 0.5.
    DrawPart(1, at.x + 18, at.y + 9, 3 * Curves::SinDeg(180 * p.p));
}

// ------------------------------------------------------------------ DWARF
TBackgroundDwarf::TBackgroundDwarf() {
    Opposite(p1, p2, 0.025f);
}

std::array<TBackgroundFigure::Part, 3> TBackgroundDwarf::Parts() const {
    return {{{"gfx/backgrounds/Mountain/Mountain-DwarfBody.png", 0, 0},
             {"gfx/backgrounds/Mountain/Mountain-DwarfHand1.png", 8, 4},
             {"gfx/backgrounds/Mountain/Mountain-DwarfHand2.png", 35, 7}}};
}

void TBackgroundDwarf::Update() {
    p1.Update();
    p2.Update();
}

void TBackgroundDwarf::Draw() {
    if (!complete_) return;
    Begin();
    DrawPart(0, Dim.x, Dim.y, 0);
    DrawPart(1, Dim.x + 36, Dim.y + 6, 8 * Curves::SinDeg(180 * p1.p));
    DrawPart(2, Dim.x + 39, Dim.y + 56, 4 * Curves::SinDeg(180 * p2.p));
}

// ------------------------------------------------------------------ BARD
TBackgroundBard::TBackgroundBard() {
    Opposite(p1, p2, 0.01f);
}

std::array<TBackgroundFigure::Part, 3> TBackgroundBard::Parts() const {
    return {{{"gfx/backgrounds/Town/Town-BardBody.png", 0, 0},
             {"gfx/backgrounds/Town/Town-BardGuitar.png", 27, 26},
             {"gfx/backgrounds/Town/Town-BardHand.png", 2, 2}}};
}

void TBackgroundBard::Update() {
    p1.Update();
    p2.Update();
}

void TBackgroundBard::Draw() {
    if (!complete_) return;
    Begin();
    DrawPart(0, Dim.x, Dim.y, 0);
    DrawPart(1, Dim.x + 35, Dim.y + 35, 2 * Curves::SinDeg(180 * p2.p));
    DrawPart(2, Dim.x + 30, Dim.y + 6, 8 * Curves::SinDeg(180 * p1.p));
}

// ------------------------------------------------------------------ bowing figures
void TBackgroundBower::StartBehaviour() {
    state = 1;
}

void TBackgroundBower::Behaviour() {
    // A bow: up to the top, then back down; the next one a while after the top.
    if (state == 1) {
        // State 1 raises p to 1; at the top, the next bow is set 3000 to 6000 later, counting from
        // the top rather than from the end of the bow.
        p = Approach(p, 1, speed, -1);
        if (p == 1) {
            state = 2;
            next = GameTimeNow() + 2000 + 1000 * Rand(1, 4);
        }
    } else if (state == 2) {
        p = Approach(p, 0, speed, -1);
        // Back at 0, the figure waits in state 0 until Update sees that the time has come.
        if (p == 0) state = 0;
    }
}

void TBackgroundBower::Update() {
    if (state == 0 && GameTimeNow() >= next) StartBehaviour();
    Behaviour();
}

void TBackgroundOldLady::Draw() {
    if (!complete_) return;
    Begin();
    // As p goes from 0 to 1, sin(90·p) rises from 0 to 1, so the lean goes from 0 to -10 while the
    // body part stays still.
    DrawPart(0, Dim.x, Dim.y, -10 * Curves::SinDeg(90 * p));
    DrawPart(1, Dim.x, Dim.y, 0);
}

std::array<TBackgroundFigure::Part, 3> TBackgroundOldLady::Parts() const {
    return {{{"gfx/backgrounds/Town/Town-WomanBody1.png", 17, 30},
             {"gfx/backgrounds/Town/Town-WomanBody2.png", 17, 11},
             {nullptr, 0, 0}}};
}

void TBackgroundHorsemen::Draw() {
    if (!complete_) return;
    Begin();
    // The head dips by up to 25 as p goes from 0 to 1.
    DrawPart(0, Dim.x, Dim.y, -25 * Curves::SinDeg(90 * p));
    DrawPart(1, Dim.x, Dim.y, 0);
}

std::array<TBackgroundFigure::Part, 3> TBackgroundHorsemen::Parts() const {
    return {{{"gfx/backgrounds/Imperial/Imperial-HorseHead.png", 16, 13},
             {"gfx/backgrounds/Imperial/Imperial-HorseBody.png", 7, 20},
             {nullptr, 0, 0}}};
}

// ------------------------------------------------------------------ CHICKEN
TBackgroundChicken::TBackgroundChicken() {
    speed = 0.025f;
}

std::array<TBackgroundFigure::Part, 3> TBackgroundChicken::Parts() const {
    return {{{"gfx/backgrounds/Orcs/Orcs-ChickenLegs.png", 21, 17},
             {"gfx/backgrounds/Orcs/Orcs-ChickenBody.png", 28, 49},
             {nullptr, 0, 0}}};
}

void TBackgroundChicken::Update() {
    // t cycles from 0 to 1 every 2000 of game time and bobs the body by up to 1 alongside the
    // peck.
    t = static_cast<float>(GameTimeNow() % 2000) / 2000.0f;
    if (state == 0 && GameTimeNow() >= next) {
        // A bout of 3 to 5 pecks starts once the pause has passed.
        pecksLeft = Rand(3, 5);
        StartBehaviour();
    }
    Behaviour();
}

void TBackgroundChicken::Behaviour() {
    // A bout: down to the ground (1) and up to 0.7, peck after peck; after the last one the
    // head comes right up (0).
    if (state == 1) {
        p = Approach(p, 1, speed, -1);
        if (p == 1) {
            --pecksLeft;
            state = 2;
            // The pause is set only after the last peck of the bout reaches the ground.
            if (pecksLeft <= 0) next = GameTimeNow() + 2000 + 1000 * Rand(1, 4);
        }
    } else if (state == 2) {
        // With 3 pecks, the head goes down, up to 0.7, down, up to 0.7, down, and then all the way
        // to 0, where state 0 waits.
        const float rest = pecksLeft > 0 ? 0.7f : 0.0f;
        p = Approach(p, rest, speed, -1);
        if (p == rest) state = pecksLeft > 0 ? 1 : 0;
    }
}

void TBackgroundChicken::Draw() {
    if (!complete_) return;
    Begin();
    DrawPart(0, Dim.x, Dim.y, 0);
    // The body leans by up to 40 with p, plus the small bob from t.
    DrawPart(1, Dim.x, Dim.y, Curves::SinDeg(90 * t) - 40 * Curves::SinDeg(90 * p));
}

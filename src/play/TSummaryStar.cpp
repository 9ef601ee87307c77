/*
 * Keeps the summary stars in a static list: Add gives each a start time, UpdateAll advances every
 * star and DrawAll draws them at the pop-up's offset. Picture and Pool are shared slots filled by
 * their callers; without a picture nothing is drawn, and without a pool the burst makes no sparks.
 */
#include "play/TSummaryStar.h"

#include <algorithm>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "effects/ParticleRecipes.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

void TSummaryStar::Update() {
    if (GameTimeNow() < StartTime) return;
    // per rises 0.01 per unit of Delta, so a star lands after 100 units; the sine eases it as it
    // turns 720 + dRot degrees and its scale and alpha grow from 0 to 1.
    per = std::min(1.0f, per + 0.01f * Delta);
    if (per >= 1 && !bylo) Blow();
    const float s = Curves::SinDeg(90 * per);
    Rot = 720 * s + dRot * s;
    ScaleX = ScaleY = Alpha = s;
}

void TSummaryStar::Draw(float dy) const {
    // A new star holds scale and alpha 1 until its first update, so drawing it early would flash
    // it at full size.
    if (GameTimeNow() < StartTime) return;
    if (!SummaryStars::Picture()) return;
    Graphics::SetScale(ScaleX, ScaleY);
    Graphics::SetRotation(Rot);
    Graphics::SetAlpha(Alpha);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(255, 255, 255);
    Graphics::DrawImage(*SummaryStars::Picture(), x, y + dy);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(1);
}

void TSummaryStar::Blow() {
    bylo = 1;
    // The burst is where the star rests, whatever offset the pop-up draws it at.
    if (SummaryStars::Pool())
        SummaryStarShower(static_cast<int>(x), static_cast<int>(y), SummaryStars::Pool());
}

std::vector<TSummaryStar>& SummaryStars::List() {
    static std::vector<TSummaryStar> stars;
    return stars;
}

void SummaryStars::Add(float x, float y, float rotation, int delayMs) {
    TSummaryStar star;
    star.x = x, star.y = y, star.dRot = rotation;
    star.StartTime = GameTimeNow() + delayMs;
    List().push_back(star);
}

void SummaryStars::Clear() {
    List().clear();
}

void SummaryStars::UpdateAll() {
    for (TSummaryStar& s : List()) s.Update();
}

void SummaryStars::DrawAll(float dy) {
    for (TSummaryStar& s : List()) s.Draw(dy);
}

std::shared_ptr<Image>& SummaryStars::Picture() {
    static std::shared_ptr<Image> picture;
    return picture;
}

TParticlePackage*& SummaryStars::Pool() {
    static TParticlePackage* pool = nullptr;
    return pool;
}

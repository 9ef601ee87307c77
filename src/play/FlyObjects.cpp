#include "play/FlyObjects.h"

#include <cmath>

#include "audio/SoundEvents.h"
#include "core/Curves.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "effects/ParticleEmit.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleRecipes.h"
#include "effects/TParticlePackage.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Tile.h"
#include "platform/Graphics.h"
#include "play/FlyList.h"

namespace {
// Pictures are drawn at whole pixels.
float Truncated(float v) {
    return std::trunc(v);
}

void SetLook(float alpha, float scale, float rotation) {
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(alpha);
    Graphics::SetScale(scale, scale);
    Graphics::SetRotation(rotation);
}

void ResetLook() {
    SetLook(1, 1, 0);
}

void DrawPicture(const TImgPtr& img, float x, float y) {
    if (img) img->draw(x, y);
}

void LaunchCopy(TAdvFlyObject& copy, const FlyingCopyPath& p) {
    copy.StartTime = GameTimeNow() + p.delay;
    copy.SetTrack(p.x1, p.y1, p.x2, p.y2, p.mx1, p.my1, p.mx2, p.my2);
    copy.SetLifeTime(p.life);
    copy.SetProperties(p.startA, p.endA, p.startRot, p.endRot, p.startS, p.endS);
    copy.isSin = true;
}

// The floor a cell shows in place: the alternate squares of bare floor have a picture of
// their own.
void DrawFloor(const TM3Tile& tile, float x, float y) {
    const TM3TileData* floor = tile.td[0];
    if (!floor) return;
    const bool alternate = (tile.r % 2 == 0) != (tile.c % 2 == 0);
    if (floor->id == 1 && alternate && tile.myM3Game && tile.myM3Game->tileAlt)
        tile.myM3Game->tileAlt->draw(x, y);
    else
        floor->Draw(x, y);
}
}  // namespace

// ---------------------------------------------------------------- TFlyCollectChip

TFlyCollectChip::TFlyCollectChip(const TM3ChipData* kind, int slot, float slotX, float slotY, int x, int y)
    : Chip(kind), Target(slot) {
    // Which way the chip swings and how long it flies decide when the slot charges, so
    // they come from the gameplay stream.
    RandomStream& rnd = Random::Gameplay();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float r1 = rnd.Float(-0.1f, 0.25f);
    const float r2 = rnd.Float(-0.1f, 0.25f);
    const float cx = fx + r1 * (slotX - fx) + static_cast<float>(rnd.Int(-150, 150));
    const float cy = fy + r2 * (slotY - fy) + static_cast<float>(rnd.Int(-150, 150));
    isSin = true;
    SetTrack(fx, fy, slotX, slotY, cx, cy);
    SetLifeTime(rnd.Int(1000, 1500));
}

void TFlyCollectChip::OnUpdate() {
    Rotation = 360 * Curves::SinDeg(90 * Per);
    Alpha = Per < 0.8f ? 1 : 1 - (Per - 0.8f) / 0.2f;
}

void TFlyCollectChip::OnDraw() const {
    if (!Chip) return;
    SetLook(Alpha, 1, Rotation);
    Chip->Draw(Truncated(x), Truncated(y), 0);
    ResetLook();
}

void TFlyCollectChip::OnDestroy() {
    Host().AddPowerUpCollect(Target);
}

// ---------------------------------------------------------------- TM3FlyingTile

TM3FlyingTile::TM3FlyingTile(TM3Tile& tile, const FlyingCopyPath& path) : t(&tile) {
    tile.myM3FlyingTile = this;
    LaunchCopy(*this, path);
}

void TM3FlyingTile::LetGo() {
    if (t && t->myM3FlyingTile == this) t->myM3FlyingTile = nullptr;
    t = nullptr;
}

// The floor, the chip and the obstacles; not the upper layer nor the border.
void TM3FlyingTile::OnDraw() const {
    if (!t) return;
    const float px = Truncated(x), py = Truncated(y);
    SetLook(CurrA, CurrS, CurrRot);
    DrawFloor(*t, px, py);
    if (t->chip && t->chip->cd) t->chip->cd->Draw(px, py, 0);
    if (!t->obstacles.empty()) t->drawObstaclesAt(px, py);
    ResetLook();
}

void TM3FlyingTile::OnDestroy() {
    Sfx::TileArrives();
    LetGo();
}

// ---------------------------------------------------------------- TM3FlyingChip

TM3FlyingChip::TM3FlyingChip(std::shared_ptr<TM3Chip> chip, const FlyingCopyPath& path) : c(std::move(chip)) {
    if (c) c->myM3FlyingChip = this;
    LaunchCopy(*this, path);
}

TM3FlyingChip::~TM3FlyingChip() {
    LetGo();
}

void TM3FlyingChip::LetGo() {
    if (c && c->myM3FlyingChip == this) c->myM3FlyingChip = nullptr;
    c.reset();
}

void TM3FlyingChip::OnDraw() const {
    if (!c || !c->cd) return;
    SetLook(CurrA, CurrS, CurrRot);
    c->cd->Draw(Truncated(x), Truncated(y), 0);
    ResetLook();
}

void TM3FlyingChip::OnDestroy() {
    LetGo();
}

// ---------------------------------------------------------------- TFlyBomb

TFlyBomb::TFlyBomb(TM3Tile& target, float fromX, float fromY, int delay, int life, TImgPtr picture)
    : t(&target), img(std::move(picture)) {
    isReversedSin = true;
    target.CountDrawPosition();
    // The one control point straight above the start, at the top edge.
    SetTrack(fromX, fromY, target.ActDrawX, target.actDrawY, fromX, 0);
    SetPosition(fromX, fromY);
    SetProperties(1, 1, 0, 0, 1, 1);
    SetLifeTime(life);
    StartTime = GameTimeNow() + delay;
}

void TFlyBomb::OnUpdate() {
    const int64_t now = GameTimeNow();
    if (now <= PartTime) return;
    PartTime = now + 50;
    FlameTrail(static_cast<int>(x), static_cast<int>(y), 1, 0, 0.25f, Random::Cosmetic().Int(0, 50), 500,
               &Host().SecondPackage());
}

void TFlyBomb::OnDraw() const {
    // A bomb that has not left yet is not seen; it fades in over the first fifth.
    const float alpha = Per < 0.2f ? Per / 0.2f : 1;
    SetLook(alpha, CurrS, CurrRot);
    DrawPicture(img, x, y);
    ResetLook();
}

// The blast's sound and burst come with the board's event for it.
void TFlyBomb::OnDestroy() {
    if (t) t->FireSmallBombHere();
    t = nullptr;
}

// ---------------------------------------------------------------- TFlyModeReverser

TFlyModeReverser::TFlyModeReverser(TImgPtr picture, float fromX, float fromY, float toX, float toY, int slot,
                                   int life)
    : PwrId(slot), img(std::move(picture)) {
    const float w = img ? ImgWidth(*img) : 0, h = img ? ImgHeight(*img) : 0;
    RandomStream& rnd = Random::Cosmetic();
    const float u = rnd.Float(1.1f, 1.25f);
    const float v = rnd.Float(1.1f, 1.25f);
    // The control point lies beyond the slot: the picture overshoots and swings back.
    isSin = true;
    SetTrack(fromX, fromY, toX - w * 0.5f, toY - h * 0.5f, fromX + u * (toX - fromX),
             fromY + v * (toY - fromY));
    SetPosition(fromX, fromY);
    SetLifeTime(life);
}

void TFlyModeReverser::UpdateObject() {
    CurrA = Per < 0.65f ? 1 : 1 - (Per - 0.65f) / 0.35f;
    CurrS = 1;
    CurrRot = 0;
}

void TFlyModeReverser::OnDraw() const {
    SetLook(CurrA, CurrS, CurrRot);
    DrawPicture(img, x, y);
    ResetLook();
}

void TFlyModeReverser::OnDestroy() {
    Host().ReversePowerUpNow(PwrId);
}

// ---------------------------------------------------------------- TFlyOutAndFlyInChip

TFlyOutAndFlyInChip::TFlyOutAndFlyInChip(std::shared_ptr<TM3Chip> chip, TM3ChipData* newKind, float px,
                                         float py, int delay, int life)
    : Chip(std::move(chip)), NextCD(newKind) {
    Dist = std::hypot(px - kCentreX, py - kCentreY);
    Angle = std::atan2(py - kCentreY, px - kCentreX) / Curves::kDegToRad;
    StartTime = GameTimeNow() + delay;
    SetLifeTime(life);
    SetPosition(px, py);
    CurrA = 1, CurrS = 1, CurrRot = 0;
    // The shuffle's chips are part of the game's course: the gameplay stream.
    DIr = Random::Gameplay().Int(0, 1) == 0 ? 1.0f : -1.0f;
    if (Chip) {
        CurrCD = Chip->cd;
        Chip->myFlyOut = this;
    }
}

TFlyOutAndFlyInChip::~TFlyOutAndFlyInChip() {
    LetGo();
}

void TFlyOutAndFlyInChip::LetGo() {
    if (Chip && Chip->myFlyOut == this) Chip->myFlyOut = nullptr;
    Chip.reset();
}

// Fast at first, slowing down, and once around: it ends where it started.
void TFlyOutAndFlyInChip::UpdatePosition() {
    CurrRot = Angle + Curves::SinDeg(90 * Per) * DIr * 360;
    x = kCentreX + Curves::CosDeg(CurrRot) * Dist;
    y = kCentreY + Curves::SinDeg(CurrRot) * Dist;
}

void TFlyOutAndFlyInChip::OnUpdate() {
    CurrA = Per;
}

void TFlyOutAndFlyInChip::OnDraw() const {
    const float px = Truncated(x), py = Truncated(y);
    SetLook(1 - Per, 1, 0);
    if (CurrCD) CurrCD->Draw(px, py, 0);
    Graphics::SetAlpha(CurrA);
    if (NextCD) NextCD->Draw(px, py, 0);
    ResetLook();
}

void TFlyOutAndFlyInChip::OnDestroy() {
    if (Chip) Chip->ChangeInto_NOW(NextCD);
    LetGo();
}

// ---------------------------------------------------------------- TFlyingCash

TFlyingCash::TFlyingCash(int px, int py, TImgPtr picture) : img(std::move(picture)) {
    // Where the coin swings never changes when it arrives: the cosmetic stream.
    RandomStream& rnd = Random::Cosmetic();
    const float fx = static_cast<float>(px), fy = static_cast<float>(py);
    const float cx1 = fx + static_cast<float>(rnd.Int(-200, 200));
    const float cy1 = fy + rnd.Float(0.1f, 0.25f) * (kCounterY - fy);
    const float cx2 = fx + static_cast<float>(rnd.Int(-200, 200));
    const float cy2 = fy + rnd.Float(0.7f, 0.9f) * (kCounterY - fy);
    SetTrack(fx, fy, kCounterX, kCounterY, cx1, cy1, cx2, cy2);
    SetPosition(fx, fy);
    SetLifeTime(kLifeMs);
    // It rises into view from nothing.
    CurrA = 0;
}

void TFlyingCash::UpdateObject() {
    CurrS = 1;
    CurrRot = 0;
}

// First it rises 24 px into place and swells; then it flies the curve, slow at first.
void TFlyingCash::UpdatePosition() {
    if (Per > 0 && Per < 0.2f) {
        const float u = Per / 0.2f;
        x = x1;
        y = y1 + 24 * (1 - u);
        CurrA = u;
        CurrS = 1 + 0.25f * Curves::SinDeg(180 * u);
    } else if (Per >= 0.2f) {
        const float v = (Per - 0.2f) / 0.8f;
        const float t = 1 - Curves::SinDeg(90 * (1 - v));
        x = Curves::Cubic(x1, mx1, mx2, x2, t);
        y = Curves::Cubic(y1, my1, my2, y2, t);
        CurrA = Per < 0.8f ? 1 : 1 - (Per - 0.8f) / 0.2f;
    }
}

void TFlyingCash::OnUpdate() {
    const int64_t now = GameTimeNow();
    if (now <= PartTime) return;
    PartTime = now + 25;
    RandomStream& rnd = Random::Cosmetic();
    const int sx = static_cast<int>(x + static_cast<float>(rnd.Int(-8, 8)));
    const int sy = static_cast<int>(y + static_cast<float>(rnd.Int(-8, 8)));
    SparkBurst(sx, sy, 32, 500, rnd.Int(0, 250), &Host().SecondPackage());
}

void TFlyingCash::OnDraw() const {
    SetLook(CurrA, CurrS, 0);
    DrawPicture(img, x, y);
    ResetLook();
}

void TFlyingCash::OnDestroy() {
    Sfx::CoinArrives();
    Host().AddCash();
}

// ---------------------------------------------------------------- TFlyTool6Effect

TFlyTool6Effect::TFlyTool6Effect(TImgPtr picture, int px, int py, TParticlePackage& sparks)
    : myimg(std::move(picture)), sparks_(&sparks) {
    // It stays where the spell was cast: a track that starts and ends there.
    const float fx = static_cast<float>(px), fy = static_cast<float>(py);
    SetTrack(fx, fy, fx, fy, fx, fy);
    SetPosition(fx, fy);
    SetLifeTime(kLifeMs);
    // Only the newest spell's sparks are seen.
    sparks.Clear();
    sparks.PackageAlpha = 1;
}

void TFlyTool6Effect::OnUpdate() {
    a = Per <= 0.6f ? 1 : 1 - (Per - 0.6f) / 0.4f;
    s = 1 + 0.5f * Curves::SinDeg(90 * Per);
    const float turn = 1440 * Curves::CosDeg(90 * Per);
    Rot2 = -turn;  // the book turns four times and comes to rest
    Rot1 = turn;   // the sparks sweep the other way
    sparks_->PackageAlpha = a;
    const int64_t now = GameTimeNow();
    if (now <= parttime) return;
    parttime = now + 50;
    Generate();
}

// Eight green sparks leaving the point along the sweep's current angle.
void TFlyTool6Effect::Generate() {
    RandomStream& rnd = Random::Cosmetic();
    const ParticlePoint centre{static_cast<int>(x), static_cast<int>(y)};
    for (int i = 0; i < 8; ++i) {
        const float angle = std::trunc(Rot1 + static_cast<float>(rnd.Int(-8, 8)));
        Emit(OrbitParticle{.image = ParticlePic::Glow,
                           .centre = centre,
                           .width = {0, 512},
                           .height = {0, 512},
                           .angleX = {angle, angle},
                           .angleY = {angle, angle},
                           .colour1 = {0, 200, 0},
                           .colour2 = {0, 255, 0},
                           .alpha = {0, 1},
                           .scaleX = {1, 2},
                           .scaleY = {1, 2},
                           .rotation = {0, 0},
                           .blend = Blend::Light,
                           .delay = 0,
                           .life = kLifeMs},
             sparks_);
    }
}

void TFlyTool6Effect::OnDraw() const {
    sparks_->draw();
    if (!myimg) return;
    SetLook(a, s, Rot2);
    // Drawn around its centre, whatever handle the cursor picture has.
    const float hx = myimg->hx, hy = myimg->hy;
    const int middle = myimg->HandledMiddle;
    MidHandleImg(*myimg);
    myimg->draw(x, y);
    myimg->hx = hx, myimg->hy = hy, myimg->HandledMiddle = middle;
    ResetLook();
}

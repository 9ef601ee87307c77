/*
 * Builds and runs the board's debris. The Break and Crush calls create pieces with a random
 * velocity, spin and start delay and add them to the BoardEffects list. Each frame, Update moves
 * every piece by its own gravity step and sweeps out the finished ones, and Draw renders the
 * pieces that remain. A piece's life runs from its first frame past startTime, with per rising
 * from 0 to 1 over MaxLifeTime, and every piece fades over the last quarter of that. The pictures
 * are loaded once, on first use, and shared by all pieces.
 */
#include "effects/BoardEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/RandomStream.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

namespace {
// Every break and crush gives its pieces this life in ms.
constexpr int kLifeMs = 1500;

// Returns 0 for 0, so a chest piece with no horizontal speed gets no spin in TChestEffect::update.
float Sign(float v) {
    return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f;
}
}  // namespace

const BoardEffectImages& LoadBoardEffectImages() {
    // The lambda runs on the first call only, because a function-local static is initialised once;
    // later calls return the same set.
    static const BoardEffectImages images = [] {
        BoardEffectImages im;
        const std::string dir = AppDirs::BaseDir() + "gfx/effects/board/";
        // The order sets the indexes: pieces 0..2 are the chest pieces and 3..6 are the chain
        // links that ChestPiece and ChainLink pick by n.
        const char* names[7] = {"board-0", "board-1", "board-2", "chain-0", "chain-1", "chain-2", "chain-3"};
        for (int i = 0; i < 7; ++i) {
            im.pieces[i] = GetImg(dir + names[i] + ".png", -1, true, true);
            // The picture is centre-handled, so x, y and the rotation refer to its middle.
            if (im.pieces[i]) MidHandleImg(*im.pieces[i]);
        }
        for (int i = 0; i < 3; ++i) {
            // Tile0..Tile2 are the three plates that CrushTile chooses between.
            im.tiles[i] = GetImg(dir + "Tile" + std::to_string(i) + ".png", 6);
            if (im.tiles[i]) MidHandleImg(*im.tiles[i]);
        }
        return im;
    }();
    return images;
}

// ---------------------------------------------------------------- one piece

bool TGameBoardEffect::Update(int64_t now) {
    // A life of zero or less ends the piece on its first update, before it ever moves.
    if (MaxLifeTime <= 0) return false;
    if (now < startTime) return true;  // waits, visible and still, at its start
    if (!started_) {
        started_ = true;
        // The clock starts at the first frame that reaches startTime, not at startTime itself, so
        // a late frame takes nothing from the life.
        lifeTime = now;
    }
    // The piece is drawn once more at the end of its life and let go on the next frame.
    if (per >= 1.0f) return false;
    // Example: with MaxLifeTime 1500 and the first moving frame at 1000, per is 0.4 at 1600. At
    // 2600, per clamps to 1; that frame still updates and returns true, and the next frame returns
    // false.
    per = std::clamp(static_cast<float>(now - lifeTime) / static_cast<float>(MaxLifeTime), 0.0f, 1.0f);
    update();
    return true;
}

void TGameBoardEffect::DrawNormal() const {
    if (!img) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(alpha);
    // A FlipScaleX of -1 mirrors the picture horizontally and leaves the vertical scale alone.
    Graphics::SetScale(scale * FlipScaleX, scale);
    Graphics::SetRotation(rot);
    Graphics::SetBlend(Blend::Alpha);
    img->draw(x, y);
    // Scale and rotation are put back for whatever draws next; colour, alpha and blend stay as
    // set.
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
}

float TGameBoardEffect::CheckPer(float from, float to) const {
    if (per < from) return 0.0f;
    if (per > to) return 1.0f;
    // Example: from 0.5 and to 0.75 with per 0.6 give 0.4.
    return (per - from) / (to - from);
}

void TGameBoardEffect::FadeOut(float fadeFrom, float span) {
    // Acts only once per reaches 0.75; before that, alpha keeps its value. Every caller here
    // passes fadeFrom + span = 1, so alpha reaches 0 exactly at per 1. With 0.7 and 0.3, per 0.85
    // gives 0.5.
    if (per >= 0.75f) alpha = std::max(0.0f, 1.0f - (per - fadeFrom) / span);
}

void TChestEffect::update() {
    FadeOut(0.7f, 0.3f);
    // Velocities are per frame step and are scaled by Delta from FrameStep.
    x += adx * Delta;
    y += ady * Delta;
    // Gravity adds 0.2 a step, and the falling speed is capped at 6; the chain links and tile
    // shards below have no cap.
    ady = std::min(ady + 0.2f * Delta, 6.0f);
    rot += rotSpeed * Sign(adx) * Delta;
}

void TChainEffect::update() {
    FadeOut(0.7f, 0.3f);
    x += ax * Delta;
    y += ay * Delta;
    ay += 0.15f * Delta;
    rot += rotSpeed * Delta;
}

void TCrashedTilePart::update() {
    FadeOut(0.5f, 0.5f);
    x += ax * Delta;
    y += ay * Delta;
    ay += 0.1f * Delta;
    rot += rotSpeed * Delta;
}

void TCrashedTilePart::DrawNormal() const {
    // All sixteen shards share the whole tile picture, and each draws only its own 13 x 13 cell at
    // DrawX, DrawY; FlipScaleX is not applied here.
    Image* image = img ? img->GetImage() : nullptr;
    if (!image) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(alpha);
    Graphics::SetScale(scale, scale);
    Graphics::SetRotation(rot);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::DrawSubImageRect(*image, x, y, DrawW, DrawH, DrawX, DrawY, DrawW, DrawH, 0, 0);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
}

// ---------------------------------------------------------------- the list

void BoardEffects::Add(std::unique_ptr<TGameBoardEffect> effect) {
    // A null piece is ignored.
    if (effect) effects_.push_back(std::move(effect));
}

void BoardEffects::Update(int64_t now) {
    // By index, and sweep afterwards: pieces may be added while the list is walked.
    std::vector<char> alive(effects_.size(), 0);
    // Only the pieces present when the walk starts are updated; a piece added meanwhile lies past
    // alive.size().
    for (size_t i = 0; i < alive.size(); ++i) alive[i] = effects_[i]->Update(now) ? 1 : 0;
    size_t keep = 0;
    for (size_t i = 0; i < effects_.size(); ++i)
        if (i >= alive.size() || alive[i]) effects_[keep++] = std::move(effects_[i]);
    effects_.resize(keep);
}

void BoardEffects::Draw() const {
    for (const auto& e : effects_) e->DrawNormal();
}

void BoardEffects::ChestPiece(int n, float x, float y, int delayMs, int lifeMs, int direction, int64_t now) {
    RandomStream& rnd = Random::Cosmetic();
    auto e = std::make_unique<TChestEffect>();
    // An n outside 0..6 is clamped, so 9 draws picture 6.
    e->img = LoadBoardEffectImages().pieces[std::clamp(n, 0, 6)];
    e->x = x;
    e->y = y;
    e->MaxLifeTime = lifeMs;
    e->startTime = now + delayMs;
    // Direction -1 throws the piece left at 2..4, +1 throws it right at 2..4, and 0 sends it
    // either way at up to 2.
    e->adx = direction < 0 ? -rnd.Float(2, 4) : direction > 0 ? rnd.Float(2, 4) : rnd.Float(-2, 2);
    // Always 2, 3 or 4 against gravity, which adds to ady.
    e->ady = static_cast<float>(-rnd.Int(2, 4));
    e->rotSpeed = direction != 0 ? Sign(static_cast<float>(direction)) * rnd.Float(4, 8) : rnd.Float(-8, 8);
    Add(std::move(e));
}

void BoardEffects::ChainLink(int n, float x, float y, int delayMs, int lifeMs, float angleDeg, float flip,
                             int64_t now) {
    RandomStream& rnd = Random::Cosmetic();
    auto e = std::make_unique<TChainEffect>();
    e->img = LoadBoardEffectImages().pieces[std::clamp(n, 0, 6)];
    e->x = x;
    e->y = y;
    const float speed = rnd.Float(4.5f, 5.5f);
    e->FlipScaleX = flip;
    // Converts degrees to a velocity: angle -45 at speed 5 gives ax 3.54 and ay -3.54, against
    // gravity.
    e->ax = speed * std::cos(angleDeg * Curves::kPi / 180.0f);
    e->ay = speed * std::sin(angleDeg * Curves::kPi / 180.0f);
    e->rotSpeed = rnd.Float(-3, 3);
    e->startTime = now + delayMs;
    e->MaxLifeTime = lifeMs;
    Add(std::move(e));
}

void BoardEffects::ChestBreak(float x, float y, int64_t now) {
    RandomStream& rnd = Random::Cosmetic();
    // Three pieces with staggered delays: 0..50, 50..100 and 35..70 ms.
    ChestPiece(1, x + 1, y - 1, rnd.Int(0, 50), kLifeMs, -1, now);
    ChestPiece(0, x + 7, y + 2, rnd.Int(50, 100), kLifeMs, 1, now);
    ChestPiece(2, x, y + 8, rnd.Int(35, 70), kLifeMs, 0, now);
}

namespace {
struct LinkPlace {
    int n;
    float dx, dy;
    int delayLo, delayHi;
    float angle;
};
// Each entry holds a link's picture, its offset from the break point, its delay range and its
// flight angle. The delay ranges rise entry by entry, so the links leave one after another, and
// the angles run from -25 to -155.
constexpr LinkPlace kLinks[4] = {
    {3, -17, 18, 10, 20, -25}, {4, -5, 5, 20, 30, -45}, {5, 4, -5, 30, 40, -135}, {6, 18, -18, 40, 50, -155}};
}  // namespace

void BoardEffects::ChainBreak(float x, float y, int64_t now) {
    RandomStream& rnd = Random::Cosmetic();
    for (const LinkPlace& l : kLinks)
        ChainLink(l.n, x + l.dx, y + l.dy, rnd.Int(l.delayLo, l.delayHi), kLifeMs, l.angle, 1, now);
}

void BoardEffects::ChainBreakMirrored(float x, float y, int64_t now) {
    // Mirrored places and pictures; the angles stay as they are.
    RandomStream& rnd = Random::Cosmetic();
    for (const LinkPlace& l : kLinks)
        ChainLink(l.n, x - l.dx, y + l.dy, rnd.Int(l.delayLo, l.delayHi), kLifeMs, l.angle, -1, now);
}

void BoardEffects::CrushTile(int tileKindId, float x, float y, int64_t now) {
    RandomStream& rnd = Random::Cosmetic();
    // Kinds 2, 3 and 4 (one, two and three layers) each shatter into their own plate.
    const int shard = tileKindId <= 2 ? 0 : tileKindId == 3 ? 1 : 2;
    const TImgPtr& whole = LoadBoardEffectImages().tiles[shard];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            auto e = std::make_unique<TCrashedTilePart>();
            e->img = whole;
            // Lays out a 4 x 4 grid of 13 px cells at offsets -26, -13, 0 and 13 from the point,
            // each cell matching its place in the picture.
            e->x = x - 26 + 13.0f * j;
            e->y = y - 26 + 13.0f * i;
            e->DrawX = 13.0f * j;
            e->DrawY = 13.0f * i;
            e->rotSpeed = rnd.Float(-2, 2);
            // Each shard moves sideways at 1..2 in either direction and upward at 1.5..2, with no
            // start delay.
            e->ax = rnd.Float(1, 2) * (rnd.Int(0, 1) ? 1.0f : -1.0f);
            e->ay = rnd.Float(-2, -1.5f);
            e->MaxLifeTime = kLifeMs;
            e->startTime = now;
            Add(std::move(e));
        }
}

void BoardEffects::ObstacleBroken(int obstacleId, float x, float y, int64_t now) {
    if (obstacleId == 1)
        ChainBreak(x, y, now);
    else if (obstacleId == 2)
        ChainBreakMirrored(x, y, now);
    else if (obstacleId == 3 || obstacleId == 4)
        ChestBreak(x, y, now);  // the strongbox's iron flies off like the chest's lid
}

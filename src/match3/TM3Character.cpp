/*
 * Implements a character's statistics, animation choice, screen placement and walking. update runs
 * _updateAnim, _updateMove and _updateState in that order. A standing player character (state 4)
 * steps to myTile->nextTile unless that tile is blocked. Move moves it there at once, sets state
 * to the direction and sets a deadline. _updateState then turns the time left into movePer and
 * slides the drawn offset from the old tile until the step ends and the character stands again.
 */
#include "match3/TM3Character.h"

#include <algorithm>
#include <string>

#include "core/GameClock.h"
#include "core/ScreenGeometry.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/Graphics.h"
#include "platform/TextEncoding.h"
#include "resources/TImg.h"

TM3Character::TM3Character(TM3Game* game, int kindId, int characterId)
    : id(characterId), myM3Game(game), cd(game ? game->GetCharDataById(kindId) : nullptr) {}

// ---------------------------------------------------------------- statistics

void TM3Character::CountStats() {
    // maxMana is trait 3 times 15, so a trait of 4 gives 60. ActMoves is reset to trait 1.
    maxMana = cechy[3] * 15;
    ResetMoves();
}

float TM3Character::GetHpPer() const {
    // A zero maximum yields 0 instead of dividing by zero. hp 3 of maxHp 4 gives 0.75.
    return maxHp != 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
}

float TM3Character::GetManaPer() const {
    return maxMana != 0 ? static_cast<float>(mana) / static_cast<float>(maxMana) : 0.0f;
}

void TM3Character::Hit(int n) {
    hp = std::max(0, hp - n);
}

void TM3Character::Heal(int n) {
    // hp above maxHp (possible through SetHp) is lowered to maxHp by the min.
    if (hp == maxHp) return;
    hp = std::min(maxHp, hp + n);
}

void TM3Character::RiseMana(int n) {
    if (mana == maxMana) return;
    mana = std::min(maxMana, mana + n);
}

void TM3Character::SetC(const int* traits, int count) {
    // Entries past the fourth are ignored, and a count of 0 or less copies nothing.
    for (int i = 0; i < std::min(count, 4); ++i) cechy[static_cast<size_t>(i)] = traits[i];
}

void TM3Character::SetData(int newMaxHp, int newHp, const std::array<int, 4>& traits) {
    maxHp = newMaxHp;
    hp = newHp;
    cechy = traits;
}

// ---------------------------------------------------------------- animation

void TM3Character::SetAnim(const char* name) {
    if (!cd) return;
    // The requested name is upper-cased before comparing. With no match, the current animation and
    // frame are left as they are.
    const std::string wanted = TextEncoding::ToUpper(name);
    for (const TM3CharAnim& a : cd->charAnims)
        if (a.name == wanted) {
            actAnim = &a;
            actFrame = 0;
            return;
        }
}

void TM3Character::GetStandardAnim() {
    // An out-of-range standard index keeps the current animation, but the direction is still
    // recomputed.
    if (cd && cd->standardAnim >= 0 && static_cast<size_t>(cd->standardAnim) < cd->charAnims.size())
        actAnim = &cd->charAnims[static_cast<size_t>(cd->standardAnim)];
    CountDirection();
}

int TM3Character::GetActFrame() const {
    // Frames are indexed by direction, then by frame. Any index out of range gives -1, which draw
    // treats as nothing to draw.
    if (!actAnim || actDir < 0 || static_cast<size_t>(actDir) >= actAnim->frame.size()) return -1;
    const auto& frames = actAnim->frame[static_cast<size_t>(actDir)];
    if (actFrame < 0 || static_cast<size_t>(actFrame) >= frames.size()) return -1;
    return frames[static_cast<size_t>(actFrame)];
}

// ---------------------------------------------------------------- position

float TM3Character::CountAtLevelPosX() const {
    return myTile ? myTile->drawX + adx : adx;
}

float TM3Character::CountAtLevelPosY() const {
    return myTile ? myTile->drawY + ady : ady;
}

bool TM3Character::CountDrawPosition() {
    const float mx = myM3Level ? myM3Level->mx : 0, my = myM3Level ? myM3Level->my : 0;
    // Screen position is the level offset plus the tile's draw position plus the slide offset.
    actDrawX = mx + CountAtLevelPosX();
    actDrawY = my + CountAtLevelPosY();
    const float hw = myM3Game ? myM3Game->tileW / 2 : 0, hh = myM3Game ? myM3Game->tileH / 2 : 0;
    return actDrawX + hw < 0 || actDrawX - hw > ScreenGeometry::kWidth || actDrawY + hh < 0 ||
           actDrawY - hh > ScreenGeometry::kHeight;
}

void TM3Character::CountDirection() {
    if (!isPlayer || !myTile || !myTile->nextTile) return;
    const TM3Tile& next = *myTile->nextTile;
    // The direction comes from where the next tile lies. If it is the same cell, actDir is
    // unchanged.
    if (next.r > myTile->r)
        actDir = 2;
    else if (next.r < myTile->r)
        actDir = 0;
    else if (next.c > myTile->c)
        actDir = 3;
    else if (next.c < myTile->c)
        actDir = 1;
}

int TM3Character::StepTime() const {
    // At least 1, so the division in _updateState never divides by zero.
    return cd ? std::max(1, cd->moveTime) : 1;
}

void TM3Character::Move(int direction) {
    if (!myTile || !myTile->nextTile) return;
    // state takes the direction passed in; _updateMove passes actDir just computed by
    // CountDirection.
    state = direction;
    moveTime = GameTimeNow() + StepTime();
    TM3Tile* next = myTile->nextTile;
    // The old tile is cleared before the new one is entered.
    myTile->SetCharacter(nullptr, 1);
    // Entering the tile drops its chip off the board.
    next->SetCharacter(this, 1);
    myTile = next;
    r = next->r;
    c = next->c;
    SetAnim("WALK");
    movePer = 0;
}

// ---------------------------------------------------------------- updating

void TM3Character::update() {
    _updateAnim();
    _updateMove();
    _updateState();
}

void TM3Character::_updateAnim() {
    if (!actAnim) GetStandardAnim();
}

void TM3Character::_updateMove() {
    isMoving = 0;
    if (!isPlayer || state != 4 || !myTile || !myTile->nextTile) return;
    TM3Tile* next = myTile->nextTile;
    // Result 1 makes the character wait. Result 2 reports the encounter with the tile's character
    // and the step still goes ahead.
    const int blocked = next->isBlockedForWalk();
    if (blocked == 1) return;  // an obstacle or an upper layer: wait until it is cleared
    if (blocked == 2 && myM3Game) myM3Game->EVENT_EnemyEncounter(next->character);
    CountDirection();
    Move(actDir);
}

void TM3Character::_updateState() {
    if (state < 0 || state > 3) return;
    isMoving = 1;
    const int64_t now = GameTimeNow();
    if (now <= moveTime)
        movePer = std::min(1.0f, 1.0f - static_cast<float>(moveTime - now) / static_cast<float>(StepTime()));
    else
        movePer = 1;
    if (actAnim) {
        const int frames = actDir >= 0 && static_cast<size_t>(actDir) < actAnim->frame.size()
                               ? static_cast<int>(actAnim->frame[static_cast<size_t>(actDir)].size())
                               : 0;
        // Frames are spread over the step. With 5 frames and movePer 0.75, 0.75 * 4 gives frame 3.
        actFrame = static_cast<int>(movePer * static_cast<float>(std::max(0, frames - 1)));
    }
    // The figure slides from the tile it left into its new one.
    const float w = myM3Game ? myM3Game->tileW : 0, h = myM3Game ? myM3Game->tileH : 0;
    adx = ady = 0;
    // The offset starts one full tile back toward the tile just left and shrinks to 0. Walking up
    // (state 0), ady goes from h down to 0.
    if (state == 0) ady = h - h * movePer;
    if (state == 1) adx = w - w * movePer;
    if (state == 2) ady = h * movePer - h;
    if (state == 3) adx = w * movePer - w;
    // At the end the character stands again, and clearing actAnim lets _updateAnim pick the
    // standard animation next update.
    if (movePer >= 1) {
        state = 4;
        adx = ady = 0;
        actAnim = nullptr;
    }
}

void TM3Character::draw() {
    if (!actAnim || !cd) return;
    CountDrawPosition();
    const int pic = GetActFrame();
    // A frame id outside the kind's images, or an empty image slot, draws nothing.
    if (pic < 0 || static_cast<size_t>(pic) >= cd->gfx.size() || !cd->gfx[static_cast<size_t>(pic)]) return;
    Graphics::SetScale(scale, scale);
    Graphics::SetAlpha(alpha);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(255, 255, 255);
    DrawImg(*cd->gfx[static_cast<size_t>(pic)], actDrawX, actDrawY);
}

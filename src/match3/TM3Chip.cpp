/*
 * Implements a chip's life on the board: moving between tiles, falling, the landing bounce,
 * delayed destruction in several styles, animation, kind changes, heat and drawing. A tile owns
 * its chip through a shared_ptr. Every move or removal first takes a shared_from_this, so the chip
 * survives the tile letting go of it. update runs once per frame: it eases display values toward
 * their targets, advances animation and kind change, then runs the state handler. Only a finished
 * fall makes that handler return 1. Destruction runs WAIT_FOR_DESTROY, then DESTROY, then
 * DestroyNow. Effects beyond the board (drops, collection, score, sparks) go through the engine's
 * Host.
 */
#include "match3/TM3Chip.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "match3/M3Event.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Host.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/Graphics.h"

namespace {
float SinDeg(float deg) {
    return std::sin(deg * Curves::kPi / 180.0f);
}

// value toward target at rate k per frame unit, never past it.
float ChipToward(float value, float target, float k) {
    // The step scales with the frame's Delta. With value 0.2, target 1, k 0.05 and Delta 2, the
    // result is 0.3. It is clamped to the target, so the target is reached exactly.
    const float step = k * Delta;
    if (value < target) return std::min(value + step, target);
    if (value > target) return std::max(value - step, target);
    return value;
}

constexpr int kScorePlain = 10;
constexpr int kCrossSparkMs = 80;
constexpr int kToolSparkMs = 50;
}  // namespace

const char* TM3Chip::StateName(int s) {
    static const char* kNames[] = {"NOTHING",          "FALL",    "FALL LEFT",    "FALL RIGHT",
                                   "WAIT FOR DESTROY", "DESTROY", "DESTROY BASIC"};
    // Any state outside 0..6 gives an empty name.
    return s >= 0 && s <= 6 ? kNames[s] : "";
}

// ---------------------------------------------------------------- commands

bool TM3Chip::MoveToTile(int dr, int dc) {
    if (!myTile || !myTile->myM3Level) return false;
    TM3Tile* to = myTile->myM3Level->GetTileByPosition(myTile->r + dr, myTile->c + dc);
    if (!to) return false;
    // self keeps the chip alive while the old tile drops its reference.
    auto self = shared_from_this();
    myTile->SetChip(nullptr);
    to->SetChip(self);
    return true;
}

void TM3Chip::Fall() {
    state = STATE_FALL;
    // Drawn where it was: the offset grows by one cell as the chip changes cells.
    if (MoveToTile(1, 0) && myM3Game) ady -= myM3Game->tileH;
}

void TM3Chip::FallLeft() {
    state = STATE_FALL_LEFT;
    if (MoveToTile(1, -1) && myM3Game) {
        // adx is set to one cell to the right and ady moved up one cell. _update_STATE_Fall_Side
        // then shrinks both by the same step each frame.
        adx = myM3Game->tileW;
        ady -= myM3Game->tileH;
    }
}

void TM3Chip::FallRight() {
    state = STATE_FALL_RIGHT;
    if (MoveToTile(1, 1) && myM3Game) {
        adx = -myM3Game->tileW;
        ady -= myM3Game->tileH;
    }
}

void TM3Chip::StopFall() {
    // A destroyed chip only has its fall offset cleared; it neither lands nor raises an event.
    if (isDestroyed()) {
        ady = 0;
        return;
    }
    state = STATE_LAND;
    ady = 0;
    // The bounce starts upward at a third of the fall speed; a fall speed of 12 gives -4.
    // _update_STATE_Land pulls it back down.
    landVY = myM3Game ? -myM3Game->speedFallChip / 3 : 0;
    actFallSpeed = 0;
    if (myM3Game) myM3Game->Raise(M3Event::At(M3EventKind::ChipLanded, *this, cd ? cd->id : 0));
}

void TM3Chip::Destroy(int delayMs, int type) {
    // A chip sliding in a swap belongs to its pair until the pair lets it go.
    if (isDestroyed() || _pair) return;
    waitTime = GameTimeNow() + delayMs;
    destroyType = type;
    state = STATE_WAIT_FOR_DESTROY;
}

void TM3Chip::DestroyNow() {
    // The tile is cleared only if it still holds this chip, so a tile that already holds another
    // chip keeps it.
    if (myTile && myTile->chip.get() == this) myTile->SetChip(nullptr);
    myTile = nullptr;
}

void TM3Chip::DestroyByFall() {
    // self keeps the chip alive while the host takes it and DestroyNow removes it from its tile.
    auto self = shared_from_this();
    CountDrawPosition();
    if (myM3Game) myM3Game->Host().DropChip(self, actDrawX, actDrawY);
    DestroyNow();
}

void TM3Chip::DestroyAsPowerUp() {
    auto self = shared_from_this();
    // The power-up fires while myTile is still set, before DestroyNow and Free clear the pointers.
    if (myM3Game && myTile && cd) myM3Game->FireBoardPowerUp(cd->id, *myTile);
    DestroyNow();
    Free();
}

void TM3Chip::DestroyStart_MainGame() {
    statePer = 0;
    dStatePer = 1;
    // statePer climbs 0.035 per frame unit, about 29 units from 0 to 1 unless a style changes the
    // speed.
    statePerSpeed = 0.035f;
}

void TM3Chip::ChangeInto(TM3ChipData* kind) {
    NextCD = kind;
    // The crossfade is driven by _updateChange, which swaps cd in once ChangePer reaches 1.
    ChangePer = 0;
}

void TM3Chip::FlyOutAndFlyIn(TM3ChipData* kind, int delayMs) {
    if (myM3Game && kind) myM3Game->Host().FlyOutAndFlyIn(shared_from_this(), kind->id, delayMs);
}

void TM3Chip::PlayAnim(int id, int loop) {
    if (id == 0) return;
    const TM3AnimData* a = cd ? cd->FindAnim(id) : nullptr;
    // An unknown or empty animation clears the animation state; _updateAnim then restarts the
    // standard one.
    if (!a || a->frame.empty()) {
        actAnim = nullptr;
        actAnimTime = 0;
        animFrame = actFrame = actAnimLoop = 0;
        return;
    }
    actAnim = a;
    animFrame = 0;
    actFrame = a->frame[0];
    // With no frame times, the first frame expires at once.
    actAnimTime = GameTimeNow() + (a->frameTime.empty() ? 0 : a->frameTime[0]);
    actAnimLoop = loop;
}

void TM3Chip::Free() {
    myM3Game = nullptr;
    myM3Level = nullptr;
    myTile = nullptr;
    cd = nullptr;
    NextCD = nullptr;
    _pair = nullptr;
    actAnim = nullptr;
}

void TM3Chip::UpdateSpecialOver(int tool) {
    const int64_t now = GameTimeNow();
    if (now < partTime || !myM3Game) return;
    partTime = now + kToolSparkMs;
    CountDrawPosition();
    // Tool 0 gives 12 sparks, tool 1 gives 6 and any other tool 2, each within 24 px of the chip.
    // They come at most every 50 ms and are drawn from the cosmetic stream, not the gameplay one.
    const int count = tool == 0 ? 12 : tool == 1 ? 6 : 2;
    RandomStream& rnd = Random::Cosmetic();
    for (int i = 0; i < count; ++i)
        myM3Game->Host().ToolSparks(tool, actDrawX + rnd.Float(-24, 24), actDrawY + rnd.Float(-24, 24), 1);
}

// ---------------------------------------------------------------- per frame

int TM3Chip::update() {
    // Nothing is updated while the chip is flying out or is carried by a flying chip.
    if (myFlyOut || myM3FlyingChip) return 0;
    // Destruction may take the chip off its tile, which can drop the last owner.
    auto keep = weak_from_this().lock();
    _updateHeat();
    statePer = ChipToward(statePer, dStatePer, statePerSpeed);
    _updatePicked();
    _updateOverAdd();
    alpha = ChipToward(alpha, dAlpha, 0.05f);
    scale = ChipToward(scale, dScale, 0.05f);
    _updateAnim();
    _updateChange();
    // The state handler alone decides the return value.
    return _updateState();
}

void TM3Chip::_updateHeat() {
    // Heat rises 0.02 per frame unit. From 0 to a dHeat of 1 takes 50 units, and then the chip
    // drops off the board.
    if (Heat >= dHeat) return;
    Heat += 0.02f * Delta;
    if (Heat >= dHeat) {
        // A chip sliding in a swap belongs to the swap: it drops once the swap is over.
        if (_pair) {
            // Held just under the target, so the drop is retried on each update until the pair is
            // cleared.
            Heat = dHeat - 0.01f;
            return;
        }
        Heat = dHeat;
        // DestroyByFall calls shared_from_this, which needs the chip to be owned by a shared_ptr;
        // the lock checks that first.
        if (weak_from_this().lock()) DestroyByFall();
    }
}

void TM3Chip::_updatePicked() {
    pickedPer = ChipToward(pickedPer, dPickedPer, 0.05f);
    // The picked chip swings pickedPer between 0 and 1, turning rot between -15 and 15 degrees.
    // Any other chip settles at 0.5, where rot is 0.
    if (!myM3Game || !myTile || myTile != myM3Game->PickedTile())
        dPickedPer = 0.5f;
    else if (pickedPer == dPickedPer)
        dPickedPer = dPickedPer == 0 ? 1.0f : 0.0f;
    rot = -15 + 30 * pickedPer;
}

void TM3Chip::_updateOverAdd() {
    // The offset rises toward its target at 1 per unit but falls back at only 0.25.
    oAdx = ChipToward(oAdx, dOadx, oAdx < dOadx ? 1.0f : 0.25f);
    oAdy = ChipToward(oAdy, dOady, oAdy < dOady ? 1.0f : 0.25f);
}

void TM3Chip::_updateAnim() {
    if (!cd || cd->anims.empty()) return;
    if (!actAnim) {
        PlayAnim(cd->standardAnim, 1);
        return;
    }
    const int64_t now = GameTimeNow();
    if (now <= actAnimTime) return;
    ++animFrame;
    if (animFrame < static_cast<int>(actAnim->frame.size())) {
        actFrame = actAnim->frame[animFrame];
        actAnimTime = now + actAnim->frameTime[animFrame];
    } else if (actAnimLoop) {
        animFrame = 0;
        actFrame = actAnim->frame[0];
        actAnimTime = now + actAnim->frameTime[0];
    } else {
        actAnim = nullptr;  // the standard animation takes over on the next update
    }
}

void TM3Chip::_updateChange() {
    if (!NextCD) return;
    // The crossfade takes 50 frame units at 0.02 each.
    if (ChangePer < 1) ChangePer = std::min(1.0f, ChangePer + 0.02f * Delta);
    if (ChangePer >= 1) {
        cd = NextCD;
        NextCD = nullptr;
    }
}

int TM3Chip::_updateState() {
    switch (state) {
        case STATE_FALL:
            return _update_STATE_Fall();
        case STATE_FALL_LEFT:
            return _update_STATE_Fall_Side(-1);
        case STATE_FALL_RIGHT:
            return _update_STATE_Fall_Side(1);
        case STATE_WAIT_FOR_DESTROY:
            return _update_STATE_WaitForDestroy();
        case STATE_DESTROY:
            return _update_STATE_Destroy();
        case STATE_LAND:
            return _update_STATE_Land();
        default:
            return 0;
    }
}

int TM3Chip::_update_STATE_Fall() {
    if (!myM3Game) return 0;
    dAlpha = 1;
    const float d = Delta;
    // Slow fall accelerates from the current speed up to speedFallChip; otherwise the chip falls
    // at full speed from the start.
    if (myM3Game->isSlowFallAvailable && !myM3Game->isSideFallAvailable) {
        ady += actFallSpeed * d;
        actFallSpeed = std::min(actFallSpeed + myM3Game->speedFallAcc * d, myM3Game->speedFallChip);
    } else {
        ady += myM3Game->speedFallChip * d;
    }
    // The negative offset reaching 0 means the chip is at its cell; returning 1 reports that to
    // the caller.
    if (ady > 0) {
        ady = 0;
        return 1;
    }
    return 0;
}

int TM3Chip::_update_STATE_Fall_Side(float dir) {
    if (!myM3Game) return 0;
    const float step = myM3Game->speedFallChip * Delta;
    ady += step;
    adx += dir * step;
    if (ady > 0) {
        ady = 0;
        adx = 0;
        return 1;
    }
    return 0;
}

int TM3Chip::_update_STATE_Land() {
    if (!myM3Game) return 0;
    ady += landVY * Delta;
    // The upward bounce is pulled back down, with speed capped at half the fall speed. When ady
    // passes 0 again, the chip rests.
    landVY = std::min(landVY + myM3Game->speedLandAcc * Delta, myM3Game->speedFallChip / 2);
    if (ady > 0) {
        ady = 0;
        state = STATE_NOTHING;
    }
    return 0;
}

int TM3Chip::_update_STATE_WaitForDestroy() {
    if (GameTimeNow() < waitTime) return 0;
    if (myTile && !myTile->obstacles.empty()) {
        // The obstacle takes the hit and the chip under it stays.
        myTile->RemoveObstacle();
        // The chip goes back to resting instead of entering DESTROY.
        state = STATE_NOTHING;
        return 0;
    }
    state = STATE_DESTROY;
    if (myM3Game)
        myM3Game->Raise(M3Event::At(M3EventKind::ChipDestroyed, *this, cd ? cd->id : 0, destroyType));
    // The tile is told about the match when destruction starts, before the animation runs.
    if (myTile) myTile->MatchAtMe();
    DestroyStart_MainGame();
    return 0;
}

int TM3Chip::_update_STATE_Destroy() {
    const int64_t now = GameTimeNow();
    if (now < waitTime) return 0;
    // Power-ups vanish at once, with no animation.
    if (cd && cd->isPowerUp()) {
        statePer = 1;
        DestroyNow();
        return 0;
    }
    switch (destroyType) {
        case DESTROY_PLAIN:
            statePer = 1;
            CountDrawPosition();
            if (myM3Game) {
                auto self = shared_from_this();
                TM3Host& host = myM3Game->Host();
                // The host may collect the chip; if it does not, the chip is dropped. Either way
                // 10 points are added at the chip's position.
                if (!host.CollectChip(self, actDrawX, actDrawY)) host.DropChip(self, actDrawX, actDrawY);
                host.AddScore(kScorePlain, actDrawX, actDrawY);
            }
            break;
        case DESTROY_CROSS:
            // Cross destruction runs faster (0.1 per unit) and fires sparks in four directions
            // every 80 ms, reaching MyPower * 160.
            CrossInterwal = kCrossSparkMs;
            statePerSpeed = 0.1f;
            if (now >= partTime && myM3Game) {
                partTime = now + CrossInterwal;
                CountDrawPosition();
                for (float angle : {-90.0f, 0.0f, 90.0f, 180.0f})
                    myM3Game->Host().CrossFireSparks(actDrawX, actDrawY, angle, MyPower * 160.0f);
            }
            break;
        case DESTROY_BURN:
            if (statePer >= 0.5f) {
                const float t = (statePer - 0.5f) / 0.5f;
                scale = 1 - t;
                rot = 90 * t;
            }
            break;
        case DESTROY_HEAT:
            // Heat peaks at 1 when statePer is 0.7 and falls to 0 at 1. statePer 0.35 and 0.85
            // both give 0.5.
            if (statePer >= 0 && statePer <= 0.7f)
                Heat = statePer / 0.7f;
            else
                Heat = 1 - (statePer - 0.7f) / 0.3f;
            break;
        default:
            break;
    }
    // Swell and flash, then spin away to nothing.
    if (statePer < 0.3f) {
        // Example: statePer 0.15 gives sin 45 ≈ 0.71, so scale ≈ 1.18 and light ≈ 0.53. After 0.3
        // the chip shrinks to 0 while turning up to -180 degrees.
        const float s = SinDeg(statePer / 0.3f * 90);
        scale = 1 + 0.25f * s;
        rot = 0;
        lightAlpha = 0.75f * s;
    } else {
        const float s = SinDeg((statePer - 0.3f) / 0.7f * 90);
        scale = 1.25f - 1.25f * s;
        rot = -180 * s;
        lightAlpha = 0.75f - 0.75f * s;
    }
    // Exact equality works because ChipToward clamps statePer onto its target, and plain
    // destruction sets 1 directly.
    if (statePer == 1) DestroyNow();
    return 0;
}

// ---------------------------------------------------------------- drawing

void TM3Chip::CountDrawPosition() {
    if (!myTile || !myTile->myM3Level) return;
    // Screen position is the level offset plus the tile position plus the motion offset plus the
    // extra offset eased by _updateOverAdd.
    actDrawX = myTile->myM3Level->mx + myTile->drawX + adx + oAdx;
    actDrawY = myTile->myM3Level->my + myTile->drawY + ady + oAdy;
}

void TM3Chip::draw() {
    CountDrawPosition();
    // The position is refreshed even for chips that are not drawn, so events and effects read a
    // current position.
    if (myFlyOut || myM3FlyingChip || myFantom || _pair || !cd) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetRotation(rot);
    Graphics::SetScale(scale, scale);
    Graphics::SetBlend(Blend::Alpha);
    if (!NextCD) {
        Graphics::SetAlpha(alpha);
        cd->Draw(actDrawX, actDrawY, actFrame);
    } else {
        // With alpha 1 and ChangePer 0.25, the old kind is drawn at 0.75 and the new one at 0.25.
        Graphics::SetAlpha(1 - alpha * ChangePer);
        cd->Draw(actDrawX, actDrawY, actFrame);
        Graphics::SetAlpha(alpha * ChangePer);
        NextCD->Draw(actDrawX, actDrawY, actFrame);
    }
    if (Heat != 0) DrawHeat();
    if (lightAlpha != 0) {
        Graphics::SetBlend(Blend::Light);
        Graphics::SetAlpha(lightAlpha * alpha);
        cd->DrawGFX(actDrawX, actDrawY, actFrame);
    }
    // Drawing state is reset so later draws start from defaults.
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
}

void TM3Chip::drawInChain() {
    CountDrawPosition();
    if (!cd) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetRotation(rot);
    Graphics::SetScale(scale, scale);
    // Only the light layer is drawn, at half the chip's alpha.
    Graphics::SetAlpha(alpha * 0.5f);
    Graphics::SetBlend(Blend::Light);
    cd->DrawGFX(actDrawX, actDrawY, actFrame);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
}

void TM3Chip::drawInGroup() {
    drawInChain();
}

void TM3Chip::DrawHeat() {
    if (!myM3Game || !myM3Game->chipLight) return;
    // The caller's alpha and scale are saved so draw() continues with them after the glow.
    const float oldAlpha = Graphics::GetAlpha();
    float sx, sy;
    Graphics::GetScale(sx, sy);
    // Three glows at Heat * 0.75 alpha: red at the current scale, yellow at half size, white at a
    // quarter.
    Graphics::SetAlpha(Heat * 0.75f);
    Graphics::SetBlend(Blend::Light);
    Graphics::SetColor(255, 0, 0);
    myM3Game->chipLight->draw(actDrawX, actDrawY);
    Graphics::SetColor(255, 255, 0);
    Graphics::SetScale(0.5f, 0.5f);
    myM3Game->chipLight->draw(actDrawX, actDrawY);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetScale(0.25f, 0.25f);
    myM3Game->chipLight->draw(actDrawX, actDrawY);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(oldAlpha);
    Graphics::SetScale(sx, sy);
}

std::function<void()> HeatUpLater(const std::shared_ptr<TM3Chip>& chip) {
    if (!chip) return {};
    // A weak pointer keeps the deferred call from holding the chip alive. It does nothing once the
    // chip is gone or has been freed, since Free clears cd. A null chip gives an empty function.
    return [weak = std::weak_ptr<TM3Chip>(chip)] {
        if (auto c = weak.lock(); c && c->cd) c->HeatUp();
    };
}

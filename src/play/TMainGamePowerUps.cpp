// The game screen's power-ups: slots charged by collected chips, the three powers that act
// at once and the three tools the player aims with the mouse. Every board change happens
// in the update step; the drawing only shows the tool in hand.
#include <algorithm>
#include <cmath>

#include "audio/SoundEvents.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "effects/ParticleRecipes.h"
#include "effects/TLightningBolt.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/Graphics.h"
#include "play/TMainGame.h"
#include "ui/TMouse.h"

namespace {
// The swing's progress hammerPer_ grows by kSlamSpeed times Delta on each update and ends at 1,
// with the blow at kSlamHit; with Delta at 1 that is 40 updates to the blow and 50 to the end.
constexpr float kSlamSpeed = 0.02f;
constexpr float kSlamHit = 0.8f;
constexpr int kReturnFlightMs = 1500;
// Shield bombs leave one after another, the k-th after k times kBombStepMs, so three bombs start
// at 150, 300 and 450 ms, each flying kBombFlightMs.
constexpr int kBombStepMs = 150, kBombFlightMs = 1500;
constexpr int kAmuletBoltMs = 1000;
// From the hammer picture's centre to its head.
constexpr float kHammerHeadX = 20, kHammerHeadY = 20;
}  // namespace

// Gives null for any slot outside the bank's range, so every caller checks the result before using
// it.
TPowerUpObj* TMainGame::PowerUp(int slot) const {
    if (slot < 0 || slot >= PowerUpBank::kSlots) return nullptr;
    return powerUps_[static_cast<size_t>(slot)].get();
}

// Only asks whether the slot is lit and open in the bank; the charge count is not checked here.
bool TMainGame::PowerUpCharged(int slot) const {
    const TPowerUpObj* p = PowerUp(slot);
    return p && p->isActivated && bank_.Available(slot);
}

// Clears any hammer swing left from an earlier board, then gives slot i the level's i-th chip kind
// and lets each slot work out its shown charge and lit state from the bank.
void TMainGame::PreparePowerUps() {
    hammerSlamTile_ = nullptr;
    hammerPer_ = 0;
    hammerHit_ = false;
    powerUpsUsed_ = 0;
    cursor_.Reset(engine_);
    boardKeys_ = true;
    for (int i = 0; i < PowerUpBank::kSlots; ++i) {
        TPowerUpObj* p = PowerUp(i);
        if (!p) continue;
        // A level with fewer kinds than slots leaves the last slots without one.
        const auto& kinds = level_->availableChips;
        p->SetMyChip(static_cast<size_t>(i) < kinds.size() ? kinds[static_cast<size_t>(i)] : nullptr);
        p->Prepare();
    }
}

// Power-ups answer only in normal play with no tool in hand and no shield bomb still flying.
bool TMainGame::PowerUpsClickable() const {
    return state_ == GameState::Normal && mode_ == MODE_NORMAL && !fly_.IsFlyBombInFlight();
}

// Finds the first slot that is open, not yet lit, not yet full and bound to this very kind; slots
// without a kind never match, since a null kind returns early.
TPowerUpObj* TMainGame::isChipToBeCollected(const TM3ChipData* kind) const {
    if (!kind) return nullptr;
    for (int i = 0; i < PowerUpBank::kSlots; ++i) {
        TPowerUpObj* p = PowerUp(i);
        if (p && bank_.Available(i) && !p->isActivated && !bank_.Full(i) && p->Chip() == kind) return p;
    }
    return nullptr;
}

// Nothing is charged here: the chip only starts its flight from the board point (x, y) toward the
// slot's point.
bool TMainGame::CollectChip(const std::shared_ptr<TM3Chip>& chip, float x, float y) {
    if (!chip) return false;
    TPowerUpObj* slot = isChipToBeCollected(chip->cd);
    if (!slot) return false;
    fly_.CreateFlyCollectChip(chip->cd, slot->Index(), slot->GetPwrX(), slot->GetPwrY(), static_cast<int>(x),
                              static_cast<int>(y));
    return true;
}

// Adds one charge; a full slot ignores further chips. When the count reaches the need, for example
// going from 2 to 3 when 3 are needed, the slot lights with its filling flash and the charged
// sound plays.
void TMainGame::AddPowerUpCollect(int slot) {
    HideHint();
    TPowerUpObj* p = PowerUp(slot);
    if (!p || bank_.Full(slot)) return;
    bank_.SetCharge(slot, bank_.Charge(slot) + 1);
    if (bank_.Full(slot)) {
        p->Activate();
        Sfx::PowerUpCharged();
    }
}

// Relights the slot at once, with no filling flash.
void TMainGame::ReversePowerUpNow(int slot) {
    if (TPowerUpObj* p = PowerUp(slot)) p->ActivateBack();
}

// Refuses unless the slot is lit, open, full and power-ups are clickable now; the slot goes dark
// before anything else happens.
void TMainGame::UsePowerUp(int slot) {
    TPowerUpObj* p = PowerUp(slot);
    if (!p || !PowerUpsClickable() || !p->isActivated || !bank_.Available(slot) || !bank_.Full(slot)) return;
    p->Deactivate();
    HideHint();
    // A tool is aimed on the board, and a power's effect is watched there.
    boardKeys_ = true;
    // The three tools only go into the hand here: their charge stays full until a tile takes them,
    // so a tool can still be put back.
    switch (slot) {
        case PU_HAMMER:
            mode_ = MODE_HAMMER;
            return;
        case PU_POTION:
            mode_ = MODE_POTION;
            return;
        case PU_BOOK:
            mode_ = MODE_BOOK;
            return;
        default:
            break;
    }
    // Only the powers get here; their charge is spent and counted at once. Any slot that is
    // neither amulet nor shield shuffles the board.
    bank_.SetCharge(slot, 0);
    ++powerUpsUsed_;
    if (slot == PU_AMULET)
        UsePowerUp_Amuleth();
    else if (slot == PU_SHIELD)
        UsePowerUp_Shield();
    else
        UsePowerUp_Cristal();
}

// Sends one bolt from the slot to each target tile, all starting at the same moment; each tile's
// draw position is refreshed first so the bolt ends where the tile is shown.
void TMainGame::UsePowerUp_Amuleth() {
    const TPowerUpObj* p = PowerUp(PU_AMULET);
    const int64_t now = GameTimeNow();
    for (TM3Tile* t : engine_.PowerTargets(TM3Game::kAmuletChips)) {
        t->CountDrawPosition();
        pieces_.AddBoltOverPanels(std::make_unique<TLightningBolt>(p->GetPwrX(), p->GetPwrY(), t->ActDrawX,
                                                                   t->actDrawY, 0.2f, 255, 255, 0,
                                                                   kAmuletBoltMs, HeatUpLater(t->chip), now));
    }
    Sfx::Lightning();
}

// Every target tile gets a bomb from the slot's point, each delayed one step more than the one
// before.
void TMainGame::UsePowerUp_Shield() {
    const TPowerUpObj* p = PowerUp(PU_SHIELD);
    int k = 0;
    for (TM3Tile* t : engine_.PowerTargets(TM3Game::kShieldBombs))
        fly_.CreateFlyBomb(*t, p->GetPwrX(), p->GetPwrY(), ++k * kBombStepMs, kBombFlightMs);
    Sfx::Shield();
}

void TMainGame::UsePowerUp_Cristal() {
    Shuffle();
    Sfx::Crystal();
}

// ---------------------------------------------------------------- tools

bool TMainGame::ApplyHammer(TM3Tile* tile) {
    // Nothing is struck here: this only starts the swing on the tile, and UpdateToolMode lands the
    // blow and spends the charge.
    if (!tile || !tile->isHere()) return false;
    mode_ = MODE_SLAM;
    hammerSlamTile_ = tile;
    hammerPer_ = 0;
    hammerHit_ = false;
    return true;
}

bool TMainGame::ApplyPotion(TM3Tile* tile) {
    // The engine decides whether the splash can go here; only when it does is the potion spent and
    // the tool taken from the hand.
    if (!engine_.PotionSplash(tile)) return false;
    mode_ = MODE_NORMAL;
    bank_.SetCharge(PU_POTION, 0);
    ++powerUpsUsed_;
    tile->CountDrawPosition();
    RayBurstStaggered(static_cast<int>(tile->ActDrawX), static_cast<int>(tile->actDrawY), 64, 0, 500, 10, 0,
                      255, 0, 0.5f, mainPackage_.get());
    Sfx::Bomb();
    return true;
}

bool TMainGame::ApplyBook(TM3Tile* tile) {
    if (!tile || !tile->isHere() || !tile->chip) return false;
    tile->CountDrawPosition();
    const float x = tile->ActDrawX, y = tile->actDrawY;
    // The position is read before the spell runs; when the spell changes nothing the book stays in
    // the hand.
    if (engine_.BookSpell(tile) == 0) return false;
    mode_ = MODE_NORMAL;
    bank_.SetCharge(PU_BOOK, 0);
    ++powerUpsUsed_;
    Sfx::Crystal();
    fly_.CreateFlyTool6Effect(cursorBook_, static_cast<int>(x), static_cast<int>(y));
    return true;
}

// Sends the tool's picture flying from the pointer back to its slot; the slot is not relit here.
// Outside the three tool modes it does nothing.
void TMainGame::ReverseMode() {
    int slot = -1;
    TImgPtr picture;
    switch (mode_) {
        case MODE_HAMMER:
            slot = PU_HAMMER;
            picture = cursorHammer_;
            break;
        case MODE_POTION:
            slot = PU_POTION;
            picture = cursorPotion_;
            break;
        case MODE_BOOK:
            slot = PU_BOOK;
            picture = cursorBook_;
            break;
        default:
            return;
    }
    mode_ = MODE_NORMAL;
    const TPowerUpObj* p = PowerUp(slot);
    fly_.CreateFlyModeReverser(picture, Mouse.x, Mouse.y, p->GetPwrX(), p->GetPwrY(), slot, kReturnFlightMs);
}

// Expects a tool mode or the swing: any other mode is treated as the book here.
void TMainGame::UpdateToolMode() {
    if (mode_ == MODE_SLAM) {
        hammerPer_ += kSlamSpeed * Delta;
        // The blow lands late in the swing, when the head meets the board.
        if (!hammerHit_ && hammerPer_ >= kSlamHit) {
            hammerHit_ = true;
            engine_.HammerStrike(hammerSlamTile_);
        }
        if (hammerPer_ >= 1) {
            mode_ = MODE_NORMAL;
            bank_.SetCharge(PU_HAMMER, 0);
            ++powerUpsUsed_;
            Sfx::Hammer();
            hammerPer_ = 0;
            hammerSlamTile_ = nullptr;
        }
        return;
    }
    const int slot = mode_ == MODE_HAMMER ? PU_HAMMER : mode_ == MODE_POTION ? PU_POTION : PU_BOOK;
    // A right click cancels the tool and is used up, so nothing else reacts to it.
    if (Mouse.rightPressed) {
        Mouse.rightPressed = 0;
        ReverseMode();
        return;
    }
    TPowerUpObj* own = PowerUp(slot);
    if (Mouse.leftPressed && own && own->isOverAlways()) {
        // Put back by hand: the slot lights again at once.
        Mouse.leftPressed = 0;
        mode_ = MODE_NORMAL;
        own->ActivateBack();
        return;
    }
    // Hover marks what a click would hit: the potion marks the cross of radius 1 around the tile,
    // the book every chip of that kind, the hammer the one chip.
    TM3Tile* over = engine_.OverTile();
    if (over && over->isHere()) {
        if (mode_ == MODE_POTION) {
            for (TM3Tile* t : engine_.GetCrossTiles(over->r, over->c, 1))
                if (t->chip) t->chip->UpdateSpecialOver(1);
        } else if (mode_ == MODE_BOOK) {
            if (over->chip)
                for (TM3Chip* c : engine_.GetAllChipsOfType(over->chip->cd, 0)) c->UpdateSpecialOver(2);
        } else if (over->chip) {
            over->chip->UpdateSpecialOver(0);
        }
    }
    if (!Mouse.leftPressed) return;
    bool used = false;
    if (mode_ == MODE_HAMMER)
        used = ApplyHammer(over);
    else if (mode_ == MODE_POTION)
        used = ApplyPotion(over);
    else if (mode_ == MODE_BOOK)
        used = ApplyBook(over);
    // A click that no tile took is left in place for other handlers.
    if (used) Mouse.leftPressed = 0;
}

void TMainGame::DrawCursor() const {
    const TImg* cursor = nullptr;
    float rot = 0;
    switch (mode_) {
        case MODE_HAMMER:
            cursor = cursorHammer_.get();
            break;
        case MODE_SLAM:
            cursor = cursorHammer_.get();
            // Raised back, then brought down hard on the tile.
            rot = hammerPer_ < 0.5f ? 40 * (hammerPer_ / 0.5f)
                                    : 40 - 85 * std::min(1.0f, (hammerPer_ - 0.5f) / 0.3f);
            break;
        case MODE_POTION:
            cursor = cursorPotion_.get();
            break;
        case MODE_BOOK:
            cursor = cursorBook_.get();
            break;
        default:
            return;
    }
    if (!cursor) return;
    float x = Mouse.x, y = Mouse.y;
    // During the swing the hammer stays over the struck tile, whatever the pointer does.
    if (mode_ == MODE_SLAM && hammerSlamTile_) {
        x = hammerSlamTile_->ActDrawX;
        y = hammerSlamTile_->actDrawY;
    }
    // The hammer is held by its handle: its head, up and to the left, is what hits.
    if (cursor == cursorHammer_.get()) {
        x += kHammerHeadX;
        y += kHammerHeadY;
    }
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(rot);
    const_cast<TImg*>(cursor)->draw(x, y);
    // The rotation is put back so later drawing is not turned.
    Graphics::SetRotation(0);
}

// The board engine's commands: the power-up chips that clear several cells at once, the
// making of a power-up chip from a long line, light-up waves and area selections.
#include <algorithm>
#include <cmath>

#include "core/RandomStream.h"
#include "match3/M3Event.h"
#include "match3/TM3Chip.h"
#include "match3/TM3ChipFantom.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Host.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/Input.h"
#include "platform/Keys.h"

namespace {
// Passed as the speed of each ghost chip that CreateBoardPowerUp sends from a matched cell to the
// new power-up's cell.
constexpr float kGhostSpeed = 0.02f;
}  // namespace

void TM3Game::FireBoardPowerUp(int kindId, TM3Tile& tile) {
    switch (kindId) {
        case M3PowerUp::Cross:
            Cross(tile);
            break;
        case M3PowerUp::Lightning:
            Lightning(tile);
            break;
        case M3PowerUp::Bomb:
            Bomb(tile);
            break;
        default:
            tile.MatchAtMe();
            break;
    }
}

// Reaches only the four adjacent cells, not whole lines; off-board or empty neighbours are
// skipped, and each neighbour's chip goes 200 after the tile's own match.
void TM3Game::Cross(TM3Tile& tile) {
    Raise(M3Event::At(M3EventKind::CrossFired, tile));
    if (tile.chip) tile.MatchAtMe();
    static constexpr int kDirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : kDirs) {
        TM3Tile* n = GetTileByVector(&tile, d[0], d[1]);
        if (n && n->chip) n->chip->Destroy(200, TM3Chip::DESTROY_BOMB);
    }
}

void TM3Game::Lightning(TM3Tile& tile) {
    Raise(M3Event::At(M3EventKind::LightningFired, tile));
    if (tile.chip) tile.MatchAtMe();
    const int r = tile.r, c = tile.c;
    // Both ends start at the power-up's column; each scan keeps overwriting its end, so left
    // becomes the furthest chip to the left and right the furthest to the right. For chips at
    // columns 1, 3, 5 and 6 with c = 3, the span is 1..6 and empty cells inside it do not stop it.
    int left = c, right = c;
    for (int k = c; k >= 0; --k)
        if (isPositionProper(r, k) && GetTileRC(r, k)->chip) left = k;
    for (int k = c; level && k < level->cols; ++k)
        if (GetTileRC(r, k)->chip) right = k;
    // Two bolts are raised even when an end equals c, in which case that bolt points at the
    // power-up's own cell.
    for (int target : {left, right}) {
        TM3Tile* t = GetTileRC(r, target);
        t->CountDrawPosition();
        M3Event bolt = M3Event::At(M3EventKind::LightningBolt, tile);
        bolt.toX = t->ActDrawX;
        bolt.toY = t->actDrawY;
        Raise(bolt);
    }
    for (int k = left; k <= right; ++k) {
        if (k == c) continue;  // the power-up's own chip goes as it fires
        TM3Tile* t = GetTileRC(r, k);
        // Chips go outward from the power-up, 50 per cell of distance: column 6 from c = 3 waits
        // 150.
        if (t->chip) t->chip->Destroy(std::abs(k - c) * 50, TM3Chip::DESTROY_HEAT);
    }
}

void TM3Game::Bomb(TM3Tile& tile) {
    Raise(M3Event::At(M3EventKind::BombFired, tile));
    tile.MatchAtMe();
    for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j) {
            // A 7 x 7 square without its four corners and without the centre, which MatchAtMe
            // already handled.
            if ((std::abs(i) == 3 && std::abs(j) == 3) || (i == 0 && j == 0)) continue;
            TM3Tile* t = GetTileRC(tile.r + i, tile.c + j);
            if (!t || !t->chip) continue;
            // Rings by distance: the inner cells after 100 ms, the rest after 200 ms.
            const int k = static_cast<int>(std::sqrt(static_cast<float>(i * i + j * j)) / 2);
            const int delay = k == 1 ? 200 : k == 2 ? 300 : 100;
            t->chip->Destroy(delay, TM3Chip::DESTROY_BOMB);
        }
}

void TM3Game::CreateBoardPowerUp(TM3Tile& tile, std::vector<TM3Tile*> matched) {
    const size_t n = matched.size();
    // Six tiles make lightning, seven a bomb, and any other count, five and eight included, a
    // cross.
    const int kind = n == 6 ? M3PowerUp::Lightning : n == 7 ? M3PowerUp::Bomb : M3PowerUp::Cross;
    // `matched` is a copy, so removing the target cell here leaves the caller's list alone and
    // stops the target's own chip from becoming a ghost of itself.
    matched.erase(std::remove(matched.begin(), matched.end(), &tile), matched.end());
    Raise(M3Event::At(M3EventKind::PowerUpCreated, tile, kind));
    if (tile.chip) tile.chip->ChangeInto(GetChipDataById(kind));
    // Refreshes the target's drawn position, which every ghost below flies to.
    tile.CountDrawPosition();
    for (TM3Tile* t : matched) {
        TM3ChipPtr chip = t->chip;
        // Chips that are already going, or belong to another swap, are left alone; a chip
        // under an obstacle stays and the obstacle takes the hit.
        if (!chip || chip->_pair || chip->isDestroyed() || chip->myFantom) continue;
        if (!t->obstacles.empty()) {
            chip->Destroy(0, TM3Chip::DESTROY_PLAIN);
            continue;
        }
        chip->CountDrawPosition();
        Host().AddGhost(TM3ChipFantom::Create(chip, chip->actDrawX, chip->actDrawY, tile.ActDrawX,
                                              tile.actDrawY, kGhostSpeed));
    }
}

void TM3Game::LightUpTiles(int durationMs) {
    if (!level) return;
    for (auto& t : level->tiles)
        if (t->td[0] && t->td[0]->id > 1) t->LightUp(0, durationMs);
}

void TM3Game::LightUpBoard() {
    if (!level) return;
    for (auto& t : level->tiles)
        if (t->td[0]) t->LightUp((t->r + t->c) * 50, 500);
}

const std::vector<TM3Tile*>& TM3Game::GetCrossTiles(int r, int c, int n) {
    area_.clear();
    // The centre is added whenever the tile exists, even without a chip; the arms need a chip.
    // Tiles come in rings of growing distance, four arms per ring.
    if (TM3Tile* t = GetTileRC(r, c)) area_.push_back(t);
    for (int k = 1; k <= n; ++k)
        for (auto [dr, dc] : {std::pair{k, 0}, {0, k}, {-k, 0}, {0, -k}}) {
            TM3Tile* t = GetTileRC(r + dr, c + dc);
            if (t && t->chip) area_.push_back(t);
        }
    return area_;
}

const std::vector<TM3Tile*>& TM3Game::GetBoxTiles(int r, int c, int n) {
    area_.clear();
    // A (2n + 1)-square of tiles with chips; it refills the same list GetCrossTiles returns, so
    // one call's result is lost on the next call of either.
    for (int i = r - n; i <= r + n; ++i)
        for (int j = c - n; j <= c + n; ++j) {
            TM3Tile* t = GetTileRC(i, j);
            if (t && t->chip) area_.push_back(t);
        }
    return area_;
}

int TM3Game::CountDistance(float x0, float y0, float x1, float y1) const {
    const float dx = x1 - x0, dy = y1 - y0;
    // The longer axis decides; a drag no longer than MinMoveX or MinMoveY, or an exact diagonal,
    // gives 4. With dx = -30, dy = 5 and MinMoveX = 20 the answer is 0.
    if (std::abs(dy) < std::abs(dx)) return dx < -MinMoveX ? 0 : dx > MinMoveX ? 2 : 4;
    if (std::abs(dx) < std::abs(dy)) return dy < -MinMoveY ? 1 : dy > MinMoveY ? 3 : 4;
    return 4;
}

void TM3Game::MoveChipsCentricFromTile(TM3Tile* tile, float force, int radius) {
    if (!tile || radius == 0 || force == 0 || !tile->chip) return;
    const int r = tile->r, c = tile->c;
    for (int i = r - radius; i <= r + radius; ++i)
        for (int j = c - radius; j <= c + radius; ++j) {
            // The square's corners are skipped, and so is the centre, which also keeps d above
            // zero.
            if ((i == r && j == c) || (std::abs(i - r) == radius && std::abs(j - c) == radius)) continue;
            TM3Tile* t = GetTileRC(i, j);
            if (!t || !t->chip) continue;
            const float a = std::atan2(static_cast<float>(i - r), static_cast<float>(j - c));
            const float d = std::sqrt(static_cast<float>((j - c) * (j - c) + (i - r) * (i - r)));
            // The push points away from the centre and weakens with distance: a chip two cells to
            // the right gets dOadx = force / 2, dOady = 0.
            t->chip->dOadx = std::cos(a) * force / d;
            t->chip->dOady = std::sin(a) * force / d;
        }
}

// ---------------------------------------------------------------- tools and powers

namespace {
bool Aimable(const TM3Tile* tile) {
    return tile && tile->isHere();
}
}  // namespace

bool TM3Game::HammerStrike(TM3Tile* tile) {
    if (!Aimable(tile)) return false;
    // Once a tile is aimable, the strike counts as done whatever MatchWithDestroy finds there.
    tile->MatchWithDestroy();
    return true;
}

bool TM3Game::PotionSplash(TM3Tile* tile) {
    if (!Aimable(tile)) return false;
    // Copied: a blow can open a chest whose match asks for another area.
    const std::vector<TM3Tile*> cross = GetCrossTiles(tile->r, tile->c, 1);
    for (TM3Tile* t : cross) t->MatchWithDestroy();
    return true;
}

int TM3Game::BookSpell(TM3Tile* tile) {
    if (!Aimable(tile) || !tile->chip || !tile->chip->cd) return 0;
    // Victims are gathered first and held by shared pointer, because GetAllChipsOfType hands back
    // a list that its next call replaces, and a falling chip must stay alive until every victim
    // has been told to fall.
    std::vector<TM3ChipPtr> victims;
    // Passing 0 leaves out chips that an obstacle holds.
    for (TM3Chip* c : GetAllChipsOfType(tile->chip->cd, 0)) {
        if (c->_pair || c->isDestroyed() || c->myFlyOut || c->myM3FlyingChip || c->myFantom) continue;
        victims.push_back(c->shared_from_this());
    }
    for (auto& c : victims) c->DestroyByFall();
    return static_cast<int>(victims.size());
}

std::vector<TM3Tile*> TM3Game::PowerTargets(int count) {
    std::vector<TM3Tile*> candidates, result;
    if (!level) return result;
    for (const auto& t : level->tiles) {
        const TM3Chip* c = t->chip.get();
        if (c && t->obstacles.empty() && c->isFree() && !c->isDestroyed() && !c->myFantom)
            candidates.push_back(t.get());
    }
    while (static_cast<int>(result.size()) < count && !candidates.empty()) {
        // Draws without replacement: each pick is removed, so a cell is never chosen twice, and
        // fewer than `count` come back when candidates run out (3 candidates for 5 targets gives
        // 3).
        const int k = Random::Gameplay().Int(1, static_cast<int>(candidates.size()));
        result.push_back(candidates[static_cast<size_t>(k - 1)]);
        candidates.erase(candidates.begin() + (k - 1));
    }
    return result;
}

void TM3Game::CheatOnTile(TM3Tile* tile) {
    TM3Chip* chip = tile && tile->chip ? tile->chip.get() : nullptr;
    if (!chip || !chip->cd || chip->isDestroyed() || chipsList.empty()) return;
    if (Input::KeyHit(Key::N)) {
        auto at = std::find_if(chipsList.begin(), chipsList.end(),
                               [chip](const auto& k) { return k.get() == chip->cd; });
        const size_t next =
            at == chipsList.end() ? 0 : (static_cast<size_t>(at - chipsList.begin()) + 1) % chipsList.size();
        chip->ChangeInto_NOW(chipsList[next].get());
        // Returning here keeps a number key held in the same frame from also acting.
        return;
    }
    const int powerUps[] = {M3PowerUp::Cross, M3PowerUp::Lightning, M3PowerUp::Bomb};
    for (int k = 0; k < 3; ++k)
        if (Input::KeyHit(Key::Num1 + k))
            if (TM3ChipData* kind = GetChipDataById(powerUps[k])) chip->ChangeInto(kind);
}

// The board engine's frame: tiles (refill, mouse), falls, chips, swaps in progress and
// the events the screen reads; then the three ways the player acts on the board.
#include <algorithm>

#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "match3/GroupMatchFinder.h"
#include "match3/TM3Character.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Host.h"
#include "match3/TM3Level.h"
#include "match3/TM3Pair.h"
#include "match3/TM3Tile.h"
#include "platform/Graphics.h"
#include "ui/TMouse.h"

// ---------------------------------------------------------------- queries

bool TM3Game::isTileANeighbor(const TM3Tile* a, const TM3Tile* b) {
    if (!a || !b) return false;
    // Neighbours are exactly one step apart in a row or a column, so diagonals fail: (2,3) and
    // (2,4) pass, (2,3) and (3,4) do not.
    return (a->r == b->r && std::abs(a->c - b->c) == 1) || (a->c == b->c && std::abs(a->r - b->r) == 1);
}

bool TM3Game::isTileFreeForFall(int r, int c) const {
    const TM3Tile* t = GetTileRC(r, c);
    return t && t->isFreeToChipFall();
}

bool TM3Game::isTileUnavailable(int r, int c) const {
    // Off the board, no top tile data (a hole), or locked all count as unavailable.
    const TM3Tile* t = GetTileRC(r, c);
    return !t || !t->td[0] || t->locked;
}

bool TM3Game::isChipBlockedBySide(int r, int c) const {
    // Despite the name, this only asks whether the cell is pickable and holds a chip; an off-board
    // cell gives false.
    const TM3Tile* t = GetTileRC(r, c);
    return t && t->isAvailableForPick() && t->chip;
}

bool TM3Game::isChipDoingNothing(int r, int c) const {
    const TM3Tile* t = GetTileRC(r, c);
    return t && t->chip && t->chip->isDoingNothing();
}

bool TM3Game::isChipAvailableToFall(const TM3Tile& tile) const {
    // A straight fall needs a free chip and a free cell directly below, one row down.
    return tile.chip && tile.chip->isFree() && isTileFreeForFall(tile.r + 1, tile.c);
}

namespace {
// A diagonal slide into column c + dc.
bool SideFallPossible(const TM3Game& g, const TM3Tile& tile, int dc) {
    const int r = tile.r, c = tile.c;
    // A diagonal slide needs a free chip and a free cell one row down in the side column.
    if (!tile.chip || !tile.chip->isFree() || !g.isTileFreeForFall(r + 1, c + dc)) return false;
    // A chip above that is on its way, with one below on its way too, keeps the column
    // together: the chip waits instead of slipping sideways.
    if (g.isChipBlockedBySide(r - 1, c) && !g.isChipDoingNothing(r - 1, c) &&
        g.isChipBlockedBySide(r + 1, c) && !g.isChipDoingNothing(r + 1, c))
        return false;
    // The slide is refused when something in the side column will drop into the target cell
    // anyway. For example, a chip resting above (r+1, c+dc) with nothing between would fill it, so
    // this chip stays.
    return !g.isChipInColumnFalling(r + 1, c + dc);
}
}  // namespace

bool TM3Game::isChipAvailableToFallLeft(const TM3Tile& tile) const {
    return SideFallPossible(*this, tile, -1);
}
bool TM3Game::isChipAvailableToFallRight(const TM3Tile& tile) const {
    return SideFallPossible(*this, tile, 1);
}

bool TM3Game::isChipInColumnFalling(int r, int c) const {
    // Walks upward from row r; the first cell that decides wins. A hole, lock, obstacle or
    // character stops the walk with false; a chip or a creator tile returns true; reaching the top
    // returns false.
    for (int row = r; row >= 0; --row) {
        const TM3Tile* t = GetTileRC(row, c);
        if (!t || isTileUnavailable(row, c) || !t->obstacles.empty() || t->character) return false;
        if (t->chip) return true;
        if (t->isCreator) return true;
    }
    return false;
}

bool TM3Game::isBoardAtRest() const {
    // A swap still animating means the board is not at rest, even if every chip is idle.
    if (!pairsList.empty()) return false;
    if (!level) return true;
    for (const auto& t : level->tiles)
        if (t->chip && (t->chip->state != TM3Chip::STATE_NOTHING || t->chip->NextCD)) return false;
    return true;
}

// ---------------------------------------------------------------- frame

void TM3Game::update() {
    // The busy flag is read before ResetEvents, so the end of the frame can detect the change from
    // busy to idle.
    const int wasHappening = flags_.SomethingIsHappening;
    ResetEvents();
    if (!level) return;
    // The order matters: the view follows the locked character, tiles refill and start falls,
    // chips advance, then swaps resolve against the settled chips.
    _updateLocked();
    _updateTiles();
    _updateChips();
    _updatePairs();
    // Characters may leave the level as they act: walk a snapshot.
    std::vector<TM3Character*> walkers;
    for (auto& ch : level->characters) walkers.push_back(ch.get());
    for (TM3Character* ch : walkers) ch->update();
    // Chips a walker knocked off fall on until they leave the screen; the screen waits for
    // them before it looks for moves, so they must end.
    dropsList.Update(GameTimeNow(), &Host());
    // Fires only on the frame where the board goes from busy to idle, not on every idle frame.
    if (!flags_.SomethingIsHappening && wasHappening) EVENT_NothingHappeningStarts();
}

void TM3Game::_updateLocked() {
    // Re-centres the level on the locked character's position every frame while a lock is set.
    if (lockedChar) level->CenterAtPosition(lockedChar->CountAtLevelPosX(), lockedChar->CountAtLevelPosY());
}

void TM3Game::CenterLockAtCharacter(TM3Character* character) {
    lockedChar = character;
    if (level) {
        _updateLocked();
        level->InitCharacters();
    }
}

void TM3Game::ForgetCharacter(const TM3Character* character) {
    // Both references are cleared so that neither the camera lock nor the encounter flag keeps
    // pointing at a character that has left.
    if (lockedChar == character) lockedChar = nullptr;
    if (flags_.EnemyEncounter == character) flags_.EnemyEncounter = nullptr;
}

void TM3Game::_updateTiles() {
    // Recomputed from zero each frame as the sum of youngerId over every tile's top data.
    unclearedTiles_ = 0;
    // The previous hover is kept so a change can raise EVENT_ChangedOverTile below.
    lastOverTile = overTile;
    overTile = oTile = nullptr;
    const int rows = level->rows, cols = level->cols;
    // This pass runs bottom row first; if several tiles report isOver, the last one visited wins.
    for (int r = rows - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c) {
            TM3Tile& t = *level->tiles[static_cast<size_t>(r) * cols + c];
            t.update();
            if (t.td[0]) unclearedTiles_ += t.td[0]->youngerId;
            if (t.isOver()) overTile = &t;
            // The chip offsets are reset each frame before anything else can set them.
            if (t.chip) t.chip->dOadx = t.chip->dOady = 0;
        }
    // Falls are started top row first, skipping tiles in flight, whose chips travel with them.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            TM3Tile& t = *level->tiles[static_cast<size_t>(r) * cols + c];
            if (t.chip && !t.myM3FlyingTile) _updateTileFall(t);
        }
    if (overTile != lastOverTile) EVENT_ChangedOverTile();
    // oTile is set only when the hovered tile holds a chip, so the control code can rely on
    // oTile->chip.
    if (overTile && overTile->chip) oTile = overTile;
}

void TM3Game::_updateTileFall(TM3Tile& tile) {
    // A chip under an obstacle never starts a fall of either kind.
    if (!tile.obstacles.empty()) return;
    // A straight fall is always preferred; a side slide is tried only when the cell below is not
    // free.
    if (isChipAvailableToFall(tile))
        FallChip(tile);
    else
        FallSideChip(tile);
}

void TM3Game::FallChip(TM3Tile& tile) {
    tile.chip->Fall();
    EVENT_SomethingIsHappening();
}

int TM3Game::FallSideChip(TM3Tile& tile) {
    // Returns 0 when side falls are switched off in settings or the tile has no chip.
    if (!isSideFallAvailable || !tile.chip) return 0;
    // The gameplay stream decides which side is tried first. With leftFirst true, k=0 tests left
    // and k=1 tests right; with leftFirst false, the order reverses.
    const bool leftFirst = Random::Gameplay().Int(0, 1) == 0;
    for (int k = 0; k < 2; ++k) {
        const bool left = (k == 0) == leftFirst;
        if (left && isChipAvailableToFallLeft(tile)) {
            tile.chip->FallLeft();
            EVENT_SomethingIsHappening();
            return 1;
        }
        if (!left && isChipAvailableToFallRight(tile)) {
            tile.chip->FallRight();
            EVENT_SomethingIsHappening();
            return 1;
        }
    }
    return 0;
}

void TM3Game::_updateChips() {
    // Recomputed each frame and set to 1 if any chip is still falling.
    chipsAreMoving_ = 0;
    bool busy = false;
    const int rows = level->rows, cols = level->cols;
    for (int r = rows - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c) {
            TM3Tile& t = *level->tiles[static_cast<size_t>(r) * cols + c];
            // A tile in flight carries its chip along: neither moves here meanwhile.
            if (!t.chip || t.myM3FlyingTile) continue;
            // The shared pointer keeps the chip alive for this iteration even if its update takes
            // it off the tile.
            TM3ChipPtr chip = t.chip;  // the update may take it off the board
            // When update reports 1 and the chip is still on this tile, the chip continues with a
            // straight fall, then a side slide, then a match check in swap mode. If none applies,
            // the fall stops.
            if (chip->update() == 1 && chip->myTile == &t) {
                chip->SetState(TM3Chip::STATE_NOTHING);
                if (isChipAvailableToFall(t))
                    FallChip(t);
                else if (FallSideChip(t)) {
                } else if (MatchType == 0 && isChipMatchedAfterFall(&t)) {
                } else
                    chip->StopFall();
            }
            if (chip->isFalling()) chipsAreMoving_ = 1;
            if (chip->state != TM3Chip::STATE_NOTHING) busy = true;
        }
    // A chip between two cells, landing or being destroyed keeps the board busy, so the
    // board comes to rest once, when the last of them is done.
    if (busy) EVENT_SomethingIsHappening();
}

void TM3Game::_updatePairs() {
    if (pairsList.empty()) return;
    EVENT_SomethingIsHappening();
    for (size_t i = 0; i < pairsList.size(); ++i) {
        Host().HideHint();
        TM3Pair& pair = *pairsList[i];
        // The state is read before the update, so only swaps that were in the check step this
        // frame are counted.
        const bool resolving = pair.state == TM3Pair::STATE_CHECK;
        pair.update();
        // A resolving swap either slides back or is done with.
        if (resolving) ++(pair.state == TM3Pair::STATE_BACK ? swapsReversed_ : swapsResolved_);
    }
    // Destroyed pairs are removed after the loop, so the indices stay valid while it runs.
    std::erase_if(pairsList, [](const std::unique_ptr<TM3Pair>& p) { return p->isDestroyed(); });
}

void TM3Game::ClearPairs() {
    for (auto& p : pairsList) p->destroy();
    pairsList.clear();
}

void TM3Game::ClearTempData() {
    oTile = nullptr;
    pTile = nullptr;
}

void TM3Game::DropPick() {
    pTile = nullptr;
    chainList.clear();
    lastOChip = chainCHip = nullptr;
    holded = 0;
}

void TM3Game::Calculate() {
    if (!level) return;
    for (auto& t : level->tiles) t->CountDrawPosition();
}

// ---------------------------------------------------------------- commands

void TM3Game::PickTile(TM3Tile* tile) {
    // Nulls, chipless tiles, unpickable tiles and a repeat pick of the selected tile are ignored.
    if (!tile || !tile->chip || !tile->isAvailableForPick() || tile == pTile) return;
    // A second pick next to the selection swaps the two chips; any other pick replaces the
    // selection.
    if (pTile && isTileANeighbor(pTile, tile))
        SwapTiles(pTile, tile);
    else
        pTile = tile;
}

void TM3Game::SwapTiles(TM3Tile* a, TM3Tile* b) {
    // The swap is refused unless both tiles hold chips and both are free to swap.
    if (!a || !b || !a->chip || !b->chip || !a->isFreeToSwapChip() || !b->isFreeToSwapChip()) return;
    EVENT_SwapPerformed();
    // EVENT_SwapPerformed fires before Create, and the selection clears even when Create returns
    // no pair.
    if (auto pair = TM3Pair::Create(a, b)) pairsList.push_back(std::move(pair));
    pTile = nullptr;
}

// ---------------------------------------------------------------- control

void TM3Game::CONTROL_INTERFACE() {
    if (!level) return;
    // 0 is swap mode, 1 is chain mode and 2 is group mode; any other value takes no input.
    switch (MatchType) {
        case 0:
            _CONTROL_SWAP();
            break;
        case 1:
            _CONTROL_CHAIN();
            break;
        case 2:
            _CONTROL_GROUP();
            break;
        default:
            break;
    }
}

void TM3Game::_CONTROL_SWAP() {
    // A right click cancels the selection and skips the rest of the frame's input.
    if (Mouse.rightPressed) {
        pTile = nullptr;
        return;
    }
    // This runs first, so a selected power-up fires instead of being dragged into a swap.
    _CONTROL_SWAP_CheckPowerUp();
    if (pTile && holded)
        _CONTROL_SWAP_Holded();
    else
        _CONTROL_SWAP_NotHolded();
}

void TM3Game::_CONTROL_SWAP_CheckPowerUp() {
    if (!pTile || !pTile->chip || !pTile->chip->cd || !pTile->chip->cd->isPowerUp()) return;
    TM3ChipPtr chip = pTile->chip;
    // A chip already in a swap, or already destroyed, is left alone.
    if (chip->_pair || chip->isDestroyed()) return;
    chip->DestroyAsPowerUp();
    Mouse.clear();
    pTile = nullptr;
    holded = 0;
}

void TM3Game::_CONTROL_SWAP_NotHolded() {
    // Input starts only on a fresh left press over a tile that holds a chip.
    if (!oTile || !Mouse.leftPressed) return;
    Host().HideHint();
    PickTile(oTile);
    // The press position is the anchor that later drag distances are measured from.
    hx = static_cast<int>(Mouse.x);
    hy = static_cast<int>(Mouse.y);
    holded = 1;
}

void TM3Game::_CONTROL_SWAP_Holded() {
    static constexpr int kVec[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    Host().HideHint();
    // CountDistance gives a direction index from the anchor to the mouse. Indices 0 to 3 pick
    // left, up, right or down from kVec as (dr, dc), and any value of 4 or more means no swap this
    // frame.
    const int dir = CountDistance(static_cast<float>(hx), static_cast<float>(hy), Mouse.x, Mouse.y);
    if (dir < 4) SwapTiles(pTile, GetTileByVector(pTile, kVec[dir][0], kVec[dir][1]));
    // Releasing the button ends the hold, so a new press is needed to pick again.
    if (!Mouse.leftHolded) holded = 0;
}

void TM3Game::_CONTROL_CHAIN() {
    TM3Chip* over = oTile ? oTile->chip.get() : nullptr;
    if (!holded) {
        // A chain starts when the button is held over a chip; that chip sets the kind every later
        // link must match.
        if (Mouse.leftHolded && over) {
            chainList.assign(1, oTile->chip);
            lastOChip = chainCHip = oTile->chip;
            holded = 1;
        }
        return;
    }
    if (Mouse.leftHolded) {
        // Only chips of the first chip's kind can extend the chain.
        if (!over || !isChipMatch(over, chainCHip.get())) return;
        auto it = std::find_if(chainList.begin(), chainList.end(),
                               [&](const TM3ChipPtr& c) { return c.get() == over; });
        if (it != chainList.end()) {
            // Going back onto the chip before the last takes the last one off.
            if (chainList.size() < 2 || chainList[chainList.size() - 2].get() != over) return;
            chainList.pop_back();
        } else {
            chainList.push_back(oTile->chip);
        }
        lastOChip = oTile->chip;
        return;
    }
    // On release, a chain of three or more chips is destroyed, skipping chips that have left their
    // tile. The chain is reset whatever its length.
    if (chainList.size() > 2) {
        std::vector<TM3Chip*> chips;
        for (auto& c : chainList)
            if (c->myTile) chips.push_back(c.get());
        MatchChipsList(chips);
    }
    chainList.clear();
    lastOChip = chainCHip = nullptr;
    holded = 0;
}

void TM3Game::_CONTROL_GROUP_FindMathes() {
    if (!oTile || !oTile->chip) return;
    TM3Chip* over = oTile->chip.get();
    if (std::any_of(groupList.begin(), groupList.end(), [&](const TM3ChipPtr& c) { return c.get() == over; }))
        return;
    groupList.clear();
    for (TM3Chip* c : GroupMatchFinder::FindMatches(oTile)) groupList.push_back(c->shared_from_this());
}

void TM3Game::_CONTROL_GROUP() {
    // The group is dropped when any of its chips starts moving or leaves the board, so a stale
    // group is never destroyed.
    const bool moving = std::any_of(groupList.begin(), groupList.end(),
                                    [](const TM3ChipPtr& c) { return c->isMoving() || !c->myTile; });
    if (moving) {
        groupList.clear();
        oTile = nullptr;
    } else {
        _CONTROL_GROUP_FindMathes();
    }
    // A hover change rebuilds the group and ignores this frame's click.
    if (flags_.ChangedOverTile) {
        _CONTROL_GROUP_FindMathes();
        return;
    }
    // A click destroys the group only if it holds three or more chips.
    if (groupList.size() > 2 && Mouse.leftPressed) {
        std::vector<TM3Chip*> chips;
        for (auto& c : groupList) chips.push_back(c.get());
        MatchChipsList(chips);
        groupList.clear();
        oTile = nullptr;
    }
}

// ---------------------------------------------------------------- drawing

void TM3Game::draw() {
    if (!level) return;
    // Drawing goes back to front: tiles, frames, chips, the selection overlays, obstacles, swaps,
    // then characters.
    for (auto& t : level->tiles) t->draw();
    for (auto& t : level->tiles) t->DrawFrame();
    for (auto& t : level->tiles)
        if (t->chip && !t->myM3FlyingTile) t->chip->draw();
    if (MatchType == 1 && !chainList.empty()) {
        for (size_t i = 0; i < chainList.size(); ++i) {
            chainList[i]->drawInChain();
            if (i == 0) continue;
            Graphics::SetColor(255, 0, 255);
            Graphics::SetAlpha(1);
            // Each link is a line from the previous chip's draw position to this one's.
            Graphics::DrawLine(chainList[i - 1]->actDrawX, chainList[i - 1]->actDrawY, chainList[i]->actDrawX,
                               chainList[i]->actDrawY);
        }
    }
    if (MatchType == 2)
        for (auto& c : groupList) c->drawInGroup();
    // The colour, blend, rotation, scale and alpha are reset so that the chain overlay's colour
    // does not carry over into the obstacles.
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    for (auto& t : level->tiles)
        if (!t->myM3FlyingTile) t->drawObstacles();
    for (auto& p : pairsList) p->draw();
    for (auto& ch : level->characters) ch->draw();
    // Knocked-off chips fall in front of the board.
    dropsList.Draw();
}

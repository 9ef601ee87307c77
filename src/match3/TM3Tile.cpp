/*
 * Implements a board cell's queries, its loading from level text, what a match does to it, and its
 * per-frame glow, refill and drawing. The queries combine the chip, the obstacle stack, both
 * layers, the lock, a standing character and the flying-tile link into 0/1 answers that are
 * checked before falls, swaps, picks and walks. A match enters through MatchWithDestroy: an
 * obstacle on the cell absorbs it; otherwise the chip is destroyed, adjacent chests are opened and
 * one layer wears down. CountDrawPosition must run before any drawing or hit test, because screen
 * positions follow the level's current offset.
 */
#include "match3/TM3Tile.h"

#include <algorithm>

#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "datafiles/NumberText.h"
#include "datafiles/TextSplit.h"
#include "match3/M3Event.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Host.h"
#include "match3/TM3Level.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/TextEncoding.h"
#include "ui/TMouse.h"

// ---------------------------------------------------------------- queries

TM3Tile* TM3Tile::GetTileNeighbor(int dr, int dc) const {
    // Offsets are relative to this cell: on row 3, column 5, (-1, 0) asks the level for 2, 5. With
    // no level attached the answer is null.
    return myM3Level ? myM3Level->GetTileByPosition(r + dr, c + dc) : nullptr;
}

// Any chest anywhere in the stack counts, not only the top one; isChestObstacleTop checks just the
// top.
int TM3Tile::isObstacledByChest() const {
    for (const TM3Obstacle* o : obstacles)
        if (o->Typ == M3ObstacleType::Chest) return 1;
    return 0;
}

int TM3Tile::isChipOfType(const TM3ChipData* kind) const {
    return chip && chip->cd == kind ? 1 : 0;
}

int TM3Tile::isNonMatchObstacled() const {
    for (const TM3Obstacle* o : obstacles)
        if (o->isNonMatch) return 1;
    return 0;
}

// Only the last element is looked at, since it is the top. MatchChestNeighbors relies on this, so
// a chest buried under another obstacle is not opened by a neighbouring match.
int TM3Tile::isChestObstacleTop() const {
    return !obstacles.empty() && obstacles.back()->Typ == M3ObstacleType::Chest ? 1 : 0;
}

// A tile with an obstacle takes no falling chip, even when it holds no chip itself; nor
// does a tile in flight.
int TM3Tile::isFreeToChipFall() const {
    return !chip && !character && !locked && td[0] && obstacles.empty() && !myM3FlyingTile ? 1 : 0;
}

// The result is the same as isFreeToChipFall, which already requires an empty obstacle stack.
int TM3Tile::isFreeToMoveChip() const {
    return isFreeToChipFall() && obstacles.empty() ? 1 : 0;
}

// A chip counts as moving whenever it reports itself not free, so any busy state, not only
// sliding, blocks a swap here.
int TM3Tile::isChipMoving() const {
    return chip && !chip->isFree() ? 1 : 0;
}

// An empty cell passes this check as long as no obstacle or flight holds it.
int TM3Tile::isFreeToSwapChip() const {
    return !isChipMoving() && obstacles.empty() && !myM3FlyingTile ? 1 : 0;
}

int TM3Tile::isOver() {
    CountDrawPosition();
    // The box is half-open. With tileWHalf 32 and ActDrawX 100, x 68 is inside and x 132 is not,
    // so two adjacent cells never both claim a point on their shared edge.
    return Mouse.x >= ActDrawX - tileWHalf && Mouse.x < ActDrawX + tileWHalf &&
                   Mouse.y >= actDrawY - tileHHalf && Mouse.y < actDrawY + tileHHalf
               ? 1
               : 0;
}

int TM3Tile::isAvailableForPick() const {
    return obstacles.empty() && !locked && td[0] ? 1 : 0;
}

int TM3Tile::isBlockedForWalk() const {
    if (!obstacles.empty()) return 1;
    // Without a character, an upper layer, a flight or a busy chip gives 1 ("not yet"); an idle
    // chip does not block the walker.
    if (!character) return td[1] || myM3FlyingTile || (chip && !chip->isFree()) ? 1 : 0;
    // A character on the cell gives 2 whatever the chip is doing.
    Log::Info("CHARCTER");
    return 2;
}

// ---------------------------------------------------------------- settings

void TM3Tile::SetCharacter(TM3Character* ch, int dropFlag) {
    character = ch;
    // ozn is set as a mark that ClearDebugInfo resets.
    ozn = 1;
    // With dropFlag the chip is handed to the game's drop list at this cell's position; otherwise
    // it is simply detached.
    if (dropFlag)
        DropChip();
    else
        SetChip(nullptr);
}

void TM3Tile::SetTileData(TM3TileData* kind, int layer) {
    // Layers other than 0 and 1 are ignored silently.
    if (layer >= 0 && layer < 2) td[layer] = kind;
}

void TM3Tile::SetTilesData(std::string_view text) {
    const auto ids = SplitChar(text, '|');
    // Only the first two ids are used; any further pieces are ignored. Without a game, both layers
    // become null.
    for (size_t i = 0; i < ids.size() && i < 2; ++i)
        SetTileData(myM3Game ? myM3Game->GetTileDataById(NumberText::ReadInt(ids[i])) : nullptr,
                    static_cast<int>(i));
}

void TM3Tile::SetChip(std::shared_ptr<TM3Chip> c) {
    // The old chip's back link is cleared only if it still points here, so a chip already moved to
    // another tile keeps its new owner. Setting the same chip again leaves it linked.
    if (chip && chip != c && chip->myTile == this) chip->myTile = nullptr;
    chip = std::move(c);
    if (chip) {
        // The chip always takes this tile's level, so a chip moved between tiles stays consistent
        // with where it sits.
        chip->myTile = this;
        chip->myM3Level = myM3Level;
    }
}

void TM3Tile::SetObstaclesFromString(std::string_view text) {
    obstacles.clear();
    for (const std::string& piece : SplitChar(text, '|')) {
        // Zero ids and ids the game does not know are skipped, so "3|0|7" yields two obstacles: 3
        // at the bottom and 7 on top.
        const int id = NumberText::ReadInt(TextEncoding::Trim(piece));
        if (id == 0 || !myM3Game) continue;
        if (TM3Obstacle* o = myM3Game->GetObstacleById(id)) obstacles.push_back(o);
    }
}

void TM3Tile::SetDataFromString(std::string_view text) {
    // The fields are blank-separated and in a fixed order. Missing trailing fields leave those
    // settings untouched: "1|2 5" sets layers 1 and 2 and chip kind 5, and keeps the obstacles,
    // trace and lock as they were.
    const auto fields = SplitChar(text, ' ');
    if (fields.size() > 0) SetTilesData(fields[0]);
    if (fields.size() > 1 && myM3Game) SetChip(myM3Game->CreateChipById(NumberText::ReadInt(fields[1])));
    if (fields.size() > 2) SetObstaclesFromString(fields[2]);
    if (fields.size() > 3) SetTrace(NumberText::ReadInt(fields[3]));
    if (fields.size() > 4) SetLocked(NumberText::ReadInt(fields[4]));
}

// ---------------------------------------------------------------- commands

void TM3Tile::DropChip() {
    if (!chip) return;
    // The draw position is refreshed first so the drop starts exactly where the chip was last
    // shown.
    CountDrawPosition();
    chip->actDrawX = ActDrawX;
    chip->actDrawY = actDrawY;
    if (myM3Game) myM3Game->AddDrop(chip, ActDrawX, actDrawY);
    SetChip(nullptr);
}

void TM3Tile::RemoveObstacle() {
    if (obstacles.empty()) return;
    // The effect event is raised before the stack changes, so it reports the obstacle that is
    // breaking, not the one beneath it.
    RemoveObstacle_Effect();
    TM3Obstacle* top = obstacles.back();
    if (myM3Game) myM3Game->EVENT_ObstacleRemove(top->Typ);
    // A layered obstacle is replaced in place by its lower form, keeping the stack height. Only an
    // obstacle with no lower form leaves the stack.
    if (top->LowerObstacle)
        obstacles.back() = top->LowerObstacle;
    else
        obstacles.pop_back();
}

void TM3Tile::RemoveObstacle_Effect() {
    if (obstacles.empty() || !myM3Game) return;
    const TM3Obstacle& top = *obstacles.back();
    myM3Game->Raise(M3Event::At(M3EventKind::ObstacleBroken, *this, top.id, top.Typ));
}

void TM3Tile::CheckMatchHere() {
    // A cell still under an obstacle gets no match check. MatchChestNeighbors calls this right
    // after removing an obstacle, so an uncovered cell is checked at once.
    if (!obstacles.empty() || !myM3Game) return;
    const auto list = myM3Game->GetMatchedTiles(this);
    if (!list.empty()) myM3Game->MatchTilesList(list);
}

void TM3Tile::MatchChestNeighbors() {
    // Only the four orthogonal neighbours are looked at; diagonal chests stay shut. Each chest hit
    // loses one obstacle and then gets a match check, which does nothing while obstacles remain.
    static constexpr int kDirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : kDirs) {
        TM3Tile* n = GetTileNeighbor(d[0], d[1]);
        if (!n || !n->isChestObstacleTop()) continue;
        n->RemoveObstacle();
        n->CheckMatchHere();
    }
}

void TM3Tile::MatchTileData(int layer, int removeFlag) {
    if (layer < 0 || layer > 1 || !td[layer]) return;
    // A layer with a younger form steps down to it and raises the crushed and coin events. The
    // last form is removed only when removeFlag is set; with 0 it stays.
    if (td[layer]->younger) {
        if (myM3Game) {
            myM3Game->Raise(M3Event::At(M3EventKind::TileCrushed, *this, td[layer]->id));
            myM3Game->Raise(M3Event::At(M3EventKind::CoinLaunched, *this));
        }
        td[layer] = td[layer]->younger;
    } else if (removeFlag) {
        td[layer] = nullptr;
    }
}

void TM3Tile::MatchAtMe() {
    // Adjacent chests open first. Then one layer wears: the upper one, which may be removed, or
    // else the base, which is passed 0 and so is never removed here.
    MatchChestNeighbors();
    if (td[1])
        MatchTileData(1, 1);
    else if (td[0])
        MatchTileData(0, 0);
}

void TM3Tile::MatchWithDestroy() {
    // An obstacle absorbs the whole match: the chip under it survives, and no chest or layer is
    // touched.
    if (!obstacles.empty()) {
        RemoveObstacle();
        return;
    }
    if (chip) chip->Destroy(0, 0);
    MatchAtMe();
}

void TM3Tile::FireSmallBombHere() {
    if (myM3Game)
        myM3Game->Raise(M3Event::At(M3EventKind::SmallBombFired, *this, chip && chip->cd ? chip->cd->id : 0));
    static constexpr int kCross[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : kCross) {
        TM3Tile* t = GetTileNeighbor(d[0], d[1]);
        if (!t || !t->chip) continue;
        if (t == this) {
            // The bomb marks its own chip and spares it.
            chip->MyPower = 1;
        } else {
            t->chip->Destroy(500, 0);
        }
    }
}

void TM3Tile::LightUp(int delayMs, int durationMs) {
    // A non-zero LightStartTime arms the glow: _updateLightUp acts only while it is set, and
    // clears it once the fade-out reaches its target.
    LightStartTime = GameTimeNow() + delayMs;
    LightTime = durationMs;
}

std::string TM3Tile::PrintState() const {
    static const char* kNames[] = {"NOTHING",          "FALL",    "FALL LEFT",    "FALL RIGHT",
                                   "WAIT FOR DESTROY", "DESTROY", "DESTROY BASIC"};
    std::string text = "TILE: " + std::to_string(isFreeToChipFall()) + "  - ";
    if (!chip) return text + "CHIP: NO CHIP!";
    // A chip state outside 0..6 prints as NOTHING rather than indexing past the name table.
    const int s = chip->state >= 0 && chip->state <= 6 ? chip->state : 0;
    return text + "CHIP: " + kNames[s] + "  ADY: " + NumberText::FloatToText(chip->ady) +
           "  CHIP ID: " + std::to_string(chip->cd ? chip->cd->id : 0);
}

void TM3Tile::Free() {
    // Every link is dropped so the tile keeps no pointers once the level goes. The chip gets its
    // own Free before the tile releases its reference.
    td = {nullptr, nullptr};
    myM3Level = nullptr;
    myM3Game = nullptr;
    character = nullptr;
    obstacles.clear();
    if (chip) {
        chip->Free();
        chip.reset();
    }
    nextTile = nullptr;
}

// ---------------------------------------------------------------- per frame

void TM3Tile::update() {
    // A tile in flight is skipped entirely: no glow change, no refill, and FinderInt is not reset.
    if (myM3FlyingTile) return;
    _updateLightUp();
    FinderInt = 0;
    if (isCreator) _updateCreators();
}

void TM3Tile::_updateCreators() {
    // Only an empty creator cell spawns, so at most one chip enters per cell per frame. If the
    // game returns no chip, the cell stays empty and tries again next frame.
    if (chip || !myM3Game) return;
    auto fresh = myM3Game->CreateChipById(myM3Game->GetRandomChipId());
    if (!fresh) return;
    SetChip(fresh);
    // The new chip starts one cell higher, invisible, and fades in as it falls in.
    fresh->alpha = 0;
    fresh->ady = -myM3Game->tileH;
    fresh->SetState(TM3Chip::STATE_FALL);
}

void TM3Tile::_updateLightUp() {
    const float d = Delta;
    // The glow moves toward dLight by 0.05 per frame step, so rising from 0 to 1 takes 20 steps at
    // Delta 1. Reaching the target from above disarms LightStartTime.
    if (Light < dLight) {
        Light = std::min(Light + 0.05f * d, dLight);
    } else if (Light > dLight) {
        Light -= 0.05f * d;
        if (Light < dLight) {
            Light = dLight;
            LightStartTime = 0;
        }
    }
    const int64_t now = GameTimeNow();
    // Once armed and due, the target is 1 until LightTime ms have passed, then 0. For example,
    // LightUp(200, 500) at time 1000 targets 1 from 1200 through 1700, then fades down.
    if (LightStartTime != 0 && now >= LightStartTime) {
        dLight = 1;
        if (now > LightStartTime + LightTime) dLight = 0;
    }
}

void TM3Tile::CountDrawPosition() {
    if (!myM3Level) return;
    // Screen position is the level offset plus the cell's own offset, so scrolling the level moves
    // every cell without touching drawX or drawY.
    ActDrawX = myM3Level->mx + drawX;
    actDrawY = myM3Level->my + drawY;
}

void TM3Tile::draw() {
    if (myM3FlyingTile) return;
    CountDrawPosition();
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(1);
    if (td[0]) {
        // Alternate is true when exactly one of r and c is even, which gives a checkerboard. Only
        // base kind id 1 uses the alternate image.
        const bool alternate = (r % 2 == 0) != (c % 2 == 0);
        if (td[0]->id == 1 && alternate && myM3Game && myM3Game->tileAlt)
            myM3Game->tileAlt->draw(ActDrawX, actDrawY);
        else
            td[0]->Draw(ActDrawX, actDrawY);
        // While lit, the base is drawn twice more in light blend at up to 35% alpha. The normal
        // alpha and blend are then restored for the upper layer.
        if (Light != 0) {
            Graphics::SetAlpha(Light * 0.35f);
            Graphics::SetBlend(Blend::Light);
            td[0]->Draw(ActDrawX, actDrawY);
            td[0]->Draw(ActDrawX, actDrawY);
            Graphics::SetAlpha(1);
            Graphics::SetBlend(Blend::Alpha);
        }
    }
    if (td[1]) td[1]->Draw(ActDrawX, actDrawY);
}

void TM3Tile::DrawFrame() {
    if (!myM3Game || !myM3Game->boardBorder || Frame.empty()) return;
    CountDrawPosition();
    Graphics::SetColor(255, 255, 255);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(myM3Game->Host().FrameAlpha());
    // Each border piece is a frame index of the one border image, drawn one pixel right of the
    // cell's position.
    for (int piece : Frame) Graphics::DrawImage(*myM3Game->boardBorder, ActDrawX + 1, actDrawY, piece);
}

void TM3Tile::drawObstacles() {
    CountDrawPosition();
    drawObstaclesAt(ActDrawX, actDrawY);
}

void TM3Tile::drawObstaclesAt(float x, float y) {
    for (const TM3Obstacle* o : obstacles) o->draw(x, y);
}

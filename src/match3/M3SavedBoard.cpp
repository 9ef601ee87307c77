/*
 * Captures a level's changeable state into an M3SavedBoard and lays it back over the same level
 * freshly loaded. Capture walks level.tiles in order and records each cell's layer ids, chip kind,
 * a resting chip's offset as raw float bits, obstacles and lock. It then records the characters,
 * the level counters and the engine's swap counts. ApplyTo checks the shape first, rebuilds every
 * cell through the engine's id lookups, then places the characters, and only then writes the
 * counters. It stops at the first mismatch and returns a message naming the cell.
 */
#include "match3/M3SavedBoard.h"

#include <bit>
#include <cmath>

#include "match3/TM3Character.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"

namespace {
std::string CellName(int r, int c) {
    return "the cell at row " + std::to_string(r) + ", column " + std::to_string(c);
}
}  // namespace

M3SavedBoard M3SavedBoard::Capture(const TM3Level& level, const TM3Game& engine) {
    M3SavedBoard b;
    b.rows = level.rows;
    b.cols = level.cols;
    b.cells.reserve(level.tiles.size());
    for (const auto& t : level.tiles) {
        Cell cell;
        // An absent layer is saved as 0, which ApplyTo reads back as no layer.
        cell.base = t->td[0] ? t->td[0]->id : 0;
        cell.upper = t->td[1] ? t->td[1]->id : 0;
        const TM3Chip* chip = t->chip.get();
        // A chip is saved only if it has a kind, is not destroyed, and points back to this tile as
        // its own. A chip lying in another tile's slot, or one on its way out, is saved as no
        // chip.
        if (chip && chip->cd && !chip->isDestroyed() && chip->myTile == t.get()) {
            cell.chip = chip->cd->id;
            // A chip at rest keeps its exact place; one still moving settles in its cell.
            if (chip->isDoingNothing()) {
                // bit_cast keeps the exact bits, so two saves of the same board compare equal with
                // ==. A moving chip keeps offsets of 0 and comes back centred in its cell.
                cell.chipX = std::bit_cast<uint32_t>(chip->adx);
                cell.chipY = std::bit_cast<uint32_t>(chip->ady);
            }
        }
        cell.locked = t->locked;
        for (const TM3Obstacle* o : t->obstacles)
            if (o) cell.obstacles.push_back(o->id);
        b.cells.push_back(std::move(cell));
    }
    for (const auto& ch : level.characters)
        b.characters.push_back({ch->r, ch->c, ch->actDir, ch->hp, ch->mana, ch->ActMoves});
    b.score = level.Score;
    b.cash = level.Cash;
    b.totalCoins = level.TotalCoins;
    b.seconds = level.Seconds;
    b.swapsResolved = engine.SwapsResolved();
    b.swapsReversed = engine.SwapsReversed();
    return b;
}

std::string M3SavedBoard::ApplyTo(TM3Level& level, TM3Game& engine) const {
    if (rows != level.rows || cols != level.cols || cells.size() != level.tiles.size())
        return "the board is " + std::to_string(rows) + " x " + std::to_string(cols) + ", the level's " +
               std::to_string(level.rows) + " x " + std::to_string(level.cols);
    if (characters.size() != level.characters.size()) return "the level has other characters";
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        TM3Tile& t = *level.tiles[i];
        const std::string where = CellName(t.r, t.c);
        TM3TileData* base = cell.base ? engine.GetTileDataById(cell.base) : nullptr;
        TM3TileData* upper = cell.upper ? engine.GetTileDataById(cell.upper) : nullptr;
        // A nonzero id the engine cannot resolve is refused; an id of 0 simply means none.
        if ((cell.base && !base) || (cell.upper && !upper))
            return where + " has a tile kind the game does not know";
        // Holes come from the level file and stay holes.
        if (t.isHere() != (base != nullptr)) return where + " does not match the level's holes";
        if (!base && (cell.upper || cell.chip || !cell.obstacles.empty()))
            return where + " is a hole but holds something";
        // Both layers are overwritten, to null when the save has none.
        t.SetTileData(base, 0);
        t.SetTileData(upper, 1);
        t.obstacles.clear();
        for (int id : cell.obstacles) {
            TM3Obstacle* o = engine.GetObstacleById(id);
            if (!o) return where + " has an obstacle the game does not know";
            t.obstacles.push_back(o);
        }
        t.locked = cell.locked;
        // Every cell's character link is cleared here. The character loop then sets only the saved
        // positions, so a character that moved after the capture does not stay linked to its old
        // tile.
        t.character = nullptr;
        if (!cell.chip) {
            t.SetChip(nullptr);
            continue;
        }
        auto chip = engine.CreateChipById(cell.chip);
        if (!chip) return where + " has a chip kind the game does not know";
        const float x = std::bit_cast<float>(cell.chipX), y = std::bit_cast<float>(cell.chipY);
        // A chip lies inside its cell.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > level.tileW ||
            std::fabs(y) > level.tileH)
            return where + " has its chip outside it";
        chip->adx = x;
        chip->ady = y;
        t.SetChip(std::move(chip));
    }
    for (size_t i = 0; i < characters.size(); ++i) {
        const Character& saved = characters[i];
        TM3Character& ch = *level.characters[i];
        TM3Tile* tile = level.GetTileByPosition(saved.r, saved.c);
        // The tile->character test also refuses two characters saved on one cell, since the first
        // has already claimed it.
        if (!tile || !tile->isHere() || tile->character) return "a character stands outside the board";
        // The character is unlinked from its old tile only if that tile still points at it.
        if (ch.myTile && ch.myTile->character == &ch) ch.myTile->character = nullptr;
        ch.r = saved.r;
        ch.c = saved.c;
        ch.actDir = saved.dir;
        ch.hp = saved.hp;
        ch.mana = saved.mana;
        ch.ActMoves = saved.moves;
        ch.myTile = tile;
        tile->SetCharacter(&ch, 0);
    }
    level.Score = score;
    level.Cash = cash;
    level.TotalCoins = totalCoins;
    level.Seconds = seconds;
    // Counters are written only after every cell and character has been applied.
    engine.SetSwapCounts(swapsResolved, swapsReversed);
    return {};
}

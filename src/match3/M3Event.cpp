/*
 * Builds board events stamped with the current screen position of a tile or a chip, and gives each
 * event kind a printable name. Each At overload first refreshes the object's draw position, so x
 * and y describe where it is drawn at the moment the event is raised; toX and toY are left at 0
 * for the caller to fill.
 */
#include "match3/M3Event.h"

#include "match3/TM3Chip.h"
#include "match3/TM3Tile.h"

M3Event M3Event::At(M3EventKind kind, TM3Tile& tile, int id, int value) {
    tile.CountDrawPosition();
    M3Event e;
    e.kind = kind;
    e.r = tile.r;
    e.c = tile.c;
    e.x = tile.ActDrawX;
    e.y = tile.actDrawY;
    e.id = id;
    e.value = value;
    return e;
}

// A chip with no tile keeps r and c at -1. x and y are the chip's own draw position, offsets
// included, so a moving chip reports where it is seen rather than its cell's centre.
M3Event M3Event::At(M3EventKind kind, TM3Chip& chip, int id, int value) {
    chip.CountDrawPosition();
    M3Event e;
    e.kind = kind;
    if (chip.myTile) {
        e.r = chip.myTile->r;
        e.c = chip.myTile->c;
    }
    e.x = chip.actDrawX;
    e.y = chip.actDrawY;
    e.id = id;
    e.value = value;
    return e;
}

const char* M3EventName(M3EventKind kind) {
    switch (kind) {
        case M3EventKind::ChipLanded:
            return "ChipLanded";
        case M3EventKind::ChipDestroyed:
            return "ChipDestroyed";
        case M3EventKind::TileCrushed:
            return "TileCrushed";
        case M3EventKind::CoinLaunched:
            return "CoinLaunched";
        case M3EventKind::ObstacleBroken:
            return "ObstacleBroken";
        case M3EventKind::SwapMatched:
            return "SwapMatched";
        case M3EventKind::SwapReversed:
            return "SwapReversed";
        case M3EventKind::PowerUpCreated:
            return "PowerUpCreated";
        case M3EventKind::CrossFired:
            return "CrossFired";
        case M3EventKind::LightningFired:
            return "LightningFired";
        case M3EventKind::LightningBolt:
            return "LightningBolt";
        case M3EventKind::BombFired:
            return "BombFired";
        case M3EventKind::SmallBombFired:
            return "SmallBombFired";
    }
    // Reached only for a value outside the enumerators, for example a byte cast into the enum.
    return "?";
}

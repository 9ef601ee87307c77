#pragma once
// What happened on the board, as the board tells its host. The rules only say what
// happened and where; the host (the game screen, the headless player, a test) decides what
// is heard and seen, so a screen maps the whole board in one switch over the kind.

#include <cstdint>

class TM3Chip;
class TM3Tile;

enum class M3EventKind : uint8_t {
    ChipLanded,      // a falling chip came to rest and bounces; id: chip kind
    ChipDestroyed,   // a chip's destruction starts; id: chip kind, value: destroy type
    TileCrushed,     // a tile layer stepped down to its younger kind; id: the kind crushed
    CoinLaunched,    // a crushed layer pays one coin from the cell to the gold counter
    ObstacleBroken,  // the top obstacle broke; id: obstacle id, value: its type (2 chest)
    SwapMatched,     // a swap made at least one line; value: cells matched at both ends
    SwapReversed,    // a swap made no line and its chips slide back
    PowerUpCreated,  // a long line turned the cell's chip into a power-up; id: its kind
    CrossFired,      // a cross power-up goes off on the cell
    LightningFired,  // a lightning power-up goes off on the cell (its bolts follow)
    LightningBolt,   // one bolt from the cell at (x, y) to (toX, toY)
    BombFired,       // a bomb power-up goes off on the cell
    SmallBombFired,  // a flying bomb hit the cell; id: the spared chip's kind, 0 when none
};

struct M3Event {
    M3EventKind kind{};
    int r = -1, c = -1;      // the cell, -1 when there is none
    float x = 0, y = 0;      // screen position of the cell, or of the chip while it moves
    int id = 0;              // by kind, above
    int value = 0;           // by kind, above
    float toX = 0, toY = 0;  // where a bolt ends

    // At the cell's screen position (computed now).
    static M3Event At(M3EventKind kind, TM3Tile& tile, int id = 0, int value = 0);
    // At the chip's screen position (computed now), on its cell when it has one.
    static M3Event At(M3EventKind kind, TM3Chip& chip, int id = 0, int value = 0);
};

// The kind's name, for traces and test messages.
const char* M3EventName(M3EventKind kind);

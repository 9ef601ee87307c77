#pragma once
// Where the autoplayer aims its tools: the cell or kind that clears the most of what is
// left to clear. Worth is counted in layer steps of base layers still to clear; an
// obstacle on such a cell is worth its removal, since it keeps the cell from being
// matched.

class TM3Game;
class TM3Tile;

namespace M3PowerUpChooser {
// Layer steps the hammer's blow takes off the cell (a chip's cell is stepped twice).
int HammerWorth(const TM3Tile& tile);
// The cell the hammer (slot 0), the potion (1) or the book (5) is best used on; null when
// the board offers nothing (then the tool is not worth taking).
TM3Tile* BestTile(TM3Game& engine, int slot);
}  // namespace M3PowerUpChooser

#pragma once
// Small boards for the engine tests: the test definitions (tests/fixtures/match3/defs) and
// levels written from a compact picture of the board.
//
// A board is rows of cells separated by blanks. A cell is "." (a hole), "_" (a tile with no
// chip), or a chip kind ("1".."8", "+" for the cross power-up) followed by optional marks:
// n a chain that keeps its chip out of lines, k a chain that does not, c a chest that does
// not, C a chest that does, and "3" after a "/" for a two-layer tile ("2/3" chip 2 on a
// two-layer tile). Every other tile has one layer.

#include <memory>
#include <string>
#include <vector>

class TM3Game;
class TM3Level;

namespace M3Boards {
// The engine with the test definitions, loaded once.
TM3Game& Game();
// The level file text for a board.
std::string LevelText(const std::vector<std::string>& rows, const std::string& chips = "1 2 3 4 5 6");
// Writes the board into `folder` and loads it into the engine as its level.
std::shared_ptr<TM3Level> Load(const std::string& folder, const std::vector<std::string>& rows,
                               const std::string& chips = "1 2 3 4 5 6");
}  // namespace M3Boards

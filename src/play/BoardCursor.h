#pragma once
// The board's cursor for keys and pad: the cell the arrows move over and where Enter (the
// pad's A) presses. It only knows cells; the game screen turns it into the pointer's place
// and a click there, so every way of playing the board goes through one path.

class TM3Game;
class TM3Tile;

class BoardCursor {
  public:
    // The board's middle cell, or the nearest cell with a tile to it.
    void Reset(const TM3Game& engine);
    // One cell that way; holes are jumped over to the next cell with a tile. False (and
    // no move) when there is none before the edge.
    bool Move(const TM3Game& engine, int dx, int dy);
    // Onto the neighbour that way only (a picked chip swaps with its neighbour, never with
    // a chip beyond a hole). False when that cell has no tile.
    bool StepToNeighbour(const TM3Game& engine, int dx, int dy);
    // The tile under the cursor, null before the first Reset or on a board without tiles.
    TM3Tile* Tile(const TM3Game& engine) const;
    // The middle of that tile where it is drawn now.
    bool Centre(const TM3Game& engine, float& x, float& y) const;
    // Straight onto a cell (a copy of the cursor plans a path there).
    void Place(int row, int col) {
        row_ = row;
        col_ = col;
    }
    int Row() const { return row_; }
    int Col() const { return col_; }

  private:
    int row_ = -1, col_ = -1;
};

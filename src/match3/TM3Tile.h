#pragma once
// One cell of the board (holes included): up to two tile layers the player clears by
// matching on it, at most one chip, a stack of obstacles, route and lock marks, the
// creator flag, the border pieces drawn around it and a light-up glow. The tile answers
// whether a chip may fall, move, swap or be picked here, and carries out what a match or
// a board command does to the cell.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TM3Character;
class TM3Chip;
class TM3Game;
class TM3Level;
class TM3Obstacle;
class TM3TileData;
class TM3FlyingTile;

class TM3Tile {
  public:
    // ---- queries ----
    TM3Chip* GetMyChip() const { return chip.get(); }
    TM3Tile* GetTileNeighbor(int dr, int dc) const;
    int isObstacledByChest() const;
    int isObstaclesBlocking() const { return obstacles.empty() ? 0 : 1; }
    int isChipOfType(const class TM3ChipData* kind) const;
    int isNonMatchObstacled() const;
    int isChestObstacleTop() const;
    int isFreeToChipFall() const;
    int isFreeToMoveChip() const;
    int isChipMoving() const;
    int isFreeToSwapChip() const;
    // The mouse is inside this cell (updates the draw position first).
    int isOver();
    int isAvailableForPick() const;
    int isSingleTD() const { return td[1] ? 0 : 1; }
    // Whether a walker may step in: 0 yes, 1 not yet (an obstacle, an upper layer, or a
    // chip that is busy: sliding, falling, matched or changing, which must not be knocked
    // off halfway), 2 another character stands here.
    int isBlockedForWalk() const;
    bool isHere() const { return td[0] != nullptr; }

    // ---- settings ----
    void SetCharacter(TM3Character* ch, int dropFlag);
    void SetTrace(int t) { trace = t; }
    void SetLocked(int l) { locked = l; }
    void SetTileData(TM3TileData* kind, int layer);
    // "base|upper" ids; ids that name no kind leave the layer empty.
    void SetTilesData(std::string_view text);
    // Puts a chip here (or none); the chip's tile and level follow.
    void SetChip(std::shared_ptr<TM3Chip> c);
    void SetObstaclesFromString(std::string_view text);
    // A level file's tile descriptor: layers, chip, obstacles, route mark, lock.
    void SetDataFromString(std::string_view text);

    // ---- commands ----
    void DropChip();
    void RemoveObstacle();
    // Tells the host the top obstacle broke (its debris and sound are the host's).
    void RemoveObstacle_Effect();
    void CheckMatchHere();
    void MatchChestNeighbors();
    void MatchTileData(int layer, int removeFlag);
    void MatchAtMe();
    void MatchWithDestroy();
    // A flying bomb lands here: the four neighbours' chips go after 500 ms, this cell's
    // chip is spared; the host hears of it (the blast's sound and burst).
    void FireSmallBombHere();
    void LightUp(int delayMs, int durationMs);
    void ClearDebugInfo() { ozn = 0; }
    std::string PrintState() const;
    void Free();

    // ---- per frame ----
    void update();
    void CountDrawPosition();
    void draw();
    void DrawFrame();
    void drawObstacles();
    void drawObstaclesAt(float x, float y);

    std::array<TM3TileData*, 2> td{nullptr, nullptr};
    TM3Level* myM3Level = nullptr;
    TM3Game* myM3Game = nullptr;
    TM3FlyingTile* myM3FlyingTile = nullptr;
    float tileW = 0, tileH = 0, tileWHalf = 0, tileHHalf = 0;
    TM3Character* character = nullptr;
    std::vector<TM3Obstacle*> obstacles;  // the last one is on top
    std::shared_ptr<TM3Chip> chip;
    int locked = 0;
    int isCreator = 0;
    int trace = 0;
    int traceN = 0;
    TM3Tile* nextTile = nullptr;
    std::vector<int> Frame;  // border pieces, ascending
    int state = 0;
    int r = 0, c = 0;
    float drawX = 0, drawY = 0;
    float ActDrawX = 0, actDrawY = 0;
    int ozn = 0;
    int FinderInt = 0;
    float Light = 0, dLight = 0;
    int64_t LightStartTime = 0;
    int LightTime = 0;

  private:
    void _updateCreators();
    void _updateLightUp();
};

#pragma once
// The board engine: the catalogue of tile, chip, obstacle and character kinds with the
// engine's tuning settings, the level being played, and the board queries the rules and
// the screen share (matches, possible moves, chip selections). The per-frame board cycle
// builds on the pieces here: tiles and chips update themselves, the engine only orders
// them.

#include <memory>
#include <string>
#include <vector>

#include "core/ScreenGeometry.h"
#include "datafiles/DataProblem.h"
#include "match3/TM3Data.h"
#include "match3/TM3Drop.h"

class RandomStream;
struct M3Event;
class TM3Chip;
class TM3Host;
class TM3Level;
class TM3Pair;
class TM3Tile;
class TSwapHint;

using TM3ChipPtr = std::shared_ptr<TM3Chip>;

// One swap of two neighbouring cells; the first cell is left of or above the second.
struct M3Move {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    bool operator==(const M3Move&) const = default;
};

// The board's one-frame flags, which the screen, the shop and the tutorial read.
class TM3Character;

struct M3EventFlags {
    int ChangedOverTile = 0;
    int SomethingIsHappening = 0;
    int NothingHappeningStarts = 0;          // the board has just come to rest
    int ObstacleRemove = 0;                  // type of the last obstacle removed, 0 when none
    int SwapPerformed = 0;                   // set even when no pair could be made
    TM3Character* EnemyEncounter = nullptr;  // the character the player walked into
};

class TM3Game {
  public:
    TM3Game();
    ~TM3Game();
    TM3Game(const TM3Game&) = delete;
    TM3Game& operator=(const TM3Game&) = delete;

    // ---- loading (problems found while reading are kept for LoadDefinitions) ----
    void LoadM3Settings(const std::string& path);
    // a, b: the deferred and skip-load arguments of every picture the loader makes.
    void LoadM3Tiles(const std::string& path, int a, int b);
    void LoadM3Chips(const std::string& path, int a, int b);
    void LoadM3Obstacles(const std::string& path, int a, int b);
    void LoadM3Characters(const std::string& path, int a, int b);
    // settings, tiles, chips, obstacles and (when the folder has them) board characters of
    // a folder (the game's is
    // BaseDir + "data/Match3Engine/"), pictures deferred to their first draw; returns the
    // problems found while reading and validating, each naming the file and line.
    DataProblems LoadDefinitions(const std::string& folder);
    // Definitions that would stall or break a board: zero speeds and sizes, an unknown
    // control mode, unknown or endless younger/lower chains, missing power-up kinds.
    DataProblems ValidateDefinitions() const;
    // The border strip, the alternate floor picture and the chip light, which tiles and
    // chips draw with; loaded on first use when nobody loaded them before.
    void LoadSharedImages();
    // Puts the board's pictures on shared sheets (done by LoadSharedImages).
    void PackBoardPictures();

    // ---- lookups: the first definition with that id, or null ----
    TM3TileData* GetTileDataById(int id) const;
    TM3ChipData* GetChipDataById(int id) const;
    TM3Obstacle* GetObstacleById(int id) const;
    TM3CharacterData* GetCharDataById(int id) const;
    // A new chip of that kind, or null for an unknown kind.
    TM3ChipPtr CreateChipById(int id);
    // A kind drawn uniformly from the level's available chips (gameplay stream); 0 when the
    // level has none.
    int GetRandomChipId();
    std::vector<TM3TileData*> GetAllUsedTilesFromLevel() const;
    std::vector<TM3Obstacle*> GetAllUsedObstaclesFromLevel() const;
    void LoadNeeded();
    void FreeAll();

    // ---- settings ----
    void SetTileSizes(float w, float h);
    void SetSideFallAvailable(int v) { isSideFallAvailable = v; }
    void SetSlowFallAvailable(int v) { isSlowFallAvailable = v; }
    void SetSpeedChip(float v) { speedChip = v; }
    void SetSpeedFallAcc(float v) { speedFallAcc = v; }
    void SetSpeedLandAcc(float v) { speedLandAcc = v; }
    void SetSpeedFallChip(float v) { speedFallChip = v; }
    void SetMatchType(int v);
    void SetSpeedScroll(float v);
    void SetChipShadow(float alpha, float adx, float ady);
    void SetMinMoves(float x, float y);
    void SetLevel(std::shared_ptr<TM3Level> lvl);
    // The screen the board reports to; null means nobody listens.
    void SetHost(TM3Host* h) { host = h; }
    TM3Host& Host() const;
    // Tells the host what happened on the board.
    void Raise(const M3Event& event) const;

    // ---- board queries ----
    bool isPositionProper(int r, int c) const;
    TM3Tile* GetTileRC(int r, int c) const;
    TM3Tile* GetTileByVector(const TM3Tile* tile, int dr, int dc) const;
    int isChipMatch(const TM3Chip* a, const TM3Chip* b) const;

    // ---- match finding and moves ----
    // The line match through a tile in swap mode; empty in the other modes.
    std::vector<TM3Tile*> GetMatchedTiles(TM3Tile* tile);
    // Swap mode: a line through a landed chip is destroyed at once (1), else 0.
    int isChipMatchedAfterFall(TM3Tile* tile);
    // The literal line test from a moved chip: the chip and the next two cells one way.
    int CheckIfSwapPossible(TM3Tile* tile);
    int CheckIfSwapPossible_LEFT(TM3Tile* tile);
    int CheckIfSwapPossible_RIGHT(TM3Tile* tile);
    int CheckIfSwapPossible_UP(TM3Tile* tile);
    int CheckIfSwapPossible_DOWN(TM3Tile* tile);
    // Every swap that the real resolution would not reverse: a line at either cell after
    // the exchange, or a power-up chip moved (it fires). Row-major, right neighbour first.
    std::vector<M3Move> GetPossibleMoves() const;
    int isAnyMoveAvailable_SWAP() const;
    // The no-moves check of the current control mode: a swap that resolves (swap), three
    // chips of one kind anywhere (chain), or a joined group of three (group).
    int isAnyMoveAvailable() const;
    // A hint on one possible move picked with the cosmetic stream, or null.
    std::unique_ptr<TSwapHint> GetSwapHint();
    // The tiles that would match at (r2, c2) after exchanging the two chips; the board is
    // left as it was.
    std::vector<TM3Tile*> SwapChipsTemp(int r1, int c1, int r2, int c2);

    // ---- chip selections ----
    std::vector<TM3Chip*> CreateFreeChipsList() const;
    std::vector<TM3Chip*> GetAllFreeChips() const;
    // The same list object on every call; its content is replaced each time.
    const std::vector<TM3Chip*>& GetAllChipsOfType(const TM3ChipData* kind, int includeObstacled);
    // Up to n distinct tiles with a chip and no obstacles (gameplay stream).
    std::vector<TM3Tile*> GetRandomChipsList(int n);
    TM3Tile* isChipOnBoard(int kindId) const;
    int CountAllChips() const;
    void MatchTilesList(const std::vector<TM3Tile*>& tiles);
    void MatchChipsList(const std::vector<TM3Chip*>& chips);
    // A power-up chip goes off on its tile: cross, lightning or bomb by its kind; any
    // other kind only clears the tile's layer.
    void FireBoardPowerUp(int kindId, TM3Tile& tile);

    // ---- board commands ----
    void Cross(TM3Tile& tile);
    void Lightning(TM3Tile& tile);
    void Bomb(TM3Tile& tile);
    // A match of 5 to 8 tiles turns the chip on `tile` into a power-up chip; the other
    // matched chips spiral into it as ghosts.
    void CreateBoardPowerUp(TM3Tile& tile, std::vector<TM3Tile*> matched);
    void LightUpTiles(int durationMs);
    void LightUpBoard();
    // Both return the same list object, refilled by every call.
    const std::vector<TM3Tile*>& GetCrossTiles(int r, int c, int n);
    const std::vector<TM3Tile*>& GetBoxTiles(int r, int c, int n);
    // Drag direction: 0 left, 1 up, 2 right, 3 down, 4 none.
    int CountDistance(float x0, float y0, float x1, float y1) const;
    void MoveChipsCentricFromTile(TM3Tile* tile, float force, int radius);

    // ---- the player's tools and powers ----
    // Each answers whether it acted: a tool aimed where there is nothing to act on (no
    // tile, a hole, no chip for the book) does nothing, so the caller keeps its charge.
    // The hammer: the tile's top obstacle, or its chip and a layer.
    bool HammerStrike(TM3Tile* tile);
    // The potion: the hammer's blow on the tile and on each neighbour that holds a chip.
    bool PotionSplash(TM3Tile* tile);
    // The book: every chip of the kind on `tile` that no obstacle holds falls off the
    // board; chips that are busy (sliding in a swap, already going, carried) stay.
    // Returns how many fell.
    int BookSpell(TM3Tile* tile);
    // The chips the amulet's bolts (12) or the shield's bombs (5) go for: distinct cells
    // with a chip and no obstacle, drawn from the gameplay stream.
    static constexpr int kAmuletChips = 12, kShieldBombs = 5;
    std::vector<TM3Tile*> PowerTargets(int count);

    // The developer keys over the chip under the mouse: N turns it into the next kind at
    // once, 1, 2 and 3 fade it into the cross, lightning and bomb power-ups.
    void CHEATS() { CheatOnTile(overTile); }
    void CheatOnTile(TM3Tile* tile);

    // ---- the board cycle (one step per frame) ----
    void update();
    void CONTROL_INTERFACE();
    void draw();
    void PickTile(TM3Tile* tile);
    void SwapTiles(TM3Tile* a, TM3Tile* b);
    void ClearPairs();
    void ClearTempData();
    void Calculate();
    static bool isTileANeighbor(const TM3Tile* a, const TM3Tile* b);
    bool isTileFreeForFall(int r, int c) const;
    bool isTileUnavailable(int r, int c) const;
    bool isChipBlockedBySide(int r, int c) const;
    bool isChipDoingNothing(int r, int c) const;
    bool isChipAvailableToFall(const TM3Tile& tile) const;
    bool isChipAvailableToFallLeft(const TM3Tile& tile) const;
    bool isChipAvailableToFallRight(const TM3Tile& tile) const;
    bool isChipInColumnFalling(int r, int c) const;
    // Nothing is sliding, falling, landing or being destroyed, and no chip is changing.
    bool isBoardAtRest() const;

    // ---- events ----
    void ResetEvents();
    void EVENT_ChangedOverTile() { flags_.ChangedOverTile = 1; }
    void EVENT_NothingHappeningStarts() { flags_.NothingHappeningStarts = 1; }
    void EVENT_SwapPerformed() { flags_.SwapPerformed = 1; }
    void EVENT_ObstacleRemove(int typ) { flags_.ObstacleRemove = typ; }
    void EVENT_SomethingIsHappening() { flags_.SomethingIsHappening = 1; }
    void EVENT_EnemyEncounter(TM3Character* character) { flags_.EnemyEncounter = character; }

    // ---- board characters ----
    // The camera follows the character (null: it stays where it is).
    void CenterLockAtCharacter(TM3Character* character);
    // A character leaving the level is no longer followed or reported.
    void ForgetCharacter(const TM3Character* character);
    TM3Character* lockedChar = nullptr;
    // This frame's flags: set during a frame, cleared when the next frame's update begins.
    const M3EventFlags& EventFlags() const { return flags_; }
    // Recomputed every frame: the sum of every base layer's younger id; 0 when no tile
    // layer is left to clear.
    int UnclearedTiles() const { return unclearedTiles_; }
    // A chip was falling in this frame's chip update.
    int ChipsAreMoving() const { return chipsAreMoving_; }

    // ---- the per-level state the screen and tests read ----
    TM3Tile* PickedTile() const { return pTile; }
    // A chain is being drawn (held and not yet let go).
    bool ChainHeld() const { return MatchType == 1 && holded != 0; }
    // Lets go of a picked chip or a chain being drawn without playing it (Escape, a right
    // click).
    void DropPick();
    TM3Tile* OverTile() const { return overTile; }
    const std::vector<std::unique_ptr<TM3Pair>>& Pairs() const { return pairsList; }
    const std::vector<TM3ChipPtr>& Chain() const { return chainList; }
    // Chips dropped off tiles, still falling off screen.
    const TM3DropList& Drops() const { return dropsList; }
    // A chip dropped off its tile at (x, y) starts falling off screen.
    void AddDrop(std::shared_ptr<TM3Chip> chip, float x, float y);
    // Swaps that went ahead and swaps that slid back, since the level was set.
    int SwapsResolved() const { return swapsResolved_; }
    int SwapsReversed() const { return swapsReversed_; }
    // A board put aside goes on counting where it stopped.
    void SetSwapCounts(int resolved, int reversed) {
        swapsResolved_ = resolved;
        swapsReversed_ = reversed;
    }

    // ---- definitions ----
    std::vector<std::unique_ptr<TM3ChipData>> chipsList;
    std::vector<std::unique_ptr<TM3TileData>> tilesList;
    std::vector<std::unique_ptr<TM3CharacterData>> charsList;
    std::vector<std::unique_ptr<TM3Obstacle>> obstaclesList;
    // Which file each definition came from, for messages.
    std::string settingsPath, tilesPath, chipsPath, obstaclesPath;
    // What the loaders found wrong in those files (reported as they were found).
    DataProblems loadProblems;

    // ---- settings ----
    float tileW = 0, tileH = 0;
    float centerLevelX = ScreenGeometry::kCentreX, centerLevelY = ScreenGeometry::kCentreY;
    float MinMoveX = 0, MinMoveY = 0;
    float speedScroll = 0.02f;
    float speedChip = 0, speedFallChip = 0, speedFallAcc = 0, speedLandAcc = 0;
    float ChipShadowAlpha = 0, ChipShadowAdX = 0, ChipShadowAdY = 0;
    int isSideFallAvailable = 0, isSlowFallAvailable = 0;
    int MatchType = 0;
    int oneFrameTime = 1000;

    // ---- the level ----
    std::shared_ptr<TM3Level> level;

    // ---- shared pictures ----
    std::shared_ptr<class Image> boardBorder;  // 24 frames of 72 x 72, centre-handled
    TImgPtr tileAlt;                           // floor picture of the alternate squares
    TImgPtr chipLight;

  private:
    void _updateLocked();
    void _updateTiles();
    void _updateTileFall(TM3Tile& tile);
    void _updateChips();
    void _updatePairs();
    void FallChip(TM3Tile& tile);
    int FallSideChip(TM3Tile& tile);
    void _CONTROL_SWAP();
    void _CONTROL_SWAP_CheckPowerUp();
    void _CONTROL_SWAP_Holded();
    void _CONTROL_SWAP_NotHolded();
    void _CONTROL_CHAIN();
    void _CONTROL_GROUP();
    void _CONTROL_GROUP_FindMathes();

    // The per-level state below changes only inside the engine, frame by frame.
    TM3Tile* pTile = nullptr;                         // the picked tile in swap mode
    TM3DropList dropsList;                            // chips dropped off tiles
    std::vector<std::unique_ptr<TM3Pair>> pairsList;  // swaps in progress
    TM3Tile* lastOverTile = nullptr;
    TM3Tile* overTile = nullptr;  // under the mouse this frame
    TM3Tile* oTile = nullptr;     // overTile when it holds a chip
    // Chain and group: held by reference so a chip that leaves the board is never reused.
    std::vector<TM3ChipPtr> chainList;
    std::vector<TM3ChipPtr> groupList;
    TM3ChipPtr lastOChip, chainCHip;
    int hx = 0, hy = 0;  // where the held press began
    int holded = 0;
    int swapsResolved_ = 0, swapsReversed_ = 0;
    M3EventFlags flags_;
    int unclearedTiles_ = 0;
    int chipsAreMoving_ = 0;

    TM3Host* host = nullptr;
    std::vector<TM3Chip*> chipsOfType_;
    std::vector<TM3Tile*> area_;
};

// Chip kinds the board makes from long lines; they must be defined.
namespace M3PowerUp {
enum : int { Cross = 101, Lightning = 102, Bomb = 103 };
}

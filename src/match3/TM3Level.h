#pragma once
// One level: the grid of tiles (holes included), the chip kinds that fall into it, the
// creator tiles, an optional route, the time limit and the counters that fill while it is
// played. Definitions belong to the board engine, which the level points to. A level
// that is missing, empty or refers to things that do not exist is reported as invalid
// instead of being played: an empty board would count as won at once.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/DataProblem.h"
#include "match3/TM3Character.h"

class TM3ChipData;
class TM3Game;
class TM3Tile;
class TRCMFile;

class TM3Level {
  public:
    explicit TM3Level(TM3Game* game);
    ~TM3Level();
    TM3Level(const TM3Level&) = delete;
    TM3Level& operator=(const TM3Level&) = delete;

    // Creates, loads and initialises a level in one go (the argument is unused).
    static std::shared_ptr<TM3Level> Create(const std::string& path, TM3Game& game, int arg = 0);

    // The same from a level file's text (a board made at run time); `name` stands for the
    // file in reports.
    static std::shared_ptr<TM3Level> CreateFromText(const std::string& name, const std::string& text,
                                                    TM3Game& game);

    void Load(const std::string& path);
    void LoadText(const std::string& name, const std::string& text);
    void Init(int arg = 0);
    void Free();

    // The problems that make this level unplayable, each naming the file and line.
    const DataProblems& Problems() const { return problems; }
    bool isValid() const { return problems.empty(); }

    // ---- queries ----
    int isTileHere(int row, int col) const;
    // The cell's tile (holes too); null outside the grid.
    TM3Tile* GetTileByPosition(int row, int col) const;
    std::array<int, 9> GetAroundArray(int row, int col) const;
    std::string GetAvailablesString() const;
    int GetLevelWidth() const;
    int GetLevelHeight() const;
    TM3Tile* GetRouteStartTile() const;
    TM3Tile* GetRouteEndTile() const;
    // The first player character / the first other character, or null.
    TM3Character* GetPlayerCharacter() const;
    TM3Character* GetFirstNPCCharacter() const;
    // Distinct chip kinds among the available chips.
    int CountDistinctKinds() const;

    // ---- commands ----
    void CenterAtPosition(float x, float y);
    void CenterAtTile(const TM3Tile& t);
    void CenterMove(float dx, float dy);
    // Puts the centre of the whole grid at (x, y).
    void CenterLevelCenterAt(float x, float y);
    void CountTotalCoins();
    // Takes the character off its tile and out of the level.
    void DeleteCharacter(TM3Character* character);
    // Adds a character and places it (a second player character is refused).
    void PutCharacter(std::unique_ptr<TM3Character> character);
    void AddSecond() { ++Seconds; }

    // ---- initialisation steps ----
    void InitTileArray();
    void InitData();
    void InitPositions();
    void InitFrame();
    void InitTrace();
    // Puts every character on its tile; a player without a place starts on the route's
    // start, any other character without one leaves the level.
    void InitCharacters();

    TM3Game* myM3Game = nullptr;
    std::vector<TM3ChipData*> availableChips;
    std::vector<std::unique_ptr<TM3Tile>> tiles;  // row-major, rows x cols
    std::vector<std::unique_ptr<TM3Character>> characters;
    int rows = 0, cols = 0;
    int width = 0, height = 0;
    float mx = 0, my = 0;
    int Seconds = 0;
    int MaxSeconds = 420;
    int Score = 0;
    int Cash = 0;
    int TotalCoins = 0;
    float tileW = 0, tileH = 0;
    std::string path;

  private:
    void Read(const std::string& path, std::unique_ptr<TRCMFile> file);
    void _loadData(const TRCMFile& f);
    void _loadTiles(const TRCMFile& f);
    void _loadCreators(const TRCMFile& f);
    void _loadCharacters(const TRCMFile& f);
    void CheckDescriptor(const std::string& text, int row, int col, int line);
    void Problem(int line, const std::string& text);
    static std::string At(int row, int col);

    DataProblems problems;
};

// The level file of a stage and level: BaseDir + "data/levels/stage-S/Level-L.txt".
std::string LevelFilePath(int stage, int level);

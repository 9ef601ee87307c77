#pragma once
// The kinds of things that stand on a board: tile kinds, chip kinds with their
// animations, and obstacle kinds. The board engine reads them once and owns them for the
// whole run; levels, tiles and chips refer to them by pointer.

#include <string>
#include <vector>

#include "resources/TImg.h"

class TM3Game;

// A tile kind. Its id doubles as "layers still to clear + 1": clearing a layer turns the
// kind into its younger kind, and kind 1 (no younger kind) is bare floor.
class TM3TileData {
  public:
    void LoadGFX();
    void FreeGFX();
    void Draw(float x, float y) const;

    int id = 0;
    int fileLine = 0;  // line of its id in the definition file, for messages
    TImgPtr gfx;
    int olderId = 0;
    int youngerId = 0;
    TM3TileData* older = nullptr;
    TM3TileData* younger = nullptr;
    TM3Game* myM3Game = nullptr;
};

// One named frame sequence of an animated chip kind.
struct TM3AnimData {
    int id = 0;
    std::vector<int> frame;      // indices into the kind's gfx, from 0
    std::vector<int> frameTime;  // milliseconds each frame shows
};

class TM3ChipData {
  public:
    void LoadGFX();
    void FreeGFX();
    TImg* GetGFX(int n) const;
    // 1 when the kind has no shadow picture of its own.
    int SoftwareShadow() const;
    // Chips draw no separate shadow pass; kept so drawing reads as the design describes.
    void DrawShadow(float x, float y, int frame) const;
    // Frame n at (x, y) in white with the alpha in force.
    void DrawGFX(float x, float y, int frame, int flag = 0) const;
    void Draw(float x, float y, int frame) const;
    const TM3AnimData* FindAnim(int animId) const;
    // Chip kinds above 100 are the board's power-ups.
    bool isPowerUp() const { return id > 100; }

    int id = 0;
    int fileLine = 0;  // line of its id in the definition file, for messages
    std::vector<TImgPtr> gfx;
    std::vector<TImgPtr> gfxShadow;
    std::vector<TM3AnimData> anims;
    int standardAnim = 1;
    TM3Game* myM3Game = nullptr;
    int resIndex = 0;
    int resValue = 0;
    int r = 0, g = 0, b = 0;
};

// Obstacle types the rules test.
namespace M3ObstacleType {
enum : int { Chest = 2 };
}

class TM3Obstacle {
  public:
    void LoadGFX();
    void FreeGFX();
    void draw(float x, float y) const;

    int id = 0;
    int fileLine = 0;  // line of its id in the definition file, for messages
    int Typ = 0;
    int isNonMatch = 0;
    TImgPtr gfx;
    int HigherId = 0;
    int LowerId = 0;
    TM3Obstacle* HigherObstacle = nullptr;
    TM3Obstacle* LowerObstacle = nullptr;
    TM3Game* myM3Game = nullptr;
};

// A board character's animation: per direction (4), the picture numbers of its frames.
struct TM3CharAnim {
    int id = 0;
    std::vector<std::vector<int>> frame;  // [direction][frame]
    std::string name;                     // upper case
    int frames = 0;
};

// A board character kind. The game itself loads none; the format is kept for tools.
class TM3CharacterData {
  public:
    void LoadGFX();
    void FreeGFX();

    TM3Game* myM3Game = nullptr;
    int id = 0;
    int moveTime = 0;
    std::vector<TImgPtr> gfx;
    std::vector<TM3CharAnim> charAnims;
    int standardAnim = 0;  // index into charAnims
};

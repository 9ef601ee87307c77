#pragma once
// The one board generator of the game and of the level tools. A board is drawn as maps of
// equal size, one character a cell (the level tools' notation):
//   tiles      '.' hole, '1' bare floor, '2' one layer of grey, '3' two layers, '4' three
//   obstacles  '-' none, 'a' one chain, 'b' two chains, 'c' a chest, 'd' a strongbox
//   frost      '-' none, 'f' a crust of frost over the tile
//   route      '-' none, 's' the walker's start, 'r' its way, 'e' where it stops
// From the maps and a seed it lays the starting chips (no line standing, at least
// kMinMoves swaps that make one) and writes the level file. Given a shipped level's maps
// and seed it lays the chips the shipped file has. Quick play asks it for maps too: size,
// shape, holes, layers, frost, chains, chests and chip kinds grow with a difficulty
// number, and the board is checked by the engine before anyone plays it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TM3Game;
class TM3Level;

struct BoardMaps {
    std::vector<std::string> tiles, obst, frost, route;  // empty maps: none of that kind
    std::vector<int> kinds = {1, 2, 3, 4, 5, 6};
    int time = 300;
};

using BoardChips = std::vector<std::vector<int>>;  // [row][col], 0 on holes

class BoardGenerator {
  public:
    static constexpr int kMinMoves = 3;
    static constexpr int kMaxDifficulty = 100;
    // The six kinds, then five of them again: the sixth comes half as often. Small yards
    // use it to have lines enough.
    static const std::vector<int>& EasyKinds();

    // What is wrong with the maps ("" when nothing): ragged maps, unknown marks, marks on
    // holes, a cell that can never be in a line, a route the walker cannot follow.
    static std::string CheckMaps(const BoardMaps& maps);
    // The starting chips, drawn from `seed`; empty when a thousand tries found no board
    // with enough moves.
    static BoardChips MakeChips(const BoardMaps& maps, uint64_t seed);
    // Swaps that make a line on these chips, by the rules of the engine's move test.
    static int CountMoves(const BoardMaps& maps, const BoardChips& chips);
    // The level file.
    static std::string LevelText(const BoardMaps& maps, const BoardChips& chips);
    // Coins the level pays: one per layer under the chips.
    static int Coins(const BoardMaps& maps);

    // The maps of a quick-play board of this difficulty (0..kMaxDifficulty; clamped) for
    // a play kind (0 swap, 1 chain, 2 group). Group play takes only chips that already
    // touch, so its boards lean on four of the six kinds.
    static BoardMaps MapsFor(int difficulty, uint64_t seed, int matchType = 0);
    // A whole level file for that difficulty and seed: the maps, chips laid from the
    // seed, and the checks above passed ("" when no try passed them).
    static std::string MakeLevelText(int difficulty, uint64_t seed, int matchType = 0);
    // The level made and loaded into `game` and checked there: it loads with no problem,
    // offers six kinds, has a move and no line standing. Another seed is tried when a
    // check fails; null when none passed. The engine's level is left set to the board.
    static std::shared_ptr<TM3Level> Make(TM3Game& game, int difficulty, uint64_t seed, int matchType = 0);
    // The engine's own checks on the level the engine holds ("" when it passes).
    static std::string EngineCheck(TM3Game& game);

    // A recipe as the level tools hand it over: lines "seed N", "time N", "kinds 1 2 ..",
    // "tiles ROW|ROW|..", "obst ..", "frost ..", "route ..", "difficulty N". False with
    // `error` set when a line cannot be read.
    struct Recipe {
        BoardMaps maps;
        uint64_t seed = 0;
        int difficulty = -1;  // set: the maps come from MapsFor
    };
    static bool ReadRecipe(const std::string& text, Recipe& recipe, std::string& error);
};

/*
 * Loads one level from a level file or from its text into a row-major grid of tiles, checks every
 * id it names against the game's definitions, and collects each problem with file and line so the
 * level can be refused. Read runs the loaders in a fixed order: data first, because it sets rows
 * and cols, then tiles, creators and characters, then the coin count and a check that the board
 * has at least one tile. Init then lays the grid out for drawing, builds frame pieces, places
 * characters on tiles and links the route. Tiles and characters hold raw back pointers to this
 * level and to the game, and GetTileByPosition is the bounds-checked way into the grid.
 */
#include "match3/TM3Level.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/ScreenGeometry.h"
#include "datafiles/NumberText.h"
#include "datafiles/TextSplit.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Tile.h"
#include "match3/TRCMFile.h"
#include "platform/AppDirs.h"

namespace {
// Far beyond any board that fits on screen; guards against a typo allocating millions.
constexpr int kMaxSide = 128;
// A time of 0 read from the file is replaced by this.
constexpr int kDefaultSeconds = 420;

// Gives 0 when the key has no entry, so a report still names the file even without a line.
int LineOf(const TRCMFile& f, const std::string& key) {
    const TRCMEntry* e = f.findEntry(key);
    return e ? e->_line : 0;
}
}  // namespace

// For example, stage 2 and level 7 give BaseDir + "data/levels/stage-2/Level-7.txt".
std::string LevelFilePath(int stage, int level) {
    return AppDirs::BaseDir() + "data/levels/stage-" + std::to_string(stage) + "/Level-" +
           std::to_string(level) + ".txt";
}

TM3Level::TM3Level(TM3Game* game) : myM3Game(game) {}
TM3Level::~TM3Level() = default;

// Load must come before Init, because Init reads the rows, cols and tiles that Load sets up; `arg`
// is passed on to Init, which ignores it.
std::shared_ptr<TM3Level> TM3Level::Create(const std::string& path, TM3Game& game, int arg) {
    auto lvl = std::make_shared<TM3Level>(&game);
    lvl->Load(path);
    lvl->Init(arg);
    return lvl;
}

// Where a problem lies on the board, in the words an author looks for in the file.
std::string TM3Level::At(int row, int col) {
    return "row " + std::to_string(row) + ", column " + std::to_string(col);
}

// Tags the report with `path`, which Read sets before any loader can call this.
void TM3Level::Problem(int line, const std::string& text) {
    ReportDataProblem({path, line, text}, &problems);
}

// ---------------------------------------------------------------- loading

std::shared_ptr<TM3Level> TM3Level::CreateFromText(const std::string& name, const std::string& text,
                                                   TM3Game& game) {
    auto lvl = std::make_shared<TM3Level>(&game);
    lvl->LoadText(name, text);
    lvl->Init();
    return lvl;
}

void TM3Level::Load(const std::string& p) {
    Read(p, LoadRCMFile(p));
}

void TM3Level::LoadText(const std::string& name, const std::string& text) {
    auto f = std::make_unique<TRCMFile>();
    f->LoadText(name, text);
    Read(name, std::move(f));
}

// Setting `path` and clearing `problems` first means a reload drops the old reports and new ones
// name the right file.
void TM3Level::Read(const std::string& p, std::unique_ptr<TRCMFile> f) {
    path = p;
    problems.clear();
    // What the file itself reported (while loading and while being read) comes first.
    auto keepFileProblems = [&] {
        problems.insert(problems.begin(), f->problems.begin(), f->problems.end());
    };
    // Returns before any loader runs, but still rebuilds the tile array from the current rows and
    // cols, so the grid and its size agree.
    if (!f->isLoaded()) {
        if (f->problems.empty()) Problem(0, "the level file is empty");
        keepFileProblems();
        InitTileArray();
        return;
    }
    // The order matters: _loadData sets rows and cols, which _loadTiles needs to build the grid;
    // _loadCreators needs those tiles, and _loadCharacters caps its count by rows * cols.
    _loadData(*f);
    _loadTiles(*f);
    _loadCreators(*f);
    _loadCharacters(*f);
    CountTotalCoins();
    // Skipped when the size was rejected (rows and cols set to 0), since that problem is already
    // reported.
    if (rows > 0 && cols > 0) {
        bool any = false;
        for (int r = 0; r < rows && !any; ++r)
            for (int c = 0; c < cols && !any; ++c) any = isTileHere(r, c);
        if (!any) Problem(0, "the board has no tile, only holes");
    }
    keepFileProblems();
}

// Each word of availableChips is looked up by id; without a game every word is reported.
// Duplicates stay in the list but count once, so "1 1 2" gives two kinds and a problem.
void TM3Level::_loadData(const TRCMFile& f) {
    availableChips.clear();
    const std::string ids = f.getString("level::data::availableChips", 0);
    const int idsLine = LineOf(f, "level::data::availableChips");
    for (const std::string& word : SplitWords(ids)) {
        const int id = NumberText::ReadInt(word);
        if (TM3ChipData* cd = myM3Game ? myM3Game->GetChipDataById(id) : nullptr)
            availableChips.push_back(cd);
        else
            Problem(idsLine, "availableChips: chip kind " + word + " is not defined");
    }
    if (CountDistinctKinds() < 3)
        Problem(idsLine,
                "availableChips must name at least 3 different chip kinds, or boards cannot be filled");
    rows = f.getInt("level::data::size", 0);
    cols = f.getInt("level::data::size", 1);
    // Zeroing both sides on a bad size means no tiles are built and every later loop over the grid
    // does nothing.
    if (rows <= 0 || cols <= 0 || rows > kMaxSide || cols > kMaxSide) {
        Problem(LineOf(f, "level::data::size"),
                "size must be rows, cols from 1 to " + std::to_string(kMaxSide));
        rows = cols = 0;
    }
    mx = f.getFloat("level::data::position", 0);
    my = f.getFloat("level::data::position", 1);
    MaxSeconds = f.getInt("level::data::time", 0);
    if (MaxSeconds == 0) MaxSeconds = kDefaultSeconds;
    Score = f.getInt("level::data::score", 0);
}

// The grid is rebuilt first so it matches the size just read. Rows are keyed from row0. A row
// whose descriptor count differs from cols is reported, but each of its cols cells is still read
// and applied.
void TM3Level::_loadTiles(const TRCMFile& f) {
    InitTileArray();
    // A missing row is all holes; a row beyond the size is never read.
    if (rows > 0) f.checkNumbered("level::tile", "row", "level::data::size", 0);
    for (int r = 0; r < rows; ++r) {
        const std::string key = "level::tile::row" + std::to_string(r);
        const TRCMEntry* e = f.findEntry(key);
        if (e && static_cast<int>(e->_value.size()) != cols)
            Problem(e->_line, "row" + std::to_string(r) + " has " + std::to_string(e->_value.size()) +
                                  " descriptors for " + std::to_string(cols) + " columns");
        for (int c = 0; c < cols; ++c) {
            const std::string text = f.getString(key, c);
            CheckDescriptor(text, r, c, e ? e->_line : 0);
            GetTileByPosition(r, c)->SetDataFromString(text);
        }
    }
}

// Ids a descriptor names must exist; things standing on a hole are mistakes.
void TM3Level::CheckDescriptor(const std::string& text, int row, int col, int line) {
    // Nothing can be looked up without a game. A descriptor has space-separated fields: tile
    // layers split by '|', then a chip id, then obstacle ids split by '|'; for example "3|5 2 7"
    // is tile 3 under tile 5, chip 2 and obstacle 7. A cell counts as a hole when its lower layer
    // is 0 or undefined, so an undefined lower id also draws a report for anything standing on it.
    if (!myM3Game) return;
    const std::string cell = At(row, col) + " \"" + text + "\": ";
    const auto fields = SplitChar(text, ' ');
    if (fields.empty()) return;
    const auto layers = SplitChar(fields[0], '|');
    // Only the first two layers are checked.
    if (layers.size() > 2) Problem(line, cell + "at most two tile layers");
    bool hole = true;
    for (size_t i = 0; i < layers.size() && i < 2; ++i) {
        const int id = NumberText::ReadInt(layers[i]);
        if (id != 0 && !myM3Game->GetTileDataById(id))
            Problem(line, cell + "tile kind " + layers[i] + " is not defined");
        if (i == 0)
            hole = id == 0 || !myM3Game->GetTileDataById(id);
        else if (hole && id != 0)
            Problem(line, cell + "an upper layer over a hole");
    }
    if (fields.size() > 1) {
        const int id = NumberText::ReadInt(fields[1]);
        if (id != 0 && !myM3Game->GetChipDataById(id))
            Problem(line, cell + "chip kind " + fields[1] + " is not defined");
        if (id != 0 && hole) Problem(line, cell + "a chip on a hole");
    }
    if (fields.size() > 2) {
        for (const std::string& piece : SplitChar(fields[2], '|')) {
            const int id = NumberText::ReadInt(piece);
            if (id != 0 && !myM3Game->GetObstacleById(id))
                Problem(line, cell + "obstacle " + piece + " is not defined");
            if (id != 0 && hole) Problem(line, cell + "an obstacle on a hole");
        }
    }
}

// Creators are keyed c1 to cn against the count `i`. One on a hole is reported but still marked as
// a creator.
void TM3Level::_loadCreators(const TRCMFile& f) {
    const int n = f.getInt("level::creators::i", 0);
    f.checkNumbered("level::creators", "c", "level::creators::i");
    for (int k = 1; k <= n; ++k) {
        const std::string key = "level::creators::c" + std::to_string(k);
        const int r = f.getInt(key, 0), c = f.getInt(key, 1);
        if (!f.findEntry(key)) continue;  // reported by checkNumbered
        TM3Tile* t = GetTileByPosition(r, c);
        if (!t) {
            Problem(LineOf(f, key),
                    "creator c" + std::to_string(k) + " at " + At(r, c) + " lies outside the grid");
            continue;
        }
        if (!t->isHere())
            Problem(LineOf(f, key),
                    "creator c" + std::to_string(k) + " at " + At(r, c) + " stands on a hole");
        t->isCreator = 1;
    }
}

// The count is clamped to [0, rows * cols]: a 3x4 board asking for 20 characters reads char1 to
// char12. An unknown kind is only logged as a warning, so it does not make the level invalid.
void TM3Level::_loadCharacters(const TRCMFile& f) {
    characters.clear();
    // A level names at most as many characters as it has cells.
    const int n = std::clamp(f.getInt("level::characters::i", 0), 0, std::max(0, rows * cols));
    for (int k = 1; k <= n; ++k) {
        const std::string key = "level::characters::char" + std::to_string(k);
        const int kind = f.getInt(key + "::charData", 0);
        auto ch = std::make_unique<TM3Character>(myM3Game, kind, f.getInt(key + "::id", 0));
        // The character stays, without a kind: it stands and draws nothing.
        if (!ch->cd)
            Log::Warning(DataProblem{path, LineOf(f, key + "::charData"), "NO CHAR: " + std::to_string(kind)}
                             .ToString());
        ch->hp = f.getInt(key + "::hp", 0);
        ch->maxHp = f.getInt(key + "::maxHp", 0);
        ch->maxMana = f.getInt(key + "::maxMana", 0);
        ch->r = f.getInt(key + "::position", 0);
        ch->c = f.getInt(key + "::position", 1);
        // Four directions, so out-of-range values land on 0 or 3.
        ch->actDir = std::clamp(f.getInt(key + "::dir", 0), 0, 3);
        for (int i = 0; i < 4; ++i)
            ch->cechy[static_cast<size_t>(i)] = f.getInt(key + "::c" + std::to_string(i), 0);
        ch->isPlayer = f.getInt(key + "::isPlayer", 0);
        ch->myM3Level = this;
        ch->CountStats();
        characters.push_back(std::move(ch));
    }
}

// ---------------------------------------------------------------- initialisation

void TM3Level::InitTileArray() {
    // Tile (r, c) sits at index r * cols + c, which GetTileByPosition relies on; each tile gets
    // its coordinates and both back pointers.
    tiles.clear();
    tiles.reserve(static_cast<size_t>(rows) * cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto t = std::make_unique<TM3Tile>();
            t->r = r;
            t->c = c;
            t->myM3Game = myM3Game;
            t->myM3Level = this;
            tiles.push_back(std::move(t));
        }
}

// InitData must run before InitPositions, which uses the tile size. InitTrace runs last;
// InitCharacters needs only the route's start tile, not its numbering. The argument is ignored.
void TM3Level::Init(int) {
    InitData();
    InitPositions();
    InitFrame();
    InitCharacters();
    InitTrace();
}

// A 0 in either coordinate counts as no place, so a character written at row 0 or column 0 is
// treated as unplaced. Only a player gets the route start; any character left without a tile,
// including one placed outside the grid, is destroyed by reset. PutCharacter calls this again, so
// every character is re-placed each time.
void TM3Level::InitCharacters() {
    // Marked and swept: removing while walking the list would skip the next character.
    for (auto& ch : characters) {
        TM3Tile* tile = nullptr;
        if (ch->r == 0 || ch->c == 0) {
            if (ch->isPlayer) tile = GetRouteStartTile();
            if (tile) ch->r = tile->r, ch->c = tile->c;
        } else {
            tile = GetTileByPosition(ch->r, ch->c);
        }
        if (!tile) {
            ch.reset();
            continue;
        }
        ch->myTile = tile;
        tile->SetCharacter(ch.get(), 0);
    }
    std::erase_if(characters, [](const std::unique_ptr<TM3Character>& ch) { return !ch; });
}

TM3Character* TM3Level::GetPlayerCharacter() const {
    for (const auto& ch : characters)
        if (ch->isPlayer) return ch.get();
    return nullptr;
}

TM3Character* TM3Level::GetFirstNPCCharacter() const {
    for (const auto& ch : characters)
        if (!ch->isPlayer) return ch.get();
    return nullptr;
}

// The tile link is cleared only if the tile still points to this character. The game is told to
// forget it before the erase destroys the object.
void TM3Level::DeleteCharacter(TM3Character* character) {
    if (!character) return;
    if (character->myTile && character->myTile->character == character)
        character->myTile->character = nullptr;
    if (myM3Game) myM3Game->ForgetCharacter(character);
    std::erase_if(characters,
                  [character](const std::unique_ptr<TM3Character>& ch) { return ch.get() == character; });
}

// A refused character is destroyed when the parameter goes out of scope. A second player is
// refused whether or not it would find a tile.
void TM3Level::PutCharacter(std::unique_ptr<TM3Character> character) {
    if (!character || (character->isPlayer && GetPlayerCharacter())) return;
    character->myM3Level = this;
    character->myM3Game = myM3Game;
    characters.push_back(std::move(character));
    InitCharacters();
}

// Without a game both sizes are 0. For example, 8 cols of 64-pixel tiles give a width of 512.
void TM3Level::InitData() {
    tileW = myM3Game ? myM3Game->tileW : 0;
    tileH = myM3Game ? myM3Game->tileH : 0;
    width = static_cast<int>(cols * tileW);
    height = static_cast<int>(rows * tileH);
}

// Draw positions are relative to the board's origin; mx and my are added when drawing.
void TM3Level::InitPositions() {
    for (auto& t : tiles) {
        t->drawX = tileW * t->c;
        t->drawY = tileH * t->r;
        t->tileW = tileW;
        t->tileH = tileH;
        t->tileWHalf = tileW * 0.5f;
        t->tileHHalf = tileH * 0.5f;
    }
}

// Holes get no frame. Each of the 24 pieces is chosen from which of the eight neighbours exist,
// with cells outside the grid counting as absent. A lone tile with no neighbours gets pieces 9,
// 10, 13, 14, 16, 19, 20 and 23.
void TM3Level::InitFrame() {
    for (auto& t : tiles) {
        t->Frame.clear();
        if (!t->isHere()) continue;
        auto h = [&](int dr, int dc) { return isTileHere(t->r + dr, t->c + dc) != 0; };
        const bool U = h(-1, 0), D = h(1, 0), L = h(0, -1), R = h(0, 1);
        const bool UL = h(-1, -1), UR = h(-1, 1), DL = h(1, -1), DR = h(1, 1);
        const bool piece[24] = {
            !UL && !U && L,  !UR && !R && U,  !DL && !D && L, !UL && !L && U,  !U && !UR && R,
            !R && !DR && D,  !DR && !D && R,  !L && !DL && D, UL && !U,        !U && !R && !UR,
            !D && !L && !DL, !L && UL,        !U && UR,       !R && !DR && !D, !D && !DR && !R,
            !L && DL,        !UL && !U && !L, !R && UR,       !D && DL,        !UL && !L && !U,
            !U && !R && !UR, !R && DR,        !D && DR,       !L && !D && !DL,
        };
        for (int n = 0; n < 24; ++n)
            if (piece[n]) t->Frame.push_back(n);
    }
}

// Starting from the tile with trace 2, numbered 1, the walk steps to the first neighbour in the
// order up, left, down, right that is unnumbered and has a non-zero trace, and numbers tiles 2, 3
// and so on. At a fork it takes the first direction in that order. The walk ends at the tile with
// trace 3 or at a dead end.
void TM3Level::InitTrace() {
    TM3Tile* start = GetRouteStartTile();
    TM3Tile* end = GetRouteEndTile();
    if (!start || !end) return;
    start->traceN = 1;
    int n = 2;
    TM3Tile* cur = start;
    static constexpr int kDirs[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // up, left, down, right
    for (;;) {
        TM3Tile* next = nullptr;
        for (const auto& d : kDirs) {
            TM3Tile* t = GetTileByPosition(cur->r + d[0], cur->c + d[1]);
            if (!t || t->traceN != 0 || t->trace == 0) continue;
            next = t;
            break;
        }
        if (!next) return;  // a dead end: the route stops here
        next->traceN = n++;
        cur->nextTile = next;
        if (next == end) return;
        cur = next;
    }
}

// The game forgets each character before the characters are destroyed. With myM3Game null,
// GetLevelWidth and GetLevelHeight fall back to the level's own tile size.
void TM3Level::Free() {
    if (myM3Game)
        for (auto& ch : characters) myM3Game->ForgetCharacter(ch.get());
    characters.clear();
    myM3Game = nullptr;
    availableChips.clear();
    for (auto& t : tiles) t->Free();
    tiles.clear();
}

// ---------------------------------------------------------------- queries

int TM3Level::isTileHere(int row, int col) const {
    // A cell counts only if its lower layer has tile data; holes and cells outside the grid give
    // 0.
    const TM3Tile* t = GetTileByPosition(row, col);
    return t && t->td[0] ? 1 : 0;
}

TM3Tile* TM3Level::GetTileByPosition(int row, int col) const {
    // The `tiles.empty()` test keeps lookups null after Free, which clears tiles but leaves rows
    // and cols as they are.
    if (row < 0 || col < 0 || row >= rows || col >= cols || tiles.empty()) return nullptr;
    return tiles[static_cast<size_t>(row) * cols + col].get();
}

// Index 4 is the cell itself; the order is row by row from the upper-left neighbour.
std::array<int, 9> TM3Level::GetAroundArray(int row, int col) const {
    std::array<int, 9> a{};
    for (int dr = -1, i = 0; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) a[i++] = isTileHere(row + dr, col + dc);
    return a;
}

// For example, kinds 1, 2 and 5 give "1 2 5", and duplicates repeat. An empty list gives an empty
// string.
std::string TM3Level::GetAvailablesString() const {
    std::string s;
    for (const TM3ChipData* cd : availableChips) s += std::to_string(cd->id) + " ";
    if (!s.empty()) s.pop_back();
    return s;
}

int TM3Level::CountDistinctKinds() const {
    std::vector<int> ids;
    for (const TM3ChipData* cd : availableChips)
        if (std::find(ids.begin(), ids.end(), cd->id) == ids.end()) ids.push_back(cd->id);
    return static_cast<int>(ids.size());
}

// Uses the game's tile size when a game is set, so the result follows the game even before
// InitData runs.
int TM3Level::GetLevelWidth() const {
    return static_cast<int>(cols * (myM3Game ? myM3Game->tileW : tileW));
}
int TM3Level::GetLevelHeight() const {
    return static_cast<int>(rows * (myM3Game ? myM3Game->tileH : tileH));
}

TM3Tile* TM3Level::GetRouteStartTile() const {
    for (const auto& t : tiles)
        if (t->trace == 2) return t.get();
    return nullptr;
}

TM3Tile* TM3Level::GetRouteEndTile() const {
    for (const auto& t : tiles)
        if (t->trace == 3) return t.get();
    return nullptr;
}

// ---------------------------------------------------------------- commands

void TM3Level::CenterAtPosition(float x, float y) {
    // The board is centred in the game area.
    mx = static_cast<float>(ScreenGeometry::kCentreX) - x;
    my = static_cast<float>(ScreenGeometry::kCentreY) - y;
}

// drawX and drawY are the tile's top-left corner (tileW * c, tileH * r), so this puts that corner
// at the centre.
void TM3Level::CenterAtTile(const TM3Tile& t) {
    CenterAtPosition(t.drawX, t.drawY);
}

void TM3Level::CenterMove(float dx, float dy) {
    mx += dx;
    my += dy;
}

// With 8 columns of 64 pixels and x = 400: mx = 400 - 256 + 32 = 176.
void TM3Level::CenterLevelCenterAt(float x, float y) {
    const float tw = myM3Game ? myM3Game->tileW : tileW, th = myM3Game ? myM3Game->tileH : tileH;
    mx = x - GetLevelWidth() * 0.5f + std::trunc(tw * 0.5f);
    my = y - GetLevelHeight() * 0.5f + std::trunc(th * 0.5f);
}

// Every tile with a lower layer adds its kind id minus 1: kind 1 adds 0 and kind 3 adds 2. Holes
// add nothing.
void TM3Level::CountTotalCoins() {
    TotalCoins = 0;
    for (const auto& t : tiles)
        if (t->td[0]) TotalCoins += t->td[0]->id - 1;
}

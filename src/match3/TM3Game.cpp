/*
 * Reads the board's definition files into owned lists of tile, chip, obstacle and character kinds,
 * linking each kind to its neighbours by id once its file is read. LoadSharedImages then packs
 * their pictures into shared sheets. Lookups search these lists linearly by id, LoadNeeded frees
 * every picture and loads only what the current level uses, and SetLevel resets all per-level
 * selection, chain and drop state. Reading problems from every file gather in loadProblems, and
 * LoadDefinitions adds the validation results to them. Events and drops go to the host when one is
 * set, otherwise to a default TM3Host kept for the whole run.
 */
#include "match3/TM3Game.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "datafiles/TTxtFile.h"
#include "match3/TM3Character.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Host.h"
#include "match3/TM3Level.h"
#include "match3/TM3Pair.h"
#include "match3/TM3Tile.h"
#include "match3/TRCMFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "platform/TextEncoding.h"
#include "resources/MissingFiles.h"

namespace {
// Image flags of animated chip pictures: filtered and mip-mapped.
constexpr int kAnimFlags = ImageFlags::Filtered | ImageFlags::MipMapped;

// An empty path gives no picture. The ints a and b are passed to GetImg as flags, and the mid
// handle is set only when the picture exists.
TImgPtr MakeImg(const std::string& path, int flags, int a, int b, bool midHandle) {
    if (path.empty()) return nullptr;
    TImgPtr img = GetImg(ExpandBaseDir(path), flags, a != 0, b != 0);
    if (img && midHandle) MidHandleImg(*img);
    return img;
}

std::string Num(int k) {
    return std::to_string(k);
}

// The line of a definition's id, for messages about the definition.
int IdLine(const TRCMFile& f, const std::string& path) {
    // Zero when the definition has no id entry.
    const TRCMEntry* id = f.findEntry(path + "::id");
    return id ? id->_line : 0;
}

// The file's reading problems (already reported) join the engine's list.
void Keep(DataProblems& to, const TRCMFile& f) {
    to.insert(to.end(), f.problems.begin(), f.problems.end());
}
}  // namespace

TM3Game::TM3Game() = default;
TM3Game::~TM3Game() = default;

TM3Host& TM3Game::Host() const {
    // A default host used while none is set, so callers never have to test for null.
    static TM3Host nobody;
    return host ? *host : nobody;
}

void TM3Game::Raise(const M3Event& event) const {
    Host().OnEvent(event);
}

void TM3Game::AddDrop(std::shared_ptr<TM3Chip> chip, float x, float y) {
    // Drops are timed by game time, which also paces their sparks.
    dropsList.Add(std::move(chip), x, y, &Host(), GameTimeNow());
}

// ---------------------------------------------------------------- loading

void TM3Game::LoadM3Settings(const std::string& path) {
    settingsPath = path;
    auto f = LoadRCMFile(path);
    // The two components of settings::size are the tile width and height.
    SetTileSizes(f->getFloat("settings::size", 0), f->getFloat("settings::size", 1));
    SetChipShadow(f->getFloat("settings::ChipShadowAlpha", 0), f->getFloat("settings::ChipShadowAdx", 0),
                  f->getFloat("settings::ChipShadowAdy", 0));
    SetSideFallAvailable(f->getInt("settings::isSideFallAvailable", 0));
    SetSlowFallAvailable(f->getInt("settings::isSlowFallAvailable", 0));
    SetSpeedChip(f->getFloat("settings::speedChip", 0));
    SetSpeedFallChip(f->getFloat("settings::speedFallChip", 0));
    SetSpeedFallAcc(f->getFloat("settings::speedFallAcc", 0));
    SetSpeedLandAcc(f->getFloat("settings::speedLandAcc", 0));
    SetMatchType(f->getInt("Settings::matchType", 0));
    SetMinMoves(f->getFloat("settings::MinMove", 0), f->getFloat("settings::MinMove", 1));
    Keep(loadProblems, *f);
}

void TM3Game::LoadM3Tiles(const std::string& path, int a, int b) {
    tilesPath = path;
    auto f = LoadRCMFile(path);
    // Tiles are read as tile1 to tileN, with N taken from tiles::i; a count of 0 reads none.
    const int n = f->getInt("tiles::i", 0);
    for (int k = 1; k <= n; ++k) {
        const std::string p = "tiles::tile" + Num(k);
        auto t = std::make_unique<TM3TileData>();
        t->myM3Game = this;
        t->id = f->getInt(p + "::id", 0);
        t->fileLine = IdLine(*f, p);
        t->youngerId = f->getInt(p + "::YoungerTile", 0);
        t->olderId = f->getInt(p + "::OlderTile", 0);
        const float hx = f->getFloat(p + "::handle", 0), hy = f->getFloat(p + "::handle", 1);
        // A tile whose handle x is zero is mid-handled; any other x sets the handle to the given
        // pair instead. A handle of (0, 5) is mid-handled, and its 5 is ignored.
        t->gfx = MakeImg(f->getString(p + "::gfx", 0), -1, a, b, hx == 0);
        if (t->gfx && hx != 0) SetImgHandle(*t->gfx, hx, hy);
        tilesList.push_back(std::move(t));
    }
    // Numbering is checked after the tiles are read, and Keep then copies its problems together
    // with the file's reading problems.
    f->checkNumbered("tiles", "tile", "tiles::i");
    Keep(loadProblems, *f);
    // Links are made only after all tiles are read, so a tile may name a younger or older kind
    // defined after it; an unknown id leaves the link null.
    for (auto& t : tilesList) {
        t->younger = GetTileDataById(t->youngerId);
        t->older = GetTileDataById(t->olderId);
    }
}

void TM3Game::LoadM3Chips(const std::string& path, int a, int b) {
    chipsPath = path;
    auto f = LoadRCMFile(path);
    const int n = f->getInt("chips::i", 0);
    for (int k = 1; k <= n; ++k) {
        const std::string p = "chips::chip" + Num(k);
        auto cd = std::make_unique<TM3ChipData>();
        cd->myM3Game = this;
        cd->id = f->getInt(p + "::id", 0);
        cd->fileLine = IdLine(*f, p);
        // The three components of rgb give the kind's colour.
        cd->r = f->getInt(p + "::rgb", 0);
        cd->g = f->getInt(p + "::rgb", 1);
        cd->b = f->getInt(p + "::rgb", 2);
        cd->resIndex = f->getInt(p + "::res", 0);
        cd->resValue = f->getInt(p + "::resQuantity", 0);
        const std::string still = f->getString(p + "::gfx", 0);
        // A still picture takes precedence: such a kind gets one frame and at most one shadow.
        // Only a kind without one and with a nonzero animation count reads animations, and a kind
        // with neither keeps an empty gfx, so GetGFX gives null for every frame.
        if (!still.empty()) {
            // Still chips are centred on their cell like every other board picture.
            cd->gfx.push_back(MakeImg(still, -1, a, b, true));
            const std::string shadow = f->getString(p + "::gfxShadow", 0);
            if (!shadow.empty()) cd->gfxShadow.push_back(MakeImg(shadow, -1, a, b, true));
        } else if (f->getInt(p + "::Anims::i", 0) != 0) {
            const std::string q = p + "::anims";
            const int m = f->getInt(q + "::i", 0);
            f->checkNumbered(q, "anim", q + "::i");
            for (int j = 1; j <= m; ++j) {
                const std::string ap = q + "::anim" + Num(j);
                TM3AnimData anim;
                anim.id = f->getInt(ap + "::id", 0);
                const int frames = f->getInt(ap + "::frames", 0);
                for (int i = 0; i < frames; ++i) {
                    // Frame numbers in the file count from 1 and are stored from 0, so file frame
                    // 1 is gfx index 0.
                    anim.frame.push_back(f->getInt(ap + "::frame", i) - 1);
                    anim.frameTime.push_back(f->getInt(ap + "::framesTime", i));
                }
                cd->anims.push_back(std::move(anim));
            }
            const int all = f->getInt(q + "::allFrames::i", 0);
            Log::Info("Len: " + Num(all));
            f->checkNumbered(q + "::allFrames", "Frame", q + "::allFrames::i");
            // All frames load as one list in file order, and every animation's frame indices point
            // into it.
            for (int i = 1; i <= all; ++i)
                cd->gfx.push_back(
                    MakeImg(f->getString(q + "::allFrames::Frame" + Num(i), 0), kAnimFlags, a, b, true));
            // Shadow frames load only when the flag is set, using the same count as the frames, so
            // gfxShadow index i matches gfx index i.
            if (f->getInt(q + "::allFrames::haveGFXShadows", 0) != 0) {
                for (int i = 1; i <= all; ++i)
                    cd->gfxShadow.push_back(MakeImg(f->getString(q + "::allShadowFrames::Frame" + Num(i), 0),
                                                    kAnimFlags, a, b, true));
            }
            // The chip's standardAnim is kept exactly as written, whereas a character's is made
            // zero-based.
            cd->standardAnim = f->getInt(q + "::standardAnim", 0);
        }
        chipsList.push_back(std::move(cd));
    }
    f->checkNumbered("chips", "chip", "chips::i");
    Keep(loadProblems, *f);
}

void TM3Game::LoadM3Obstacles(const std::string& path, int a, int b) {
    obstaclesPath = path;
    auto f = LoadRCMFile(path);
    const int n = f->getInt("obstacles::i", 0);
    for (int k = 1; k <= n; ++k) {
        const std::string p = "obstacles::obst" + Num(k);
        auto o = std::make_unique<TM3Obstacle>();
        o->myM3Game = this;
        o->id = f->getInt(p + "::id", 0);
        o->fileLine = IdLine(*f, p);
        o->gfx = MakeImg(f->getString(p + "::gfx", 0), -1, a, b, true);
        o->LowerId = f->getInt(p + "::LowerObstacle", 0);
        o->HigherId = f->getInt(p + "::HigherObstacle", 0);
        o->Typ = f->getInt(p + "::type", 0);
        o->isNonMatch = f->getInt(p + "::isNonMatch", 0);
        obstaclesList.push_back(std::move(o));
    }
    f->checkNumbered("obstacles", "obst", "obstacles::i");
    Keep(loadProblems, *f);
    // As with tiles, links are made after the whole file is read, and an unknown id leaves the
    // link null.
    for (auto& o : obstaclesList) {
        o->HigherObstacle = GetObstacleById(o->HigherId);
        o->LowerObstacle = GetObstacleById(o->LowerId);
    }
}

void TM3Game::LoadM3Characters(const std::string& path, int a, int b) {
    auto list = LoadRCMFile(path);
    const int n = list->getInt("characters::i", 0);
    for (int k = 1; k <= n; ++k) {
        // The list file names one definition file per character, and each is resolved against the
        // base directory.
        auto f = LoadRCMFile(ExpandBaseDir(list->getString("characters::char" + Num(k), 0)));
        auto cd = std::make_unique<TM3CharacterData>();
        cd->myM3Game = this;
        cd->id = f->getInt("character::id", 0);
        cd->moveTime = f->getInt("character::MoveTime", 0);
        // Made zero-based to index charAnims, so a file value of 1 gives 0 and an absent value
        // gives -1.
        cd->standardAnim = f->getInt("character::standardAnim", 0) - 1;
        const std::string charPath = f->getString("character::charPath", 0);
        const std::string charEnd = f->getString("character::charEnd", 0);
        const int anims = f->getInt("character::anims", 0);
        for (int i = 1; i <= anims; ++i) {
            const std::string ap = "character::anim" + Num(i);
            TM3CharAnim anim;
            anim.id = i;
            anim.frames = f->getInt(ap + "::frames", 0);
            anim.name = TextEncoding::ToUpper(f->getString(ap + "::name", 0));
            // Four directions, each holding the picture numbers of its frames.
            anim.frame.assign(4, {});
            for (int d = 1; d <= 4; ++d) {
                for (int fr = 0; fr < anim.frames; ++fr) {
                    const std::string dp = ap + "::dir" + Num(d);
                    // The picture path is charPath, then the frame's name, then charEnd; these
                    // pictures keep their own handles rather than being mid-handled.
                    TImgPtr img = MakeImg(charPath + f->getString(dp + "::frame" + Num(fr), 0) + charEnd, -1,
                                          a, b, false);
                    if (img)
                        SetImgHandle(*img, f->getFloat(dp + "::handle" + Num(fr), 0),
                                     f->getFloat(dp + "::handle" + Num(fr), 1));
                    // Every frame slot is appended to gfx even when its picture failed to load, so
                    // the recorded numbers stay in step with gfx; one animation with 2 frames per
                    // direction gets numbers 0 to 7 in direction order.
                    anim.frame[d - 1].push_back(static_cast<int>(cd->gfx.size()));
                    cd->gfx.push_back(std::move(img));
                }
            }
            cd->charAnims.push_back(std::move(anim));
        }
        // Each character file's problems are kept as well as those of the list file.
        Keep(loadProblems, *f);
        charsList.push_back(std::move(cd));
    }
    list->checkNumbered("characters", "char", "characters::i");
    Keep(loadProblems, *list);
}

DataProblems TM3Game::LoadDefinitions(const std::string& folder) {
    // Cleared first, so a second call reports only its own problems.
    loadProblems.clear();
    LoadM3Settings(folder + "settings.txt");
    LoadM3Tiles(folder + "tiles.txt", 0, 1);
    LoadM3Chips(folder + "chips.txt", 0, 1);
    LoadM3Obstacles(folder + "obstacles.txt", 0, 1);
    // Board characters are optional: only some levels have a walker.
    const std::string characters = folder + "characters.txt";
    // A missing characters file is skipped without any report.
    if (FileSystem::Exists(FileSystem::Resolve(characters))) LoadM3Characters(characters, 0, 1);
    // The returned list adds the validation problems to a copy, leaving loadProblems with reading
    // problems only.
    DataProblems problems = loadProblems;
    const DataProblems invalid = ValidateDefinitions();
    problems.insert(problems.end(), invalid.begin(), invalid.end());
    return problems;
}

void TM3Game::LoadSharedImages() {
    const std::string base = AppDirs::BaseDir();
    // Each shared picture loads only once, and later calls keep what is already there. Only a
    // missing border is reported here; the other two go through MakeImg.
    if (!boardBorder) {
        const std::string path = base + "gfx/Match3/BoardBorder.png";
        const std::string resolved = FileSystem::Resolve(path);
        if (FileSystem::Exists(resolved)) boardBorder = Image::LoadAnim(resolved, 72, 72, 0, 24);
        if (boardBorder)
            boardBorder->MidHandle();
        else
            MissingFiles::Report("TEXTURE FILE NOT FOUND: ", path);
    }
    if (!tileAlt) tileAlt = MakeImg(base + "gfx/Match3/Tiles/Tile2a.png", kAnimFlags, 0, 0, true);
    if (!chipLight) chipLight = MakeImg(base + "gfx/gui/mainGame/ChipLight.png", -1, 0, 0, true);
    // Packing runs on every call, including calls that loaded nothing new.
    PackBoardPictures();
}

void TM3Game::PackBoardPictures() {
    // A board draws tiles, chips and obstacles of many kinds in turn; on one sheet (one per
    // sampling kind) they stay in a few long batches instead of a texture each.
    std::vector<std::shared_ptr<Image>> pictures;
    auto add = [&pictures](const TImgPtr& img) {
        // Only pictures that actually load join a sheet.
        if (img && img->GetImage()) pictures.push_back(img->image);
    };
    for (const auto& t : tilesList) add(t->gfx);
    for (const auto& c : chipsList) {
        for (const auto& g : c->gfx) add(g);
        for (const auto& g : c->gfxShadow) add(g);
    }
    for (const auto& o : obstaclesList) add(o->gfx);
    add(tileAlt);
    add(chipLight);
    if (boardBorder) pictures.push_back(boardBorder);
    // Each pass takes the flags of the first remaining picture, packs every picture with those
    // flags together, and removes them. Flags A, B, A give one sheet of both A pictures and then
    // one of the B picture.
    while (!pictures.empty()) {
        const int flags = pictures.front()->Flags();
        std::vector<std::shared_ptr<Image>> same;
        for (const auto& p : pictures)
            if (p->Flags() == flags) same.push_back(p);
        Image::Pack(same);
        pictures.erase(
            std::remove_if(pictures.begin(), pictures.end(),
                           [flags](const std::shared_ptr<Image>& p) { return p->Flags() == flags; }),
            pictures.end());
    }
}

// ---------------------------------------------------------------- lookups

TM3TileData* TM3Game::GetTileDataById(int id) const {
    for (const auto& t : tilesList)
        if (t->id == id) return t.get();
    return nullptr;
}

TM3ChipData* TM3Game::GetChipDataById(int id) const {
    for (const auto& c : chipsList)
        if (c->id == id) return c.get();
    return nullptr;
}

TM3Obstacle* TM3Game::GetObstacleById(int id) const {
    for (const auto& o : obstaclesList)
        if (o->id == id) return o.get();
    return nullptr;
}

TM3CharacterData* TM3Game::GetCharDataById(int id) const {
    for (const auto& c : charsList)
        if (c->id == id) return c.get();
    return nullptr;
}

// Null for an unknown id; the new chip knows its game and kind but has no tile or level yet.
TM3ChipPtr TM3Game::CreateChipById(int id) {
    TM3ChipData* cd = GetChipDataById(id);
    if (!cd) return nullptr;
    auto chip = std::make_shared<TM3Chip>();
    chip->myM3Game = this;
    chip->SetChipData(cd);
    return chip;
}

int TM3Game::GetRandomChipId() {
    if (!level || level->availableChips.empty()) return 0;
    // The pick is 1-based over the level's chip kinds, so 3 kinds give n from 1 to 3. It draws
    // from the gameplay stream, unlike the cosmetic draws of drops, and gives 0 with no level or
    // no kinds.
    const int n = Random::Gameplay().Int(1, static_cast<int>(level->availableChips.size()));
    return level->availableChips[n - 1]->id;
}

std::vector<TM3TileData*> TM3Game::GetAllUsedTilesFromLevel() const {
    std::vector<TM3TileData*> used;
    auto add = [&](TM3TileData* t) {
        // Kinds are listed once each, and younger kinds are added too, so the pictures for a
        // cleared layer are ready before it shows.
        if (t && std::find(used.begin(), used.end(), t) == used.end()) used.push_back(t);
    };
    if (!level) return used;
    for (const auto& tile : level->tiles)
        for (TM3TileData* td : tile->td)
            if (td) {
                add(td);
                add(td->younger);
            }
    return used;
}

std::vector<TM3Obstacle*> TM3Game::GetAllUsedObstaclesFromLevel() const {
    std::vector<TM3Obstacle*> used;
    if (!level) return used;
    for (const auto& tile : level->tiles)
        for (TM3Obstacle* o : tile->obstacles)
            if (std::find(used.begin(), used.end(), o) == used.end()) used.push_back(o);
    return used;
}

void TM3Game::LoadNeeded() {
    // Everything is freed first, so pictures used by the previous level but not by this one are
    // released before this level's kinds load again.
    FreeAll();
    for (TM3TileData* t : GetAllUsedTilesFromLevel()) t->LoadGFX();
    if (level)
        for (TM3ChipData* c : level->availableChips) c->LoadGFX();
    for (TM3Obstacle* o : GetAllUsedObstaclesFromLevel()) o->LoadGFX();
    if (level)
        for (const auto& ch : level->characters)
            if (ch->cd) ch->cd->LoadGFX();
}

void TM3Game::FreeAll() {
    for (auto& t : tilesList) t->FreeGFX();
    for (auto& c : chipsList) c->FreeGFX();
    for (auto& o : obstaclesList) o->FreeGFX();
    for (auto& c : charsList) c->FreeGFX();
}

// ---------------------------------------------------------------- settings

void TM3Game::SetTileSizes(float w, float h) {
    tileW = w;
    tileH = h;
}

void TM3Game::SetMatchType(int v) {
    MatchType = v;
    // Changing the match type forgets the remembered tile.
    pTile = nullptr;
}

void TM3Game::SetSpeedScroll(float v) {
    speedScroll = v;
    // Changing the scroll speed drops every drop in flight.
    dropsList.Clear();
}

void TM3Game::SetChipShadow(float alpha, float adx, float ady) {
    ChipShadowAlpha = alpha;
    ChipShadowAdX = adx;
    ChipShadowAdY = ady;
}

void TM3Game::SetMinMoves(float x, float y) {
    MinMoveX = x;
    MinMoveY = y;
}

void TM3Game::SetLevel(std::shared_ptr<TM3Level> lvl) {
    // Pairs are cleared before the level is replaced; then every pointer into the old level's
    // tiles, chips and characters is reset.
    ClearPairs();
    level = std::move(lvl);
    lockedChar = nullptr;
    flags_.EnemyEncounter = nullptr;
    pTile = nullptr;
    dropsList.Clear();
    lastOverTile = overTile = oTile = nullptr;
    chainList.clear();
    groupList.clear();
    lastOChip = chainCHip = nullptr;
    holded = 0;
    // The swap counters restart with each level.
    swapsResolved_ = swapsReversed_ = 0;
}

void TM3Game::ResetEvents() {
    // Clears every event flag, whereas SetLevel clears only EnemyEncounter.
    flags_ = {};
}

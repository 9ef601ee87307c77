// Checks of the board definitions: a definition that would stall a board or make a level
// unwinnable is reported by file, line and name when the engine loads, not found in play.
#include <set>

#include "match3/TM3Game.h"

namespace {
// A definition's place in its file: the file, the line of its group, and its name.
struct Where {
    std::string file;
    int line = 0;
    std::string name;
};

Where At(const std::string& file, const char* group, int k, int id, int line) {
    return {file, line, std::string(group) + std::to_string(k) + " (id " + std::to_string(id) + ")"};
}

// Follows `next` from `first`; a chain longer than there are kinds can only be a loop.
template <class T, class Next>
bool ChainEnds(const T* first, Next next, size_t kinds) {
    size_t steps = 0;
    for (const T* k = first; k; k = next(*k))
        if (++steps > kinds) return false;
    return true;
}
}  // namespace

DataProblems TM3Game::ValidateDefinitions() const {
    DataProblems problems;
    auto need = [&](bool ok, const Where& w, const std::string& text) {
        if (!ok) ReportDataProblem({w.file, w.line, w.name.empty() ? text : w.name + ": " + text}, &problems);
    };

    // Settings: zero sizes and speeds leave chips that never fall or never settle.
    const Where s{settingsPath, 0, ""};
    need(tileW > 0 && tileH > 0, s, "settings::size must give a tile width and height above 0");
    need(speedFallChip > 0, s, "settings::speedFallChip must be above 0 (chips would never fall)");
    need(speedLandAcc > 0, s, "settings::speedLandAcc must be above 0 (landed chips would never settle)");
    need(!(isSlowFallAvailable && !isSideFallAvailable) || speedFallAcc > 0, s,
         "settings::speedFallAcc must be above 0 when falls accelerate");
    need(MatchType >= 0 && MatchType <= 2, s, "settings::matchType must be 0 (swap), 1 (chain) or 2 (group)");
    need(MinMoveX > 0 && MinMoveY > 0, s, "settings::MinMove must be above 0 in x and y");

    // Tiles: every younger kind exists and the chain of younger kinds ends.
    need(!tilesList.empty(), Where{tilesPath, 0, ""}, "no tile kinds (tiles::i)");
    std::set<int> seen;
    for (size_t k = 0; k < tilesList.size(); ++k) {
        const TM3TileData& t = *tilesList[k];
        const Where w = At(tilesPath, "tile", static_cast<int>(k) + 1, t.id, t.fileLine);
        need(t.id > 0, w, "id must be above 0");
        need(seen.insert(t.id).second, w, "id used twice");
        need(t.youngerId == 0 || t.younger, w,
             "YoungerTile " + std::to_string(t.youngerId) + " names no tile kind");
        need(ChainEnds(
                 t.younger, [](const TM3TileData& y) { return y.younger; }, tilesList.size()),
             w, "the YoungerTile chain never ends");
        need(t.gfx != nullptr, w, "no picture (gfx)");
    }

    // Chips: ids unique, a picture for each, and the board's power-up kinds present.
    need(!chipsList.empty(), Where{chipsPath, 0, ""}, "no chip kinds (chips::i)");
    seen.clear();
    for (size_t k = 0; k < chipsList.size(); ++k) {
        const TM3ChipData& c = *chipsList[k];
        const Where w = At(chipsPath, "chip", static_cast<int>(k) + 1, c.id, c.fileLine);
        need(c.id > 0, w, "id must be above 0");
        need(seen.insert(c.id).second, w, "id used twice");
        need(!c.gfx.empty() && c.gfx[0], w, "no picture (gfx or anims::allFrames)");
        for (const TM3AnimData& a : c.anims)
            for (int f : a.frame)
                need(f >= 0 && f < static_cast<int>(c.gfx.size()), w,
                     "animation " + std::to_string(a.id) + " names a frame it does not have");
    }
    for (int id : {int(M3PowerUp::Cross), int(M3PowerUp::Lightning), int(M3PowerUp::Bomb)})
        need(GetChipDataById(id) != nullptr, Where{chipsPath, 0, ""},
             "power-up chip kind " + std::to_string(id) + " is not defined");

    // Obstacles: what a hit turns an obstacle into exists, and hits end.
    seen.clear();
    for (size_t k = 0; k < obstaclesList.size(); ++k) {
        const TM3Obstacle& o = *obstaclesList[k];
        const Where w = At(obstaclesPath, "obst", static_cast<int>(k) + 1, o.id, o.fileLine);
        need(o.id > 0, w, "id must be above 0");
        need(seen.insert(o.id).second, w, "id used twice");
        need(o.LowerId == 0 || o.LowerObstacle, w,
             "LowerObstacle " + std::to_string(o.LowerId) + " names no obstacle");
        need(o.HigherId == 0 || o.HigherObstacle, w,
             "HigherObstacle " + std::to_string(o.HigherId) + " names no obstacle");
        need(ChainEnds(
                 o.LowerObstacle, [](const TM3Obstacle& l) { return l.LowerObstacle; }, obstaclesList.size()),
             w, "the LowerObstacle chain never ends");
        need(o.gfx != nullptr, w, "no picture (gfx)");
    }
    return problems;
}

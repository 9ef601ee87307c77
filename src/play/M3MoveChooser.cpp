#include "play/M3MoveChooser.h"

#include <algorithm>

#include "match3/GroupMatchFinder.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/Input.h"
#include "ui/TMouse.h"

namespace {
// A layer still to clear on the tile.
bool HasLayerToClear(const TM3Tile& t) {
    return t.td[1] || (t.td[0] && t.td[0]->youngerId > 0);
}

// A chip that chain and group play may take: resting, of a plain kind, not kept out of
// lines.
bool Takeable(const TM3Tile& t) {
    return t.chip && t.chip->cd && !t.chip->cd->isPowerUp() && t.chip->isDoingNothing() &&
           !t.isNonMatchObstacled();
}

// What taking these tiles' chips is worth: one for each, ten more for each layer to clear.
int TakeValue(const std::vector<TM3Tile*>& tiles) {
    int value = static_cast<int>(tiles.size());
    for (const TM3Tile* t : tiles) value += HasLayerToClear(*t) ? 10 : 0;
    return value;
}

M3MouseStep At(TM3Tile* t, bool press, bool release) {
    t->CountDrawPosition();
    return {t->ActDrawX, t->actDrawY, press, release};
}
}  // namespace

void M3MoveChooser::Seed(uint64_t seed) {
    choice_.Seed(seed ^ 0x9e3779b97f4a7c15ull);
}

int M3MoveChooser::MoveValue(TM3Game& engine, int r1, int c1, int r2, int c2) {
    TM3Tile* a = engine.GetTileRC(r1, c1);
    TM3Tile* b = engine.GetTileRC(r2, c2);
    if (a->chip->cd->isPowerUp() || b->chip->cd->isPowerUp()) return 25;
    TM3ChipPtr ca = a->chip, cb = b->chip;
    a->SetChip(cb);
    b->SetChip(ca);
    std::vector<TM3Tile*> all = engine.GetMatchedTiles(a);
    for (TM3Tile* t : engine.GetMatchedTiles(b))
        if (std::find(all.begin(), all.end(), t) == all.end()) all.push_back(t);
    a->SetChip(ca);
    b->SetChip(cb);
    int value = static_cast<int>(all.size());
    for (TM3Tile* t : all) value += HasLayerToClear(*t) ? 10 : 0;
    return value;
}

std::vector<M3MouseStep> M3MoveChooser::Choose(TM3Game& engine) {
    if (engine.MatchType == 1) return ChooseChain(engine);
    if (engine.MatchType == 2) return ChooseGroup(engine);
    return ChooseSwap(engine);
}

std::optional<M3Move> M3MoveChooser::ChooseMove(TM3Game& engine) {
    const auto moves = engine.GetPossibleMoves();
    if (moves.empty()) return std::nullopt;
    int best = -1;
    std::vector<const M3Move*> top;
    for (const M3Move& m : moves) {
        const int v = MoveValue(engine, m.r1, m.c1, m.r2, m.c2);
        if (v > best) {
            best = v;
            top.clear();
        }
        if (v == best) top.push_back(&m);
    }
    M3Move m = *top[static_cast<size_t>(choice_.Int(0, static_cast<int>(top.size()) - 1))];
    // Grabbing a power-up chip fires it at once; the other chip goes onto it instead.
    if (engine.GetTileRC(m.r1, m.c1)->chip->cd->isPowerUp()) {
        std::swap(m.r1, m.r2);
        std::swap(m.c1, m.c2);
    }
    return m;
}

std::vector<M3MouseStep> M3MoveChooser::ChooseSwap(TM3Game& engine) {
    const std::optional<M3Move> m = ChooseMove(engine);
    if (!m) return {};
    TM3Tile* a = engine.GetTileRC(m->r1, m->c1);
    TM3Tile* b = engine.GetTileRC(m->r2, m->c2);
    a->CountDrawPosition();
    b->CountDrawPosition();
    return {{a->ActDrawX, a->actDrawY, true, false},
            {b->ActDrawX, b->actDrawY, false, false},
            {b->ActDrawX, b->actDrawY, false, true}};
}

std::vector<M3MouseStep> M3MoveChooser::ChooseChain(TM3Game& engine) {
    if (!engine.level) return {};
    // Every takeable chip of each kind, in board order; the kind worth most is chained.
    std::vector<std::pair<int, std::vector<TM3Tile*>>> kinds;
    for (auto& t : engine.level->tiles) {
        if (!Takeable(*t)) continue;
        const int id = t->chip->cd->id;
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](auto& k) { return k.first == id; });
        if (it == kinds.end()) it = kinds.insert(kinds.end(), {id, {}});
        it->second.push_back(t.get());
    }
    int best = -1;
    std::vector<const std::vector<TM3Tile*>*> top;
    for (const auto& k : kinds) {
        if (k.second.size() < 3) continue;
        const int v = TakeValue(k.second);
        if (v > best) {
            best = v;
            top.clear();
        }
        if (v == best) top.push_back(&k.second);
    }
    if (top.empty()) return {};
    const auto& tiles = *top[static_cast<size_t>(choice_.Int(0, static_cast<int>(top.size()) - 1))];
    std::vector<M3MouseStep> steps = {At(tiles[0], false, false), At(tiles[0], true, false)};
    for (size_t i = 1; i < tiles.size(); ++i) steps.push_back(At(tiles[i], false, false));
    steps.push_back(At(tiles.back(), false, true));
    return steps;
}

std::vector<M3MouseStep> M3MoveChooser::ChooseGroup(TM3Game& engine) {
    if (!engine.level) return {};
    int best = -1;
    std::vector<TM3Tile*> top;
    std::vector<char> seen(engine.level->tiles.size(), 0);
    for (size_t i = 0; i < engine.level->tiles.size(); ++i) {
        TM3Tile* t = engine.level->tiles[i].get();
        if (seen[i] || !Takeable(*t)) continue;
        // The finder marks the tiles it looks at; each search starts from clean marks.
        for (auto& u : engine.level->tiles) u->FinderInt = 0;
        std::vector<TM3Tile*> group;
        for (TM3Chip* c : GroupMatchFinder::FindMatches(t))
            if (c->myTile) group.push_back(c->myTile);
        for (TM3Tile* g : group) seen[static_cast<size_t>(g->r) * engine.level->cols + g->c] = 1;
        if (group.size() < 3) continue;
        const int v = TakeValue(group);
        if (v > best) {
            best = v;
            top.clear();
        }
        if (v == best) top.push_back(t);
    }
    for (auto& u : engine.level->tiles) u->FinderInt = 0;
    if (top.empty()) return {};
    TM3Tile* t = top[static_cast<size_t>(choice_.Int(0, static_cast<int>(top.size()) - 1))];
    // Pointed at for two frames (the group is found when the pointer comes), then clicked.
    return {At(t, false, false), At(t, false, false), At(t, true, false), At(t, false, true)};
}

void M3MoveChooser::Give(const M3MouseStep& step) {
    // The mouse reads game-area units; find where the virtual point lands first.
    Input::OnMouseMoveVirtual(0, 0);
    Mouse.update();
    const float ox = Mouse.x, oy = Mouse.y;
    Input::OnMouseMoveVirtual(step.x - ox, step.y - oy);
    if (step.press) Input::OnMouseButton(1, true);
    if (step.release) Input::OnMouseButton(1, false);
}

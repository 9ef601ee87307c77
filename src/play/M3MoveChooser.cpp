#include "play/M3MoveChooser.h"

#include <algorithm>

#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Tile.h"
#include "platform/Input.h"
#include "ui/TMouse.h"

namespace {
// A layer still to clear on the tile.
bool HasLayerToClear(const TM3Tile& t) {
    return t.td[1] || (t.td[0] && t.td[0]->youngerId > 0);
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

std::vector<M3MouseStep> M3MoveChooser::Choose(TM3Game& engine) {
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

void M3MoveChooser::Give(const M3MouseStep& step) {
    // The mouse reads game-area units; find where the virtual point lands first.
    Input::OnMouseMoveVirtual(0, 0);
    Mouse.update();
    const float ox = Mouse.x, oy = Mouse.y;
    Input::OnMouseMoveVirtual(step.x - ox, step.y - oy);
    if (step.press) Input::OnMouseButton(1, true);
    if (step.release) Input::OnMouseButton(1, false);
}

/*
 * Animates and settles a player's swap of two chips. Create ties both chips to the pair, and
 * update drives a small state machine. START slides each chip toward the other's place. CHECK
 * swaps them on the tiles and asks the game for matches. BACK slides them home when nothing
 * matched. While a chip points to the pair, draw shows it at the slid position; destroy ends the
 * pair and lets go of any chip still tied to it.
 */
#include "match3/TM3Pair.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "match3/M3Event.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/Graphics.h"

namespace {
constexpr float kSlideStep = 0.05f;
}  // namespace

// Returns null unless both tiles hold a chip with data. The start positions are the tiles' draw
// positions, and the targets are the same positions swapped.
std::unique_ptr<TM3Pair> TM3Pair::Create(TM3Tile* a, TM3Tile* b) {
    if (!a || !b || !a->chip || !b->chip || !a->chip->cd || !b->chip->cd) return nullptr;
    std::unique_ptr<TM3Pair> pair(new TM3Pair());
    pair->myM3Game = a->myM3Game;
    pair->myM3Level = a->myM3Level;
    pair->chips = {a->chip, b->chip};
    pair->tile = {a, b};
    for (auto& c : pair->chips) c->_pair = pair.get();
    pair->dim = {Pos{a->drawX, a->drawY}, Pos{b->drawX, b->drawY}};
    pair->dDim = {pair->dim[1], pair->dim[0]};
    pair->actDim = pair->dim;
    return pair;
}

TM3Pair::~TM3Pair() {
    destroy();
}

// This can run twice, once when the pair ends and again in the destructor; only chips still
// pointing to this pair are released.
void TM3Pair::destroy() {
    destroyed_ = true;
    for (auto& c : chips)
        if (c && c->_pair == this) c->_pair = nullptr;
}

void TM3Pair::update() {
    if (destroyed_) return;
    switch (state) {
        case STATE_START:
            _update_START();
            break;
        case STATE_CHECK:
            _update_CHECK();
            break;
        case STATE_BACK:
            _update_BACK();
            break;
        default:
            break;
    }
}

// `per` grows by kSlideStep * Delta up to 1 and is eased by sin(90° * per). With Delta 1 it
// reaches 1 after 20 calls, and at per 0.5 the chips are about 71% of the way. It returns true on
// the call after per first reaches 1.
bool TM3Pair::Slide() {
    per = std::min(1.0f, per + kSlideStep * Delta);
    bool done = false;
    if (per >= 1) {
        done = bylo != 0;  // rests one extra frame at the end
        bylo = 1;
    }
    p = std::sin(90 * per * Curves::kDegToRad);
    for (int i = 0; i < 2; ++i) {
        actDim[i].x = dim[i].x + (dDim[i].x - dim[i].x) * p;
        actDim[i].y = dim[i].y + (dDim[i].y - dim[i].y) * p;
    }
    return done;
}

void TM3Pair::_update_START() {
    if (Slide()) state = STATE_CHECK;
}

void TM3Pair::_update_BACK() {
    if (Slide()) destroy();
}

void TM3Pair::SwitchChips() {
    tile[0]->SetChip(chips[1]);
    tile[1]->SetChip(chips[0]);
}

void TM3Pair::SwitchChipsBack() {
    tile[0]->SetChip(chips[0]);
    tile[1]->SetChip(chips[1]);
}

// The tiles get their own chips back and start and target swap, so the slide runs home.
// `kolejnosc` = 1 reverses the draw order, and per and bylo restart the slide.
void TM3Pair::Reverse() {
    SwitchChipsBack();
    std::swap(dim, dDim);
    state = STATE_BACK;
    kolejnosc = 1;
    per = 0;
    bylo = 0;
}

bool TM3Pair::FireMovedPowerUp(TM3Tile* t) {
    TM3Chip* c = t->chip.get();
    if (!c || !c->cd || !c->cd->isPowerUp() || c->isDestroyed()) return false;
    c->DestroyAsPowerUp();
    return true;
}

// Matches for both tiles are found before anything fires or is destroyed. If either tile now holds
// a power-up, that fires instead and the matches are dropped; because of ||, once tile[0] fires,
// tile[1] is not tried. A line of 5 to 8 tiles turns the moved tile into a power-up. Any other
// line is destroyed plainly, with tiles shared by both lines taken once.
void TM3Pair::_update_CHECK() {
    TM3Game* game = myM3Game;
    if (!game) {
        destroy();
        return;
    }
    SwitchChips();
    // The chips are back in the board's hands from here on: a match may destroy them.
    for (auto& c : chips)
        if (c->_pair == this) c->_pair = nullptr;
    const std::array<std::vector<TM3Tile*>, 2> matched = {game->GetMatchedTiles(tile[0]),
                                                          game->GetMatchedTiles(tile[1])};
    if (FireMovedPowerUp(tile[0]) || FireMovedPowerUp(tile[1])) {
        destroy();
        return;
    }
    if (matched[0].empty() && matched[1].empty()) {
        // With no match, the chips are claimed again so the slide home draws them.
        for (auto& c : chips) c->_pair = this;
        game->Raise(M3Event::At(M3EventKind::SwapReversed, *tile[0]));
        Reverse();
        return;
    }
    game->Raise(M3Event::At(M3EventKind::SwapMatched, *tile[0], 0,
                            static_cast<int>(matched[0].size() + matched[1].size())));
    std::vector<TM3Tile*> collected, born;
    for (int i = 0; i < 2; ++i) {
        const auto& list = matched[i];
        const size_t n = list.size();
        if (n >= 5 && n <= 8) {
            // A tile whose chip already left as a ghost of the other line makes nothing.
            if (!tile[i]->chip || tile[i]->chip->myFantom) continue;
            born.push_back(tile[i]);
            game->CreateBoardPowerUp(*tile[i], list);
        } else {
            for (TM3Tile* t : list)
                if (std::find(collected.begin(), collected.end(), t) == collected.end())
                    collected.push_back(t);
        }
    }
    for (TM3Tile* t : collected) {
        // A newborn power-up chip is not taken by the other line.
        if (std::find(born.begin(), born.end(), t) != born.end()) continue;
        if (t->chip) t->chip->Destroy(0, TM3Chip::DESTROY_PLAIN);
    }
    destroy();
}

// Positions are offset by the level's mx and my. `kolejnosc` decides which chip is drawn last and
// so shows on top.
void TM3Pair::draw() {
    if (destroyed_ || !myM3Level) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    for (int k = 0; k < 2; ++k) {
        const int i = kolejnosc == 0 ? k : 1 - k;
        if (chips[i] && chips[i]->cd)
            chips[i]->cd->Draw(myM3Level->mx + actDim[i].x, myM3Level->my + actDim[i].y, 0);
    }
}

// The board engine's pattern queries: matches, possible moves and hints, chip selections.
#include <algorithm>

#include "core/Log.h"
#include "core/RandomStream.h"
#include "match3/SwapMatchFinder.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "match3/TSwapHint.h"

namespace {
// A copy of the board made for the move search, two cells of padding on every side so
// the search never tests bounds: per cell the kind a line can use (0 none), and whether
// the chip may be swapped.
struct MoveGrid {
    int stride = 0;
    std::vector<int> kind;      // 0: no chip, a hole, outside, or kept out of lines
    std::vector<uint8_t> swap;  // 1: chip, no obstacle; 2: the same, and a power-up

    void Build(const TM3Level& level) {
        stride = level.cols + 4;
        const size_t n = static_cast<size_t>(level.rows + 4) * stride;
        kind.assign(n, 0);
        swap.assign(n, 0);
        for (int r = 0; r < level.rows; ++r) {
            const auto* row = &level.tiles[static_cast<size_t>(r) * level.cols];
            for (int c = 0; c < level.cols; ++c) {
                const TM3Tile& t = *row[c];
                const TM3Chip* chip = t.chip.get();
                if (!chip || !chip->cd) continue;
                const size_t i = static_cast<size_t>(r + 2) * stride + c + 2;
                if (t.obstacles.empty()) {
                    kind[i] = chip->cd->id;
                    swap[i] = chip->cd->isPowerUp() ? 2 : 1;
                } else if (!t.isNonMatchObstacled()) {
                    kind[i] = chip->cd->id;
                }
            }
        }
    }

    // A line of three through cell p once p holds kind k, with cell q holding kq.
    bool LineAt(int p, int k, int q, int kq) const {
        auto at = [&](int i) { return i == q ? kq : kind[i]; };
        auto run = [&](int step) { return at(p + step) != k ? 0 : at(p + 2 * step) != k ? 1 : 2; };
        return run(-stride) + run(stride) >= 2 || run(-1) + run(1) >= 2;
    }

    // The real resolution of swapping p and q goes ahead (no reversal).
    bool IsMove(int p, int q) const {
        if (!swap[p] || !swap[q]) return false;
        if (swap[p] == 2 || swap[q] == 2) return true;  // a moved power-up fires
        const int kp = kind[p], kq = kind[q];
        return LineAt(p, kq, q, kp) || LineAt(q, kp, p, kq);
    }
};

thread_local MoveGrid gGrid;

// Calls found(move) for every possible move in row-major order, the right neighbour
// before the one below; stops when it returns true.
template <typename Found>
void ScanMoves(const TM3Level& level, Found found) {
    MoveGrid& g = gGrid;
    g.Build(level);
    for (int r = 0; r < level.rows; ++r)
        for (int c = 0; c < level.cols; ++c) {
            const int p = (r + 2) * g.stride + c + 2;
            if (!g.swap[p]) continue;
            if (c + 1 < level.cols && g.IsMove(p, p + 1) && found(M3Move{r, c, r, c + 1})) return;
            if (r + 1 < level.rows && g.IsMove(p, p + g.stride) && found(M3Move{r, c, r + 1, c})) return;
        }
}
}  // namespace

// ---------------------------------------------------------------- board queries

bool TM3Game::isPositionProper(int r, int c) const {
    return level && r >= 0 && c >= 0 && r < level->rows && c < level->cols;
}

TM3Tile* TM3Game::GetTileRC(int r, int c) const {
    return level ? level->GetTileByPosition(r, c) : nullptr;
}

TM3Tile* TM3Game::GetTileByVector(const TM3Tile* tile, int dr, int dc) const {
    return tile ? GetTileRC(tile->r + dr, tile->c + dc) : nullptr;
}

int TM3Game::isChipMatch(const TM3Chip* a, const TM3Chip* b) const {
    return a && b && a->cd && b->cd && a->cd->id == b->cd->id ? 1 : 0;
}

// ---------------------------------------------------------------- matches

std::vector<TM3Tile*> TM3Game::GetMatchedTiles(TM3Tile* tile) {
    if (MatchType != 0) return {};
    return SwapMatchFinder::FindMatches(this, tile);
}

int TM3Game::isChipMatchedAfterFall(TM3Tile* tile) {
    if (MatchType != 0) return 0;
    const auto list = GetMatchedTiles(tile);
    if (list.empty()) return 0;
    MatchTilesList(list);
    return 1;
}

void TM3Game::MatchTilesList(const std::vector<TM3Tile*>& tiles) {
    for (TM3Tile* t : tiles)
        if (t && t->chip) t->chip->Destroy(0, TM3Chip::DESTROY_PLAIN);
}

void TM3Game::MatchChipsList(const std::vector<TM3Chip*>& chips) {
    for (TM3Chip* c : chips)
        if (c) c->Destroy(0, TM3Chip::DESTROY_PLAIN);
}

// ---------------------------------------------------------------- literal swap tests

namespace {
int LineFrom(const TM3Game& g, TM3Tile* tile, int dr, int dc) {
    if (!tile || !tile->chip) return 0;
    for (int k = 0; k < 3; ++k) {
        TM3Tile* t = g.GetTileByVector(tile, dr * k, dc * k);
        if (!t || !t->chip || !g.isChipMatch(t->chip.get(), tile->chip.get()) || t->isObstacledByChest())
            return 0;
    }
    return 1;
}
}  // namespace

int TM3Game::CheckIfSwapPossible_LEFT(TM3Tile* tile) {
    return LineFrom(*this, tile, 0, -1);
}
int TM3Game::CheckIfSwapPossible_RIGHT(TM3Tile* tile) {
    return LineFrom(*this, tile, 0, 1);
}
int TM3Game::CheckIfSwapPossible_UP(TM3Tile* tile) {
    return LineFrom(*this, tile, -1, 0);
}
int TM3Game::CheckIfSwapPossible_DOWN(TM3Tile* tile) {
    return LineFrom(*this, tile, 1, 0);
}

int TM3Game::CheckIfSwapPossible(TM3Tile* tile) {
    return CheckIfSwapPossible_LEFT(tile) || CheckIfSwapPossible_RIGHT(tile) ||
                   CheckIfSwapPossible_UP(tile) || CheckIfSwapPossible_DOWN(tile)
               ? 1
               : 0;
}

// ---------------------------------------------------------------- moves

std::vector<M3Move> TM3Game::GetPossibleMoves() const {
    std::vector<M3Move> moves;
    if (!level) return moves;
    ScanMoves(*level, [&](const M3Move& m) {
        moves.push_back(m);
        return false;
    });
    return moves;
}

int TM3Game::isAnyMoveAvailable_SWAP() const {
    if (!level) return 0;
    int any = 0;
    ScanMoves(*level, [&](const M3Move&) { return (any = 1) != 0; });
    return any;
}

int TM3Game::isAnyMoveAvailable() const {
    if (!level) return 0;
    if (MatchType == 0) return isAnyMoveAvailable_SWAP();
    // Chips that can take part: resting, and not kept out of matches.
    auto usable = [](const TM3Tile& t) {
        return t.chip && t.chip->cd && t.chip->isDoingNothing() && !t.isNonMatchObstacled();
    };
    if (MatchType == 1) {
        std::vector<std::pair<int, int>> count;  // kind, chips
        for (const auto& t : level->tiles) {
            if (!usable(*t)) continue;
            auto it =
                std::find_if(count.begin(), count.end(), [&](auto& p) { return p.first == t->chip->cd->id; });
            if (it == count.end())
                count.push_back({t->chip->cd->id, 1});
            else if (++it->second >= 3)
                return 1;
        }
        return 0;
    }
    // Group mode: a flood fill of its own, leaving the tiles' search marks alone.
    std::vector<char> seen(level->tiles.size(), 0);
    std::vector<const TM3Tile*> stack;
    for (size_t i = 0; i < level->tiles.size(); ++i) {
        if (seen[i] || !usable(*level->tiles[i])) continue;
        const int kind = level->tiles[i]->chip->cd->id;
        int size = 0;
        stack.assign(1, level->tiles[i].get());
        seen[i] = 1;
        while (!stack.empty()) {
            const TM3Tile* t = stack.back();
            stack.pop_back();
            ++size;
            for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const TM3Tile* n = level->GetTileByPosition(t->r + dr, t->c + dc);
                if (!n) continue;
                const size_t j = static_cast<size_t>(n->r) * level->cols + n->c;
                if (seen[j] || !usable(*n) || n->chip->cd->id != kind) continue;
                seen[j] = 1;
                stack.push_back(n);
            }
        }
        if (size >= 3) return 1;
    }
    return 0;
}

std::unique_ptr<TSwapHint> TM3Game::GetSwapHint() {
    const auto moves = GetPossibleMoves();
    Log::Info("Moves available: " + std::to_string(moves.size()));
    if (moves.empty()) return nullptr;
    // Which move is shown never changes play, so the pick uses the cosmetic stream.
    const M3Move& m = moves[Random::Cosmetic().Int(0, static_cast<int>(moves.size()) - 1)];
    auto hint = std::make_unique<TSwapHint>();
    hint->Set(GetTileRC(m.r1, m.c1)->chip, GetTileRC(m.r2, m.c2)->chip);
    return hint;
}

std::vector<TM3Tile*> TM3Game::SwapChipsTemp(int r1, int c1, int r2, int c2) {
    TM3Tile* a = GetTileRC(r1, c1);
    TM3Tile* b = GetTileRC(r2, c2);
    if (!a || !b || !a->chip || !b->chip) return {};
    TM3ChipPtr ca = a->chip, cb = b->chip;
    a->SetChip(cb);
    b->SetChip(ca);
    auto list = GetMatchedTiles(b);
    a->SetChip(ca);
    b->SetChip(cb);
    return list;
}

// ---------------------------------------------------------------- selections

std::vector<TM3Chip*> TM3Game::CreateFreeChipsList() const {
    std::vector<TM3Chip*> list;
    if (level)
        for (const auto& t : level->tiles)
            if (t->chip && t->chip->isFree()) list.push_back(t->chip.get());
    return list;
}

// Chips that could be moved right now: a free chip on a tile with no obstacle, lock or
// character.
std::vector<TM3Chip*> TM3Game::GetAllFreeChips() const {
    std::vector<TM3Chip*> list;
    if (level)
        for (const auto& t : level->tiles)
            if (t->chip && t->chip->isFree() && t->obstacles.empty() && !t->locked && !t->character &&
                t->td[0])
                list.push_back(t->chip.get());
    return list;
}

const std::vector<TM3Chip*>& TM3Game::GetAllChipsOfType(const TM3ChipData* kind, int includeObstacled) {
    chipsOfType_.clear();
    if (level && kind)
        for (const auto& t : level->tiles)
            if (t->chip && t->chip->cd == kind && (includeObstacled || t->obstacles.empty()))
                chipsOfType_.push_back(t->chip.get());
    return chipsOfType_;
}

std::vector<TM3Tile*> TM3Game::GetRandomChipsList(int n) {
    std::vector<TM3Tile*> candidates, result;
    if (!level) return result;
    for (const auto& t : level->tiles)
        if (t->chip && t->obstacles.empty()) candidates.push_back(t.get());
    while (static_cast<int>(result.size()) < n && !candidates.empty()) {
        const int k = Random::Gameplay().Int(1, static_cast<int>(candidates.size()));
        result.push_back(candidates[k - 1]);
        candidates.erase(candidates.begin() + (k - 1));
    }
    return result;
}

TM3Tile* TM3Game::isChipOnBoard(int kindId) const {
    if (!level) return nullptr;
    for (const auto& t : level->tiles)
        if (t->chip && t->chip->cd && t->chip->cd->id == kindId && !t->chip->myM3FlyingChip) return t.get();
    return nullptr;
}

int TM3Game::CountAllChips() const {
    int n = 0;
    if (level)
        for (const auto& t : level->tiles) n += t->chip ? 1 : 0;
    return n;
}

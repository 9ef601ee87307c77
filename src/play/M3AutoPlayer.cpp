/*
 * Plays a level through the engine with no screen. Load switches to the manual clock, seeds the
 * random streams and the move chooser, parks the mouse and builds the level. Play then loops: once
 * the board has rested two frames it asks for a move, and Frame feeds one scripted mouse step,
 * advances the clock, updates the engine and the screen's pieces, and folds a board hash into the
 * trace. An empty choice triggers a reshuffle; the run is stuck after three in a row. TakePause
 * and Resume copy the counters and random states so a resumed game runs on as the paused one would
 * have.
 */
#include "play/M3AutoPlayer.h"

#include <algorithm>
#include <cstring>

#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "match3/M3ChipRandomizer.h"
#include "match3/TM3Chip.h"
#include "match3/TM3ChipFantom.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/Input.h"
#include "play/BoardSounds.h"
#include "ui/TMouse.h"

namespace {
// The FNV-1a 64-bit offset basis and prime.
constexpr uint64_t kFnvOffset = 1469598103934665603ull, kFnvPrime = 1099511628211ull;
// A board with no move is shuffled at most this many times in a row before giving up.
constexpr int kMaxShufflesInARow = 3;

// Feeds the eight bytes of v, lowest first, into h by FNV-1a: XOR the byte, then multiply.
void MixHash(uint64_t& h, uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xff;
        h *= kFnvPrime;
    }
}

// The float's exact bit pattern, so the hash sees every change; 0.0f and -0.0f hash differently.
uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace

M3AutoPlayer::M3AutoPlayer(TM3Game& engine) : engine_(engine) {}

M3AutoPlayer::~M3AutoPlayer() {
    // Leaves the engine with no pointer to this player or its level.
    engine_.SetHost(nullptr);
    engine_.SetLevel(nullptr);
}

bool M3AutoPlayer::Load(const std::string& levelPath, uint64_t seed) {
    Clock::UseManual();
    ResetGameTime();
    GameTime();
    Delta = 1.0f;
    Random::SeedAll(seed);
    chooser_.Seed(seed);
    pieces_.Clear();
    script_.clear();
    frames_ = frameMsRemainder_ = reshuffles_ = shufflesInARow_ = 0;
    stuck_ = false;
    trace_ = kFnvOffset;
    // Releases both buttons and moves the pointer far off, so no press or hover carries over from
    // a previous run.
    Input::OnMouseButton(1, false);
    Input::OnMouseButton(2, false);
    Input::OnMouseMoveVirtual(-1000, -1000);
    Mouse.update();
    engine_.SetHost(this);
    // The engine drops any previous level before the new one is built against it.
    engine_.SetLevel(nullptr);
    level_ = TM3Level::Create(levelPath, engine_);
    // On failure level_ may still hold an invalid level; Play and PlayUntilPause check isValid
    // themselves.
    if (!level_ || !level_->isValid()) return false;
    engine_.SetLevel(level_);
    return true;
}

// ---------------------------------------------------------------- host

void M3AutoPlayer::OnEvent(const M3Event& event) {
    PlayBoardSound(event);
    // Events the pieces handle stop here; the rest fall through.
    if (pieces_.OnEvent(event, GameTimeNow())) return;
    // No coin flies here: it pays at once.
    if (event.kind == M3EventKind::CoinLaunched && level_) ++level_->Cash;
}

void M3AutoPlayer::AddScore(int points, float, float) {
    if (level_) level_->Score += points;
}

void M3AutoPlayer::AddGhost(std::unique_ptr<TM3ChipFantom> ghost) {
    pieces_.AddGhost(std::move(ghost));
}

void M3AutoPlayer::DropChip(const std::shared_ptr<TM3Chip>& chip, float x, float y) {
    pieces_.DropChip(chip, x, y, this, GameTimeNow());
}

// ---------------------------------------------------------------- frames

void M3AutoPlayer::Frame() {
    if (!script_.empty()) {
        M3MoveChooser::Give(script_.front());
        script_.erase(script_.begin());
    }
    Mouse.update();
    // 60 frames a second in whole milliseconds: 17, 17, 16, ...
    frameMsRemainder_ += 1000;
    // Tracing from a remainder of 0: 1000/60 gives 16 with 40 left, then 1040/60 gives 17 with 20
    // left, then 1020/60 gives 17 with 0 left. That is 50 ms every three frames.
    const int ms = frameMsRemainder_ / 60;
    frameMsRemainder_ -= ms * 60;
    Clock::Advance(static_cast<uint64_t>(ms));
    GameTime();
    Delta = 1.0f;
    engine_.update();
    engine_.CONTROL_INTERFACE();
    // The screen's board pieces; nothing is drawn, but their lives run as in the game.
    pieces_.Update(GameTimeNow(), this);
    ++frames_;
    // One hash a frame, so equal traces mean the runs agreed on every frame.
    MixHash(trace_, BoardHash());
    if (drawing_) Draw();
}

void M3AutoPlayer::Draw() const {
    const Random::DrawingScope drawing;
    engine_.draw();
    pieces_.DrawOnBoard();
    pieces_.DrawDrops();
}

bool M3AutoPlayer::isWon() const {
    // frames_ > 0 keeps a freshly loaded board from counting as won before any frame has run.
    return level_ && frames_ > 0 && engine_.UnclearedTiles() == 0 && !engine_.ChipsAreMoving() &&
           pieces_.DebrisGone();
}

uint64_t M3AutoPlayer::BoardHash() const {
    return level_ ? HashBoard(*level_) : kFnvOffset;
}

uint64_t M3AutoPlayer::TraceStart() {
    return kFnvOffset;
}

void M3AutoPlayer::MixTrace(uint64_t& trace, uint64_t boardHash) {
    MixHash(trace, boardHash);
}

uint64_t M3AutoPlayer::HashBoard(const TM3Level& level) {
    uint64_t h = kFnvOffset;
    for (const auto& t : level.tiles) {
        // The base and upper layer ids go in bytes 0 and 1, and the obstacle count from bit 16.
        MixHash(h, (t->td[0] ? t->td[0]->id : 0) | (t->td[1] ? t->td[1]->id : 0) << 8 |
                       t->obstacles.size() << 16);
        const TM3Chip* c = t->chip.get();
        if (!c) continue;
        MixHash(h, (c->cd ? c->cd->id : 0) | static_cast<uint64_t>(c->state) << 16);
        // adx in the low 32 bits and ady in the high 32 bits.
        MixHash(h, Bits(c->adx) | Bits(c->ady) << 32);
    }
    MixHash(h, static_cast<uint64_t>(level.Score) | static_cast<uint64_t>(level.Cash) << 32);
    return h;
}

M3PlayResult M3AutoPlayer::Play(int frameBudget) {
    M3PlayResult res;
    res.loaded = level_ && level_->isValid();
    if (!res.loaded) {
        res.why = "the level did not load";
        return res;
    }
    while (frames_ < frameBudget && !stuck_) {
        // The move is chosen before Frame, so its first step is given on this same frame.
        if (script_.empty() && restFrames_ >= 2) ChooseMove();
        Frame();
        restFrames_ = engine_.isBoardAtRest() ? restFrames_ + 1 : 0;
        if (isWon()) {
            res.won = true;
            break;
        }
    }
    // why stays empty when the level was won.
    if (!res.won) res.why = stuck_ ? "no move left after reshuffling" : "out of frames";
    res.frames = frames_;
    res.moves = engine_.SwapsResolved();
    res.reversals = engine_.SwapsReversed();
    res.reshuffles = reshuffles_;
    res.score = level_->Score;
    res.coins = level_->Cash;
    res.totalCoins = level_->TotalCoins;
    res.traceHash = trace_;
    return res;
}

// ---------------------------------------------------------------- pausing

bool M3AutoPlayer::PlayUntilPause(int moves, int frameBudget) {
    if (!level_ || !level_->isValid()) return false;
    while (frames_ < frameBudget && !stuck_) {
        // A pause comes only between moves: nothing scripted, the board at rest, no bolt or drop
        // pending, and the level not yet cleared.
        if (script_.empty() && restFrames_ >= 2 && engine_.SwapsResolved() >= moves &&
            pieces_.BoltCount() == 0 && engine_.Drops().empty() && engine_.UnclearedTiles() > 0)
            return true;
        if (script_.empty() && restFrames_ >= 2) ChooseMove();
        Frame();
        restFrames_ = engine_.isBoardAtRest() ? restFrames_ + 1 : 0;
        if (isWon()) return false;
    }
    return false;
}

M3AutoPlayer::Pause M3AutoPlayer::TakePause() const {
    Pause p;
    p.level.board = M3SavedBoard::Capture(*level_, engine_);
    p.level.gameplay = Random::Gameplay().GetState();
    p.level.cosmetic = Random::CosmeticUpdates().GetState();
    p.frames = frames_;
    p.restFrames = restFrames_;
    p.frameMsRemainder = frameMsRemainder_;
    p.reshuffles = reshuffles_;
    p.shufflesInARow = shufflesInARow_;
    p.trace = trace_;
    p.chooser = chooser_.GetState();
    return p;
}

bool M3AutoPlayer::Resume(const std::string& levelPath, const Pause& p) {
    // The seed passed here does not matter, since the random states are overwritten below. A
    // non-empty result from ApplyTo fails the resume.
    if (!Load(levelPath, 1) || !p.level.board.ApplyTo(*level_, engine_).empty()) return false;
    engine_.SetSwapCounts(p.level.board.swapsResolved, p.level.board.swapsReversed);
    frames_ = p.frames;
    restFrames_ = p.restFrames;
    frameMsRemainder_ = p.frameMsRemainder;
    reshuffles_ = p.reshuffles;
    shufflesInARow_ = p.shufflesInARow;
    trace_ = p.trace;
    // These run after Load's seeding, so the paused streams replace it.
    return chooser_.SetState(p.chooser) && Random::Gameplay().SetState(p.level.gameplay) &&
           Random::CosmeticUpdates().SetState(p.level.cosmetic);
}

// ---------------------------------------------------------------- strategy

void M3AutoPlayer::ChooseMove() {
    script_ = chooser_.Choose(engine_);
    if (!script_.empty()) {
        shufflesInARow_ = 0;
        return;
    }
    // The check comes before reshuffling, so three reshuffles in a row are tried; the fourth empty
    // choice sets stuck_.
    if (shufflesInARow_ >= kMaxShufflesInARow || !Reshuffle()) stuck_ = true;
}

bool M3AutoPlayer::Reshuffle() {
    ++reshuffles_;
    ++shufflesInARow_;
    std::string ids;
    // The kind ids as one space-separated string, e.g. "1 4 7 ".
    for (const TM3ChipData* cd : level_->availableChips) ids += std::to_string(cd->id) + " ";
    const auto fill = M3ChipRandomizer::RandomizeArray(level_->rows, level_->cols, ids);
    for (auto& t : level_->tiles) {
        TM3Chip* c = t->chip.get();
        // Empty cells, kindless or power-up chips and obstacled tiles keep their chips. fill.ids
        // is row-major, indexed r * cols + c.
        if (!c || !c->cd || c->cd->isPowerUp() || !t->obstacles.empty()) continue;
        c->ChangeInto_NOW(engine_.GetChipDataById(fill.ids[static_cast<size_t>(t->r) * level_->cols + t->c]));
    }
    return true;
}

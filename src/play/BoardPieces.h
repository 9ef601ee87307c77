#pragma once
// What the board leaves behind for a while after a move: the debris of crushed tiles and
// broken obstacles, lightning bolts, chips knocked off the board by a walking character
// (drops) and the ghosts of destroyed chips. The game screen and the headless player each
// own one and feed it the same board events, so both advance the same pieces the same way
// and judge a win by the same rule. Everything moves in `Update`; drawing changes nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/BoardEffects.h"
#include "match3/TM3Drop.h"

struct M3Event;
class TM3Chip;
class TM3ChipFantom;
class TM3Host;
class TLightningBolt;

class BoardPieces {
  public:
    BoardPieces();
    ~BoardPieces();
    BoardPieces(const BoardPieces&) = delete;
    BoardPieces& operator=(const BoardPieces&) = delete;

    // Takes the events that leave pieces (a tile crushed, an obstacle broken, a bolt between
    // chips); true when the event was one of them.
    bool OnEvent(const M3Event& event, int64_t now);
    void AddGhost(std::unique_ptr<TM3ChipFantom> ghost);
    void DropChip(const std::shared_ptr<TM3Chip>& chip, float x, float y, TM3Host* host, int64_t now);
    // A bolt from outside the board (the amulet's, from its slot on the left panel): drawn
    // over the panels, where the board's own bolts are not.
    void AddBoltOverPanels(std::unique_ptr<TLightningBolt> bolt);

    // One frame at game time `now`, drawn or not: ghosts, debris, bolts, then drops.
    void Update(int64_t now, TM3Host* host);
    // Lets everything go; ghosts let go of their chips first.
    void Clear();

    // The board's own pieces, over its chips: ghosts, debris and bolts.
    void DrawOnBoard() const;
    // Knocked-off chips, over the board's particles.
    void DrawDrops() const;
    // Bolts that start outside the board.
    void DrawOverPanels() const;

    // A level is won only once the debris of its last crush is gone.
    bool DebrisGone() const { return effects_.empty(); }
    const BoardEffects& Effects() const { return effects_; }
    const TM3DropList& Drops() const { return drops_; }
    size_t BoltCount() const { return bolts_.size() + boltsOverPanels_.size(); }

  private:
    std::vector<std::unique_ptr<TM3ChipFantom>> ghosts_;
    BoardEffects effects_;
    std::vector<std::unique_ptr<TLightningBolt>> bolts_;
    std::vector<std::unique_ptr<TLightningBolt>> boltsOverPanels_;
    TM3DropList drops_;
};

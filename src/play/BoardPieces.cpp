/*
 * Keeps each kind of short-lived board piece in its own list. Pieces are added through OnEvent,
 * AddGhost, DropChip or AddBoltOverPanels, advanced only in Update, and removed there once they
 * report that they are finished.
 */
#include "play/BoardPieces.h"

#include <algorithm>

#include "effects/TLightningBolt.h"
#include "match3/M3Event.h"
#include "match3/TM3ChipFantom.h"

BoardPieces::BoardPieces() = default;

BoardPieces::~BoardPieces() {
    // Goes through Clear, so ghosts let go of their chips even when the owner is destroyed without
    // clearing.
    Clear();
}

bool BoardPieces::OnEvent(const M3Event& event, int64_t now) {
    switch (event.kind) {
        case M3EventKind::TileCrushed:
            effects_.CrushTile(event.id, event.x, event.y, now);
            return true;
        case M3EventKind::ObstacleBroken:
            effects_.ObstacleBroken(event.id, event.x, event.y, now);
            return true;
        case M3EventKind::LightningBolt:
            bolts_.push_back(TLightningBolt::BetweenChips(event.x, event.y, event.toX, event.toY, now));
            return true;
        default:
            return false;
    }
}

void BoardPieces::AddGhost(std::unique_ptr<TM3ChipFantom> ghost) {
    // A null ghost is ignored, so the list holds no nulls for Update and Draw to call.
    if (ghost) ghosts_.push_back(std::move(ghost));
}

void BoardPieces::DropChip(const std::shared_ptr<TM3Chip>& chip, float x, float y, TM3Host* host,
                           int64_t now) {
    drops_.Add(chip, x, y, host, now);
}

void BoardPieces::AddBoltOverPanels(std::unique_ptr<TLightningBolt> bolt) {
    if (bolt) boltsOverPanels_.push_back(std::move(bolt));
}

void BoardPieces::Update(int64_t now, TM3Host* host) {
    for (auto& g : ghosts_) g->Update();
    // Each ghost is updated before the finished ones are removed, so a ghost that finishes in this
    // frame still gets its last update.
    std::erase_if(ghosts_, [](const std::unique_ptr<TM3ChipFantom>& g) { return g->isDone(); });
    effects_.Update(now);
    // A bolt's Update returns true once it has finished; the same test removes bolts from both
    // lists.
    const auto done = [now](const std::unique_ptr<TLightningBolt>& b) { return b->Update(now); };
    std::erase_if(bolts_, done);
    std::erase_if(boltsOverPanels_, done);
    drops_.Update(now, host);
}

void BoardPieces::Clear() {
    // Ghosts are destroyed before the list is cleared, so their chips are let go before the ghosts
    // themselves are freed.
    for (auto& g : ghosts_) g->Destroy();
    ghosts_.clear();
    effects_.Clear();
    bolts_.clear();
    boltsOverPanels_.clear();
    drops_.Clear();
}

void BoardPieces::DrawOnBoard() const {
    for (const auto& g : ghosts_) g->Draw();
    effects_.Draw();
    for (const auto& b : bolts_) b->draw();
}

void BoardPieces::DrawDrops() const {
    drops_.Draw();
}

void BoardPieces::DrawOverPanels() const {
    for (const auto& b : boltsOverPanels_) b->draw();
}

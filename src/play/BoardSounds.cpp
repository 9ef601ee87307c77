#include "play/BoardSounds.h"

#include "audio/SoundEvents.h"
#include "match3/M3Event.h"
#include "match3/TM3Chip.h"

void PlayBoardSound(const M3Event& event) {
    switch (event.kind) {
        case M3EventKind::ChipLanded:
            Sfx::ChipLands();
            break;
        case M3EventKind::ChipDestroyed:
            // Only a matched chip is heard; blasts and heat have their own sound.
            if (event.value == TM3Chip::DESTROY_PLAIN) Sfx::ChipDestroyed();
            break;
        case M3EventKind::TileCrushed:
            Sfx::TileCrushed();
            break;
        case M3EventKind::ObstacleBroken:
            // Obstacles 1 and 2 are chains, 3 the chest and 4 the strongbox; others break silently.
            if (event.id == 1 || event.id == 2)
                Sfx::ObstacleBreaks();
            else if (event.id == 3 || event.id == 4)
                Sfx::ChestBreaks();
            break;
        case M3EventKind::SwapMatched:
            Sfx::SwapMatches();
            break;
        case M3EventKind::PowerUpCreated:
            Sfx::PowerUpCreated();
            break;
        case M3EventKind::CrossFired:
            Sfx::CrossClears();
            break;
        case M3EventKind::LightningFired:
            Sfx::Lightning();
            break;
        case M3EventKind::BombFired:
        case M3EventKind::SmallBombFired:
            Sfx::Bomb();
            break;
        case M3EventKind::CoinLaunched:  // heard when it arrives
        case M3EventKind::SwapReversed:
        case M3EventKind::LightningBolt:
            break;
    }
}

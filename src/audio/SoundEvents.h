#pragma once
// The game's sound events, one call each, so that game code never spells a sound number.
// The numbers are those of "sfx/Sounds.txt".

#include <memory>

class TAppSound;

namespace Sfx {
void ObstacleBreaks();           // 1
void ChestBreaks();              // 2
void ChipLands();                // 3, 21 or 22 at random
void ChipDestroyed();            // 4, 23 or 24 at random, at 0.3
void PowerUpCreated();           // 6
void Click();                    // 9
void Bomb();                     // 10: bomb, potion, flying bomb lands
void Lightning();                // 11: lightning, amulet
void CrossClears();              // 12
void Hammer();                   // 13
void Crystal();                  // 14: crystal, book
void PowerUpCharged();           // 16
void Shield();                   // 18
void TileArrives();              // 19, at 0.25
void Go();                       // 20
void TileCrushed();              // 28
void SwapMatches();              // 29
void DrumLow();                  // 32
void DrumHigh();                 // 33
void UpgradeBought();            // 39
void NoMoreMoves();              // 40
void LevelWon();                 // 41
void LevelLost();                // 42
void CoinArrives();              // 43
void AuroraStarts();             // 44
void FireworkStarts();           // 45
void FireworkBursts();           // 46
void StageAnnounced(int stage);  // 200 + stage
void ShopFinished();             // 400
// A dialog character (1..7) starts a line: one of its three babble takes (600 + 10 x
// character + 1..3). Returns the sound playing (its length and its stop), or null.
std::shared_ptr<TAppSound> Babble(int character);

// Music.
void WinMusic();   // 103, hands back to the level music when it ends
void LoseMusic();  // 104, likewise
void MenuMusic();  // 108: main menu, map and stories
}  // namespace Sfx

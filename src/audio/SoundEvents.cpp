/*
 * Turns each game event into its registry number and plays it through GlobalSnd, so an
 * unregistered number, or effects switched off, give silence. Music events go through
 * PlayMusicById and switch the music.
 */
#include "audio/SoundEvents.h"

#include "audio/GlobalSnd.h"
#include "audio/TAppSound.h"
#include "core/RandomStream.h"
#include "datafiles/Settings.h"

namespace {
void Play(int id, float volume = 1.0f) {
    GlobalSnd::PlaySoundById(id, volume);
}

// One of three sounds with equal chance, so repeated events do not sound the same.
void PlayOneOf(int a, int b, int c, float volume) {
    const int ids[3] = {a, b, c};
    // Int(0, 2) yields an index into ids; for example, 1 plays b.
    Play(ids[Random::Cosmetic().Int(0, 2)], volume);
}
}  // namespace

namespace Sfx {
void ObstacleBreaks() {
    Play(1);
}
void ChestBreaks() {
    Play(2);
}
void ChipLands() {
    PlayOneOf(3, 21, 22, 1.0f);
}
void ChipDestroyed() {
    PlayOneOf(4, 23, 24, 0.3f);
}
void PowerUpCreated() {
    Play(6);
}
void Click() {
    GlobalSnd::Click();
}
void Bomb() {
    Play(10);
}
void Lightning() {
    Play(11);
}
void CrossClears() {
    Play(12);
}
void Hammer() {
    Play(13);
}
void Crystal() {
    Play(14);
}
void PowerUpCharged() {
    Play(16);
}
void Shield() {
    Play(18);
}
void TileArrives() {
    Play(19, 0.25f);
}
void Go() {
    Play(20);
}
void TileCrushed() {
    Play(28);
}
void SwapMatches() {
    Play(29);
}
void DrumLow() {
    Play(32);
}
void DrumHigh() {
    Play(33);
}
void UpgradeBought() {
    Play(39);
}
void NoMoreMoves() {
    Play(40);
}
void LevelWon() {
    Play(41);
}
void LevelLost() {
    Play(42);
}
void CoinArrives() {
    Play(43);
}
void AuroraStarts() {
    Play(44);
}
void FireworkStarts() {
    Play(45);
}
void FireworkBursts() {
    Play(46);
}
void StageAnnounced(int stage) {
    // There is no range check: stage 3 plays 203, and a stage without a registered entry is
    // silent.
    Play(200 + stage);
}
void ShopFinished() {
    Play(400);
}

std::shared_ptr<TAppSound> Babble(int character) {
    // Checked here so that the caller gets null, not a silent sound, when effects are off.
    if (character < 1 || character > 7 || !Settings::SoundOn) return nullptr;
    // Example: character 2 with a roll of 3 gives 600 + 20 + 3 = 623.
    const int id = 600 + 10 * character + Random::Cosmetic().Int(1, 3);
    TAppSoundPtr sound = GlobalSnd::GetSoundById(id);
    if (!sound) return nullptr;
    sound->Play(1.0f, -1, 0.05f);
    return sound;
}

void WinMusic() {
    GlobalSnd::PlayMusicById(103);
}
void LoseMusic() {
    GlobalSnd::PlayMusicById(104);
}
void MenuMusic() {
    GlobalSnd::PlayMusicById(108);
}
}  // namespace Sfx

#pragma once
// The game's particle effects: each recipe emits a fixed pattern of particles from a few
// arguments. A null pool means the default pool. Random numbers come from the cosmetic
// stream, so effects never change the game.

class TParticlePackage;

// Chip sparks: a soft glow and a yellow spark thrown sideways and down on an arc.
void SparkBurst(int x, int y, int spread, int life, int delay, TParticlePackage* pool);
// Sparks around a chip under a tool: red (hammer), green (potion), magenta to cyan (book).
void HammerSparks(int x, int y, int spread, int life, int delay, TParticlePackage* pool);
void PotionSparks(int x, int y, int spread, int life, int delay, TParticlePackage* pool);
void BookSparks(int x, int y, int spread, int life, int delay, TParticlePackage* pool);

// A star of thin rays growing out of (x, y), one every `step` degrees; a step of 0 or less
// emits nothing.
void RayBurst(int x, int y, float radius, int delay, int life, int step, int r, int g, int b, float length,
              TParticlePackage* pool);
// The same with each ray starting up to a third of the life later.
void RayBurstStaggered(int x, int y, float radius, int delay, int life, int step, int r, int g, int b,
                       float length, TParticlePackage* pool);

// `count` red and orange sparks snaking `distance` px along `angle` degrees.
void CrossFireSparks(int x, int y, float angle, float distance, int life, int count, int maxDelay,
                     TParticlePackage* pool);
// One flame puff behind a flying bomb: `size` is the bomb's size (1 = a 64 px picture),
// `angle` the direction the puff drifts in degrees (0 = straight up) and `drift` how far,
// in bomb sizes. The bomb's own motion draws the trail out.
void FlameTrail(int x, int y, float size, float angle, float drift, int delay, int life,
                TParticlePackage* pool);

// Glow pairs: two round glows drifting straight down (or up) that fade in and out.
void GlowFairy(int x, int y, TParticlePackage* pool);
void GlowYellow(int x, int y, TParticlePackage* pool);
void GlowFirework(int x, int y, TParticlePackage* pool);
void GlowShow(int x, int y, TParticlePackage* pool);

// Sixteen coloured and white dots flying out of an exploding rocket.
void FireworkBurst(int x, int y, TParticlePackage* pool);
// A music note rising and swaying (main menu).
void MenuNote(int x, int y, TParticlePackage* pool);
// A turning four-point sparkle that swells and fades (main menu).
void MenuShine(int x, int y, TParticlePackage* pool);
// A red-to-orange sparkle drifting up from a map letter; variant 1 adds a darker
// alpha-blended copy under the light one.
void MapTrail(int x, int y, int life, float size, int variant, TParticlePackage* pool);

// The time bar's sparkles, in the coordinates of the bar's picture (`width` wide): one
// spark rising from `bottomY` to the bar's top edge at `topY`, and four small glints at
// that edge.
void TimeBarSparkles(int width, int bottomY, int topY, TParticlePackage* pool);

// A fountain of white stars falling from a shown star.
void StarShower(int x, int y, TParticlePackage* pool);
// The summary star's wider, longer golden shower.
void SummaryStarShower(int x, int y, TParticlePackage* pool);

#pragma once
// The particles of animated backgrounds: water, spray, snow, smoke and flowing streams.
// Each draws the soft round dot (particle picture 3) unless a picture is passed.

class TParticlePackage;

// A cyan glint that stays where it is and fades.
void WaterDrop(int x, int y, int delay, int life, TParticlePackage* pool);
// A drop falling `fall` px to endX, speeding up as it falls; look 0..3 picks its size and
// colour, any other look emits nothing.
void FallingDrop(int x, int y, int endX, int fall, int delay, int life, TParticlePackage* pool, int look);
// A flake drifting `drift` px left while it falls `fall` px.
void SnowFlake(int x, int y, int drift, int fall, int delay, int life, TParticlePackage* pool);
// A spray drop thrown up `rise` px and out about `reach` px in a random direction.
void FountainDrop(int x, int y, int rise, int reach, int fall, int delay, int life, TParticlePackage* pool);
// `count` grey puffs rising about `rise` px and turning; `spread` is accepted for the data
// files' sake and changes nothing.
void SmokePuff(int x, int y, float rise, float spread, int life, int maxDelay, int count,
               TParticlePackage* pool);
// A particle on a straight line with the given colour, alpha, scale and blend.
void FlowParticle(int image, int x1, int y1, int x2, int y2, int r, int g, int b, float a1, float a2,
                  float s1, float s2, int blend, int delay, int life, TParticlePackage* pool);

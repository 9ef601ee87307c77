#pragma once
// A fixed pool of particles: one array for additive (light) particles and one for
// alpha-blended ones. The particle objects are made once; emission reuses free slots, so
// play allocates nothing. Particles point back at their pool, so a pool never moves.

#include <memory>
#include <vector>

#include "effects/TParticle.h"

class TParticlePackage {
  public:
    // Empty arrays; Max_Particles 1500 (use NewPackage for a pool with slots).
    TParticlePackage() = default;
    explicit TParticlePackage(int count);
    TParticlePackage(const TParticlePackage&) = delete;
    TParticlePackage& operator=(const TParticlePackage&) = delete;

    // Frees every particle and empties both arrays.
    void Free();
    // Updates and draws every slot, alpha-blended ones first; Counter = how many drew.
    void draw();
    // Puts the follow-up into the slot the ending particle holds (in the same array).
    void PutSubParticle(TParticle& slot, std::unique_ptr<TParticle> particle);
    // The first free slot of the array for the blend (3 alpha, 4 light), else null.
    TParticle* GetMyFreeParticle(int blend);
    // Every particle vanishes at once.
    void Clear();
    // Every particle in use starts and ends lifeTime x f later.
    void MoveInTime(float f);

    // A follow-up particle made for this pool that no parent holds yet; kept here until an
    // emission attaches it, so that the emitting code never owns a raw particle.
    TParticle* AddDetached(std::unique_ptr<TParticle> particle);
    // Hands over a detached follow-up (null when it is not one of this pool's).
    std::unique_ptr<TParticle> TakeDetached(const TParticle* particle);

    // Lowers the search start when a slot becomes free.
    void SlotFreed(const TParticle& particle);
    // Slots in use in both arrays.
    int CountInUse() const;

    std::vector<TParticle> lightBlend_particles;
    std::vector<TParticle> alphaBlend_particles;
    int Max_Particles = 1500;
    int i = 0;        // scan index of the last search or draw loop
    int Counter = 0;  // particles drawn by the last draw
    float PackageAlpha = 1.0f;
    float Ax = 0, Ay = 0;  // offset added to every particle when drawing
    int PrintMe = 0;

  private:
    std::vector<TParticle>* ArrayOf(const TParticle& particle);

    // No slot below these is free: searches start here instead of at 0, which gives the
    // same first free slot in index order without rescanning the busy front of the array.
    size_t firstFreeLight_ = 0;
    size_t firstFreeAlpha_ = 0;
    std::vector<std::unique_ptr<TParticle>> detached_;
};

std::unique_ptr<TParticlePackage> NewPackage(int count);
// The shared pool of 1500 slots for callers that name no pool.
TParticlePackage& DefaultParticles();
// The given pool, or the default one for null.
TParticlePackage& PoolOrDefault(TParticlePackage* pool);
void DrawPackage(TParticlePackage* pool);
void ClearPackage(TParticlePackage* pool);

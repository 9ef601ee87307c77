/*
 * Holds a fixed pool of particles in two arrays of equal size, one for light blending and one for
 * alpha blending, and each slot knows its index and this package. GetMyFreeParticle scans an array
 * forward from a per-array hint that is meant to stay at or below the lowest free slot. SlotFreed,
 * Clear and draw lower that hint again. Particles outside the arrays can be owned through
 * AddDetached.
 */
#include "effects/TParticlePackage.h"

#include <algorithm>

#include "platform/Graphics.h"

// A negative count gives empty arrays, so every request for a slot returns null.
TParticlePackage::TParticlePackage(int count) : Max_Particles(std::max(count, 0)) {
    const auto slots = static_cast<size_t>(Max_Particles);
    lightBlend_particles.resize(slots);
    alphaBlend_particles.resize(slots);
    for (size_t k = 0; k < slots; ++k) {
        lightBlend_particles[k].myPackageIndex = static_cast<int>(k);
        lightBlend_particles[k].package = this;
        alphaBlend_particles[k].myPackageIndex = static_cast<int>(k);
        alphaBlend_particles[k].package = this;
    }
}

void TParticlePackage::Free() {
    for (auto& p : lightBlend_particles) p.Free();
    for (auto& p : alphaBlend_particles) p.Free();
    lightBlend_particles.clear();
    alphaBlend_particles.clear();
    detached_.clear();
    firstFreeLight_ = firstFreeAlpha_ = 0;
}

void TParticlePackage::draw() {
    Counter = 0;
    // Walk by index: particles that end or emit during the walk only change slot contents,
    // never the arrays themselves.
    for (auto* array : {&alphaBlend_particles, &lightBlend_particles}) {
        // Stays at size() unless the walk finds a slot that is free after it has been drawn.
        size_t firstFree = array->size();
        for (size_t k = 0; k < array->size(); ++k) {
            i = static_cast<int>(k);
            // The alpha array is drawn first, so light-blended particles land on top.
            Counter += (*array)[k].draw(PackageAlpha, Ax, Ay, PrintMe);
            if (!(*array)[k].isOnUse && firstFree == array->size()) firstFree = k;
        }
        // Recomputed here as well, in case an owner freed a slot by hand.
        size_t& hint = array == &alphaBlend_particles ? firstFreeAlpha_ : firstFreeLight_;
        // Only lowered: a slot freed by hand at index 3 pulls a hint of 7 down to 3.
        hint = std::min(hint, firstFree);
    }
}

void TParticlePackage::PutSubParticle(TParticle& slot, std::unique_ptr<TParticle> particle) {
    const int index = slot.myPackageIndex;
    slot = std::move(*particle);
    // The move brings in the follow-up's own index and package, so both are set back to the
    // slot's.
    slot.myPackageIndex = index;
    slot.package = this;
}

TParticle* TParticlePackage::GetMyFreeParticle(int blend) {
    std::vector<TParticle>* array = nullptr;
    size_t* hint = nullptr;
    if (blend == Blend::Alpha) {
        array = &alphaBlend_particles;
        hint = &firstFreeAlpha_;
    } else if (blend == Blend::Light) {
        array = &lightBlend_particles;
        hint = &firstFreeLight_;
    } else {
        return nullptr;
    }
    // The scan starts at the hint. The hint is left on the returned slot, not past it, because the
    // caller may not take that slot.
    for (size_t k = *hint; k < array->size(); ++k) {
        TParticle& p = (*array)[k];
        if (p.isOnUse) continue;
        i = static_cast<int>(k);
        *hint = k;
        p.myPackageIndex = static_cast<int>(k);
        return &p;
    }
    *hint = array->size();
    // With no free slot the hint goes to the end, so later calls return null at once until a slot
    // is freed.
    return nullptr;
}

void TParticlePackage::Clear() {
    // Only the in-use marks are dropped; each slot keeps its old values until it is reused.
    for (auto& p : lightBlend_particles) p.isOnUse = 0;
    for (auto& p : alphaBlend_particles) p.isOnUse = 0;
    firstFreeLight_ = firstFreeAlpha_ = 0;
}

void TParticlePackage::MoveInTime(float f) {
    for (auto& p : lightBlend_particles) p.MoveInTime(f);
    for (auto& p : alphaBlend_particles) p.MoveInTime(f);
}

TParticle* TParticlePackage::AddDetached(std::unique_ptr<TParticle> particle) {
    // A detached particle that ends calls SlotFreed, which finds no array for it and leaves the
    // hints alone.
    particle->package = this;
    detached_.push_back(std::move(particle));
    return detached_.back().get();
}

std::unique_ptr<TParticle> TParticlePackage::TakeDetached(const TParticle* particle) {
    auto it =
        std::find_if(detached_.begin(), detached_.end(), [&](const auto& d) { return d.get() == particle; });
    // Returns null when the pointer is not held here. The search is linear.
    if (it == detached_.end()) return nullptr;
    std::unique_ptr<TParticle> taken = std::move(*it);
    detached_.erase(it);
    return taken;
}

std::vector<TParticle>* TParticlePackage::ArrayOf(const TParticle& particle) {
    for (auto* array : {&alphaBlend_particles, &lightBlend_particles})
        if (!array->empty() && &particle >= array->data() && &particle < array->data() + array->size())
            return array;
    return nullptr;
}

void TParticlePackage::SlotFreed(const TParticle& particle) {
    std::vector<TParticle>* array = ArrayOf(particle);
    if (!array) return;
    // The slot index is the pointer's distance from the array start.
    const auto k = static_cast<size_t>(&particle - array->data());
    size_t& hint = array == &alphaBlend_particles ? firstFreeAlpha_ : firstFreeLight_;
    hint = std::min(hint, k);
}

// Detached particles are not counted.
int TParticlePackage::CountInUse() const {
    int count = 0;
    for (const auto& p : lightBlend_particles) count += p.isOnUse ? 1 : 0;
    for (const auto& p : alphaBlend_particles) count += p.isOnUse ? 1 : 0;
    return count;
}

std::unique_ptr<TParticlePackage> NewPackage(int count) {
    return std::make_unique<TParticlePackage>(count);
}

TParticlePackage& DefaultParticles() {
    // Built on first use with 1500 slots per blend, 3000 in all.
    static TParticlePackage pool(1500);
    return pool;
}

TParticlePackage& PoolOrDefault(TParticlePackage* pool) {
    // A null pool means the default pool.
    return pool ? *pool : DefaultParticles();
}

void DrawPackage(TParticlePackage* pool) {
    PoolOrDefault(pool).draw();
}
void ClearPackage(TParticlePackage* pool) {
    PoolOrDefault(pool).Clear();
}

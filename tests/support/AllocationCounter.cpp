/*
 * Replaces every plain form of global operator new and delete so that heap allocations can be
 * counted. Counting happens only while an AllocationCounter is alive: its constructor zeroes
 * gCount and raises gActive, and its destructor lowers gActive. Every operator goes to malloc or
 * free. Two counters at once share these globals, so the second resets the count, and whichever
 * ends first stops counting for both.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gActive{false};
std::atomic<long> gCount{0};

void* Allocate(std::size_t size) {
    // Relaxed ordering is enough for a simple tally, and allocations made while no counter is
    // active are not counted.
    if (gActive.load(std::memory_order_relaxed)) gCount.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so a size of 0 is asked as 1; a null then always means failure
    // and becomes bad_alloc.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

AllocationCounter::AllocationCounter() {
    // The count is zeroed before counting is switched on, so Count starts from 0.
    gCount = 0;
    gActive = true;
}

AllocationCounter::~AllocationCounter() {
    gActive = false;
}

long AllocationCounter::Count() const {
    return gCount.load();
}

// Every plain form is replaced together, so that memory from one always goes back through
// its partner (the sanitizer checks that pairing).
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The nothrow forms turn the bad_alloc from Allocate into a null result.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms ignore the size, because free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

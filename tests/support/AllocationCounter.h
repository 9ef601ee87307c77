#pragma once
// Counts heap allocations made through operator new while a counter object is alive. The
// replaced operators pass everything to malloc/free and count nothing outside such a scope,
// so other tests are not affected.

#include <cstddef>

class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since this counter started.
    long Count() const;
};

#pragma once
// Limits how many copies of the game one user runs at once, with lock files in the user's
// folder: each running copy holds one of N slots; the system frees a slot when a copy
// ends, even by a crash.

#include <string>

class InstanceLock {
  public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes a free slot of `slots` in `folder`. False when all are taken; true as well when
    // the folder cannot be used, so a broken folder never stops the game.
    bool Acquire(const std::string& folder, int slots);
    void Release();

  private:
    int fd_ = -1;
};

#pragma once
// While alive, writes past a few bytes fail as on a full disk (a file-size limit, which
// holds even for root); the signal such a write raises is ignored.

#include <sys/resource.h>

#include <csignal>

class DiskFull {
  public:
    DiskFull() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved_;
        small.rlim_cur = 4;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    bool Active() const { return ok_; }

  private:
    struct rlimit saved_ {};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

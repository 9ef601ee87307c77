#pragma once
// One background thread that runs decoding jobs in the order they were queued, so that
// files are decoded while the main thread draws. The owner's destructor ends it: jobs not
// started are dropped, the running one finishes, and the thread is joined.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class DecodeWorker {
  public:
    DecodeWorker() = default;
    ~DecodeWorker();
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    // The job must touch nothing the main thread uses until the job says it is done; the
    // thread starts with the first job.
    void Queue(std::function<void()> job);

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

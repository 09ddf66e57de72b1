#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Work that another thread finished and the main thread must apply. Any thread may
// Post; the frame loop drains the game's queue once per frame, at the end of the frame.
class MainThreadQueue {
public:
    using Work = std::function<void()>;

    // The queue the frame loop drains.
    static MainThreadQueue& Main();

    void Post(Work work);
    // Runs, in posting order, everything posted before the call. Work posted while
    // draining waits for the next Drain, so a job that re-posts itself cannot stall a frame.
    // Returns the number of jobs run.
    size_t Drain();
    // Drops everything pending without running it.
    void Clear();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<Work> pending_;
};

}  // namespace engine

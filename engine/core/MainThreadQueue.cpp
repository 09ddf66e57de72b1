#include "engine/core/MainThreadQueue.h"

#include <utility>

namespace engine {

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Work work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    std::deque<Work> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    // Run outside the lock: jobs may post more work.
    for (Work& work : batch) work();
    return batch.size();
}

void MainThreadQueue::Clear() {
    std::deque<Work> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(pending_);
    }
    // Captured state is destroyed outside the lock, in case a destructor posts.
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace engine

#include "board/PathSearchWorker.h"

#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace hexpop {

// What one search shares between the main thread and its worker. The worker reads
// `request` and `cancelled` and writes `result` before it posts (the main thread reads
// it after the queue's hand-over or after joining); `done` is the main thread's alone.
struct PathSearchWorker::Search {
    path_search::HighestPathRequest request;
    std::atomic<bool> cancelled{false};
    path_search::HighestPath result;
    Done done;
};

void PathSearchWorker::Start(path_search::HighestPathRequest request, Done done) {
    Cancel();
    auto search = std::make_shared<Search>();
    search->request = std::move(request);
    search->done = std::move(done);
    pending_ = search;
    thread_ = std::thread([this, search] {
        search->result = path_search::FindHighestPath(search->request, &search->cancelled);
        if (search->cancelled.load(std::memory_order_acquire)) return;
        // The queue's lock publishes the result to the main thread.
        engine::MainThreadQueue::Main().Post([this, search] {
            // Cancelled or already collected: this object may be gone, so touch nothing.
            if (search->cancelled.load(std::memory_order_acquire)) return;
            Deliver(search);
        });
    });
}

void PathSearchWorker::Collect() {
    if (pending_) Deliver(pending_);
}

void PathSearchWorker::Deliver(std::shared_ptr<Search> search) {
    // After the worker's post (its last act) joining costs nothing; when collecting
    // early it waits for the search to end.
    Join();
    // Closes the search: a post still in the queue now drops itself.
    search->cancelled.store(true, std::memory_order_release);
    pending_.reset();
    Done done = std::move(search->done);
    if (done) done(std::move(search->result));
}

void PathSearchWorker::Cancel() {
    if (pending_) {
        pending_->cancelled.store(true, std::memory_order_release);
        pending_->done = nullptr;
        pending_.reset();
    }
    Join();
}

void PathSearchWorker::Join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace hexpop

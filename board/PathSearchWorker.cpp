#include "board/PathSearchWorker.h"

#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace hexpop {

// What one search shares between the main thread and its worker. The worker reads
// `request` and `cancelled` only; `done` is touched on the main thread alone.
struct PathSearchWorker::Search {
    path_search::HighestPathRequest request;
    std::atomic<bool> cancelled{false};
    Done done;
};

void PathSearchWorker::Start(path_search::HighestPathRequest request, Done done) {
    Cancel();
    auto search = std::make_shared<Search>();
    search->request = std::move(request);
    search->done = std::move(done);
    pending_ = search;
    thread_ = std::thread([this, search] {
        path_search::HighestPath result = path_search::FindHighestPath(search->request, &search->cancelled);
        if (search->cancelled.load(std::memory_order_acquire)) return;
        // The queue's lock publishes the result to the main thread.
        engine::MainThreadQueue::Main().Post([this, search, result = std::move(result)]() mutable {
            // Cancelled after posting: the worker (and perhaps this object) is gone.
            if (search->cancelled.load(std::memory_order_acquire)) return;
            Deliver(search, std::move(result));
        });
    });
}

void PathSearchWorker::Deliver(const std::shared_ptr<Search>& search, path_search::HighestPath result) {
    // The worker posted this as its last act; joining it now costs nothing.
    Join();
    pending_.reset();
    Done done = std::move(search->done);
    if (done) done(std::move(result));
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

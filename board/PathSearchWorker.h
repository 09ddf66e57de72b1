#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "board/PathSearch.h"

namespace hexpop {

// Runs one flying-target search at a time on a thread of its own. The worker reads only
// the request it was given (a copy of the board taken on the main thread) and hands its
// result to the main thread through the engine's main-thread queue; `done` runs there,
// at the end of a frame, unless the search was cancelled first.
class PathSearchWorker {
public:
    using Done = std::function<void(path_search::HighestPath)>;

    PathSearchWorker() = default;
    // A copy (a cloned board) starts idle: a search belongs to the board that asked for it.
    PathSearchWorker(const PathSearchWorker&) {}
    PathSearchWorker& operator=(const PathSearchWorker& other) {
        if (this != &other) Cancel();
        return *this;
    }
    ~PathSearchWorker() { Cancel(); }

    // Starts a search; a search still pending is cancelled first.
    void Start(path_search::HighestPathRequest request, Done done);
    // Stops the running search, joins its thread and drops its result (posted or not).
    void Cancel();
    // Delivers the pending result now, joining the worker if it is still searching (it
    // takes microseconds). The board collects after a fixed number of frames, so the
    // frame the target takes off in never depends on how the threads were scheduled.
    void Collect();
    // A search was started and its result has not been delivered or dropped yet.
    bool Pending() const { return pending_ != nullptr; }

private:
    struct Search;
    // By value: it clears pending_, which may be what it was handed.
    void Deliver(std::shared_ptr<Search> search);
    void Join();

    std::thread thread_;
    std::shared_ptr<Search> pending_;
};

}  // namespace hexpop

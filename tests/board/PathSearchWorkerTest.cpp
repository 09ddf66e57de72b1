// The worker hands its result to the main thread through the main-thread queue, and a
// cancelled search never delivers.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "board/PathSearchWorker.h"
#include "engine/core/MainThreadQueue.h"

namespace {

using hexpop::PathSearchWorker;
using hexpop::Vec2;
using namespace hexpop::path_search;

HighestPathRequest OpenColumn(int rows) {
    HighestPathRequest request;
    request.map = SearchMap(rows, 11);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 11; ++c) request.map.SetWalkable({r, c}, true);
    request.start = {rows - 1, 5};
    return request;
}

// Drains the main queue until `done` holds (the worker runs in real time).
template <class Pred>
bool DrainUntil(Pred done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        engine::MainThreadQueue::Main().Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

TEST(PathSearchWorkerTest, TheResultArrivesOnTheMainThreadThroughTheQueue) {
    engine::MainThreadQueue::Main().Clear();
    PathSearchWorker worker;
    std::optional<HighestPath> got;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id deliveredOn;
    worker.Start(OpenColumn(12), [&](HighestPath found) {
        deliveredOn = std::this_thread::get_id();
        got = std::move(found);
    });
    EXPECT_TRUE(worker.Pending());
    ASSERT_TRUE(DrainUntil([&] { return got.has_value(); }));
    EXPECT_EQ(deliveredOn, mainThread);
    EXPECT_EQ(got->cell, (Vec2{0, 0}));
    EXPECT_FALSE(worker.Pending());
}

TEST(PathSearchWorkerTest, ACancelledSearchIsJoinedAndItsResultDropped) {
    engine::MainThreadQueue::Main().Clear();
    bool delivered = false;
    {
        PathSearchWorker worker;
        worker.Start(OpenColumn(30), [&](HighestPath) { delivered = true; });
        // Let it finish and post before it is cancelled: the posted result must be dropped too.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        worker.Cancel();
        EXPECT_FALSE(worker.Pending());
        engine::MainThreadQueue::Main().Drain();
        EXPECT_FALSE(delivered);

        // A new search after a cancel delivers normally.
        bool second = false;
        worker.Start(OpenColumn(5), [&](HighestPath) { second = true; });
        EXPECT_TRUE(DrainUntil([&] { return second; }));

        // Destroyed with a search running: joined, nothing delivered later.
        worker.Start(OpenColumn(30), [&](HighestPath) { delivered = true; });
    }
    engine::MainThreadQueue::Main().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine::MainThreadQueue::Main().Drain();
    EXPECT_FALSE(delivered);
}

TEST(PathSearchWorkerTest, CollectingDeliversAtOnceAndTheQueuedPostThenDropsItself) {
    engine::MainThreadQueue::Main().Clear();
    PathSearchWorker worker;
    int deliveries = 0;
    worker.Start(OpenColumn(30), [&](HighestPath found) {
        ++deliveries;
        EXPECT_EQ(found.cell, (Vec2{0, 0}));
    });
    worker.Collect();
    EXPECT_EQ(deliveries, 1);
    EXPECT_FALSE(worker.Pending());
    engine::MainThreadQueue::Main().Drain();
    EXPECT_EQ(deliveries, 1);
}

}  // namespace

/*
 * The queue takes callbacks from any thread and runs them on whichever thread drains it. These
 * tests check that no job is lost or reordered under concurrent posting, that a drain handles only
 * what was queued when it began, and that clearing drops waiting jobs without running them.
 */
#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
using engine::MainThreadQueue;

TEST(MainThreadQueue, WorkFromManyThreadsRunsOnTheDrainingThreadInPostingOrder) {
    constexpr int kProducers = 6;
    constexpr int kJobsEach = 2000;
    MainThreadQueue queue;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kProducers);  // only touched by the draining thread
    std::atomic<int> offThread{0};
    std::atomic<int> producersDone{0};

    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kJobsEach; ++i) {
                // p and i are copied because the job runs after the loop has moved on; the queue
                // and the result vectors outlive all jobs and are taken by reference.
                queue.Post([&, p, i] {
                    if (std::this_thread::get_id() != mainThread) ++offThread;
                    seen[static_cast<size_t>(p)].push_back(i);
                });
            }
            ++producersDone;
        });
    }
    // Drain while the producers are still posting, as the frame loop would.
    size_t ran = 0;
    while (producersDone.load() < kProducers || queue.Pending() > 0) ran += queue.Drain();
    for (auto& t : producers) t.join();
    ran += queue.Drain();

    EXPECT_EQ(ran, static_cast<size_t>(kProducers * kJobsEach));
    EXPECT_EQ(offThread.load(), 0);
    for (int p = 0; p < kProducers; ++p) {
        ASSERT_EQ(seen[static_cast<size_t>(p)].size(), static_cast<size_t>(kJobsEach));
        // Order is promised per producer: each one's values must read 0 to 1999, while jobs of
        // different producers may interleave freely.
        for (int i = 0; i < kJobsEach; ++i) ASSERT_EQ(seen[static_cast<size_t>(p)][static_cast<size_t>(i)], i);
    }
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int generations = 0;
    std::function<void()> repost = [&] {
        ++generations;
        // Posts a copy of itself from inside the drain. If a drain also ran newly added jobs, the
        // first Drain would never return.
        queue.Post(repost);
    };
    queue.Post(repost);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(generations, 1);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(generations, 2);
    queue.Clear();
}

TEST(MainThreadQueue, ClearDropsPendingWork) {
    MainThreadQueue queue;
    int ran = 0;
    queue.Post([&] { ++ran; });
    queue.Post([&] { ++ran; });
    queue.Post(nullptr);  // ignored
    // Three posts but two pending, as the null callback never enters the queue.
    EXPECT_EQ(queue.Pending(), 2u);
    queue.Clear();
    EXPECT_EQ(queue.Drain(), 0u);
    EXPECT_EQ(ran, 0);
}

TEST(MainThreadQueue, TheGamesQueueIsOne) { EXPECT_EQ(&MainThreadQueue::Main(), &MainThreadQueue::Main()); }

}  // namespace

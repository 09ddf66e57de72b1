#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "services/AnalyticsOutbox.h"
#include "services/HttpClient.h"

namespace hexpop {

struct AnalyticsSenderSettings {
    std::string endpoint;  // http:// or https://
    std::filesystem::path outboxFile;
    size_t batchSize = 50;
    HttpLimits limits{5000, 15000, 64 * 1024};
    // Waits after a failed batch: the first, doubled after each further failure up to the last.
    double firstRetrySeconds = 2.0;
    double maxRetrySeconds = 300.0;
};

// Sends the outbox to the endpoint on a worker thread: the oldest events first, as one
// JSON array per HTTP POST. A batch leaves the outbox only after the endpoint answered
// 2xx; a failed batch is tried again after a growing wait. Events that were sent but not
// yet removed when the game stopped are sent again on the next run, with the same
// "event_id", so the endpoint can drop the repeat.
class AnalyticsSender {
public:
    // Opens its own connection to the outbox; nullptr when the outbox cannot be used.
    static std::unique_ptr<AnalyticsSender> Start(AnalyticsSenderSettings settings, bool paused = false);
    // Stops the transfer in flight and joins the worker.
    ~AnalyticsSender();
    AnalyticsSender(const AnalyticsSender&) = delete;
    AnalyticsSender& operator=(const AnalyticsSender&) = delete;

    // New events are waiting. Any thread.
    void Wake();
    // While paused nothing is sent and a transfer in flight is stopped. Any thread.
    void SetPaused(bool paused);

    // Batches the endpoint acknowledged so far (for tests and the log).
    size_t BatchesAcknowledged() const { return acknowledged_.load(std::memory_order_acquire); }

private:
    AnalyticsSender(AnalyticsSenderSettings settings, std::unique_ptr<AnalyticsOutbox> outbox, bool paused);
    void Run();
    // Sends one batch; false when it has to be tried again later.
    bool SendBatch(const std::vector<AnalyticsOutbox::Entry>& batch);
    // Waits until woken or `seconds` passed; false when stopping.
    bool WaitFor(double seconds, bool untilWoken);
    bool Stopping() const { return stop_.load(std::memory_order_acquire); }

    AnalyticsSenderSettings settings_;
    std::unique_ptr<AnalyticsOutbox> outbox_;  // used by the worker only

    std::mutex mutex_;
    std::condition_variable wake_;
    bool woken_ = false;       // guarded by mutex_
    std::atomic<bool> stop_{false};
    std::atomic<bool> paused_{false};
    // Stops a transfer in flight: set on pause and on stop.
    std::atomic<bool> cancelTransfer_{false};
    std::atomic<size_t> acknowledged_{0};
    bool failing_ = false;     // worker only: the last batch failed
    std::thread worker_;
};

}  // namespace hexpop

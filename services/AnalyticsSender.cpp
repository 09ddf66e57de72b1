/*
 * Drains the event outbox to an HTTP endpoint from one worker thread. The worker reads the oldest
 * events, posts them as one JSON array and removes them once the endpoint has accepted them; after
 * a failure it waits, longer each time. Other threads steer it through the stop, pause and wake
 * flags, which they change under mutex_ before notifying.
 */
#include "services/AnalyticsSender.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace hexpop {
namespace {

// The worker's messages are logged by the main thread, like every other log line.
void LogOnMainThread(engine::LogLevel level, std::string message) {
    engine::MainThreadQueue::Main().Post(
        [level, message = std::move(message)] { engine::Log::Write(level, message); });
}

// The bodies are already JSON, so they are joined unescaped: {"a":1} and {"b":2} become
// [{"a":1},{"b":2}].
std::string BatchBody(const std::vector<AnalyticsOutbox::Entry>& batch) {
    std::string body = "[";
    for (size_t i = 0; i < batch.size(); ++i) {
        if (i) body += ',';
        body += batch[i].body;
    }
    body += ']';
    return body;
}

}  // namespace

std::unique_ptr<AnalyticsSender> AnalyticsSender::Start(AnalyticsSenderSettings settings, bool paused) {
    auto outbox = AnalyticsOutbox::Open(settings.outboxFile, /*replaceBadFile=*/false);
    if (!outbox) return nullptr;
    return std::unique_ptr<AnalyticsSender>(new AnalyticsSender(std::move(settings), std::move(outbox), paused));
}

AnalyticsSender::AnalyticsSender(AnalyticsSenderSettings settings, std::unique_ptr<AnalyticsOutbox> outbox,
                                 bool paused)
    : settings_(std::move(settings)), outbox_(std::move(outbox)), paused_(paused) {
    // Started in the body, once the other members are initialised, because Run uses them at once.
    worker_ = std::thread([this] { Run(); });
}

AnalyticsSender::~AnalyticsSender() {
    {
        // Without the lock the worker could test the flags, miss the notify and sleep out its
        // whole wait.
        std::lock_guard lock(mutex_);
        stop_.store(true, std::memory_order_release);
        cancelTransfer_.store(true, std::memory_order_release);
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void AnalyticsSender::Wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    wake_.notify_all();
}

void AnalyticsSender::SetPaused(bool paused) {
    {
        std::lock_guard lock(mutex_);
        paused_.store(paused, std::memory_order_release);
        // Resuming clears the flag; left set, it would stop the next transfer too.
        cancelTransfer_.store(paused, std::memory_order_release);
        woken_ = true;
    }
    wake_.notify_all();
}

bool AnalyticsSender::WaitFor(double seconds, bool untilWoken) {
    std::unique_lock lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // With untilWoken false only a stop ends the wait early, so new events do not cut a retry wait
    // short.
    wake_.wait_until(lock, deadline, [&] {
        return Stopping() || (untilWoken && woken_ && !paused_.load(std::memory_order_acquire));
    });
    // Cleared only after the wait, so a wake that came between reading the outbox and waiting here
    // ends the wait at once.
    woken_ = false;
    return !Stopping();
}

void AnalyticsSender::Run() {
    double retryWait = settings_.firstRetrySeconds;
    while (!Stopping()) {
        if (paused_.load(std::memory_order_acquire)) {
            if (!WaitFor(3600.0, true)) return;
            continue;
        }
        std::vector<AnalyticsOutbox::Entry> batch = outbox_->Oldest(settings_.batchSize);
        if (batch.empty()) {
            // Woken by every new event; the timed wake-up also picks up events that a
            // previous run left behind while this one was idle.
            if (!WaitFor(60.0, true)) return;
            continue;
        }
        if (SendBatch(batch)) {
            retryWait = settings_.firstRetrySeconds;
            continue;
        }
        if (!WaitFor(retryWait, false)) return;
        // With the default settings the waits run 2, 4, 8 and so on up to 256 seconds, then stay
        // at 300.
        retryWait = std::min(retryWait * 2.0, settings_.maxRetrySeconds);
    }
}

bool AnalyticsSender::SendBatch(const std::vector<AnalyticsOutbox::Entry>& batch) {
    HttpResponse response =
        HttpClient::Post(settings_.endpoint, BatchBody(batch), "application/json", settings_.limits, &cancelTransfer_);
    if (!response.Succeeded()) {
        // A transfer stopped on purpose is no failure of the endpoint.
        if (Stopping() || paused_.load(std::memory_order_acquire)) return false;
        // Only the first of several failures in a row is logged; failing_ stays set until a batch
        // gets through.
        if (!failing_) {
            failing_ = true;
            const std::string why =
                response.transferred ? "HTTP " + std::to_string(response.status) : response.error;
            LogOnMainThread(engine::LogLevel::Warning,
                            "Analytics: sending to " + settings_.endpoint + " failed (" + why + "); retrying later");
        }
        return false;
    }
    std::vector<int64_t> ids;
    ids.reserve(batch.size());
    for (const auto& entry : batch) ids.push_back(entry.id);
    // If the removal fails, the batch is treated as unsent and goes out again, although the
    // endpoint accepted it.
    if (!outbox_->Remove(ids)) return false;
    acknowledged_.fetch_add(1, std::memory_order_acq_rel);
    if (failing_) {
        failing_ = false;
        LogOnMainThread(engine::LogLevel::Info, "Analytics: sending to " + settings_.endpoint + " works again");
    }
    return true;
}

}  // namespace hexpop

/*
 * Gets the remote document from the web or a file and reports how that went. Start runs FetchNow
 * on a worker thread, which posts the result to the main-thread queue, where busy_ is cleared and
 * the caller's done runs. The worker touches the fetcher only through cancel_, and the destructor
 * joins it before that member goes away. The weak pointer to alive_ lets a result posted earlier
 * notice that its fetcher is gone.
 */
#include "services/RemoteConfigFetcher.h"

#include <fstream>

#include "engine/core/MainThreadQueue.h"

namespace hexpop {
namespace {

RemoteFetchResult Failed(std::string error) {
    RemoteFetchResult result;
    result.outcome = RemoteFetchResult::Outcome::Failed;
    result.error = std::move(error);
    return result;
}

RemoteFetchResult ReadFile(const std::string& path, size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failed("cannot open " + path);
    std::string body;
    char buffer[16 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually comes up short and sets the fail bit, yet its bytes still count. A
        // file of 20000 bytes arrives as 16384 and then 3616, after which the loop ends.
        body.append(buffer, static_cast<size_t>(in.gcount()));
        // Checked after each chunk, so an oversized file is given up at most one buffer past the
        // limit instead of being read to its end.
        if (body.size() > maxBytes) return Failed(path + " is larger than " + std::to_string(maxBytes) + " bytes");
    }
    if (in.bad()) return Failed("cannot read " + path);
    RemoteFetchResult result;
    result.outcome = RemoteFetchResult::Outcome::Completed;
    result.body = std::move(body);
    return result;
}

RemoteFetchResult ReadWeb(const std::string& url, const HttpLimits& limits, const std::atomic<bool>* cancel) {
    HttpResponse response = HttpClient::Get(url, limits, cancel);
    // Tested before the response, so a transfer cut short by the cancel flag is reported as
    // Canceled and not as Failed.
    if (cancel && cancel->load(std::memory_order_acquire)) {
        RemoteFetchResult result;
        result.outcome = RemoteFetchResult::Outcome::Canceled;
        return result;
    }
    if (!response.transferred) return Failed(response.error);
    if (response.status == 429) {
        RemoteFetchResult result;
        result.outcome = RemoteFetchResult::Outcome::Throttled;
        result.retryAfterSeconds = response.retryAfterSeconds;
        return result;
    }
    if (!response.Succeeded()) return Failed("HTTP status " + std::to_string(response.status));
    RemoteFetchResult result;
    result.outcome = RemoteFetchResult::Outcome::Completed;
    result.body = std::move(response.body);
    return result;
}

}  // namespace

RemoteConfigSource RemoteConfigSource::FromOption(const std::string& value) {
    if (value.empty()) return {};
    if (HttpClient::IsWebAddress(value)) return {Kind::Web, value};
    return {Kind::File, value};
}

RemoteConfigFetcher::RemoteConfigFetcher(HttpLimits limits)
    : limits_(limits), alive_(std::make_shared<RemoteConfigFetcher*>(this)) {}

RemoteConfigFetcher::~RemoteConfigFetcher() {
    // Raised before the join, which would otherwise wait for a web fetch to run its full course. A
    // file read does not look at the flag, so the join waits for it to finish.
    cancel_.store(true, std::memory_order_release);
    if (worker_.joinable()) worker_.join();
}

bool RemoteConfigFetcher::Start(const RemoteConfigSource& source, Done done) {
    if (busy_) return false;
    // The previous worker has posted its result and is ending or ended.
    if (worker_.joinable()) worker_.join();
    busy_ = true;
    std::weak_ptr<RemoteConfigFetcher*> alive = alive_;
    worker_ = std::thread([this, source, limits = limits_, alive, done = std::move(done)]() mutable {
        RemoteFetchResult result = FetchNow(source, limits, &cancel_);
        engine::MainThreadQueue::Main().Post(
            [alive, done = std::move(done), result = std::move(result)]() mutable {
                auto owner = alive.lock();
                if (!owner) return;
                (*owner)->busy_ = false;
                // busy_ is already false here, so done may call Start again for another fetch.
                done(std::move(result));
            });
    });
    return true;
}

RemoteFetchResult RemoteConfigFetcher::FetchNow(const RemoteConfigSource& source, const HttpLimits& limits,
                                                const std::atomic<bool>* cancel) {
    switch (source.kind) {
        case RemoteConfigSource::Kind::Web: return ReadWeb(source.location, limits, cancel);
        case RemoteConfigSource::Kind::File: return ReadFile(source.location, limits.maxBodyBytes);
        case RemoteConfigSource::Kind::None: break;
    }
    return Failed("no remote-configuration source");
}

}  // namespace hexpop

#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "services/HttpClient.h"

namespace hexpop {

// Where the remote values come from: a web address, a local file, or nowhere.
struct RemoteConfigSource {
    enum class Kind { None, File, Web };
    Kind kind = Kind::None;
    std::string location;

    // A value of --config: http:// or https:// addresses are fetched, anything else is a
    // file path. Empty means no source.
    static RemoteConfigSource FromOption(const std::string& value);
};

struct RemoteFetchResult {
    enum class Outcome { Completed, Failed, Throttled, Canceled };
    Outcome outcome = Outcome::Failed;
    std::string body;             // the document, when Completed
    std::string error;            // what went wrong, when Failed
    long retryAfterSeconds = -1;  // when Throttled: how long the server asks us to wait (-1: not said)
};

// Fetches the remote document on a worker thread, with the time-outs and the size cap
// of `limits`, and hands the result to the main thread through the main-thread queue.
// One fetch at a time. Destroying the fetcher stops a fetch in flight and joins the
// worker; a result not yet delivered is then dropped.
class RemoteConfigFetcher {
public:
    using Done = std::function<void(RemoteFetchResult)>;

    explicit RemoteConfigFetcher(HttpLimits limits = {});
    ~RemoteConfigFetcher();
    RemoteConfigFetcher(const RemoteConfigFetcher&) = delete;
    RemoteConfigFetcher& operator=(const RemoteConfigFetcher&) = delete;

    // Main thread. False when a fetch is still running (nothing new starts).
    bool Start(const RemoteConfigSource& source, Done done);
    bool Busy() const { return busy_; }

    // Reads the document where `source` says, on the calling thread.
    static RemoteFetchResult FetchNow(const RemoteConfigSource& source, const HttpLimits& limits,
                                      const std::atomic<bool>* cancel);

private:
    HttpLimits limits_;
    bool busy_ = false;  // main thread only: cleared when the result is delivered
    std::atomic<bool> cancel_{false};
    // Lives as long as this fetcher; a posted result runs only while it does.
    std::shared_ptr<RemoteConfigFetcher*> alive_;
    std::thread worker_;
};

}  // namespace hexpop

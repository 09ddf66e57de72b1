#pragma once
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace hexpop {

// Limits of one request. A slow or huge answer is cut off, never waited for.
struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    size_t maxBodyBytes = 256 * 1024;
};

struct HttpResponse {
    bool transferred = false;  // an answer arrived in full (any status)
    long status = 0;           // HTTP status when transferred
    std::string body;
    std::string error;         // why nothing usable arrived
    long retryAfterSeconds = -1;  // from a "Retry-After: <seconds>" header, -1 when absent

    bool Succeeded() const { return transferred && status >= 200 && status < 300; }
};

// Blocking HTTP(S) requests over libcurl, for worker threads only. Only http:// and
// https:// addresses are used, redirects included, so a server cannot send the game to
// a file or another protocol. `cancel`, when given, stops the transfer within a few
// milliseconds of turning true (used when the game quits mid-request).
class HttpClient {
public:
    HttpClient() = delete;

    static HttpResponse Get(const std::string& url, const HttpLimits& limits,
                            const std::atomic<bool>* cancel = nullptr);
    static HttpResponse Post(const std::string& url, std::string_view body, std::string_view contentType,
                             const HttpLimits& limits, const std::atomic<bool>* cancel = nullptr);

    // Whether the address is an absolute http:// or https:// one with a host.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace hexpop

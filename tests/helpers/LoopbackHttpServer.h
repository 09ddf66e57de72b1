#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test {

// One request as the server received it.
struct HttpExchange {
    std::string method;
    std::string path;
    std::string body;
};

// What the server answers; `delayMs` holds the answer back (a slow server).
struct CannedResponse {
    int status = 200;
    std::string body;
    std::vector<std::string> headers;  // extra "Name: value" lines
    int delayMs = 0;
};

// A small HTTP/1.1 server on 127.0.0.1 and a free port, for tests of the game's web
// requests. One connection at a time, answered by the handler and closed.
class LoopbackHttpServer {
public:
    using Handler = std::function<CannedResponse(const HttpExchange&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Url(std::string_view path = "/") const;
    std::vector<HttpExchange> Requests() const;
    size_t RequestCount() const;

    // An address on the loopback where nothing listens.
    static std::string AbsentUrl();

private:
    void Serve();
    void Answer(int connection);
    bool Sleep(int ms) const;  // false when stopping

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<HttpExchange> requests_;
    std::thread thread_;
};

}  // namespace test

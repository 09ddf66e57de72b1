/*
 * Serves canned HTTP answers on the loopback from one background thread. The constructor binds and
 * listens before it starts Serve, which accepts a connection, lets Answer read, record and answer
 * one request, and closes it. The handler runs on that server thread, while tests read the
 * recorded requests under the mutex. Waits are cut into short slices that check stop_, so the
 * destructor can join the thread soon.
 */
#include "helpers/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace test {
namespace {

int OpenListener(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

bool WaitReadable(int fd, int ms) {
    pollfd entry{fd, POLLIN, 0};
    // False on a timeout and on a poll error alike. A closed connection also counts as readable,
    // and the following recv reports it.
    return ::poll(&entry, 1, ms) > 0;
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went away (it may stop reading a huge answer)
        sent += static_cast<size_t>(n);
    }
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = OpenListener(port_);
    if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_.store(true);
    // The thread must be finished before the listener is closed, because Serve still polls and
    // accepts on it.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<HttpExchange> LoopbackHttpServer::Requests() const {
    // The copy is made under the lock, so the caller can go through it while the server records
    // more requests.
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t LoopbackHttpServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

std::string LoopbackHttpServer::AbsentUrl() {
    int port = 0;
    int fd = OpenListener(port);
    if (fd >= 0) ::close(fd);  // the port was free a moment ago and nothing listens there now
    return "http://127.0.0.1:" + std::to_string(port) + "/config.json";
}

bool LoopbackHttpServer::Sleep(int ms) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (stop_.load()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void LoopbackHttpServer::Serve() {
    while (!stop_.load()) {
        // The 20 ms limit bounds how long an idle server takes to notice stop_.
        if (!WaitReadable(listener_, 20)) continue;
        int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Answer(connection);
        ::close(connection);
    }
}

void LoopbackHttpServer::Answer(int connection) {
    std::string data;
    size_t headEnd = std::string::npos;
    size_t bodyLength = 0;
    char buffer[8192];
    while (!stop_.load()) {
        // Complete means head, its four-byte terminator and body. For "POST /a
        // HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", headEnd is 35, so 35 + 4 + 5 = 44 bytes are
        // needed.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + bodyLength) break;
        if (!WaitReadable(connection, 20)) continue;
        ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        data.append(buffer, static_cast<size_t>(n));
        // The search covers all data so far, so a terminator split over two reads is still found.
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            for (std::string_view name : {"Content-Length:", "content-length:"}) {
                // A match beyond headEnd is body text and must not set the length.
                if (size_t at = data.find(name); at != std::string::npos && at < headEnd) {
                    bodyLength = std::strtoul(data.c_str() + at + name.size(), nullptr, 10);
                }
            }
        }
    }
    // Stopping may have ended the loop before headEnd was found, and the parsing below depends on
    // it.
    if (stop_.load()) return;
    HttpExchange exchange;
    const size_t firstSpace = data.find(' ');
    // The request line splits at its first two spaces: in "POST /a HTTP/1.1" they are at 4 and 7,
    // so the path is the 7 - 4 - 1 = 2 characters from 5.
    const size_t secondSpace = data.find(' ', firstSpace + 1);
    exchange.method = data.substr(0, firstSpace);
    exchange.path = data.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    exchange.body = data.substr(headEnd + 4, bodyLength);
    {
        // The lock is released before the handler runs, so a handler may call Requests or
        // RequestCount, and it finds its own request already recorded.
        std::lock_guard lock(mutex_);
        requests_.push_back(exchange);
    }
    CannedResponse response = handler_(exchange);
    if (response.delayMs > 0 && !Sleep(response.delayMs)) return;
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n" +
                       "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n";
    for (const std::string& header : response.headers) head += header + "\r\n";
    // The head already ends in a line break; the extra one makes the blank line before the body.
    SendAll(connection, head + "\r\n" + response.body);
}

}  // namespace test

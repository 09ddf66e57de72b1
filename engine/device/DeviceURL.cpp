#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {
namespace {
constexpr size_t kMaxURLLength = 2048;

std::string& OpenerProgram() {
    static std::string program = "xdg-open";
    return program;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Absolute web addresses only: no other schemes (file:, javascript:, custom handlers),
// nothing but printable ASCII (spaces and non-ASCII must already be percent-encoded),
// and a host after the scheme.
bool IsWebAddress(std::string_view url) {
    if (url.empty() || url.size() > kMaxURLLength) return false;
    for (char c : url) {
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    size_t rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    size_t end = url.find_first_of("/?#", rest);
    std::string_view authority = url.substr(rest, end == std::string_view::npos ? std::string_view::npos : end - rest);
    return !authority.empty() && authority.front() != ':' && authority.front() != '@';
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Looked up before forking: after fork only async-signal-safe calls are allowed.
std::optional<std::string> FindProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return IsExecutableFile(program) ? std::optional<std::string>(program) : std::nullopt;
    }
    const char* env = std::getenv("PATH");
    std::string path = env && *env ? env : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        std::string dir = path.substr(start, end - start);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (IsExecutableFile(candidate)) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// For the log: a rejected address may hold line breaks or escape codes.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    for (char& c : out) {
        if (c < 0x20 || c >= 0x7f) c = '?';
    }
    return out;
}

void WriteErrno(int fd, int error) {
    ssize_t ignored = ::write(fd, &error, sizeof error);
    (void)ignored;
}

// Starts program with the address as its one argument, without a shell and without
// waiting for it: an intermediate child starts the opener and exits at once, so the opener
// is adopted by init and no zombie is left behind. A close-on-exec pipe reports whether
// the exec itself worked.
bool Spawn(const std::string& program, const std::string& url) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};

    pid_t middle = ::fork();
    if (middle == 0) {
        ::close(fds[0]);
        pid_t opener = ::fork();
        if (opener == 0) {
            ::setsid();
            // The opener may chatter; stdout is reserved for machine-readable results.
            ::dup2(STDERR_FILENO, STDOUT_FILENO);
            int devNull = ::open("/dev/null", O_RDONLY);
            if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
            ::execv(argv[0], argv);
            WriteErrno(fds[1], errno);
            ::_exit(127);
        }
        if (opener < 0) WriteErrno(fds[1], errno);
        ::_exit(0);
    }
    int forkError = errno;
    ::close(fds[1]);
    if (middle < 0) {
        ::close(fds[0]);
        errno = forkError;
        return false;
    }
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    int childError = 0;
    ssize_t got;
    do {
        got = ::read(fds[0], &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    if (got > 0) {
        errno = childError;
        return false;
    }
    return true;
}
}  // namespace

void Device::SetURLOpener(std::string program) {
    OpenerProgram() = program.empty() ? std::string("xdg-open") : std::move(program);
}

bool Device::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("OpenURL: not an http(s) address, not opened: '" + Printable(url) + "'");
        return false;
    }
    auto program = FindProgram(OpenerProgram());
    if (!program) {
        Log::Error("OpenURL: cannot find " + OpenerProgram() + " to open " + std::string(url));
        return false;
    }
    if (!Spawn(*program, std::string(url))) {
        Log::Error("OpenURL: could not start " + *program + " (" + std::strerror(errno) + ")");
        return false;
    }
    return true;
}

}  // namespace engine

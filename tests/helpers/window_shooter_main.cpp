// Plays one shot into a real game window, as a player with a mouse would, and then closes it.
//   window_shooter_main --press X,Y --aim X,Y [--title NAME] [--timeout S] -- PROGRAM ARGS...
// Starts PROGRAM (no shell), waits for its window on the X display, presses the left button
// at the screen point --press, drags to --aim and releases there (points of the game's
// 720 x 1280 screen, y up, mapped through the window's letterbox). The program's stdout is
// passed through; the shot counts once a "turn" line of the --report json stream appears,
// else it is tried again (presses before the launcher is ready do nothing). Then the program
// gets SIGTERM, which SDL turns into a quit, so it ends as if the window had been closed.
// Exit status: the program's, or 3 when something timed out.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr float kScreenWidth = 720.0f;
constexpr float kScreenHeight = 1280.0f;
constexpr int kTimedOut = 3;

using Clock = std::chrono::steady_clock;

struct Point {
    float x = 0, y = 0;
};

void Say(const std::string& text) { std::fprintf(stderr, "window_shooter: %s\n", text.c_str()); }

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Starts a program with its stdout on a pipe (when `out` is given); -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& args, int* out) {
    std::vector<std::string> copies(args);
    std::vector<char*> argv;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2] = {-1, -1};
    if (out && pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
    }
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (out) {
        close(fds[1]);
        if (pid < 0) close(fds[0]);
        else *out = fds[0];
    }
    return pid;
}

// Runs xdotool with arguments; its stdout, or nullopt when it failed.
std::optional<std::string> Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    int out = -1;
    pid_t pid = Spawn(args, &out);
    if (pid < 0) return std::nullopt;
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

// The game's stdout: read as it comes, echoed, and searched for the report's turn line.
class ProgramOutput {
public:
    explicit ProgramOutput(int fd) : fd_(fd) {}
    // Reads what is there within `ms`; false once the program closed its stdout.
    bool Pump(int ms) {
        if (fd_ < 0) {
            Sleep(ms);
            return false;
        }
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return true;
        char buffer[4096];
        ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) {
            close(fd_);
            fd_ = -1;
            return false;
        }
        std::fwrite(buffer, 1, static_cast<size_t>(n), stdout);
        std::fflush(stdout);
        text_.append(buffer, static_cast<size_t>(n));
        return true;
    }
    bool SawTurn() const { return text_.find("\"type\":\"turn\"") != std::string::npos; }
    void Drain() {
        while (Pump(200)) {
        }
    }

private:
    int fd_;
    std::string text_;
};

// The game process; reaped once, so its id is never signalled after it was freed.
class Game {
public:
    explicit Game(pid_t pid) : pid_(pid) {}
    bool Exited() {
        if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
        return exited_;
    }
    void Signal(int signal) {
        if (!Exited()) kill(pid_, signal);
    }
    void Wait() {
        if (!exited_ && waitpid(pid_, &status_, 0) == pid_) exited_ = true;
    }
    int ExitCode() const { return exited_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : kTimedOut; }

private:
    pid_t pid_;
    bool exited_ = false;
    int status_ = 0;
};

std::optional<std::string> FindWindow(const std::string& title, Game& game, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (game.Exited()) return std::nullopt;
        auto found = Xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
        if (found && !found->empty()) return found->substr(0, found->find('\n'));
        Sleep(200);
    }
    return std::nullopt;
}

// The window's size in points, from `xdotool getwindowgeometry --shell`.
bool WindowSize(const std::string& window, int& width, int& height) {
    auto text = Xdotool({"getwindowgeometry", "--shell", window});
    if (!text) return false;
    auto value = [&](const char* key) {
        size_t at = text->find(key);
        return at == std::string::npos ? -1 : std::atoi(text->c_str() + at + std::strlen(key));
    };
    width = value("WIDTH=");
    height = value("HEIGHT=");
    return width > 0 && height > 0;
}

// A screen point (y up) to a window point: the screen is scaled to fit and centred.
Point ToWindow(Point screen, int width, int height) {
    float scale = std::min(width / kScreenWidth, height / kScreenHeight);
    float left = (width - kScreenWidth * scale) * 0.5f;
    float top = (height - kScreenHeight * scale) * 0.5f;
    return {left + screen.x * scale, top + (kScreenHeight - screen.y) * scale};
}

std::string Coord(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

bool MoveTo(const std::string& window, Point p) {
    return Xdotool({"mousemove", "--window", window, Coord(p.x), Coord(p.y)}).has_value();
}

// Press, drag in small steps (as a hand does, one motion per frame or so), release.
bool Shoot(const std::string& window, Point press, Point aim) {
    int width = 0, height = 0;
    if (!WindowSize(window, width, height)) return false;
    Point from = ToWindow(press, width, height), to = ToWindow(aim, width, height);
    if (!MoveTo(window, from)) return false;
    Sleep(100);
    if (!Xdotool({"mousedown", "1"})) return false;
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        Sleep(40);
        float t = static_cast<float>(i) / kSteps;
        if (!MoveTo(window, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t})) return false;
    }
    Sleep(200);  // the aim settles for a few frames before the release
    return Xdotool({"mouseup", "1"}).has_value();
}

bool ParsePoint(const char* text, Point& p) { return text && std::sscanf(text, "%f,%f", &p.x, &p.y) == 2; }

int Usage() {
    std::fputs("usage: window_shooter_main --press X,Y --aim X,Y [--title NAME] [--timeout S] -- PROGRAM ARGS...\n",
               stderr);
    return 2;
}

// Ends the game: SIGTERM (a quit), and SIGKILL if it does not stop in time. Its exit status.
int Stop(Game& game, ProgramOutput& output) {
    game.Signal(SIGTERM);
    auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!game.Exited()) {
        if (Clock::now() > deadline) {
            Say("the game did not quit; killed");
            game.Signal(SIGKILL);
            game.Wait();
            return kTimedOut;
        }
        output.Pump(50);
    }
    output.Drain();
    return game.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    Point press, aim;
    bool havePress = false, haveAim = false;
    std::string title = "Hexpop";
    int timeout = 60;
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--press") havePress = ParsePoint(v, press);
        else if (a == "--aim") haveAim = ParsePoint(v, aim);
        else if (a == "--title" && v) title = v;
        else if (a == "--timeout" && v) timeout = std::atoi(v);
        else return Usage();
        ++i;
    }
    if (!havePress || !haveAim || i >= argc || timeout <= 0) return Usage();

    int out = -1;
    pid_t pid = Spawn(std::vector<std::string>(argv + i, argv + argc), &out);
    if (pid < 0) {
        Say(std::string("could not start ") + argv[i]);
        return 2;
    }
    Game game(pid);
    ProgramOutput output(out);
    const auto deadline = Clock::now() + std::chrono::seconds(timeout);
    auto window = FindWindow(title, game, deadline);
    if (!window) {
        Say("no window named " + title);
        Stop(game, output);
        return kTimedOut;
    }
    // Shots until one is reported; each waits long enough for a whole turn to play out.
    while (!output.SawTurn() && Clock::now() < deadline) {
        if (!Shoot(*window, press, aim)) Say("xdotool failed; trying again");
        auto retry = Clock::now() + std::chrono::seconds(6);
        while (!output.SawTurn() && Clock::now() < retry) {
            if (!output.Pump(100)) {
                Say("the game ended before its shot was reported");
                Stop(game, output);
                return kTimedOut;
            }
        }
    }
    if (!output.SawTurn()) {
        Say("no shot was reported in time");
        Stop(game, output);
        return kTimedOut;
    }
    // Let the landing and the counter's effects finish before the last frame is kept.
    for (int n = 0; n < 15; ++n) output.Pump(100);
    return Stop(game, output);
}

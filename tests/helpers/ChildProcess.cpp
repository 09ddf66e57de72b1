/*
 * Runs helper executables for the tests through posix_spawn, without a shell. The run and start
 * calls meet in StartExecutable, which sends the child's stdout and stderr to two temporary files;
 * Wait then reaps the child, reads both files and deletes them. RunAndKill takes another route, a
 * pipe read while the child lives, because it has to react to lines as they arrive.
 */
#include "tests/helpers/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace test {
namespace {
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

ProcessResult RunProgram(const std::string& name, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv) {
    return RunExecutable(std::string(HEXPOP_BIN_DIR) + "/" + name, args, extraEnv);
}

ProcessResult RunExecutable(const std::string& path, const std::vector<std::string>& args,
                            const std::vector<std::string>& extraEnv) {
    StartedProcess started = StartExecutable(path, args, extraEnv);
    return Wait(started);
}

StartedProcess StartProgram(const std::string& name, const std::vector<std::string>& args,
                            const std::vector<std::string>& extraEnv) {
    return StartExecutable(std::string(HEXPOP_BIN_DIR) + "/" + name, args, extraEnv);
}

StartedProcess StartExecutable(const std::string& path, const std::vector<std::string>& args,
                               const std::vector<std::string>& extraEnv) {
    std::string program = path;
    // Files rather than pipes: the child can write more than a pipe holds without blocking,
    // although nothing is read before Wait.
    char outTemplate[] = "/tmp/hexpop-out-XXXXXX";
    char errTemplate[] = "/tmp/hexpop-err-XXXXXX";
    int outFd = mkstemp(outTemplate);
    int errFd = mkstemp(errTemplate);

    // posix_spawn takes non-const char pointers, so argv points into local copies that must stay
    // unchanged until the spawn.
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> argCopies(args);
    for (auto& a : argCopies) argv.push_back(a.data());
    argv.push_back(nullptr);

    // extraEnv entries replace inherited ones of the same name.
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=') + 1); };
    std::vector<std::string> envCopies;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        bool replaced = false;
        // The compared name includes the equals sign: an extra PATH=/x replaces an inherited
        // PATH=/bin but leaves PATH_INFO=1 alone.
        for (const auto& extra : extraEnv) replaced |= nameOf(extra) == nameOf(entry);
        if (!replaced) envCopies.push_back(entry);
    }
    for (const auto& e : extraEnv) envCopies.push_back(e);
    // Pointers are taken only once envCopies is complete, since a later push_back could move the
    // strings.
    std::vector<char*> envp;
    for (auto& e : envCopies) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    StartedProcess started;
    started.outFile = outTemplate;
    started.errFile = errTemplate;
    pid_t pid = 0;
    // A failed spawn leaves started.pid at -1; Wait then skips the waiting but still removes both
    // files.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) started.pid = pid;
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    return started;
}

ProcessResult Wait(StartedProcess& process) {
    ProcessResult result;
    if (process.pid > 0) {
        int status = 0;
        waitpid(process.pid, &status, 0);
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        // Clearing the pid keeps a second Wait from waiting on a process that is already reaped.
        process.pid = -1;
    }
    result.out = ReadAll(process.outFile);
    result.err = ReadAll(process.errFile);
    unlink(process.outFile.c_str());
    unlink(process.errFile.c_str());
    return result;
}

KilledRun RunAndKill(const std::string& name, const std::vector<std::string>& args, int killAfter) {
    KilledRun result;
    int out[2];
    if (::pipe(out) != 0) return result;

    std::string program = std::string(HEXPOP_BIN_DIR) + "/" + name;
    std::vector<std::string> argCopies(args);
    std::vector<char*> argv{program.data()};
    for (auto& a : argCopies) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The child needs only its stdout copy of the write end, so both original pipe descriptors are
    // closed there.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return result;
    }

    // Only complete lines count: a number without its newline was not acknowledged.
    std::string pending;
    char buffer[4096];
    bool sentKill = false;
    for (;;) {
        ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // End of file comes when no write end is open, which is why the parent closed its own
        // above. Reading goes on after the kill, so lines already in the pipe still count.
        if (n <= 0) break;
        pending.append(buffer, static_cast<size_t>(n));
        size_t newline;
        // One read may bring several lines or part of one: "1\n2\n3" adds 1 and 2 and leaves "3"
        // pending until its newline arrives.
        while ((newline = pending.find('\n')) != std::string::npos) {
            result.lines.push_back(std::stol(pending.substr(0, newline)));
            pending.erase(0, newline + 1);
        }
        // The child is not reaped before this loop ends, so pid still names it even if it has just
        // exited.
        if (!sentKill && static_cast<int>(result.lines.size()) >= killAfter) {
            ::kill(pid, SIGKILL);
            sentKill = true;
        }
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // False when the child ended by itself before killAfter lines had arrived.
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // With an error code, a PATH folder that cannot be examined counts as no match instead of
        // throwing.
        std::error_code ec;
        auto candidate = std::filesystem::path(dir) / name;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

}  // namespace test

/*
 * Spreads levels over child processes and collects their result lines through pipes in a single
 * poll loop. Each worker's pending queue drives it: the queue becomes the child's level list, a
 * matching line removes its front, and a child that ends early has the front level marked failed
 * before a new child gets the rest. The callback runs in the calling thread as each level is
 * settled, and the returned list is sorted by level.
 */
#include "tools/levelverify/WorkerPool.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>

namespace levelverify {
namespace {

using Clock = std::chrono::steady_clock;

// While a child runs, pid and out are both set; out at -1 keeps the worker out of the poll.
struct Worker {
    pid_t pid = -1;
    int out = -1;
    std::deque<int> pending;  // its levels not reported yet, in order
    std::string buffer;
    Clock::time_point lastLine;
};

std::string Join(const std::deque<int>& levels) {
    std::string out;
    for (int level : levels) out += (out.empty() ? "" : ",") + std::to_string(level);
    return out;
}

// Starts a child with its standard output on a new pipe and fills in the worker only on success.
// Its level list is whatever is pending now, so a restart continues where the last child stopped.
bool Start(Worker& w, const std::string& program, const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back("--worker");
    argv.push_back(Join(w.pending));
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        // execv needs a null pointer after the last argument. The pointers refer into argv, which
        // has to outlive the call.
        raw.push_back(nullptr);
        execv(program.c_str(), raw.data());
        // Reached only when execv fails. _exit skips the parent's copied stream buffers, which
        // would otherwise be written twice.
        _exit(127);
    }
    // If the parent kept this write end open, read would not report the end when the child exits.
    close(fds[1]);
    w.pid = pid;
    w.out = fds[0];
    // Drops half a line left by a dead child, so it cannot join the new child's first line.
    w.buffer.clear();
    w.lastLine = Clock::now();
    return true;
}

LevelRecord Failed(int level, const std::string& why) {
    LevelRecord record;
    record.level = level;
    record.failure = why;
    return record;
}

}  // namespace

std::vector<LevelRecord> WorkerPool::Run(const std::vector<int>& levels,
                                         const std::function<void(const LevelRecord&)>& done) {
    std::vector<LevelRecord> results;
    // At least one worker is kept even without levels, since the split below divides by the count.
    // With 3 workers, levels 1 to 7 go out as 1,4,7 and 2,5 and 3,6.
    const int jobs = std::max(1, std::min<int>(jobs_, static_cast<int>(levels.size())));
    std::vector<Worker> workers(static_cast<size_t>(jobs));
    // Every worker takes every jobs-th level, so hard and easy stretches spread evenly.
    for (size_t i = 0; i < levels.size(); ++i) workers[i % workers.size()].pending.push_back(levels[i]);

    auto report = [&](LevelRecord record) {
        done(record);
        results.push_back(std::move(record));
    };
    auto launch = [&](Worker& w) {
        // Each failed start uses up one level, so the loop ends even if no process can be started.
        while (!w.pending.empty() && !Start(w, program_, workerArgs_)) {
            report(Failed(w.pending.front(), "the worker process could not be started"));
            w.pending.pop_front();
        }
    };
    // A worker ended: what it left unreported failed at the first such level.
    auto finish = [&](Worker& w, const std::string& why) {
        if (w.out >= 0) close(w.out);
        w.out = -1;
        int status = 0;
        // Collects the exit status, which also keeps the ended child from staying behind as a
        // zombie.
        waitpid(w.pid, &status, 0);
        w.pid = -1;
        // Ending with nothing pending is the normal finish, whatever the exit status.
        if (w.pending.empty()) return;
        std::string reason = why;
        if (reason.empty()) {
            reason = WIFSIGNALED(status) ? "crashed (signal " + std::to_string(WTERMSIG(status)) + ")"
                                         : "the worker stopped (exit " + std::to_string(WEXITSTATUS(status)) + ")";
        }
        report(Failed(w.pending.front(), reason));
        w.pending.pop_front();
        launch(w);
    };
    for (Worker& w : workers) launch(w);

    for (;;) {
        // Rebuilt on every pass because finish may close a pipe or replace it with a new child's.
        std::vector<pollfd> fds;
        std::vector<Worker*> owners;
        for (Worker& w : workers) {
            if (w.out < 0) continue;
            fds.push_back({w.out, POLLIN, 0});
            owners.push_back(&w);
        }
        if (fds.empty()) break;
        // Wakes at least once a second, so silent workers meet the time-out check even when no
        // data arrives.
        poll(fds.data(), fds.size(), 1000);
        for (size_t i = 0; i < fds.size(); ++i) {
            Worker& w = *owners[i];
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                char chunk[4096];
                const ssize_t n = read(w.out, chunk, sizeof chunk);
                if (n <= 0) {
                    finish(w, "");
                    continue;
                }
                w.buffer.append(chunk, static_cast<size_t>(n));
                // One read may bring several lines or part of one; an unfinished line waits in the
                // buffer for the next read.
                for (size_t end; (end = w.buffer.find('\n')) != std::string::npos;) {
                    const std::string line = w.buffer.substr(0, end);
                    w.buffer.erase(0, end + 1);
                    // Any complete line restarts the clock, even one that is not a record, so the
                    // time-out measures silence.
                    w.lastLine = Clock::now();
                    std::optional<LevelRecord> record = LevelRecord::Parse(line);
                    if (!record || w.pending.empty()) continue;
                    // Lines come in the worker's order; anything else is a broken line.
                    if (record->level != w.pending.front()) continue;
                    w.pending.pop_front();
                    report(std::move(*record));
                }
            } else if (Clock::now() - w.lastLine > std::chrono::seconds(timeout_)) {
                // Killed before finish, whose waitpid would otherwise block on a child that is
                // still running.
                kill(w.pid, SIGKILL);
                finish(w, "timed out after " + std::to_string(timeout_) + " s");
            }
        }
    }
    std::sort(results.begin(), results.end(), [](const LevelRecord& a, const LevelRecord& b) { return a.level < b.level; });
    return results;
}

}  // namespace levelverify

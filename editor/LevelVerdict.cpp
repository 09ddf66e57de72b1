/*
 * Judges a level by having bots play it: Judge starts the game once per seed and bot, and RunOnce
 * waits for the child process and reads win or loss from the report it printed. The runs share one
 * output file beside the level, so they must stay one after another, and Judge blocks its caller
 * until the last has ended.
 */
#include "editor/LevelVerdict.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <fstream>
#include <sstream>
#include <vector>


extern char** environ;

namespace hexpop {
namespace {

// Runs the game headless on the level with one bot; true when the final report says won.
// nullopt when the run failed (crashed, refused the level, printed no result).
std::optional<bool> RunOnce(const std::filesystem::path& program, const std::filesystem::path& level, int seed,
                            const char* bot, const std::filesystem::path& out) {
    std::vector<std::string> args = {program.string(), "--headless", "--level-file", level.string(), "--autoplay",
                                     "--bot", bot, "--seed", std::to_string(seed), "--report", "json",
                                     "--data-dir", (out.parent_path() / ("profile-" + std::string(bot) + std::to_string(seed))).string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Truncating matters: the file is reused, and a leftover report from the previous run could
    // otherwise pass for this one's.
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (started != 0) return std::nullopt;
    int status = 0;
    // Retries when a signal interrupts the wait, as status holds nothing useful until the child
    // has ended.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    std::ifstream in(out);
    std::string line, last;
    while (std::getline(in, line)) {
        // Compact JSON is matched as plain text, so a space after the colon would not be
        // recognised.
        if (line.find("\"type\":\"final\"") != std::string::npos) last = line;
    }
    if (last.empty()) return std::nullopt;
    return last.find("\"result\":\"won\"") != std::string::npos;
}

}  // namespace

std::string Verdict::Summary() const {
    // Also guards the division below. Three strong wins and one casual win in 4 seeds read "strong
    // bot won 3/4, casual bot 1/4 (25%)".
    if (seeds == 0) return "no verdict";
    char text[160];
    std::snprintf(text, sizeof text, "strong bot won %d/%d, casual bot %d/%d (%.0f%%)%s", strongWins, seeds, casualWins,
                  seeds, 100.0 * casualWins / seeds, failedRuns ? ", some runs failed" : "");
    return text;
}

Verdict LevelVerdict::Judge(const std::filesystem::path& program, const std::filesystem::path& levelFile, int seeds) {
    Verdict v;
    v.seeds = seeds;
    const std::filesystem::path out = levelFile.parent_path() / "verdict.txt";
    for (int seed = 1; seed <= seeds; ++seed) {
        for (const char* bot : {"strong", "casual"}) {
            std::optional<bool> won = RunOnce(program, levelFile, seed, bot, out);
            // A failed run counts as no win but stays in the seed total, so it lowers that bot's
            // score.
            if (!won) ++v.failedRuns;
            if (won.value_or(false)) ++(bot[0] == 's' ? v.strongWins : v.casualWins);
        }
    }
    return v;
}

}  // namespace hexpop

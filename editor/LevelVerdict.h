#pragma once
#include <filesystem>
#include <string>

namespace hexpop {

// What the bots make of a level: the strong bot should win it, the casual bot's win rate
// tells how hard it is. Each run is the game itself, headless, in a child process, so
// the editor stays responsive and a level that crashes the game only fails its verdict.
struct Verdict {
    int seeds = 0;
    int strongWins = 0;
    int casualWins = 0;
    int failedRuns = 0;
    std::string Summary() const;
};

class LevelVerdict {
public:
    LevelVerdict() = delete;

    // Plays `levelFile` with both bots over `seeds` seeds; blocks until done.
    static Verdict Judge(const std::filesystem::path& program, const std::filesystem::path& levelFile, int seeds);
};

}  // namespace hexpop

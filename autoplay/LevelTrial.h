#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/BotStrength.h"

namespace autoplay {

// The bot plays one shipped level, headless and in this process, on a fresh in-memory
// profile: the player's own store is never touched. Used to tune levels and to check
// that every shipped level can be won.
struct TrialResult {
    int level = 0;
    uint32_t seed = 0;
    bool played = false;  // false: the level could not be loaded or the run did not end
    bool won = false;
    int movesGiven = 0;   // the level's "steps_num"
    int movesLeft = 0;
    int turns = 0;
    int frames = 0;
    std::vector<int> movesLeftByTurn;  // after each resolved turn, in order
    std::string error;
};

// Several seeds of one level, summed up.
struct LevelSummary {
    int level = 0;
    int runs = 0;
    int wins = 0;
    int movesGiven = 0;
    double meanTurns = 0;
    double meanMovesLeft = 0;  // over the won runs
    int fewestMovesLeft = 0;   // over the won runs
    std::vector<std::string> errors;
};

class LevelTrial {
public:
    LevelTrial() = delete;

    // Plays until the level ends, or gives up after `frameLimit` frames (60 per second).
    static constexpr int kDefaultFrameLimit = 60 * 60 * 15;
    static TrialResult Play(int level, uint32_t seed, int frameLimit = kDefaultFrameLimit);
    static TrialResult Play(int level, uint32_t seed, BotStrength strength, int frameLimit = kDefaultFrameLimit);
    // Seeds first, first + 1, ... first + seeds - 1.
    static LevelSummary PlaySeeds(int level, uint32_t firstSeed, int seeds);
    // One line per level for people: "level 12  wins 5/5  turns 14.2  moves left 6.0 (min 3) of 25".
    static std::string Format(const LevelSummary& summary);
};

}  // namespace autoplay

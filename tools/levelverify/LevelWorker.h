#pragma once
#include <cstdint>
#include <vector>

#include "autoplay/LevelTrial.h"
#include "tools/levelverify/KindNames.h"
#include "tools/levelverify/RunRecord.h"

namespace levelverify {

struct SeedPlan {
    int strongSeeds = 5;
    int casualSeeds = 6;
    uint32_t firstSeed = 1;
};

// Plays levels in this process with both bots and prints one record line per level.
class LevelWorker {
public:
    explicit LevelWorker(SeedPlan seeds) : seeds_(seeds) {}

    int Run(const std::vector<int>& levels);
    LevelRecord Play(int level);
    // The smallest budget a run would still have won with, from the moves it had left
    // after each turn: no turn before the last may end on zero.
    static int MovesNeeded(int movesGiven, const std::vector<int>& movesLeftByTurn);

private:
    RunRecord PlayOne(int level, uint32_t seed, autoplay::BotStrength strength, LevelRecord& record);

    SeedPlan seeds_;
    KindNames names_;
};

}  // namespace levelverify

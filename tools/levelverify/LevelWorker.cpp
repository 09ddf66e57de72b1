/*
 * Plays levels one after another in this process and streams one result line for each to standard
 * output. Run installs the log sink and loads the names first; Play then reads the map, runs both
 * bots over their seeds and gathers runs and the first failure in one record. Logged errors reach
 * Play through a static list, and a failed level shows in its line, not in the exit status.
 */
#include "tools/levelverify/LevelWorker.h"

#include <algorithm>
#include <iostream>

#include "engine/core/Log.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"

namespace levelverify {
namespace {

// Error lines the game logs while a level plays; any of them fails the level.
std::vector<std::string>& Logged() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

int LevelWorker::MovesNeeded(int movesGiven, const std::vector<int>& left) {
    // With 10 moves given and {6, 6} left, the first turn needs 4 + 1 and the last needs 4, so the
    // answer is 5. An empty list gives 1.
    int needed = 1;
    for (size_t t = 0; t < left.size(); ++t) {
        const int used = movesGiven - left[t];
        needed = std::max(needed, t + 1 < left.size() ? used + 1 : used);
    }
    return needed;
}

RunRecord LevelWorker::PlayOne(int level, uint32_t seed, autoplay::BotStrength strength, LevelRecord& record) {
    const autoplay::TrialResult trial = autoplay::LevelTrial::Play(level, seed, strength);
    RunRecord run;
    record.moves = trial.movesGiven;
    // Only the first failing run is kept as the reason; later runs are still played and recorded.
    if (!trial.error.empty() && record.failure.empty()) {
        record.failure = std::string(autoplay::BotStrengthName(strength)) + " seed " + std::to_string(seed) + ": " +
                         trial.error;
    }
    run.won = trial.won;
    run.movesLeft = trial.movesLeft;
    if (trial.won) run.movesNeeded = MovesNeeded(trial.movesGiven, trial.movesLeftByTurn);
    return run;
}

LevelRecord LevelWorker::Play(int level) {
    LevelRecord record;
    record.level = level;
    hexpop::ResetAllStaticState();
    std::string error;
    const std::optional<hexpop::MapData> map = hexpop::MapLoader::GetMap(level, &error);
    if (!map) {
        record.failure = error.empty() ? "the level could not be read" : error;
        return record;
    }
    record.levelMode = map->levelMode;
    record.moves = map->stepsNum;
    record.kinds = names_.Of(*map);
    // Cleared after the map is read, so only errors logged during the runs count against this
    // level.
    Logged().clear();
    for (int i = 0; i < seeds_.strongSeeds; ++i) {
        record.strong.push_back(PlayOne(level, seeds_.firstSeed + i, autoplay::BotStrength::Strong, record));
    }
    for (int i = 0; i < seeds_.casualSeeds; ++i) {
        record.casual.push_back(PlayOne(level, seeds_.firstSeed + i, autoplay::BotStrength::Casual, record));
    }
    if (record.failure.empty() && !Logged().empty()) record.failure = "logged an error: " + Logged().front();
    return record;
}

int LevelWorker::Run(const std::vector<int>& levels) {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
        if (level >= engine::LogLevel::Error) Logged().emplace_back(text);
    });
    if (!names_.Load()) std::cerr << "levelverify: the catalogue could not be read; kinds stay unnamed\n";
    // The flush matters when output is a pipe: the reader sees each line as its level ends, which
    // also restarts its time-out.
    for (int level : levels) std::cout << Play(level).Line() << std::endl;
    return 0;
}

}  // namespace levelverify

/*
 * Plays whole levels with the bot and no player, and sums up the results over several seeds. Each
 * run resets the engine and the game's static state, loads the level with the bot and the turn
 * report switched on, and steps frames until the report is final or the limit is reached. The
 * outcome is then read back from the report's text. All of this is global state, so runs must
 * follow one another and cannot overlap.
 */
#include "autoplay/LevelTrial.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "autoplay/Bot.h"
#include "autoplay/TurnReport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "foundation/StaticState.h"
#include "scenes/SceneRegistry.h"
#include "ui/UIInGameController.h"

namespace autoplay {
namespace {

// Everything a run leaves behind is dropped, so each run starts like a fresh install.
void FreshWorld(uint32_t seed) {
    // Old objects and static state go first, then storage in memory replaces the saved
    // preferences. Seeding comes after the resets, so whatever they draw cannot shift the run's
    // random sequence.
    engine::Runtime::Reset();
    hexpop::ResetAllStaticState();
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
    engine::AudioSystem::SetDeviceAllowed(false);
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::Random::InitState(seed);
    hexpop::RegisterGameScenes();
}

}  // namespace

TrialResult LevelTrial::Play(int level, uint32_t seed, int frameLimit) {
    TrialResult result;
    result.level = level;
    result.seed = seed;
    FreshWorld(seed);
    // Reads the map up front for the number of moves and to give up early on a bad level, keeping
    // the loader's own error text if it wrote one.
    if (auto map = hexpop::MapLoader::GetMap(level, &result.error)) {
        result.movesGiven = map->stepsNum;
    } else {
        if (result.error.empty()) result.error = "level " + std::to_string(level) + " could not be read";
        engine::Runtime::Reset();
        return result;
    }
    FreshWorld(seed);  // reading the map set the mode; start clean again

    std::ostringstream report;
    // Report and bot are switched on before the scene loads, because the bot is given to scenes
    // that start from then on.
    TurnReport::Enable(report);
    Bot::Attach();
    hexpop::PlayerData::SetCurrentLevel(level);
    engine::SceneManager::LoadScene(hexpop::GameManager::SCENE_MAINSCENE);
    for (; result.frames < frameLimit; ++result.frames) {
        // Checked before each frame, so frames holds the number really run. A level that ends on
        // the last allowed frame still counts, since the text is parsed after the loop.
        if (TurnReport::FinalWritten()) break;
        engine::Runtime::RunFrames(1);
    }
    Bot::Attach(false);
    // The report goes to a local stream, so it is switched off before that stream goes away.
    TurnReport::Disable();
    engine::Runtime::Reset();

    std::istringstream lines(report.str());
    for (std::string line; std::getline(lines, line);) {
        auto final = TurnReport::ParseFinal(line);
        if (!final) continue;
        // A final line with an error counts as not played. Without a final line both fields stay
        // empty and the timeout message below applies.
        result.played = final->error.empty();
        result.won = final->won;
        result.movesLeft = final->movesLeft;
        result.turns = final->turns;
        result.error = final->error;
    }
    if (!result.played && result.error.empty()) {
        result.error = "the level did not end within " + std::to_string(frameLimit) + " frames";
    }
    return result;
}

// Turns are averaged over all runs, moves left over wins only. Three runs of 20, 24 and 28 turns
// with two wins leaving 5 and 3 moves give means of 24 and 4, and a fewest of 3.
LevelSummary LevelTrial::PlaySeeds(int level, uint32_t firstSeed, int seeds) {
    LevelSummary summary;
    summary.level = level;
    int turns = 0, movesLeft = 0;
    for (int i = 0; i < seeds; ++i) {
        const TrialResult run = Play(level, firstSeed + static_cast<uint32_t>(i));
        ++summary.runs;
        summary.movesGiven = run.movesGiven;
        turns += run.turns;
        if (!run.error.empty()) summary.errors.push_back("seed " + std::to_string(run.seed) + ": " + run.error);
        if (!run.won) continue;
        movesLeft += run.movesLeft;
        // The first win sets the minimum, so wins must be counted after this line.
        summary.fewestMovesLeft = summary.wins == 0 ? run.movesLeft : std::min(summary.fewestMovesLeft, run.movesLeft);
        ++summary.wins;
    }
    // The guards avoid dividing by zero when no seed was played or none was won.
    if (summary.runs > 0) summary.meanTurns = static_cast<double>(turns) / summary.runs;
    if (summary.wins > 0) summary.meanMovesLeft = static_cast<double>(movesLeft) / summary.wins;
    return summary;
}

std::string LevelTrial::Format(const LevelSummary& s) {
    char line[160];
    // The summary line is cut at the buffer's size, while the errors are appended to a string and
    // keep their full length.
    std::snprintf(line, sizeof line, "level %-3d wins %d/%d  turns %5.1f  moves left %4.1f (min %d) of %d", s.level,
                  s.wins, s.runs, s.meanTurns, s.meanMovesLeft, s.fewestMovesLeft, s.movesGiven);
    std::string text = line;
    for (const std::string& error : s.errors) text += "\n    " + error;
    return text;
}

}  // namespace autoplay

#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "autoplay/Replay.h"
#include "engine/backend/CommandLine.h"

namespace app {

// What --replay and --record ask of a run.
class ReplayRun {
public:
    ReplayRun() = delete;

    // Reads and checks the replay of --replay, against the rest of the command line and
    // the levels that ship, and sets the options' level and seed to the replay's. Nothing
    // to do without --replay; on a fault: nullopt, and `error` names it in one line.
    static std::optional<autoplay::Replay> TakeOver(engine::CommandLineOptions& options, std::string& error);
    // What is wrong with the file given to --record, or "".
    static std::string CheckRecordTarget(const engine::CommandLineOptions& options);

    // The level about to be played is recorded to `file`, written when the level ends.
    static void StartRecording(const std::filesystem::path& file, int level, uint32_t seed, int screenWidth,
                               int screenHeight);
    // The game quits: what was recorded of a level still being played is written now.
    static void FinishRecording();
};

}  // namespace app

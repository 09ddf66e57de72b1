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
    // the levels that ship. On a fault: nullopt, and `error` names it in one line.
    static std::optional<autoplay::Replay> Load(const engine::CommandLineOptions& options, std::string& error);

    // The level about to be played is recorded to `file`, written when the level ends.
    static void StartRecording(const std::filesystem::path& file, int level, uint32_t seed, int screenWidth,
                               int screenHeight);
    // The game quits: what was recorded of a level still being played is written now.
    static void FinishRecording();
};

}  // namespace app

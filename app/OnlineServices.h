#pragma once
#include <filesystem>
#include <optional>

#include "engine/backend/CommandLine.h"

namespace app {

// The remote configuration and the analytics of a run. Start before the first scene
// loads; Stop after the run, once the quit events are recorded.
class OnlineServices {
public:
    OnlineServices() = delete;

    // `profileFolder` is where the outbox lives beside the profile; without one (a profile
    // in memory, a replay being watched) events are only logged.
    static void Start(const engine::CommandLineOptions& options,
                      const std::optional<std::filesystem::path>& profileFolder);
    static void Stop();
};

}  // namespace app

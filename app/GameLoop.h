#pragma once
#include "engine/backend/CommandLine.h"

namespace app {

// Runs the game for the given options until it quits or the frame budget is spent.
// Returns the process exit status.
int RunGame(const engine::CommandLineOptions& options);

}  // namespace app

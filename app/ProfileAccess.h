#pragma once
#include <filesystem>
#include <optional>

#include "engine/backend/CommandLine.h"
#include "engine/backend/Platform.h"

namespace app {

// Exit status of a run whose level could not be played or whose progress could not be
// saved, and of a copy refused because another one holds the profile.
inline constexpr int kProfileExitCode = 3;

// Opens the player's profile for the whole run and holds its folder. When another copy
// of the game holds it, says so (stderr; a message box too in a window) and returns the
// exit status: the run must stop without touching the profile.
std::optional<int> OpenProfile(const engine::CommandLineOptions& options, engine::BackendMode mode);

// The folder the profile is saved in; nullopt before OpenProfile or when the profile
// lives in memory only.
std::optional<std::filesystem::path> ProfileFolder();

// Whether the run plays on the player's profile or only watches a replay on a profile
// in memory that is never saved.
enum class ProfileUse { Playing, Watching };

// Ends the run: tells the scenes the application quits (an unfinished level costs a life),
// saves what is still waiting, and turns `status` into kProfileExitCode when a run
// without a window could not play its level or (when playing) save the progress.
int FinishRun(int status, engine::BackendMode mode, ProfileUse use = ProfileUse::Playing);

}  // namespace app

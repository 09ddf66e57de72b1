#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/storage/Prefs.h"

namespace engine {

// Where the settings store lives: the per-user data folder (SDL's pref path for
// "Hexpop"/"Hexpop"), or the folder given with --data-dir.
class PrefsLocation {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // The folder to use; created if missing. nullopt (with a logged reason) when the
    // per-user folder cannot be found or the folder cannot be created.
    static std::optional<std::filesystem::path> DataFolder(const std::optional<std::filesystem::path>& dataDir);
    // <folder>/prefs.sqlite
    static std::filesystem::path StoreFile(const std::filesystem::path& folder);

    // The store the game runs on. When no file store can be opened the run goes on with
    // an in-memory store (logged as an error) and never touches the file on disk.
    static std::unique_ptr<PrefsStore> OpenStore(const std::optional<std::filesystem::path>& dataDir);
};

}  // namespace engine

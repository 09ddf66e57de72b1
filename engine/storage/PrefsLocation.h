#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Prefs.h"

namespace engine {

// Where the settings store lives: the per-user data folder
// ($XDG_DATA_HOME, else $HOME/.local/share, else the account's home folder, then
// "Hexpop/Hexpop"), or the folder given with --data-dir.
class PrefsLocation {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // The folder to use; created if missing. nullopt (with a logged reason) when no
    // per-user folder can be found, it is not the user's own, or the folder cannot be created.
    static std::optional<std::filesystem::path> DataFolder(const std::optional<std::filesystem::path>& dataDir);
    // <folder>/prefs.sqlite
    static std::filesystem::path StoreFile(const std::filesystem::path& folder);

    struct Opened {
        enum class Status {
            Saved,     // the file store, held for this process alone
            NotSaved,  // an in-memory store: the folder or the file cannot be used
            InUse,     // another copy of the game holds the folder; nothing was touched
        };
        Status status = Status::NotSaved;
        std::unique_ptr<PrefsStore> store;  // null only for InUse
        std::unique_ptr<DataFolderLock> lock;
        std::filesystem::path folder;
        std::string problem;  // why the profile is not saved or cannot be used
    };

    // The store the game runs on. The folder is locked before the store is opened, so a
    // second copy of the game on the same folder never reads or writes the profile.
    static Opened Open(const std::optional<std::filesystem::path>& dataDir);
};

}  // namespace engine

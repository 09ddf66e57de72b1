#include "engine/storage/PrefsLocation.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/SqlitePrefsStore.h"

namespace engine {

std::optional<std::filesystem::path> PrefsLocation::DataFolder(const std::optional<std::filesystem::path>& dataDir) {
    if (dataDir) {
        std::error_code ec;
        std::filesystem::create_directories(*dataDir, ec);
        if (ec || !std::filesystem::is_directory(*dataDir, ec)) {
            Log::Error("Data folder " + dataDir->string() + " cannot be used (" +
                       (ec ? ec.message() : std::string("not a folder")) + ")");
            return std::nullopt;
        }
        return *dataDir;
    }
    // SDL creates the folder if needed.
    char* pref = SDL_GetPrefPath("Hexpop", "Hexpop");
    if (!pref) {
        Log::Error(std::string("No per-user data folder: ") + SDL_GetError());
        return std::nullopt;
    }
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

std::filesystem::path PrefsLocation::StoreFile(const std::filesystem::path& folder) { return folder / kFileName; }

std::unique_ptr<PrefsStore> PrefsLocation::OpenStore(const std::optional<std::filesystem::path>& dataDir) {
    if (auto folder = DataFolder(dataDir)) {
        if (auto store = SqlitePrefsStore::Open(StoreFile(*folder))) return store;
    }
    Log::Error("Settings are kept in memory for this run and will not be saved");
    return std::make_unique<MemoryPrefsStore>();
}

}  // namespace engine

/*
 * Finds the folder for the player's data, makes sure it is usable, and opens the settings store in
 * it. Open runs in a fixed order: folder, lock, then database. A missing folder, a failed lock or
 * an unopenable database falls back to an in-memory store with the reason recorded, while a folder
 * held by another copy yields no store at all.
 */
#include "engine/storage/PrefsLocation.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/SqlitePrefsStore.h"

namespace engine {
namespace {

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> AccountHome() {
    // sysconf gives -1 when the system states no limit, hence the fallback size.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A zero return with `found` still null means that the user has no account entry, so both are
    // tested. The strings in `entry` point into `buffer`, which must outlive their use.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
    if (!found->pw_dir || !*found->pw_dir) return std::nullopt;
    std::filesystem::path home(found->pw_dir);
    // "/" is no one's own folder to keep data in.
    if (!home.is_absolute() || home == home.root_path()) return std::nullopt;
    return home;
}

// Where per-user data goes. An empty or relative variable does not count: it would put
// the profile at the filesystem root or wherever the game happens to be started.
std::optional<std::filesystem::path> PerUserBase() {
    if (auto data = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *data;
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share";
    if (auto home = AccountHome()) return *home / ".local" / "share";
    return std::nullopt;
}

bool CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The second test gives a folder that is there but is no directory its own message, since `ec`
    // is then clear.
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        Log::Error("Data folder " + folder.string() + " cannot be used (" +
                   (ec ? ec.message() : std::string("not a folder")) + ")");
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> PrefsLocation::DataFolder(const std::optional<std::filesystem::path>& dataDir) {
    // A folder given explicitly is used as it is, without the per-user subfolders or the ownership
    // test below.
    if (dataDir) {
        if (!CreateFolder(*dataDir)) return std::nullopt;
        return *dataDir;
    }
    auto base = PerUserBase();
    if (!base) {
        Log::Error("No per-user data folder: XDG_DATA_HOME and HOME are empty and the account has no home folder; "
                   "give one with --data-dir");
        return std::nullopt;
    }
    std::filesystem::path folder = *base / "Hexpop" / "Hexpop";
    if (!CreateFolder(folder)) return std::nullopt;
    struct stat info {};
    // stat follows symbolic links, so the owner compared is that of the folder finally reached. It
    // can differ from this user when HOME still names another account's folder, as under some ways
    // of switching user.
    if (::stat(folder.c_str(), &info) != 0 || info.st_uid != ::geteuid()) {
        Log::Error("Data folder " + folder.string() + " does not belong to this user; give one with --data-dir");
        return std::nullopt;
    }
    return folder;
}

std::filesystem::path PrefsLocation::StoreFile(const std::filesystem::path& folder) { return folder / kFileName; }

PrefsLocation::Opened PrefsLocation::Open(const std::optional<std::filesystem::path>& dataDir) {
    Opened opened;
    // Moves `opened` out, so each call must be returned at once. A folder or lock already stored
    // in it goes along.
    auto notSaved = [&opened](std::string problem) {
        opened.status = Opened::Status::NotSaved;
        opened.problem = std::move(problem);
        opened.store = std::make_unique<MemoryPrefsStore>();
        Log::Error("Progress is kept in memory for this run and will not be saved: " + opened.problem);
        return std::move(opened);
    };

    auto folder = DataFolder(dataDir);
    if (!folder) return notSaved("no usable data folder");
    opened.folder = *folder;

    std::string error;
    // The lock must come first: opening the store can create, change or rename files in the
    // folder.
    switch (DataFolderLock::Acquire(*folder, opened.lock, error)) {
        case DataFolderLock::Result::InUse:
            opened.status = Opened::Status::InUse;
            opened.problem = "the profile in " + folder->string() + " is in use by another copy of the game";
            return opened;
        case DataFolderLock::Result::Failed:
            return notSaved(error);
        case DataFolderLock::Result::Held:
            break;
    }
    auto store = SqlitePrefsStore::Open(StoreFile(*folder));
    if (!store) return notSaved("the settings store in " + folder->string() + " cannot be opened");
    opened.status = Opened::Status::Saved;
    opened.store = std::move(store);
    return opened;
}

}  // namespace engine

#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// An exclusive hold on a data folder for as long as the object lives, so that two copies
// of the game never share one profile. The hold is an advisory lock on "<folder>/hexpop.lock";
// the system drops it when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "hexpop.lock";

    enum class Result { Held, InUse, Failed };

    // Result::InUse when another process holds the folder; Failed (with `error`) when the
    // lock file cannot be made.
    static Result Acquire(const std::filesystem::path& folder, std::unique_ptr<DataFolderLock>& out,
                          std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine

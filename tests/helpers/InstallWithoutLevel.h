#pragma once
#include <filesystem>
#include <string>

#include "tests/helpers/TempDir.h"

namespace test {

// A copy of the game whose resources lack one level file: every level of the map ships,
// so a missing level can only be shown by an install that lost one.
class InstallWithoutLevel {
public:
    explicit InstallWithoutLevel(int level) {
        namespace fs = std::filesystem;
        const fs::path bin = HEXPOP_BIN_DIR;
        const fs::path resources = dir_ / "bin" / "resources";
        fs::create_directories(resources / "Levels");
        fs::copy_file(bin / "hexpop", dir_ / "bin" / "hexpop");
        for (const auto& entry : fs::directory_iterator(bin / "resources")) {
            if (entry.path().filename() != "Levels") fs::create_directory_symlink(entry.path(), resources / entry.path().filename());
        }
        const std::string missing = "level_" + std::to_string(level) + ".json";
        for (const auto& entry : fs::directory_iterator(bin / "resources" / "Levels")) {
            if (entry.path().filename() != missing) fs::create_symlink(entry.path(), resources / "Levels" / entry.path().filename());
        }
    }

    std::string Program() const { return (dir_ / "bin" / "hexpop").string(); }

private:
    TempDir dir_;
};

}  // namespace test

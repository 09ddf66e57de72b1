#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

// Paths of every regular file below `root`, relative to it, sorted.
inline std::vector<std::string> ListFiles(const std::filesystem::path& root) {
    std::vector<std::string> files;
    if (!std::filesystem::is_directory(root)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parsed file, or a discarded value when it is missing or not JSON.
inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(ReadBytes(path), nullptr, false);
}

// The committed resources of the source tree.
inline std::filesystem::path SourceResources() { return HEXPOP_SOURCE_RESOURCES; }

}  // namespace test

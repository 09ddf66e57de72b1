#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Authored data by path without extension: "Levels/level_7" -> <root>/Levels/level_7.json.
// The root is "resources" beside the executable; when that is missing, the source tree's.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Text of "<path>.json" or "<path>.txt" (or the exact path if it has an extension).
    // A missing or unreadable file logs its path and returns nullopt; it never throws.
    static std::optional<std::string> LoadText(std::string_view path);
    // Full file path of a resource with one of the given extensions, if it exists.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);
    static bool Exists(std::string_view path, std::initializer_list<std::string_view> extensions);
};

}  // namespace engine

#pragma once
#include <filesystem>

namespace hexpop {

// The "Editor" scene: the level editor on level `level`, read from and saved to `file`.
class EditorScene {
public:
    EditorScene() = delete;
    static constexpr const char* kName = "Editor";
    static void Register();
    static void Open(int level, std::filesystem::path file);
};

}  // namespace hexpop

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector.h"

namespace hexpop {

// The authored values of a scene (resources/Scenes/<name>.json), read by its builder so
// that tuning needs no rebuild. Values are looked up by dotted path ("gun.dotSpeed");
// a missing file, broken JSON or a value of the wrong type is logged once and the
// builder's built-in default is used instead.
class SceneSettings {
public:
    SceneSettings() = default;
    // "Scenes/MainGame" -> resources/Scenes/MainGame.json.
    static SceneSettings Load(std::string_view resourceName);
    static SceneSettings FromText(std::string_view text, std::string_view name);

    bool loaded() const { return loaded_; }

    float Float(std::string_view path, float fallback) const;
    int Int(std::string_view path, int fallback) const;
    bool Bool(std::string_view path, bool fallback) const;
    std::string String(std::string_view path, std::string_view fallback) const;
    engine::Vector2 Vec2(std::string_view path, engine::Vector2 fallback) const;
    engine::Vector3 Vec3(std::string_view path, engine::Vector3 fallback) const;
    engine::Color Color(std::string_view path, engine::Color fallback) const;
    // Arrays: a wrong entry makes the whole array fall back.
    std::vector<std::string> Strings(std::string_view path, std::vector<std::string> fallback) const;
    std::vector<engine::Color> Colors(std::string_view path, std::vector<engine::Color> fallback) const;

private:
    // The node at a path, or nullptr when absent (absence is not logged: defaults are normal).
    const nlohmann::json* Find(std::string_view path) const;
    void WrongType(std::string_view path, const char* expected) const;
    bool Numbers(std::string_view path, float* out, size_t count, bool allowShorter) const;

    std::string name_;
    nlohmann::json root_;
    bool loaded_ = false;
};

}  // namespace hexpop

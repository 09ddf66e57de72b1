/*
 * Turns a JSON text into typed values, with a fallback for each lookup. Load or FromText makes the
 * object, Find walks the parsed tree along a dotted path, and the typed readers convert the node
 * it returns. An object without a parsed root answers each lookup with the caller's fallback, so
 * scene builders need no error handling of their own. A missing path is silent, while a value of
 * the wrong type passes through WrongType, which logs a warning.
 */
#include "scenes/SceneSettings.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/JsonRead.h"

namespace hexpop {

SceneSettings SceneSettings::Load(std::string_view resourceName) {
    auto text = engine::Resources::LoadText(resourceName);
    if (!text) {
        engine::Log::Warning("Scene settings " + std::string(resourceName) + " missing; using built-in values");
        SceneSettings s;
        // The object keeps its name but stays unloaded, so Find returns nullptr for each path
        // asked of it.
        s.name_ = resourceName;
        return s;
    }
    return FromText(*text, resourceName);
}

SceneSettings SceneSettings::FromText(std::string_view text, std::string_view name) {
    SceneSettings s;
    s.name_ = name;
    auto parsed = jsonread::Parse(text);
    // Text that parses but has, say, an array at the top is refused too, because a path starts
    // with a key of the root object.
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("Scene settings " + s.name_ + " are not a JSON object; using built-in values");
        return s;
    }
    s.root_ = std::move(*parsed);
    s.loaded_ = true;
    return s;
}

// Each round cuts the text before the next dot and steps into that member. For "gun.dotSpeed" the
// first round finds "gun" and leaves "dotSpeed"; the second sees no dot, takes the rest and
// empties the path, which ends the loop. The result points into root_, so it must not outlive this
// object.
const nlohmann::json* SceneSettings::Find(std::string_view path) const {
    if (!loaded_) return nullptr;
    const nlohmann::json* node = &root_;
    while (!path.empty()) {
        size_t dot = path.find('.');
        std::string key(path.substr(0, dot));
        if (!node->is_object()) return nullptr;
        auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return node;
}

void SceneSettings::WrongType(std::string_view path, const char* expected) const {
    engine::Log::Warning("Scene settings " + name_ + ": \"" + std::string(path) + "\" is not " + expected +
                         "; using the built-in value");
}

float SceneSettings::Float(std::string_view path, float fallback) const {
    const nlohmann::json* node = Find(path);
    if (!node) return fallback;
    if (auto v = jsonread::AsFloat(*node)) return *v;
    WrongType(path, "a number");
    return fallback;
}

int SceneSettings::Int(std::string_view path, int fallback) const {
    const nlohmann::json* node = Find(path);
    if (!node) return fallback;
    if (auto v = jsonread::AsInt(*node)) return *v;
    WrongType(path, "a whole number");
    return fallback;
}

bool SceneSettings::Bool(std::string_view path, bool fallback) const {
    const nlohmann::json* node = Find(path);
    if (!node) return fallback;
    if (node->is_boolean()) return node->get<bool>();
    WrongType(path, "true or false");
    return fallback;
}

std::string SceneSettings::String(std::string_view path, std::string_view fallback) const {
    const nlohmann::json* node = Find(path);
    if (!node) return std::string(fallback);
    if (node->is_string()) return node->get<std::string>();
    WrongType(path, "a text");
    return std::string(fallback);
}

// Converts into a local array and writes to out only after each entry has passed, so a bad entry
// leaves the caller's preset values whole. The size check comes first and keeps the loop inside
// the local array, as long as count is at most 4. With allowShorter, [1, 0.5, 0] fills three of
// four places and the fourth keeps the fallback's alpha.
bool SceneSettings::Numbers(std::string_view path, float* out, size_t count, bool allowShorter) const {
    const nlohmann::json* node = Find(path);
    if (!node) return false;
    bool ok = node->is_array() && (node->size() == count || (allowShorter && node->size() + 1 == count));
    float values[4] = {};
    for (size_t i = 0; ok && i < node->size(); ++i) {
        auto v = jsonread::AsFloat((*node)[i]);
        ok = v.has_value();
        if (ok) values[i] = *v;
    }
    if (!ok) {
        WrongType(path, count == 4 ? "an array of 3 or 4 numbers" : "an array of numbers of the right length");
        return false;
    }
    for (size_t i = 0; i < node->size(); ++i) out[i] = values[i];
    return true;
}

engine::Vector2 SceneSettings::Vec2(std::string_view path, engine::Vector2 fallback) const {
    float v[2] = {fallback.x, fallback.y};
    // The result can be ignored, because v already holds the fallback and changes only on success.
    Numbers(path, v, 2, false);
    return {v[0], v[1]};
}

engine::Vector3 SceneSettings::Vec3(std::string_view path, engine::Vector3 fallback) const {
    float v[3] = {fallback.x, fallback.y, fallback.z};
    Numbers(path, v, 3, false);
    return {v[0], v[1], v[2]};
}

engine::Color SceneSettings::Color(std::string_view path, engine::Color fallback) const {
    // [r, g, b] or [r, g, b, a], each 0..1.
    float v[4] = {fallback.r, fallback.g, fallback.b, fallback.a};
    Numbers(path, v, 4, true);
    return {v[0], v[1], v[2], v[3]};
}

}  // namespace hexpop

namespace hexpop {

std::vector<std::string> SceneSettings::Strings(std::string_view path, std::vector<std::string> fallback) const {
    const nlohmann::json* node = Find(path);
    if (!node) return fallback;
    std::vector<std::string> out;
    bool ok = node->is_array();
    for (size_t i = 0; ok && i < node->size(); ++i) {
        ok = (*node)[i].is_string();
        if (ok) out.push_back((*node)[i].get<std::string>());
    }
    // An empty array is valid and gives an empty list, not the fallback.
    if (ok) return out;
    WrongType(path, "an array of texts");
    return fallback;
}

std::vector<engine::Color> SceneSettings::Colors(std::string_view path, std::vector<engine::Color> fallback) const {
    const nlohmann::json* node = Find(path);
    if (!node) return fallback;
    std::vector<engine::Color> out;
    bool ok = node->is_array();
    for (size_t i = 0; ok && i < node->size(); ++i) {
        const auto& entry = (*node)[i];
        ok = entry.is_array() && (entry.size() == 3 || entry.size() == 4);
        // An entry of three numbers gets alpha 1 here, whereas Color takes the missing alpha from
        // its fallback.
        float v[4] = {0, 0, 0, 1};
        for (size_t k = 0; ok && k < entry.size(); ++k) {
            auto f = jsonread::AsFloat(entry[k]);
            ok = f.has_value();
            if (ok) v[k] = *f;
        }
        if (ok) out.push_back({v[0], v[1], v[2], v[3]});
    }
    if (ok) return out;
    WrongType(path, "an array of colours");
    return fallback;
}

}  // namespace hexpop

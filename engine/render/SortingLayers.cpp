/*
 * Keeps layer names in one ordered list, where a layer's index is its draw rank. Lookups scan by
 * name, and registering a known name returns its present rank without moving it. Ranks can shift,
 * so keep the name and ask ValueOf again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<std::string> DefaultLayers() { return {"Default", "Effect", "UI"}; }

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = DefaultLayers();
    return layers;
}

int IndexOf(std::string_view name) {
    auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}
}  // namespace

int SortingLayers::Register(std::string_view name) {
    int index = IndexOf(name);
    if (index >= 0) return index;
    Layers().emplace_back(name);
    return static_cast<int>(Layers().size()) - 1;
}

int SortingLayers::RegisterBelow(std::string_view name, std::string_view existing) {
    int index = IndexOf(name);
    if (index >= 0) return index;
    int below = IndexOf(existing);
    if (below < 0) return Register(name);
    // Later layers move up by one: adding "Back" below "Default" returns 0 and makes "Default" 1.
    Layers().insert(Layers().begin() + below, std::string(name));
    return below;
}

int SortingLayers::ValueOf(std::string_view name) {
    int index = IndexOf(name);
    if (index >= 0) return index;
    // Outlives ResetToDefaults, so a name warns once per process.
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second) {
        Log::Warning("Unknown sorting layer '" + std::string(name) + "', drawn as Default");
    }
    // Always found, since layers are only added or reset to a list containing it.
    return IndexOf("Default");
}

bool SortingLayers::Exists(std::string_view name) { return IndexOf(name) >= 0; }

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

void SortingLayers::ResetToDefaults() { Layers() = DefaultLayers(); }

}  // namespace engine

/*
 * Keeps one table of layer names for the whole program, where the index is the layer and an empty
 * string marks a free slot. Define and GetMask both go through NameToLayer, so a name already in
 * the table keeps its index.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::array<std::string, LayerMask::kMaxLayers>& Names() {
    static std::array<std::string, LayerMask::kMaxLayers> names = [] {
        std::array<std::string, LayerMask::kMaxLayers> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Free slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kMaxLayers; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kMaxLayers) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::Define(std::string_view name) {
    if (name.empty()) {
        Log::Error("A physics layer needs a name");
        return -1;
    }
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    // Slot 0 is left out, so it is not handed out even if SetName has blanked it.
    for (int i = 1; i < kMaxLayers; ++i) {
        if (names[static_cast<size_t>(i)].empty()) {
            names[static_cast<size_t>(i)] = std::string(name);
            return i;
        }
    }
    Log::Error("No free physics layer for '" + std::string(name) + "'");
    return -1;
}

bool LayerMask::SetName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kMaxLayers) {
        Log::Error("Physics layer index out of range: " + std::to_string(layer));
        return false;
    }
    // Names are not compared here. If two slots share one, NameToLayer returns the lower index.
    Names()[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Unknown physics layer in mask: '" + std::string(name) + "'");
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9.
        mask |= Bit(layer);
    }
    return mask;
}

}  // namespace engine

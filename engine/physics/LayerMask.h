#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 physics layers (an object's layer is its index) and masks built from them.
// Layer 0 is "Default"; the others are named by the game at start-up.
class LayerMask {
public:
    static constexpr int kMaxLayers = 32;
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;

    // Index of a named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Name of a layer; empty when unnamed or out of range.
    static std::string LayerToName(int layer);
    // Index of the layer with this name, naming the first free one if needed (-1 when all are taken).
    static int Define(std::string_view name);
    // Names a layer explicitly; false (and logged) for an index out of range.
    static bool SetName(int layer, std::string_view name);
    // Mask with the bits of every named layer; unknown names are logged and left out.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    static constexpr uint32_t Bit(int layer) {
        return layer >= 0 && layer < kMaxLayers ? (1u << static_cast<unsigned>(layer)) : 0u;
    }
};

}  // namespace engine

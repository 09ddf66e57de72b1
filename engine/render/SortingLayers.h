#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers, drawn in registration order: "Default" < "Effect" < "UI" unless more
// are registered. A renderer on a later layer is always drawn over one on an earlier layer.
class SortingLayers {
public:
    // Appends a layer on top (or returns the existing one's value).
    static int Register(std::string_view name);
    // Inserts a new layer just below an existing one (for a background layer, say).
    static int RegisterBelow(std::string_view name, std::string_view existing);
    // Draw rank of a layer; an unknown name logs once and ranks as "Default".
    static int ValueOf(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& Names();
    // Back to the three built-in layers (tests).
    static void ResetToDefaults();
};

}  // namespace engine

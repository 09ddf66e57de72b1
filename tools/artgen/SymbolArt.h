#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The colour-blind marks: one plain shape per bubble colour, white with a dark outline so
// that it reads on every colour, drawn over bubbles, shots and aiming dots.
class SymbolArt {
public:
    static constexpr int kSize = 96;
    // Colour index as the game numbers them (blue, red, yellow, green, pink, purple, brown).
    static Shape Symbol(int colour);
    static Canvas Mark(int colour);
    // The picture of the setting's switch.
    static Shape SettingIcon();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen

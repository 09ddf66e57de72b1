#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Interface pieces. Buttons, the panel and the top bar are nine-slice friendly:
// their corners stay fixed while the middle stretches.
class UiArt {
public:
    // The colours of a candy button: its face (light to dark), the base below it, the rim.
    struct ButtonColours {
        Color light, dark, pressedLight, pressedDark, base, rim;
    };
    static const ButtonColours kGreenButton;
    static Canvas Button(bool pressed);
    static Canvas Button(bool pressed, const ButtonColours& colours);
    static Canvas Panel();
    static Canvas TopBar();
    static Canvas Star(bool filled);
    static Canvas Heart();
    static Canvas Coin();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen

#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The art of the level's popups, in the look of the interface pieces (UiArt): candy
// buttons in more colours, the title ribbon and the start banner, round icon buttons and
// the small pictures the popups show.
class PopupArt {
public:
    static Canvas Ribbon();
    static Canvas Banner();
    static Canvas RoundButton(Color light, Color dark, Color rim);
    // A round button with a white symbol on it (close, pause, music, sound).
    static Canvas IconButton(const Shape& symbol, Color light, Color dark, Color rim, bool struckOut);
    // A white symbol with a soft shadow, for the face of a candy button.
    static Canvas Glyph(const Shape& symbol);
    static Canvas LostHeart();
    static Canvas Finger();
    static Canvas WifiOff();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen

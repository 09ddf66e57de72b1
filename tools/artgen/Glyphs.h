#pragma once
#include <string_view>

#include "tools/artgen/ArtKit.h"

namespace artgen {

// Bold rounded stroke lettering for the numbers painted on bubbles and badges
// ("+3", "-3", "?"). Knows the digits, '+', '-' and '?'; other characters leave a gap.
class Glyphs {
public:
    // Text centred on `centre`; `height` is the digit height, `stroke` the line width.
    static Shape Text(std::string_view text, Vector2 centre, float height, float stroke);
    // Width the text takes at this height (advance of every character).
    static float Width(std::string_view text, float height);
};

// Text with a dark outline and a light-to-deeper fill, readable on any ball.
void PaintLabel(Canvas& art, std::string_view text, Vector2 centre, float height, Color fill, Color outline);

}  // namespace artgen

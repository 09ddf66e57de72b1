#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Full-screen board backgrounds, one per theme (720 x 1280, portrait), and the
// side walls the shots bounce off. Backgrounds stay soft and low in contrast so
// the bubbles always stand out.
class BackgroundArt {
public:
    enum class Theme { Beach, Witch, Princess, Waterfall, Forest };
    // 720 pixels span a little more than the board's 11.07 units.
    static constexpr float kPixelsPerUnit = 64.0f;

    static Canvas Background(Theme theme);
    static Canvas Wall();
    static Canvas Ceiling();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen

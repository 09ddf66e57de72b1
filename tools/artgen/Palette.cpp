#include "tools/artgen/Palette.h"

#include "engine/render/raster/ColorMath.h"

namespace artgen {

using engine::raster::Rgb;

const std::array<BubbleColorArt, 7>& BubbleColors() {
    // Chosen to stay apart in hue and brightness, so colour-blind players still
    // tell most pairs apart by lightness.
    static const std::array<BubbleColorArt, 7> colors{{
        {"blue", Rgb(0x2A7BF4), Rgb(0x0A1A66)},
        {"red", Rgb(0xE8313B), Rgb(0x66081E)},
        {"yellow", Rgb(0xFFD320), Rgb(0xB85000)},
        {"green", Rgb(0x3DC43A), Rgb(0x064A28)},
        {"pink", Rgb(0xFF63C3), Rgb(0x8A0A5E)},
        {"purple", Rgb(0x8E44E0), Rgb(0x260A5C)},
        {"brown", Rgb(0xA8683A), Rgb(0x3A1808)},
    }};
    return colors;
}

}  // namespace artgen

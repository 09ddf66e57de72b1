/*
 * Paints the application icon and two versions of a fullscreen button, then registers them in the
 * UI folder. The icon is built directly on its own canvas, while the buttons pass one shared
 * corner shape to PopupArt::IconButton and differ only in its last argument.
 */
#include "tools/artgen/IconArt.h"

#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/PopupArt.h"

namespace artgen {

Canvas IconArt::Icon() {
    Canvas art(kSize, kSize);
    const float s = kSize;
    Shape tile = Shape::RoundedRect({8, 8, s - 8, s - 8}, 52);
    art.Fill(tile, Paint::Linear({0, 8}, {0, s - 8}, Gradient(Rgb(0x8A6CF0), Rgb(0x3A1E98))));
    art.Fill(tile.Subtract(tile.Grown(-6)), Rgb(0x2A1270));
    // Two bubbles resting on the bottom row and one in the pocket above them, the
    // way shots settle on the board.
    const float r = 50;
    // With s = 256 the centres are (78, 173), (178, 173) and (128, 85.5). The lower two are
    // exactly 2r apart and the top one is about 100.8 from each, so the three appear to touch.
    GlossyBall(Vector2{s * 0.5f - r, s * 0.5f + r * 0.9f}, r, Rgb(0x3A8CFF)).Paint(art);
    GlossyBall(Vector2{s * 0.5f + r, s * 0.5f + r * 0.9f}, r, Rgb(0x4CD04A)).Paint(art);
    GlossyBall(Vector2{s * 0.5f, s * 0.5f - r * 0.85f}, r, Rgb(0xFF5AA0)).Paint(art);
    return art;
}

Shape IconArt::FullscreenCorners() {
    const float a = 34, b = 94, len = 20, w = 9;
    auto corner = [&](float x, float y, float dx, float dy) {
        // The signs dx and dy aim both arms towards the middle, which makes the bend point
        // outwards. The first corner runs from (34, 34) to (54, 34) and to (34, 54), leaving a gap
        // of 20 before the next arm.
        return Shape::Segment({x, y}, {x + dx * len, y}, w).Union(Shape::Segment({x, y}, {x, y + dy * len}, w));
    };
    return corner(a, a, 1, 1).Union(corner(b, a, -1, 1)).Union(corner(a, b, 1, -1)).Union(corner(b, b, -1, -1));
}

void IconArt::Generate(SpriteOutput& out) {
    out.Add(SpriteInfo{.name = "app_icon", .folder = "UI"}, Icon());
    const Color light = Rgb(0xA88CFF), dark = Rgb(0x5A3CC8), rim = Rgb(0x24105E);
    out.Add(SpriteInfo{.name = "icon_fullscreen_on", .folder = "UI"},
            PopupArt::IconButton(FullscreenCorners(), light, dark, rim, false));
    out.Add(SpriteInfo{.name = "icon_fullscreen_off", .folder = "UI"},
            PopupArt::IconButton(FullscreenCorners(), light, dark, rim, true));
}

}  // namespace artgen

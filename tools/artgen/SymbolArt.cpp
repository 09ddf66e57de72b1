#include "tools/artgen/SymbolArt.h"

#include <cmath>

#include "tools/artgen/PopupArt.h"

namespace artgen {
namespace {

constexpr const char* kColourNames[] = {"blue", "red", "yellow", "green", "pink", "purple", "brown"};
// As the bubbles: the marks share the bubbles' pixels per unit, so a mark of kSize
// pixels covers about three quarters of a bubble and its shape about half.
constexpr float kPixelsPerUnit = 116.0f;

}  // namespace

Shape SymbolArt::Symbol(int colour) {
    const Vector2 c{kSize * 0.5f, kSize * 0.5f};
    const float r = kSize * 0.30f;
    switch (colour) {
        case 0:  // blue: a disc
            return Shape::Circle(c, r * 0.9f);
        case 1:  // red: a triangle, point up (y grows downwards in the canvas)
            return Shape::Polygon({{c.x, c.y - r * 1.1f}, {c.x + r * 1.1f, c.y + r * 0.8f}, {c.x - r * 1.1f, c.y + r * 0.8f}});
        case 2:  // yellow: a star
            return Shape::Star(c, r * 1.15f, r * 0.5f, 5, 0);
        case 3:  // green: a square
            return Shape::RoundedRect({c.x - r * 0.8f, c.y - r * 0.8f, c.x + r * 0.8f, c.y + r * 0.8f}, r * 0.12f);
        case 4:  // pink: a heart
            return Shape::Heart({c.x, c.y + r * 0.1f}, r * 2.1f);
        case 5:  // purple: a diamond
            return Shape::Polygon({{c.x, c.y - r * 1.15f}, {c.x + r * 0.8f, c.y}, {c.x, c.y + r * 1.15f}, {c.x - r * 0.8f, c.y}});
        default:  // brown: a plus
            return Shape::Segment({c.x - r, c.y}, {c.x + r, c.y}, r * 0.6f)
                .Union(Shape::Segment({c.x, c.y - r}, {c.x, c.y + r}, r * 0.6f));
    }
}

Canvas SymbolArt::Mark(int colour) {
    Canvas art(kSize, kSize);
    Shape shape = Symbol(colour);
    art.Fill(shape.Grown(5.0f), Color{0.05f, 0.05f, 0.12f, 0.85f});
    art.Fill(shape, Color{1, 1, 1, 1});
    return WithShadow(art, {0, 2}, 3, Color{0, 0, 0.1f, 0.35f});
}

Shape SymbolArt::SettingIcon() {
    // Three of the marks side by side: what the setting puts on the bubbles.
    const float r = 15;
    Shape disc = Shape::Circle({36, 64}, r);
    Shape triangle = Shape::Polygon({{64, 64 - r * 1.15f}, {64 + r * 1.1f, 64 + r * 0.8f}, {64 - r * 1.1f, 64 + r * 0.8f}});
    Shape square = Shape::RoundedRect({92 - r * 0.85f, 64 - r * 0.85f, 92 + r * 0.85f, 64 + r * 0.85f}, 2);
    return disc.Union(triangle).Union(square);
}

void SymbolArt::Generate(SpriteOutput& out) {
    const Color light = Rgb(0xA88CFF), dark = Rgb(0x5A3CC8), rim = Rgb(0x24105E);
    out.Add(SpriteInfo{.name = "icon_marks_on", .folder = "Symbols"}, PopupArt::IconButton(SettingIcon(), light, dark, rim, false));
    out.Add(SpriteInfo{.name = "icon_marks_off", .folder = "Symbols"}, PopupArt::IconButton(SettingIcon(), light, dark, rim, true));
    for (int colour = 0; colour < 7; ++colour) {
        out.Add(SpriteInfo{.name = std::string("symbol_") + kColourNames[colour],
                           .folder = "Symbols",
                           .pixelsPerUnit = kPixelsPerUnit},
                Mark(colour));
    }
}

}  // namespace artgen

/*
 * Paints the popup pictures in code and hands them, with their sprite settings, to a SpriteOutput.
 * Small helpers build the symbols as bare shapes without colour; IconButton and Glyph take such a
 * shape and add the paint. Larger pictures are painted straight onto their own canvas from back to
 * front, since later fills cover earlier ones. WithShadow is the last step for a finished picture,
 * because it works on the completed canvas. Generate brings it together and fixes the names,
 * borders and colours.
 */
#include "tools/artgen/PopupArt.h"

#include <cmath>

#include "tools/artgen/UiArt.h"

namespace artgen {

namespace {

constexpr int kIconSize = 128;
constexpr int kRibbonWidth = 256, kRibbonHeight = 120;
constexpr int kBannerWidth = 256, kBannerHeight = 220;
const Color kShadow{0.0f, 0.0f, 0.1f, 0.35f};
const Color kWhite{1, 1, 1, 1};

SpriteInfo PopupSprite(const char* name) {
    SpriteInfo info;
    info.name = name;
    info.folder = "Popups";
    info.pixelsPerUnit = kUiPixelsPerUnit;
    return info;
}

// Opposite sides get equal borders, which suits pieces with matching ends. The ribbon's 60 and 40,
// for example, leave a middle of 256 - 120 = 136 by 120 - 80 = 40 that may stretch.
SpriteInfo SlicedPopupSprite(const char* name, int horizontal, int vertical) {
    SpriteInfo info = PopupSprite(name);
    info.border = SpriteInfo::Border{horizontal, vertical, horizontal, vertical};
    return info;
}

// ---- symbols on a 128 x 128 canvas, centred on (64, 64) -----------------------------

Shape Cross() {
    const Vector2 c{64, 64};
    return Shape::Segment(OnCircle(c, 26, 45), OnCircle(c, 26, 225), 16)
        .Union(Shape::Segment(OnCircle(c, 26, 135), OnCircle(c, 26, 315), 16));
}

Shape PauseBars() {
    return Shape::RoundedRect({42, 36, 58, 92}, 5).Union(Shape::RoundedRect({70, 36, 86, 92}, 5));
}

// Pulling the outline in by 4 and letting it out by the same 4 brings the straight sides back to
// where they were, so the symbol keeps its size.
Shape PlayTriangle() { return Shape::Polygon({{46, 32}, {96, 64}, {46, 96}}).Grown(-4).Grown(4); }

Shape RetryArrow() {
    const Vector2 c{64, 66};
    std::vector<Vector2> arc;
    // 29 points from -60 to 220 degrees cover 280 degrees and leave a gap of 80. The first point,
    // at the upper right, is also where the arrowhead sits, so the start angle here and the angle
    // of `tip` must change together.
    for (int d = -60; d <= 220; d += 10) arc.push_back(OnCircle(c, 28, static_cast<float>(d)));
    const Vector2 tip = OnCircle(c, 28, -60);
    return Shape::Polyline(arc, 13).Union(Shape::Polygon({{tip.x - 18, tip.y - 4}, {tip.x + 14, tip.y - 16}, {tip.x + 8, tip.y + 16}}));
}

// The door is cut after the outline has been shrunk and regrown, so that step does not touch it.
// It ends at 101, one pixel below the walls, to open the bottom edge instead of leaving a thin
// sill.
Shape House() {
    return Shape::Polygon({{64, 26}, {104, 62}, {92, 62}, {92, 100}, {36, 100}, {36, 62}, {24, 62}})
        .Grown(-3)
        .Grown(3)
        .Subtract(Shape::RoundedRect({56, 74, 72, 101}, 3));
}

Shape Camera() {
    return Shape::RoundedRect({24, 42, 84, 88}, 10).Union(Shape::Polygon({{84, 58}, {106, 44}, {106, 86}, {84, 72}}));
}

// The head is tilted about its own centre, so it stays in place at the foot of the stem. Stem and
// flag overlap, which makes the union one unbroken shape.
Shape Note() {
    return Shape::Ellipse({50, 88}, {14, 11})
        .Rotated({50, 88}, -20)
        .Union(Shape::Segment({61, 86}, {61, 30}, 8))
        .Union(Shape::Polygon({{57, 26}, {92, 36}, {92, 52}, {61, 44}}));
}

// Both waves are full rings around (70, 64), cut down to arcs by the left edges of the rectangles
// at 74 and 78. The other three sides lie beyond the rings, so a larger radius needs a larger
// rectangle too.
Shape Speaker() {
    Shape body = Shape::Polygon({{28, 50}, {46, 50}, {68, 30}, {68, 98}, {46, 78}, {28, 78}});
    Shape wave1 = Shape::Ring({70, 64}, 16, 7).Intersect(Shape::RoundedRect({74, 40, 100, 88}, 0));
    Shape wave2 = Shape::Ring({70, 64}, 30, 7).Intersect(Shape::RoundedRect({78, 24, 112, 104}, 0));
    return body.Union(wave1).Union(wave2);
}

// Shared by IconButton and WifiOff, so the bar has the same place and slope wherever something is
// shown as off.
Shape StrikeOut() { return Shape::Segment({30, 30}, {98, 98}, 12); }

}  // namespace

Canvas PopupArt::Ribbon() {
    Canvas art(kRibbonWidth, kRibbonHeight);
    const float w = kRibbonWidth, h = kRibbonHeight;
    // Folded tails behind both ends, then the band with a darker lower lip.
    const Color tail = Rgb(0xA8186A);
    // The fifth point is the notch: it lies 16 pixels in, at the middle height (30 + 106) / 2 =
    // 68. The tail runs to x = 46 while the band starts at 24, so the inner end is hidden behind
    // the band, and both fit inside the 60-pixel border set in Generate.
    art.Fill(Shape::Polygon({{0, 30}, {46, 30}, {46, h - 14}, {0, h - 14}, {16, (30 + h - 14) * 0.5f}}), tail);
    art.Fill(Shape::Polygon({{w, 30}, {w - 46, 30}, {w - 46, h - 14}, {w, h - 14}, {w - 16, (30 + h - 14) * 0.5f}}), tail);
    Shape band = Shape::RoundedRect({24, 8, w - 24, h - 26}, 16);
    art.Fill(band.Grown(3), Rgb(0x5A0A3A));
    art.Fill(band, Paint::Linear({0, 8}, {0, h - 26}, Gradient{{0.0f, Rgb(0xFF7AC0)}, {0.55f, Rgb(0xF0388E)}, {1.0f, Rgb(0xC41E6E)}}));
    art.Fill(Shape::RoundedRect({36, 14, w - 36, 30}, 7), Color{1, 1, 1, 0.35f});
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas PopupArt::Banner() {
    Canvas art(kBannerWidth, kBannerHeight);
    const float w = kBannerWidth, h = kBannerHeight;
    // A wide strip across the screen, purple like the top bar, with gold edges.
    Shape strip = Shape::RoundedRect({0, 14, w, h - 14}, 10);
    art.Fill(strip, Paint::Linear({0, 14}, {0, h - 14}, Gradient{{0.0f, Rgb(0x7A5AE8)}, {0.5f, Rgb(0x5A3CC8)}, {1.0f, Rgb(0x3A1E98)}}));
    // The gold edges overlap the strip by 6 pixels (14 to 20 here) and so hide its top and bottom
    // lines. They also lie within the 40-pixel vertical border, outside the part that stretches.
    art.Fill(Shape::RoundedRect({0, 8, w, 20}, 4), Paint::Linear({0, 8}, {0, 20}, Gradient(Rgb(0xFFE27A), Rgb(0xD89A1E))));
    art.Fill(Shape::RoundedRect({0, h - 20, w, h - 8}, 4), Paint::Linear({0, h - 20}, {0, h - 8}, Gradient(Rgb(0xFFE27A), Rgb(0xD89A1E))));
    // Six faint stars, 42 pixels apart from x = 22 to x = 232, alternate between y = 50 and y =
    // 170.
    for (int i = 0; i < 6; ++i) {
        const float x = 22.0f + 42.0f * static_cast<float>(i);
        art.Fill(Shape::Star({x, i % 2 == 0 ? 50.0f : h - 50.0f}, 7, 2, 4), Color{1, 1, 1, 0.18f});
    }
    return WithShadow(art, {0, 4}, 6, kShadow);
}

// Returned without a shadow, because IconButton still has to paint its symbol and then adds one
// shadow for the whole.
Canvas PopupArt::RoundButton(Color light, Color dark, Color rim) {
    Canvas art(kIconSize, kIconSize);
    const Vector2 c{64, 62};
    // The same disc 5 pixels lower and darker: only its lower rim stays visible under the face, as
    // the button's thickness. It reaches down to 62 + 5 + 54 = 121, which leaves 7 pixels of
    // canvas for the shadow.
    art.Fill(Shape::Circle({c.x, c.y + 5}, 54), Darken(dark, 0.35f));
    art.Fill(Shape::Circle(c, 54), Paint::Linear({0, c.y - 54}, {0, c.y + 54}, Gradient(light, dark)));
    art.Fill(Shape::Ellipse({c.x, c.y - 26}, {38, 18}), Paint::Linear({0, c.y - 44}, {0, c.y - 8},
                                                                      Gradient{{0.0f, Color{1, 1, 1, 0.55f}}, {1.0f, Color{1, 1, 1, 0.05f}}}));
    art.Fill(Shape::Ring(c, 53, 3), rim);
    return art;
}

Canvas PopupArt::IconButton(const Shape& symbol, Color light, Color dark, Color rim, bool struckOut) {
    Canvas art = RoundButton(light, dark, rim);
    Shape mark = symbol;
    // The cut is made before the dark edge is painted, so that edge follows the gap as well. Of
    // the 5 pixels freed on each side of the bar, the edge takes 3 and the button's colour shows
    // in the other 2.
    if (struckOut) mark = mark.Subtract(StrikeOut().Grown(5));
    art.Fill(mark.Grown(3), Color{0, 0, 0.1f, 0.3f});
    art.Fill(mark, kWhite);
    if (struckOut) art.Fill(StrikeOut(), Rgb(0xF0283C));
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas PopupArt::Glyph(const Shape& symbol) {
    Canvas art(kIconSize, kIconSize);
    art.Fill(symbol.Grown(4), Color{0, 0, 0.1f, 0.35f});
    // The gradient runs from 24 to 104 whatever the symbol, so glyphs of different heights share
    // the same shading.
    art.Fill(symbol, Paint::Linear({0, 24}, {0, 104}, Gradient(kWhite, Rgb(0xE8E4FF))));
    return WithShadow(art, {0, 2}, 3, kShadow);
}

Canvas PopupArt::LostHeart() {
    Canvas art(kIconSize, kIconSize);
    const Vector2 c{64, 66};
    // The heart of a life that is gone: grey, split down the middle.
    Shape heart = Shape::Heart(c, 104);
    Shape crack = Shape::Polyline({{64, 30}, {56, 52}, {70, 66}, {58, 84}, {64, 110}}, 7);
    // Painted whole and slightly larger, this dark heart serves twice: as the outline, and as the
    // colour seen through the crack that is cut out of the grey heart above it.
    art.Fill(heart.Grown(4), Rgb(0x3A3650));
    art.Fill(heart.Subtract(crack), Paint::Radial({c.x - 18, c.y - 20}, 80, Gradient{{0.0f, Rgb(0xC8C4D8)}, {1.0f, Rgb(0x6A6680)}}));
    art.Fill(Shape::Ellipse({c.x - 24, c.y - 20}, {12, 7}).Rotated({c.x - 24, c.y - 20}, -40), Color{1, 1, 1, 0.5f});
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas PopupArt::Finger() {
    Canvas art(kIconSize, kIconSize);
    // A hand pointing up and to the right: the fist, the raised finger and the cuff.
    Shape fist = Shape::RoundedRect({34, 58, 86, 104}, 18);
    Shape finger = Shape::RoundedRect({60, 14, 80, 70}, 10);
    Shape thumb = Shape::RoundedRect({24, 60, 50, 80}, 10).Rotated({37, 70}, -25);
    // The thumb has already been turned about its own centre. Hand and cuff then turn by the same
    // 20 degrees about the same point, which keeps the wrist closed; change both or neither.
    Shape hand = fist.Union(finger).Union(thumb).Rotated({64, 64}, 20);
    Shape cuff = Shape::RoundedRect({38, 100, 86, 120}, 6).Rotated({64, 64}, 20);
    // One outline for the union of hand and cuff, so no dark line is grown around each part
    // separately where they meet.
    art.Fill(hand.Union(cuff).Grown(4), Rgb(0x24105E));
    art.Fill(hand, Paint::Linear({0, 14}, {0, 110}, Gradient(kWhite, Rgb(0xD8D4F0))));
    art.Fill(cuff, Paint::Linear({0, 100}, {0, 124}, Gradient(Rgb(0x8A6CF0), Rgb(0x4A2EA8))));
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas PopupArt::WifiOff() {
    Canvas art(kIconSize, kIconSize);
    const Vector2 c{64, 96};
    Shape fan = Shape::Circle(c, 10);
    for (float r : {30.0f, 52.0f}) {
        // The triangle keeps the upward quarter of each ring. Its far side is about 90 * cos(45) =
        // 63.6 from the centre, just outside the larger arc; a bigger ring would be cut flat
        // unless the 90 grows too.
        fan = fan.Union(Shape::Ring(c, r, 11).Intersect(Shape::Polygon({c, OnCircle(c, 90, 225), OnCircle(c, 90, 315)})));
    }
    art.Fill(fan.Grown(4), Rgb(0x24105E));
    art.Fill(fan, Paint::Linear({0, 40}, {0, 106}, Gradient(Rgb(0x8A6CF0), Rgb(0x4A2EA8))));
    // The fan is not cut for the bar as in IconButton; a white edge under the red keeps the two
    // apart.
    art.Fill(StrikeOut().Grown(4), kWhite);
    art.Fill(StrikeOut(), Rgb(0xF0283C));
    return WithShadow(art, {0, 3}, 4, kShadow);
}

void PopupArt::Generate(SpriteOutput& out) {
    const int buttonInset = 38;
    // The six colours are given by position, so their order must match the fields of
    // UiArt::ButtonColours.
    const UiArt::ButtonColours blue{Rgb(0x6EC8FF), Rgb(0x2E86E0), Rgb(0x58B0F0), Rgb(0x2470C0), Rgb(0x1A4E9A), Rgb(0x0E2E66)};
    const UiArt::ButtonColours orange{Rgb(0xFFD25A), Rgb(0xF0901E), Rgb(0xF0BE48), Rgb(0xD07A14), Rgb(0xA8540A), Rgb(0x6A3004)};
    const UiArt::ButtonColours red{Rgb(0xFF8A8A), Rgb(0xE0323C), Rgb(0xF07070), Rgb(0xC0262E), Rgb(0x8A141C), Rgb(0x560A10)};
    out.Add(SlicedPopupSprite("button_blue", buttonInset, buttonInset), UiArt::Button(false, blue));
    out.Add(SlicedPopupSprite("button_orange", buttonInset, buttonInset), UiArt::Button(false, orange));
    out.Add(SlicedPopupSprite("button_red", buttonInset, buttonInset), UiArt::Button(false, red));
    out.Add(SlicedPopupSprite("ribbon", 60, 40), Ribbon());
    out.Add(SlicedPopupSprite("banner", 20, 40), Banner());

    const Color redLight = Rgb(0xFF7A7A), redDark = Rgb(0xD0202C), redRim = Rgb(0x5A0A10);
    const Color purpleLight = Rgb(0xA88CFF), purpleDark = Rgb(0x5A3CC8), purpleRim = Rgb(0x24105E);
    out.Add(PopupSprite("close"), IconButton(Cross(), redLight, redDark, redRim, false));
    out.Add(PopupSprite("icon_pause"), IconButton(PauseBars(), purpleLight, purpleDark, purpleRim, false));
    out.Add(PopupSprite("icon_music_on"), IconButton(Note(), purpleLight, purpleDark, purpleRim, false));
    // The on and off pictures differ in the last argument alone, so swapping one for the other
    // does not move the symbol.
    out.Add(PopupSprite("icon_music_off"), IconButton(Note(), purpleLight, purpleDark, purpleRim, true));
    out.Add(PopupSprite("icon_sound_on"), IconButton(Speaker(), purpleLight, purpleDark, purpleRim, false));
    out.Add(PopupSprite("icon_sound_off"), IconButton(Speaker(), purpleLight, purpleDark, purpleRim, true));
    // From here on the symbols come without a round button of their own.
    out.Add(PopupSprite("icon_play"), Glyph(PlayTriangle()));
    out.Add(PopupSprite("icon_retry"), Glyph(RetryArrow()));
    out.Add(PopupSprite("icon_home"), Glyph(House()));
    out.Add(PopupSprite("icon_video"), Glyph(Camera()));
    out.Add(PopupSprite("heart_lost"), LostHeart());
    out.Add(PopupSprite("finger"), Finger());
    out.Add(PopupSprite("wifi_off"), WifiOff());
}

}  // namespace artgen

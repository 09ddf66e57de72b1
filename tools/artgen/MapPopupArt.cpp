/*
 * Draws a set of interface sprites from vector shapes and hands them to the SpriteOutput passed to
 * Generate. A drawing function makes its own Canvas and paints back to front, so later fills cover
 * earlier ones. RoundFace gives the round pieces a common button body, and PopupSprite supplies
 * the name, folder, scale and optional slice border stored with a canvas. The four pieces with a
 * slice border get no drop shadow; the fixed-size ones finish with WithShadow.
 */
#include "tools/artgen/MapPopupArt.h"

#include "tools/artgen/GlossyBall.h"


namespace artgen {
namespace {

const Color kShadow{0.0f, 0.0f, 0.1f, 0.35f};
const Color kOutline = Rgb(0x24105E);

// A sliceInset of 0 leaves the border at its default. A positive one is used for all four sides,
// so 19 on the 60 by 40 fill leaves a middle of 22 by 2 pixels.
SpriteInfo PopupSprite(const char* name, int sliceInset = 0) {
    SpriteInfo info;
    info.name = name;
    info.folder = "MapPopup";
    info.pixelsPerUnit = kUiPixelsPerUnit;
    if (sliceInset > 0) info.border = SpriteInfo::Border{sliceInset, sliceInset, sliceInset, sliceInset};
    return info;
}

// A glossy round button face in two tones, with the outline of every interface piece.
void RoundFace(Canvas& art, Vector2 c, float r, Color light, Color dark) {
    // The darker disc goes first and 5 pixels lower, so only its bottom edge stays visible as the
    // button's thickness. Callers must leave room for it: centre 38 and radius 33 reach down to 76
    // of 80 pixels.
    art.Fill(Shape::Circle({c.x, c.y + 5}, r), Darken(dark, 0.35f));
    art.Fill(Shape::Circle(c, r), Paint::Linear({0, c.y - r}, {0, c.y + r}, Gradient(light, dark)));
    art.Fill(Shape::Ring(c, r - 1.5f, 3), kOutline);
    art.Fill(Shape::Ellipse({c.x, c.y - r * 0.45f}, {r * 0.6f, r * 0.3f}), Color{1, 1, 1, 0.35f});
}

Canvas ProgressBack() {
    Canvas art(120, 54);
    Shape bar = Shape::RoundedRect({3, 3, 117, 51}, 24);
    art.Fill(bar, Rgb(0x4A2E8A));
    // The groove is inset 4 pixels from the bar and its corner radius drops by the same 4, from 24
    // to 20, which keeps the rim even round the corners. Its height of 40 equals that of the
    // ProgressFill canvas.
    art.Fill(Shape::RoundedRect({7, 7, 113, 47}, 20), Paint::Linear({0, 7}, {0, 47}, Gradient(Rgb(0x2A1660), Rgb(0x3E2680))));
    art.Fill(bar.Subtract(bar.Grown(-2.5f)), kOutline);
    return art;
}

Canvas ProgressFill() {
    Canvas art(60, 40);
    // The corners end at 1 + 18 = 19 pixels, the slice inset Generate passes, so they stay out of
    // the stretched middle.
    Shape bar = Shape::RoundedRect({1, 1, 59, 39}, 18);
    art.Fill(bar, Paint::Linear({0, 1}, {0, 39}, Gradient{{0.0f, Rgb(0xFFF27A)}, {0.5f, Rgb(0xFFC21E)}, {1.0f, Rgb(0xF08A00)}}));
    art.Fill(Shape::RoundedRect({8, 5, 52, 14}, 5), Color{1, 1, 1, 0.45f});
    return art;
}

Canvas ProgressMark() {
    Canvas art(80, 80);
    RoundFace(art, {40, 38}, 33, Rgb(0x9AE86A), Rgb(0x2EA030));
    art.Fill(Shape::Star({40, 38}, 20, 9, 5), Color{1, 1, 1, 0.3f});
    return WithShadow(art, {0, 2}, 3, kShadow);
}

Canvas GiftBadge() {
    Canvas art(176, 176);
    const Vector2 c{88, 88};
    Shape burst = Shape::Star(c, 80, 62, 14);
    // Painted before the burst itself, so only a rim 3 pixels wide remains as the outline.
    art.Fill(burst.Grown(3), kOutline);
    art.Fill(burst, Paint::Radial({c.x - 20, c.y - 24}, 90,
                                  Gradient{{0.0f, Rgb(0xFFF4A0)}, {0.55f, Rgb(0xFFB020)}, {1.0f, Rgb(0xE86A00)}}));
    art.Fill(Shape::Circle(c, 54), Paint::Linear({0, c.y - 54}, {0, c.y + 54}, Gradient(Rgb(0xFF6A8A), Rgb(0xC81E50))));
    art.Fill(Shape::Ring(c, 53, 3), kOutline);
    art.Fill(Shape::Ellipse({c.x - 18, c.y - 30}, {22, 9}).Rotated({c.x - 18, c.y - 30}, -20), Color{1, 1, 1, 0.45f});
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas Stage() {
    Canvas art(160, 160);
    Shape stage = Shape::RoundedRect({4, 4, 156, 156}, 36);
    // The stops at 0.62 and 0.63 lie about 1.5 pixels apart over the 152 pixel height, which makes
    // a sharp horizon near y = 98 instead of a blend from sky to grass.
    art.Fill(stage, Paint::Linear({0, 4}, {0, 156}, Gradient{{0.0f, Rgb(0xBFE6FF)}, {0.62f, Rgb(0xE8F6FF)}, {0.63f, Rgb(0x9AD86A)},
                                                             {1.0f, Rgb(0x5AAA3A)}}));
    art.Fill(stage.Subtract(stage.Grown(-3)), Color{0.3f, 0.2f, 0.55f, 0.7f});
    return art;
}

Canvas Cover() {
    Canvas art(560, 340);
    // A cluster of bubbles resting on a hill: the level waits to be played.
    art.Fill(Shape::Ellipse({280, 330}, {300, 90}), Paint::Linear({0, 240}, {0, 340}, Gradient(Rgb(0x8AD860), Rgb(0x4A9A30))));
    const struct {
        float x, y, r;
        uint32_t colour;
    } balls[] = {{200, 230, 56, 0x2A70D8}, {320, 224, 60, 0xD8283A}, {260, 130, 58, 0xE8B800}, {380, 120, 44, 0x7A3AD8},
                 {140, 140, 42, 0x2AA040}};
    // Array order is stacking order. The first three outlined balls overlap slightly, and the
    // later one covers the edge of the earlier.
    for (const auto& b : balls) {
        art.Fill(Shape::Circle({b.x, b.y}, b.r + 3), kOutline);
        GlossyBall({b.x, b.y}, b.r, Rgb(b.colour)).Paint(art);
    }
    return WithShadow(art, {0, 4}, 5, kShadow);
}

// Only '+' and 'g' are tested; any other kind, including the 'u' Generate passes, draws the upward
// arrow. The centre sits at 45 instead of 48 to leave space below for the button's lower edge and
// the shadow.
Canvas SmallRound(char kind) {
    Canvas art(96, 96);
    const Vector2 c{48, 45};
    const Color ink{1, 1, 1, 1};
    if (kind == '+') {
        RoundFace(art, c, 38, Rgb(0x9AE86A), Rgb(0x2EA030));
        art.Fill(Shape::Segment({30, 45}, {66, 45}, 12).Union(Shape::Segment({48, 27}, {48, 63}, 12)), ink);
    } else if (kind == 'g') {
        RoundFace(art, c, 40, Rgb(0xB8A0FF), Rgb(0x5A3AC8));
        Shape gear = Shape::Star(c, 28, 21, 8).Grown(-2).Grown(2).Subtract(Shape::Circle(c, 9));
        art.Fill(gear, ink);
    } else {
        RoundFace(art, c, 40, Rgb(0x8AD0FF), Rgb(0x2A70D8));
        art.Fill(Shape::Polygon({{48, 20}, {70, 46}, {56, 46}, {56, 70}, {40, 70}, {40, 46}, {26, 46}}), ink);
    }
    return WithShadow(art, {0, 2}, 3, kShadow);
}

Canvas CounterBack() {
    Canvas art(120, 76);
    Shape pill = Shape::RoundedRect({3, 3, 117, 73}, 34);
    art.Fill(pill, Color{0.1f, 0.05f, 0.3f, 0.7f});
    // Subtracting the shrunken pill leaves a 3 pixel band inside the edge, so the rim does not
    // widen the piece.
    art.Fill(pill.Subtract(pill.Grown(-3)), Color{1, 1, 1, 0.5f});
    return art;
}

}  // namespace

void MapPopupArt::Generate(SpriteOutput& out) {

    // The inset must match the corners drawn in the function beside it: change a corner radius
    // there and this number has to follow.
    out.Add(PopupSprite("progress_back", 26), ProgressBack());
    out.Add(PopupSprite("progress_fill", 19), ProgressFill());
    out.Add(PopupSprite("progress_mark"), ProgressMark());
    out.Add(PopupSprite("gift_badge"), GiftBadge());
    out.Add(PopupSprite("stage", 40), Stage());
    out.Add(PopupSprite("cover"), Cover());
    out.Add(PopupSprite("plus_button"), SmallRound('+'));
    out.Add(PopupSprite("gear_button"), SmallRound('g'));
    out.Add(PopupSprite("icon_update"), SmallRound('u'));
    out.Add(PopupSprite("counter_back", 34), CounterBack());
}

}  // namespace artgen

/*
 * Paints the interface pieces: a button in two states, a panel, a top bar and the star, heart and
 * coin icons. Each painter builds its picture from back to front on a fixed-size canvas and passes
 * it through WithShadow last, so the shadow follows the complete outline. Generate pairs the
 * pictures with their sprite data. For the stretchable pieces that data includes nine-slice insets
 * derived from the same corner radii the painters use, so radius and inset have to stay in step.
 */
#include "tools/artgen/UiArt.h"

#include "tools/artgen/GlossyBall.h"

namespace artgen {

namespace {

constexpr int kButtonWidth = 192, kButtonHeight = 104;
constexpr float kButtonRadius = 30;
constexpr int kPanelSize = 192;
constexpr float kPanelRadius = 40;
constexpr int kTopBarWidth = 720, kTopBarHeight = 168;
constexpr int kIconSize = 128;

const Color kUiShadow{0.0f, 0.0f, 0.1f, 0.35f};

SpriteInfo UiSprite(const char* name) {
    SpriteInfo info;
    info.name = name;
    info.folder = "UI";
    info.pixelsPerUnit = kUiPixelsPerUnit;
    return info;
}

// One inset serves all four sides, so twice its value must stay below the shorter side of the
// picture or no stretchable middle is left. The button has 2 x 38 = 76 of its 104 pixels of
// height.
SpriteInfo SlicedUiSprite(const char* name, int inset) {
    SpriteInfo info = UiSprite(name);
    info.border = SpriteInfo::Border{inset, inset, inset, inset};
    return info;
}

}  // namespace

// The values are positional, so their order has to follow the fields of ButtonColours.
const UiArt::ButtonColours UiArt::kGreenButton{Rgb(0x8CEB5A), Rgb(0x3CB52E), Rgb(0x6ED24A),
                                               Rgb(0x2E9A24), Rgb(0x1E7A1E), Rgb(0x145414)};

Canvas UiArt::Button(bool pressed) { return Button(pressed, kGreenButton); }

Canvas UiArt::Button(bool pressed, const ButtonColours& colours) {
    Canvas art(kButtonWidth, kButtonHeight);
    // A chunky candy button: a darker base below the face gives it depth; pressing
    // sinks the face onto the base.
    const float depth = pressed ? 3.0f : 9.0f;
    // The face is 89 pixels high in both states, from 2 to 91 at rest and from 8 to 97 when
    // pressed, so it slides down 6 pixels without changing size. The bottom edge stays at 100, and
    // a swap of the two sprites does not make the button jump.
    const float top = pressed ? 8.0f : 2.0f;
    const float bottom = kButtonHeight - 4.0f;
    Rect face{4, top, kButtonWidth - 4.0f, bottom - depth};
    // The base is the face's own shape moved down by depth, so only a strip of that height shows
    // below the face.
    art.Fill(Shape::RoundedRect({4, top + depth, kButtonWidth - 4.0f, bottom}, kButtonRadius), colours.base);
    Shape faceShape = Shape::RoundedRect(face, kButtonRadius);
    Color light = pressed ? colours.pressedLight : colours.light;
    Color dark = pressed ? colours.pressedDark : colours.dark;
    art.Fill(faceShape, Paint::Linear({0, face.y0}, {0, face.y1}, Gradient(light, dark)));
    // Glossy band over the upper half.
    Shape gloss = Shape::RoundedRect({face.x0 + 10, face.y0 + 5, face.x1 - 10, (face.y0 + face.y1) * 0.5f}, kButtonRadius - 10);
    art.Fill(gloss, Paint::Linear({0, face.y0}, {0, (face.y0 + face.y1) * 0.5f},
                                  Gradient{{0.0f, Color{1, 1, 1, pressed ? 0.35f : 0.55f}}, {1.0f, Color{1, 1, 1, 0.08f}}}));
    // The rim runs around face and base together. Taking a copy shrunk by 3 pixels out of the
    // outline leaves a thin band, painted after the gloss so that the gloss cannot lighten it.
    Shape whole = Shape::RoundedRect({4, top, kButtonWidth - 4.0f, bottom}, kButtonRadius);
    art.Fill(whole.Subtract(whole.Grown(-3)), colours.rim);
    return WithShadow(art, {0, 2}, 4, kUiShadow);
}

Canvas UiArt::Panel() {
    Canvas art(kPanelSize, kPanelSize);
    const float s = kPanelSize;
    // The bottom margin is 8 pixels against 4 on the other sides, which gives the shadow, shifted
    // 3 pixels down, more room.
    Shape frame = Shape::RoundedRect({4, 4, s - 4, s - 8}, kPanelRadius);
    art.Fill(frame, Paint::Linear({0, 4}, {0, s - 8}, Gradient(Rgb(0x8A6CF0), Rgb(0x4A2EA8))));
    art.Fill(frame.Subtract(frame.Grown(-2.5f)), Rgb(0x24105E));
    // The face lies 12 pixels inside the frame on every side and its radius is smaller by the same
    // 12, so the two corners share a centre and the frame keeps an even width around the bend.
    Shape inner = Shape::RoundedRect({16, 16, s - 16, s - 20}, kPanelRadius - 12);
    art.Fill(inner, Paint::Linear({0, 16}, {0, s - 20}, Gradient(Rgb(0xFFF8E8), Rgb(0xF2E2C4))));
    // Inner shadow under the frame's top edge, so the face looks set in.
    art.Fill(inner.Subtract(inner.Grown(-6).Rotated({s * 0.5f, s * 0.5f}, 0)),
             Paint::Linear({0, 16}, {0, 30}, Gradient{{0.0f, Color{0.3f, 0.2f, 0.5f, 0.35f}}, {1.0f, Color{0.3f, 0.2f, 0.5f, 0.0f}}}));
    art.Fill(inner.Subtract(inner.Grown(-1.5f)), Color{0.3f, 0.15f, 0.55f, 0.6f});
    // Highlight on the frame's top edge.
    art.Fill(Shape::RoundedRect({kPanelRadius, 7, s - kPanelRadius, 10}, 1.5f), Color{1, 1, 1, 0.45f});
    return WithShadow(art, {0, 3}, 5, kUiShadow);
}

// The bar's shape begins at y = -60 with a radius of 48, so its upper corners end at -12, above
// the canvas, and only the lower ones are seen.
Canvas UiArt::TopBar() {
    Canvas art(kTopBarWidth, kTopBarHeight);
    const float w = kTopBarWidth, h = kTopBarHeight;
    // Hangs from the top edge: square at the top, rounded at the bottom.
    Shape bar = Shape::RoundedRect({0, -60, w, h - 10}, 48);
    art.Fill(bar, Paint::Linear({0, 0}, {0, h - 10},
                                Gradient{{0.0f, Rgb(0x5A3CC8)}, {0.7f, Rgb(0x7A5AE8)}, {1.0f, Rgb(0x4A2EA8)}}));
    // The band along the shape's top edge falls outside the canvas as well, so the rim shows only
    // at the sides and the bottom.
    art.Fill(bar.Subtract(bar.Grown(-4)), Rgb(0x24105E));
    art.Fill(Shape::RoundedRect({16, h - 30, w - 16, h - 24}, 3), Color{1, 1, 1, 0.25f});
    // Faint sparkle pattern so the bar is not a flat slab.
    for (int i = 0; i < 14; ++i) {
        // The fourteen stars run from x = 40 to 40 + 13 x 49 = 677, leaving nearly equal margins
        // of 40 and 43 pixels in the 720 pixel bar.
        float x = 40.0f + 49.0f * static_cast<float>(i);
        float y = (i % 2 == 0) ? 40.0f : 90.0f;
        art.Fill(Shape::Star({x, y}, 6, 1.5f, 4), Color{1, 1, 1, 0.12f});
    }
    return WithShadow(art, {0, 4}, 6, kUiShadow);
}

Canvas UiArt::Star(bool filled) {
    Canvas art(kIconSize, kIconSize);
    const Vector2 c{64, 67};
    // Both states start from this one shape, so a filled star can replace an empty one without any
    // shift in outline.
    Shape star = Shape::Star(c, 54, 25, 5).Grown(-5).Grown(5);
    if (filled) {
        // The grown copy goes underneath, and the 4 pixels that the fill does not cover become the
        // outline.
        art.Fill(star.Grown(4), Rgb(0x8A4200));
        art.Fill(star, Paint::Radial({c.x - 10, c.y - 18}, 70, Gradient{{0.0f, Rgb(0xFFF8A8)}, {0.5f, Rgb(0xFFD21E)}, {1.0f, Rgb(0xF08A00)}}));
        // Bevel: the lower half of each arm a touch darker.
        art.Fill(star.Intersect(Shape::RoundedRect({0, c.y + 4, 128, 128}, 0)), Color{0.8f, 0.35f, 0.0f, 0.18f});
        art.Fill(Shape::Ellipse({c.x - 14, c.y - 16}, {12, 6}).Rotated({c.x - 14, c.y - 16}, -30), Color{1, 1, 1, 0.75f});
        art.Fill(Shape::Circle({c.x + 18, c.y - 4}, 3), Color{1, 1, 1, 0.7f});
    } else {
        art.Fill(star.Grown(4), Color{0.1f, 0.08f, 0.25f, 0.85f});
        art.Fill(star, Paint::Linear({0, c.y - 54}, {0, c.y + 40}, Gradient(Rgb(0x7A7496), Rgb(0x4A4466))));
        art.Fill(star.Subtract(star.Grown(-3)), Color{0, 0, 0, 0.25f});
    }
    return WithShadow(art, {0, 3}, 4, kUiShadow);
}

Canvas UiArt::Heart() {
    Canvas art(kIconSize, kIconSize);
    const Vector2 c{64, 66};
    Shape heart = Shape::Heart(c, 104);
    art.Fill(heart.Grown(4), Rgb(0x7A0A1E));
    art.Fill(heart, Paint::Radial({c.x - 18, c.y - 20}, 80, Gradient{{0.0f, Rgb(0xFF8A96)}, {0.45f, Rgb(0xF0283C)}, {1.0f, Rgb(0xA8102A)}}));
    // The highlight is rotated about its own centre, so it tilts without leaving its place. It
    // sits at the upper left, where the fill's gradient is lightest.
    art.Fill(Shape::Ellipse({c.x - 24, c.y - 20}, {13, 8}).Rotated({c.x - 24, c.y - 20}, -40), Color{1, 1, 1, 0.8f});
    art.Fill(Shape::Circle({c.x - 36, c.y - 4}, 3.5f), Color{1, 1, 1, 0.7f});
    return WithShadow(art, {0, 3}, 4, kUiShadow);
}

Canvas UiArt::Coin() {
    Canvas art(kIconSize, kIconSize);
    // The face spans y 8 to 116 and the edge below it ends at 121, which leaves 7 pixels for the
    // shadow.
    const Vector2 c{64, 62};
    // Edge of the coin showing below its face gives it thickness.
    art.Fill(Shape::Circle({c.x, c.y + 5}, 54), Rgb(0xA85A00));
    art.Fill(Shape::Circle(c, 54), Paint::Linear({c.x - 54, c.y - 54}, {c.x + 54, c.y + 54},
                                                 Gradient{{0.0f, Rgb(0xFFF2A0)}, {0.5f, Rgb(0xFFC81E)}, {1.0f, Rgb(0xE08A00)}}));
    // This gradient runs from lower right to upper left, against the face's, so the ring is dark
    // where the face is light and stands out as relief.
    art.Fill(Shape::Ring(c, 42, 4), Paint::Linear({c.x + 42, c.y + 42}, {c.x - 42, c.y - 42},
                                                  Gradient(Rgb(0xFFF2A0), Rgb(0xB86A00))));
    // Embossed star: dark offset below, light face on top.
    Shape star = Shape::Star(c, 28, 12, 5).Grown(-2).Grown(2);
    art.Fill(star.Rotated(c, 0).Grown(1), Color{0.6f, 0.3f, 0.0f, 0.7f});
    art.Fill(star, Paint::Linear({c.x, c.y - 28}, {c.x, c.y + 24}, Gradient(Rgb(0xFFF7C0), Rgb(0xFFB000))));
    art.Fill(Shape::Ring(c, 53, 2), Color{0.55f, 0.28f, 0.0f, 0.8f});
    art.Fill(Shape::Ellipse({c.x - 22, c.y - 30}, {14, 6}).Rotated({c.x - 22, c.y - 30}, -35), Color{1, 1, 1, 0.7f});
    return WithShadow(art, {0, 3}, 4, kUiShadow);
}

void UiArt::Generate(SpriteOutput& out) {
    // The inset is 38. The pressed face starts at y = 8 and its 30 pixel corner ends exactly
    // there, so the round corners stay out of the stretched area.
    out.Add(SlicedUiSprite("button_normal", static_cast<int>(kButtonRadius) + 8), Button(false));
    out.Add(SlicedUiSprite("button_pressed", static_cast<int>(kButtonRadius) + 8), Button(true));
    // The inset of 56 holds the corners, which end 44 pixels in, and also the ends of the frame's
    // highlight at 40 pixels from each side.
    out.Add(SlicedUiSprite("panel", static_cast<int>(kPanelRadius) + 16), Panel());
    SpriteInfo top = UiSprite("topbar_bg");
    // The order is left, bottom, right, top. The 56 pixels at the sides cover the 48 pixel
    // corners, and the top needs no inset because the bar is square there.
    top.border = SpriteInfo::Border{56, 40, 56, 0};
    top.pivotY = 1.0f;  // hangs from the top of the screen
    out.Add(top, TopBar());
    out.Add(UiSprite("star_filled"), Star(true));
    out.Add(UiSprite("star_empty"), Star(false));
    out.Add(UiSprite("heart"), Heart());
    out.Add(UiSprite("coin"), Coin());
}

}  // namespace artgen

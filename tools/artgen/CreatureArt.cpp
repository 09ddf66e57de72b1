/*
 * Paints the kitten and the ghost, and builds the bubbles that hold a kitten. Kitten returns a
 * bare figure on a clear cell; Buddy and ColourBuddy paint a backing, draw that figure over it,
 * put the glass effects on top and add the drop shadow last. That order is what makes the kitten
 * look enclosed. Ghost is drawn on its own from a united body shape. Generate hands the finished
 * Buddy and Ghost canvases to the sprite output.
 */
#include "tools/artgen/CreatureArt.h"

#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/FaceKit.h"
#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/Resample.h"

namespace artgen {

// The values follow the field order of KittenLook: fur, furDark, shadow, stripes, iris. The
// stripes are partly transparent so the shading of the fur shows through.
KittenLook KittenLook::Ginger() { return {Rgb(0xFFB347), Rgb(0xE07A1F), Rgb(0xB0480A), Color{0.85f, 0.45f, 0.1f, 0.8f}, Rgb(0x3A7BD5)}; }

// Gives back the figure without a shadow, because the callers draw it into a bubble and shade the
// whole picture once. A shadow added here would show up inside the glass.
Canvas CreatureArt::Kitten(const KittenLook& look) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Ears, round head, face.
    const Color fur = look.fur;
    const Color furDark = look.furDark;
    // The head sits 6 below the cell centre to leave room for the ears. Most of the face is placed
    // from this point, but the paws are placed from c.
    Vector2 head{c.x, c.y + 6};
    float hr = 34.0f;
    for (float side : {-1.0f, 1.0f}) {
        // Both base corners lie within the head's radius of 34: (30, -12) is about 32 from its
        // centre and (6, -28) about 29. The face painted later therefore hides the base, and only
        // the tip stands out.
        Shape ear = Shape::Polygon({{head.x + side * 30, head.y - 12}, {head.x + side * 26, head.y - 44},
                                    {head.x + side * 6, head.y - 28}})
                        .Grown(-2.0f)
                        .Grown(2.0f);
        art.Fill(ear, furDark);
        Shape inner = Shape::Polygon({{head.x + side * 25, head.y - 17}, {head.x + side * 24, head.y - 36},
                                      {head.x + side * 12, head.y - 26}});
        art.Fill(inner, Rgb(0xFF9AA8));
    }
    // All lighting values have to be set before PaintBody uses them. The low specular value keeps
    // the fur matte, unlike a glass ball.
    GlossyBall face(head, hr, fur);
    face.Look().shadow = look.shadow;
    face.Look().ambient = 0.5f;
    face.Look().diffuse = 0.6f;
    face.Look().specular = 0.2f;
    // The forehead stripes that follow use Atop, which colours only pixels already painted, so the
    // head must be down before them.
    face.PaintBody(art);
    // Stripes on the forehead.
    for (float dx : {-9.0f, 0.0f, 9.0f})
        art.Fill(Shape::Segment({head.x + dx, head.y - hr + 3}, {head.x + dx * 0.8f, head.y - hr + 12}, 4.0f),
                 look.stripes, BlendMode::Atop);
    // Light muzzle.
    art.Fill(Shape::Ellipse({head.x, head.y + 14}, {17, 11}), Rgb(0xFFE4C0));
    PaintEye(art, {head.x - 13, head.y - 2}, 7.5f, look.iris);
    PaintEye(art, {head.x + 13, head.y - 2}, 7.5f, look.iris);
    PaintCheek(art, {head.x - 22, head.y + 10}, 7);
    PaintCheek(art, {head.x + 22, head.y + 10}, 7);
    art.Fill(Shape::Polygon({{head.x - 3.5f, head.y + 7}, {head.x + 3.5f, head.y + 7}, {head.x, head.y + 11}}).Grown(1),
             Rgb(0xE8557A));
    art.Fill(SmileShape({head.x, head.y + 13}, 9), Rgb(0x6A3420));
    // Whiskers.
    for (float side : {-1.0f, 1.0f}) {
        // The upper whisker rises 3 towards its end and the lower one drops 2, so each pair fans
        // out.
        art.Fill(Shape::Segment({head.x + side * 18, head.y + 12}, {head.x + side * 34, head.y + 9}, 1.3f),
                 Color{0.4f, 0.22f, 0.1f, 0.6f});
        art.Fill(Shape::Segment({head.x + side * 18, head.y + 16}, {head.x + side * 33, head.y + 18}, 1.3f),
                 Color{0.4f, 0.22f, 0.1f, 0.6f});
    }
    // Little paws pressed against the glass.
    for (float side : {-1.0f, 1.0f}) {
        Vector2 paw{c.x + side * 20, c.y + 45};
        art.Fill(Shape::Ellipse(paw, {9, 7}), fur);
        // Subtracting the shrunken ellipse leaves a thin band inside the paw's edge, so the
        // outline does not make the paw bigger.
        art.Fill(Shape::Ellipse(paw, {9, 7}).Subtract(Shape::Ellipse(paw, {9, 7}).Grown(-1.2f)), furDark);
    }
    return art;
}

Canvas CreatureArt::Buddy() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Soft light inside the bubble so the kitten stands out on any colour.
    art.Fill(Shape::Circle(c, kBallRadius),
             Paint::Radial(c, kBallRadius, Gradient{{0.0f, Color{1.0f, 0.97f, 0.85f, 0.75f}},
                                                    {1.0f, Color{0.85f, 0.93f, 1.0f, 0.25f}}}));
    // The kitten's canvas has the same size as this one, so an offset of 0, 0 keeps both centres
    // together.
    art.Draw(Kitten(KittenLook::Ginger()), 0, 0);
    // Comes after the kitten; painted earlier, the glass would lie behind it.
    BubbleArt::PaintGlass(art);
    return WithShadow(art, {0, 3}, 4, Color{0.05f, 0.05f, 0.15f, 0.25f});
}

// The same ball object serves before and after the kitten: its body goes behind, its rim and
// highlights in front. The caller supplies the matching shadow colour.
Canvas CreatureArt::ColourBuddy(Color base, Color shadow) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    // A bubble tinted with its colour: solid at the edge, clear enough in the middle
    // that the kitten shows, so the colour reads first and the buddy second.
    GlossyBall ball(c, r, base);
    ball.Look().shadow = shadow;
    ball.PaintBody(art);
    // The pale disc fades to zero alpha at its own rim, so it melts into the ball without an edge.
    // The 0.75 stop falls at 0.6 of the ball's radius, and beyond it the full colour takes over.
    art.Fill(Shape::Circle(c, r * 0.8f),
             Paint::Radial(c, r * 0.8f, Gradient{{0.0f, WithAlpha(Lighten(base, 0.8f), 0.95f)},
                                                 {0.75f, WithAlpha(Lighten(base, 0.55f), 0.85f)},
                                                 {1.0f, WithAlpha(Lighten(base, 0.3f), 0.0f)}}));
    // Drawn smaller than in Buddy so that a band of the bubble's colour stays visible around the
    // kitten.
    DrawScaled(art, Kitten(KittenLook::Ginger()), {c.x, c.y + 4}, {c.x, c.y + 2}, 0.86f);
    ball.PaintRim(art);
    ball.PaintHighlights(art, 0.9f);
    return WithShadow(art, {0, 3}, 4, Color{0.05f, 0.05f, 0.15f, 0.35f});
}

Canvas CreatureArt::Ghost() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Glow: it floats, so it gets light rather than a shadow.
    art.Fill(Shape::Circle(c, 62), Paint::Radial(c, 62,
                                                 Gradient{{0.0f, Color{0.75f, 0.9f, 1.0f, 0.55f}},
                                                          {0.6f, Color{0.75f, 0.9f, 1.0f, 0.25f}},
                                                          {1.0f, Color{0.75f, 0.9f, 1.0f, 0.0f}}}));
    // Body: round head flowing into a wavy hem.
    Vector2 head{c.x, c.y - 8};
    float hr = 34.0f;
    const float hem = c.y + 34;
    // The rectangle starts at the head's centre, where the circle is widest, so the sides run
    // straight down without a step.
    Shape body = Shape::Circle(head, hr).Union(Shape::RoundedRect({head.x - hr, head.y, head.x + hr, hem}, 0));
    // Wavy hem: four bumps along the bottom edge.
    for (int i = 0; i < 4; ++i) {
        // Four bumps of radius 8.5 exactly span the body's width of 68: their centres lie at
        // -25.5, -8.5, 8.5 and 25.5 from head.x. A different count needs new factors here and in
        // the radius.
        float x = head.x - hr + hr * 0.25f + hr * 0.5f * static_cast<float>(i);
        body = body.Union(Shape::Circle({x, hem}, hr * 0.25f));
    }
    body = body.Grown(-1.5f).Grown(1.5f);
    art.Fill(body, Paint::Linear({head.x - hr, head.y - hr}, {head.x + hr, c.y + 40},
                                 Gradient{{0.0f, Color::White()}, {0.55f, Rgb(0xF0F2FF)}, {1.0f, Rgb(0xB8C4F0)}}));
    art.Fill(body.Subtract(body.Grown(-2.5f)), Color{0.45f, 0.5f, 0.85f, 0.6f});
    // Arms waving.
    for (float side : {-1.0f, 1.0f}) {
        // The arm is centred 4 outside the body's side but reaches back over it, so the two stay
        // joined. Multiplying the angle by side mirrors the tilt.
        Shape arm = Shape::Ellipse({head.x + side * (hr + 4), head.y + 18}, {9, 6})
                        .Rotated({head.x + side * (hr + 4), head.y + 18}, side * -30.0f);
        art.Fill(arm, Rgb(0xE6EAFF));
        art.Fill(arm.Subtract(arm.Grown(-1.8f)), Color{0.45f, 0.5f, 0.85f, 0.6f});
    }
    PaintEye(art, {head.x - 12, head.y + 2}, 8, Rgb(0x6A4FD0));
    PaintEye(art, {head.x + 12, head.y + 2}, 8, Rgb(0x6A4FD0));
    PaintCheek(art, {head.x - 22, head.y + 14}, 7);
    PaintCheek(art, {head.x + 22, head.y + 14}, 7);
    art.Fill(Shape::Ellipse({head.x, head.y + 18}, {5, 4}), Rgb(0x5A2A50));
    // The pink tongue sits 1.5 lower than the dark mouth and ends just inside it, leaving the dark
    // part mostly above.
    art.Fill(Shape::Ellipse({head.x, head.y + 19.5f}, {3, 2}), Rgb(0xFF7A9A));
    // Glossy highlight on the head.
    art.Fill(Shape::Ellipse({head.x - 14, head.y - 20}, {10, 5}).Rotated({head.x - 14, head.y - 20}, -30),
             Color{1, 1, 1, 0.9f});
    return art;
}

// Kitten and ColourBuddy are not added here; they only return canvases for callers to use.
void CreatureArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("bubble_buddy", "Bubbles"), Buddy());
    out.Add(CellSprite("ghost", "Bubbles"), Ghost());
}

}  // namespace artgen

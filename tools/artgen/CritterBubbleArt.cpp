/*
 * Paints five bubbles with creatures, each on its own cell-sized canvas, from back to front. Bog
 * shades a lumpy outline with a ball's shader, while Bog2 and RotMouse start from real ball bodies
 * and add features. BellCat and IceBuddy put CreatureArt's kitten over a pale disc and close it in
 * with glass or ice. Each picture gets its drop shadow as the last step, and Generate passes all
 * five to the sprite output.
 */
#include "tools/artgen/CritterBubbleArt.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/CreatureArt.h"
#include "tools/artgen/FaceKit.h"
#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/SpecialBubbleArt.h"

namespace artgen {

namespace {

// Shared by all the creatures here except BellCat, which uses a lighter shadow to suit its clear
// bubble.
const Color kShadow{0.05f, 0.05f, 0.15f, 0.35f};

// A blob: a ball with a lumpy top, shaded like one.
Shape Blob(Vector2 c, float r) {
    // Shrinking the circle by 4 and lowering it by 4 keeps its bottom at c.y + r, level with an
    // ordinary ball. The space gained at the top is for the lumps.
    Shape blob = Shape::Circle({c.x, c.y + 4}, r - 4);
    // The lumps sit at -160, -125, -90, -55 and -20 degrees, where -90 points up, so they spread
    // evenly over the top. Each reaches r - 1 from the lowered centre, 3 beyond the base circle.
    for (int i = 0; i < 5; ++i) blob = blob.Union(Shape::Circle(OnCircle({c.x, c.y + 4}, r - 16, -160.0f + 35.0f * static_cast<float>(i)), 15));
    return blob.Grown(-2).Grown(2);
}

}  // namespace

Canvas CritterBubbleArt::Bog() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    Shape blob = Blob(c, kBallRadius);
    // Used for its shader and highlights only. Painting its body would put a round ball over the
    // lumpy outline.
    GlossyBall shade(c, kBallRadius, Rgb(0x7A9A2A));
    shade.Look().shadow = Rgb(0x1A2A08);
    art.Fill(blob.Grown(1.5f), Rgb(0x1A2A08));
    art.Fill(blob, shade.Shader().AsPaint());
    // Swamp spots.
    for (auto [dx, dy, rr] : {std::tuple{-30.0f, -6.0f, 5.0f}, std::tuple{32.0f, 4.0f, 6.0f}, std::tuple{20.0f, -30.0f, 4.0f}}) {
        // Atop keeps the spots on pixels already painted, so none can spill past the blob's edge.
        art.Fill(Shape::Circle({c.x + dx, c.y + dy}, rr), Color{0.3f, 0.4f, 0.05f, 0.6f}, BlendMode::Atop);
    }
    // Wide open hungry mouth with two fangs and a tongue.
    Vector2 m{c.x, c.y + 20};
    // The rectangle cuts the ellipse off 8 above its centre, giving a flat upper lip over a round
    // lower jaw.
    Shape mouth = Shape::Ellipse(m, {28, 17}).Intersect(Shape::RoundedRect({m.x - 30, m.y - 8, m.x + 30, m.y + 20}, 0));
    art.Fill(mouth.Grown(2.5f), Rgb(0x1A2008));
    art.Fill(mouth, Rgb(0x4A0A18));
    // Clipped to the mouth so that the tongue stays behind the lower lip if either shape is
    // resized.
    art.Fill(Shape::Ellipse({m.x, m.y + 10}, {14, 6}).Intersect(mouth), Rgb(0xFF6A8A));
    for (float side : {-1.0f, 1.0f})
        art.Fill(Shape::Polygon({{m.x + side * 16, m.y - 7}, {m.x + side * 8, m.y - 7}, {m.x + side * 12, m.y + 3}}), Color::White());
    PaintEye(art, {c.x - 16, c.y - 12}, 10, Rgb(0xE0A020));
    PaintEye(art, {c.x + 16, c.y - 12}, 10, Rgb(0xE0A020));
    shade.PaintHighlights(art, 0.6f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas CritterBubbleArt::Bog2() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0x5A4A7A));
    ball.Look().shadow = Rgb(0x140A24);
    ball.PaintBody(art);
    // Mud dripping off the bottom half.
    std::vector<Vector2> edge;
    // Runs to 24 inclusive so that the last point lands exactly on the ball's right side. The
    // factor 1.3 gives about five waves across, between 15 and 25 below the centre.
    for (int i = 0; i <= 24; ++i) {
        float x = c.x - r + 2.0f * r * static_cast<float>(i) / 24.0f;
        edge.push_back({x, c.y + 20 + 5.0f * std::sin(static_cast<float>(i) * 1.3f)});
    }
    // Right corner first, then left: the outline goes on round from the last wave point without
    // crossing itself. Both corners lie below the ball, and the clip to its disc trims the excess.
    edge.push_back({c.x + r, c.y + r + 2});
    edge.push_back({c.x - r, c.y + r + 2});
    art.Fill(Shape::Polygon(edge).Intersect(ball.Disc()), Color{0.35f, 0.22f, 0.1f, 0.75f}, BlendMode::Atop);
    // One big eye.
    Vector2 e{c.x, c.y - 16};
    art.Fill(Shape::Circle(e, 19), Rgb(0x140A24));
    art.Fill(Shape::Circle(e, 17), Paint::Radial({e.x - 5, e.y - 6}, 22, Gradient(Color::White(), Rgb(0xD8E0C8))));
    // Iris and pupil share a centre 2 right of and 2 below the eye's, which turns the gaze; move
    // them together.
    art.Fill(Shape::Circle({e.x + 2, e.y + 2}, 9), Rgb(0xD03A20));
    art.Fill(Shape::Circle({e.x + 2, e.y + 2}, 5), Rgb(0x140A24));
    art.Fill(Shape::Circle({e.x - 2, e.y - 2}, 2.5f), Color::White());
    art.Fill(Shape::Segment({e.x - 20, e.y - 24}, {e.x + 20, e.y - 20}, 4), Rgb(0x140A24));
    // Grin with a lolling tongue.
    Vector2 m{c.x, c.y + 18};
    // The ring is centred 14 above the mouth point, and the rectangle keeps only its lower arc,
    // which forms the grin.
    Shape grin = Shape::Ring({m.x, m.y - 14}, 24, 9).Intersect(Shape::RoundedRect({m.x - 30, m.y - 6, m.x + 30, m.y + 20}, 0));
    art.Fill(grin.Grown(1.5f), Rgb(0x140A24));
    art.Fill(grin, Rgb(0x6A0A20));
    // Unlike the one in Bog, this tongue is not clipped to the mouth, so it hangs out below the
    // grin.
    art.Fill(Shape::Ellipse({m.x + 8, m.y + 14}, {7, 9}), Rgb(0xFF6A8A));
    art.Fill(Shape::Segment({m.x + 8, m.y + 8}, {m.x + 8, m.y + 18}, 1.2f), Rgb(0xB02A4A));
    ball.PaintRim(art, 0.6f);
    ball.PaintHighlights(art, 0.6f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

// The head is lowered by 8 to make room for the ears. The tail is a ring with its upper left
// quarter cut away, which leaves an open curl.
Canvas CritterBubbleArt::RotMouse() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c{kCellCentre.x, kCellCentre.y + 8};
    const float hr = 44.0f;
    const Color fur = Rgb(0xA8A8B8);
    // Big round ears behind the head.
    for (float side : {-1.0f, 1.0f}) {
        // Ear and head centres are about 50 apart while their radii add up to 66, so they overlap.
        // Painting the ears first lets the head cover the join.
        Vector2 at{c.x + side * 36, c.y - 34};
        GlossyBall ear(at, 22, fur);
        ear.Look().shadow = Rgb(0x3A3A4A);
        ear.PaintBody(art);
        art.Fill(Shape::Circle({at.x + side * 1.5f, at.y + 2}, 14), Paint::Radial(at, 16, Gradient(Rgb(0xFFC0D0), Rgb(0xF08AA8))));
    }
    GlossyBall head(c, hr, fur);
    head.Look().shadow = Rgb(0x3A3A4A);
    head.PaintBody(art);
    art.Fill(Shape::Ellipse({c.x, c.y + 18}, {22, 15}), Rgb(0xE8E8F0));
    PaintEye(art, {c.x - 15, c.y - 6}, 8.5f, Rgb(0x3A2A2A));
    PaintEye(art, {c.x + 15, c.y - 6}, 8.5f, Rgb(0x3A2A2A));
    PaintCheek(art, {c.x - 26, c.y + 10}, 7);
    PaintCheek(art, {c.x + 26, c.y + 10}, 7);
    art.Fill(Shape::Ellipse({c.x, c.y + 9}, {6, 4.5f}), Rgb(0xF06A8A));
    // A single white block; the thin line drawn down its middle turns it into two teeth.
    art.Fill(Shape::RoundedRect({c.x - 5, c.y + 20, c.x + 5, c.y + 28}, 1.5f), Color::White());
    art.Fill(Shape::Segment({c.x, c.y + 20}, {c.x, c.y + 28}, 1.0f), Rgb(0x8A8A9A));
    art.Fill(SmileShape({c.x, c.y + 19}, 10), Rgb(0x3A2A2A));
    PaintWhiskers(art, {c.x, c.y + 14}, 16, 20, Color{0.25f, 0.25f, 0.3f, 0.7f});
    // Curly tail curling round the bottom: it spins.
    art.Fill(Shape::Ring({c.x + 34, c.y + 34}, 10, 3.5f).Subtract(Shape::RoundedRect({c.x + 20, c.y + 20, c.x + 34, c.y + 34}, 0)),
             Rgb(0xF08AA8));
    head.PaintHighlights(art, 0.5f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas CritterBubbleArt::BellCat() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    art.Fill(Shape::Circle(c, kBallRadius), Paint::Radial(c, kBallRadius, Gradient{{0.0f, Color{0.85f, 0.97f, 1.0f, 0.55f}},
                                                                                   {1.0f, Color{0.7f, 0.88f, 1.0f, 0.3f}}}));
    // Same field order as in Ginger: fur, furDark, shadow, stripes, iris.
    KittenLook grey{Rgb(0xD8D8E4), Rgb(0x7A7A8E), Rgb(0x4A4A66), Color{0.45f, 0.45f, 0.55f, 0.8f}, Rgb(0x3AB05A)};
    // Raised by 6 so that the collar and bell fit under the chin and still inside the bubble.
    art.Draw(CreatureArt::Kitten(grey), 0, -6);
    // Red collar with a golden bell under the chin.
    Vector2 b{c.x, c.y + 34};
    // The corner radius is half the band's height of 7, so the ends are fully round.
    art.Fill(Shape::RoundedRect({c.x - 24, c.y + 24, c.x + 24, c.y + 31}, 3.5f), Rgb(0xD02A3A));
    GlossyBall bell(b, 8.5f, Rgb(0xFFC81E));
    bell.Look().shadow = Rgb(0x8A4A00);
    bell.Look().specular = 0.9f;
    // Goes under the bell, so only the outer 1.5 stays visible as an outline.
    art.Fill(bell.Disc().Grown(1.5f), Rgb(0x6A3A00));
    bell.Paint(art);
    art.Fill(Shape::Segment({b.x - 6, b.y + 1}, {b.x + 6, b.y + 1}, 1.5f), Rgb(0x6A3A00));
    art.Fill(Shape::Circle({b.x, b.y + 4}, 1.8f), Rgb(0x3A2000));
    // Follows the bell as well as the kitten, so that both appear to be inside the bubble.
    BubbleArt::PaintGlass(art);
    return WithShadow(art, {0, 3}, 4, Color{0.05f, 0.05f, 0.15f, 0.25f});
}

Canvas CritterBubbleArt::IceBuddy() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // More opaque than the backing of the plain buddy, above all at the edge, which gives a frosty
    // look.
    art.Fill(Shape::Circle(c, kBallRadius), Paint::Radial(c, kBallRadius, Gradient{{0.0f, Color{0.9f, 0.97f, 1.0f, 0.8f}},
                                                                                   {1.0f, Color{0.6f, 0.82f, 1.0f, 0.6f}}}));
    art.Draw(CreatureArt::Kitten(KittenLook::Ginger()), 0, 0);
    // The ice is drawn over the kitten, so it appears frozen in rather than standing in front.
    art.Draw(SpecialBubbleArt::IceShell(), 0, 0);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

void CritterBubbleArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("bubble_bog", "Bubbles"), Bog());
    out.Add(CellSprite("bubble_bog2", "Bubbles"), Bog2());
    out.Add(CellSprite("bubble_rot_mouse", "Bubbles"), RotMouse());
    out.Add(CellSprite("bubble_bell_cat", "Bubbles"), BellCat());
    out.Add(CellSprite("bubble_ice_buddy", "Bubbles"), IceBuddy());
}

}  // namespace artgen

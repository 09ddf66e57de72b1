/*
 * Paints the cat's body parts as separate small pictures, from which a skeleton can be put
 * together, in ginger and partly in black. The painters take a Fur, so one routine serves both
 * coats, and PaintFurShape gives the parts their common shading and outline. Details are then laid
 * over the fur. Heads with headwear need a taller canvas, so their painters also report where the
 * face centre lies, and Generate turns that point into the sprite's pivot.
 */
#include "tools/artgen/CatArt.h"

#include <tuple>
#include <vector>

#include "tools/artgen/CharacterKit.h"
#include "tools/artgen/FaceKit.h"

namespace artgen {

namespace {

constexpr const char* kFolder = "Characters/Cat";
const Fur kGinger{Rgb(0xFFB347), Rgb(0xB0480A), Rgb(0x6A2A08)};
const Fur kBlack{Rgb(0x4A4258), Rgb(0x100818), Rgb(0x08040C)};
const Color kCream = Rgb(0xFFE8C8);

// Derived from the coat's own base colour, so stripes suit either fur; the 0.75 alpha lets the
// shading underneath show through.
Color StripeOf(const Fur& fur) { return WithAlpha(Darken(fur.base, 0.3f), 0.75f); }

Canvas Body(const Fur& fur) {
    Canvas art = PartCanvas(0.6f, 0.6f);
    const Vector2 c{art.Width() * 0.5f, art.Height() * 0.5f};
    Shape body = Shape::Ellipse({c.x, c.y + 3}, {26, 28}).Union(Shape::Ellipse({c.x, c.y - 9}, {21, 19}));
    PaintFurShape(art, body, {c.x, c.y}, 30, fur);
    // Atop paints only where the canvas already has colour, so belly and stripes can't spill
    // outside the body.
    art.Fill(Shape::Ellipse({c.x, c.y + 8}, {14, 18}), WithAlpha(kCream, 0.95f), BlendMode::Atop);
    // Two short stripes on each side run from the flank inwards. They start almost at the body's
    // edge, which is why they need Atop to be clipped there.
    for (float side : {-1.0f, 1.0f})
        for (float dy : {-6.0f, 4.0f})
            art.Fill(Shape::Segment({c.x + side * 25, c.y + dy}, {c.x + side * 17, c.y + dy + 3}, 3), StripeOf(fur), BlendMode::Atop);
    return art;
}

// The head drawn with its centre at `c` on a canvas that may be taller (hats).
void PaintHead(Canvas& art, Vector2 c, const Fur& fur) {
    // The offsets here and below are pixels from c, not from the canvas, which lets the plain head
    // and the taller ones share this code. The fur must come first, as the stripes are clipped to
    // it and the face is laid over it.
    Shape head = Shape::Ellipse({c.x, c.y + 1}, {29, 22});
    PaintFurShape(art, head, c, 30, fur);
    for (float dx : {-7.0f, 0.0f, 7.0f})
        art.Fill(Shape::Segment({c.x + dx, c.y - 21}, {c.x + dx * 0.8f, c.y - 13}, 3.2f), StripeOf(fur), BlendMode::Atop);
    art.Fill(Shape::Ellipse({c.x, c.y + 12}, {13, 8}), kCream);
    PaintCheek(art, {c.x - 19, c.y + 9}, 6);
    PaintCheek(art, {c.x + 19, c.y + 9}, 6);
    art.Fill(Shape::Polygon({{c.x - 3, c.y + 6}, {c.x + 3, c.y + 6}, {c.x, c.y + 9.5f}}).Grown(1), Rgb(0xE8557A));
    art.Fill(SmileShape({c.x, c.y + 11}, 7), Rgb(0x6A3420));
    PaintWhiskers(art, {c.x, c.y + 11}, 12, 14, Color{0.3f, 0.15f, 0.1f, 0.55f});
}

Canvas Head(const Fur& fur) {
    Canvas art = PartCanvas(0.6f, 0.5f);
    PaintHead(art, {art.Width() * 0.5f, art.Height() * 0.5f}, fur);
    return art;
}

// The head on a taller picture with `room` pixels above it for headwear; `centre`
// is where the face sits, which becomes the sprite's pivot.
Canvas HeadWithRoomAbove(int room, const Fur& fur, Vector2& centre) {
    // The plain canvas is made just for its size, so the face keeps the same margins in every head
    // picture.
    const Canvas plain = PartCanvas(0.6f, 0.5f);
    Canvas art(plain.Width(), plain.Height() + room);
    // The extra room goes on top, so the centre is measured from the bottom. With room 40 the
    // canvas is 64 x 94 and the centre is (32, 67), 27 pixels above the bottom edge just as in the
    // plain 64 x 54 head.
    centre = {art.Width() * 0.5f, art.Height() - plain.Height() * 0.5f};
    PaintHead(art, centre, fur);
    return art;
}

Canvas WitchHead(Vector2& pinned) {
    // The hat tip reaches 60 pixels above the face centre. That centre lies at y 67, so 7 pixels
    // remain above the tip for its outline.
    Canvas art = HeadWithRoomAbove(40, kBlack, pinned);
    const Vector2 c = pinned;
    // Pointed hat with a bent tip, a gold band and a buckle.
    const Fur hat{Rgb(0x7A3AC8), Rgb(0x1E0848), Rgb(0x14062E)};
    Shape cone = Shape::Polygon({{c.x - 17, c.y - 18}, {c.x - 2, c.y - 52}, {c.x + 6, c.y - 60}, {c.x + 18, c.y - 56}, {c.x + 8, c.y - 48},
                                 {c.x + 17, c.y - 18}})
                     .Grown(-1.5f)
                     .Grown(1.5f);
    Shape brim = Shape::Ellipse({c.x, c.y - 17}, {30, 6});
    // The brim goes before the cone, so that the cone's foot covers the middle of the brim and the
    // hat reads as one piece.
    PaintFurShape(art, brim, {c.x, c.y - 20}, 30, hat);
    PaintFurShape(art, cone, {c.x - 4, c.y - 40}, 26, hat);
    // Cutting the band to the cone makes its ends follow the slanted sides instead of sticking
    // out.
    art.Fill(Shape::RoundedRect({c.x - 17, c.y - 27, c.x + 17, c.y - 21}, 1).Intersect(cone), Rgb(0xFFC83A));
    // Subtracting the inner 4 x 4 square from the outer 8 x 8 one leaves a frame 2 pixels wide,
    // with the band showing through it.
    art.Fill(Shape::RoundedRect({c.x - 4, c.y - 28, c.x + 4, c.y - 20}, 1.5f).Subtract(Shape::RoundedRect({c.x - 2, c.y - 26, c.x + 2, c.y - 22}, 0)),
             Rgb(0xFFE07A));
    art.Fill(Shape::Star({c.x + 12, c.y - 50}, 4, 1.2f, 4), Color{1.0f, 0.95f, 0.6f, 0.95f});
    return art;
}

Canvas CrownHead(Vector2& pinned) {
    // The middle jewel's top is about 39 pixels above the face centre, more than the 27 the plain
    // head has there. With 20 pixels of room the centre is at y 47 and the crown fits.
    Canvas art = HeadWithRoomAbove(20, kGinger, pinned);
    const Vector2 c = pinned;
    // A small golden crown sitting between the ears.
    const float base = c.y - 16;
    Shape crown = Shape::Polygon({{c.x - 14, base}, {c.x - 16, base - 16}, {c.x - 8, base - 8}, {c.x, base - 20}, {c.x + 8, base - 8},
                                  {c.x + 16, base - 16}, {c.x + 14, base}})
                      .Grown(-1)
                      .Grown(1);
    PaintIcon(art, crown, Rgb(0xFFF0A0), Rgb(0xE09000), Rgb(0x6A3A00));
    // The three offsets repeat the crown's outer and middle tips, so moving a tip means moving its
    // jewel too. The tuples must share one type for the braced list to compile, hence the u on
    // every colour.
    for (auto [x, y, col] : {std::tuple{-16.0f, -16.0f, 0xFF5A8Au}, std::tuple{0.0f, -20.0f, 0x5AC8FFu}, std::tuple{16.0f, -16.0f, 0xFF5A8Au}})
        art.Fill(Shape::Circle({c.x + x, base + y}, 2.6f), Rgb(col));
    art.Fill(Shape::Circle({c.x, base - 5}, 3), Rgb(0xE0283A));
    return art;
}

Canvas Arm(const Fur& fur) {
    Canvas art = PartCanvas(0.14f, 0.3f);
    const float cx = art.Width() * 0.5f, h = static_cast<float>(art.Height());
    // On the 18 x 34 canvas the limb runs from y 7 to y 25, and the cream paw is laid over its
    // lower end.
    Shape arm = Shape::Segment({cx, 7}, {cx, h - 9}, 12);
    PaintFurShape(art, arm, {cx, h * 0.4f}, 14, fur);
    art.Fill(Shape::Ellipse({cx, h - 8}, {6, 5}), kCream);
    return art;
}

Canvas Leg(const Fur& fur) {
    Canvas art = PartCanvas(0.15f, 0.24f);
    const float cx = art.Width() * 0.5f, h = static_cast<float>(art.Height());
    // The foot is joined to the leg before painting, so a single outline runs round both instead
    // of crossing the ankle.
    Shape leg = Shape::Segment({cx, 6}, {cx, h - 9}, 12).Union(Shape::Ellipse({cx, h - 7}, {7.5f, 5}));
    PaintFurShape(art, leg, {cx, h * 0.4f}, 14, fur);
    art.Fill(Shape::Ellipse({cx, h - 6}, {6, 3.5f}), kCream);
    return art;
}

Canvas Tail(const Fur& fur) {
    Canvas art = PartCanvas(0.4f, 0.52f);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    // Rises from its joint at the lower right and curls over at the top left.
    std::vector<Vector2> path{{w - 6, h - 6}, {w - 14, h - 20}, {w - 24, h - 30}, {12, h - 38}, {8, 12}, {14, 6}};
    Shape tail = Shape::Polyline(path, 10);
    PaintFurShape(art, tail, {w * 0.5f, h * 0.45f}, 30, fur);
    for (Vector2 at : {Vector2{w - 20, h - 26}, Vector2{16, h - 34}, Vector2{9, 20}})
        art.Fill(Shape::Circle(at, 4).Intersect(tail), StripeOf(fur), BlendMode::Atop);
    return art;
}

}  // namespace

void CatArt::Generate(SpriteOutput& out) {
    out.Add(CharacterSprite("body", kFolder), Body(kGinger));
    out.Add(CharacterSprite("body_dark", kFolder), Body(kBlack));
    out.Add(CharacterSprite("head", kFolder), Head(kGinger));
    Vector2 pinned;
    // The canvas is drawn into a variable first because CharacterSprite needs both its size and
    // the filled-in pinned point, and C++ doesn't fix the order in which arguments are evaluated.
    // CrownHead then overwrites pinned, so the witch sprite has to be added before it.
    Canvas witch = WitchHead(pinned);
    out.Add(CharacterSprite("head_witch", kFolder, witch, pinned), witch);
    Canvas crown = CrownHead(pinned);
    out.Add(CharacterSprite("head_crown", kFolder, crown, pinned), crown);
    out.Add(CharacterSprite("ear", kFolder), PointedEar(0.22f, 0.24f, kGinger, Rgb(0xFF9AA8), 7.0f));
    out.Add(CharacterSprite("eyes", kFolder), EyePair(0.42f, 0.17f, 10, 7, Rgb(0x3A7BD5)));
    out.Add(CharacterSprite("arm", kFolder), Arm(kGinger));
    out.Add(CharacterSprite("leg", kFolder), Leg(kGinger));
    out.Add(CharacterSprite("tail", kFolder), Tail(kGinger));
    out.Add(CharacterSprite("tail_dark", kFolder), Tail(kBlack));
}

}  // namespace artgen

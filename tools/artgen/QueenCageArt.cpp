/*
 * Paints the queen, her crown, her arm and the golden cage as separate pictures, so a skeleton can
 * layer and move them. The helpers measure from the canvas that PartCanvas returns, mixing
 * fractions of its size with fixed pixel margins. Cage back and cage front share one canvas size,
 * so equal coordinates mean the same place in both. Generate registers the parts and gives the
 * door and the arm a pivot at the point they turn about, which must follow any change to their
 * drawings.
 */
#include "tools/artgen/QueenCageArt.h"

#include "tools/artgen/CharacterKit.h"
#include "tools/artgen/FaceKit.h"

namespace artgen {

namespace {

constexpr const char* kFolder = "Goals/Queen";
const Fur kQueen{Rgb(0xFFF4FA), Rgb(0xC89AC8), Rgb(0x5A3A6A)};
// Uses the Fur type just as a set of three colours; the cage parts pass them to PaintIcon one by
// one.
const Fur kGold{Rgb(0xFFD25A), Rgb(0xB07A10), Rgb(0x5A3A00)};
const Color kGown = Rgb(0xB86AE0);

// The cage is 1.0 wide and 1.2 tall: a dome on a base ring, bars between.
constexpr float kCageW = 1.0f, kCageH = 1.2f;

Canvas CageBack() {
    Canvas art = PartCanvas(kCageW, kCageH);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    // The floor of the cage, seen from the front, behind the queen.
    art.Fill(Shape::Ellipse({w * 0.5f, h - 16}, {w * 0.42f, 9}), Color{0.45f, 0.3f, 0.1f, 0.9f});
    // Thin, half-transparent and without an outline, these bars look further away than the front
    // ones. Their positions differ from those in CageFront, so they show between the front bars.
    for (float x : {0.3f, 0.5f, 0.7f}) art.Fill(Shape::Segment({w * x, 30}, {w * x, h - 18}, 2.0f), Color{0.7f, 0.5f, 0.15f, 0.6f});
    return art;
}

Canvas CageFront() {
    Canvas art = PartCanvas(kCageW, kCageH);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    const float left = 8, right = w - 8, base = h - 14, shoulder = 40;
    Shape frame = Shape::Segment({left, base}, {left, shoulder}, 4)
                      .Union(Shape::Segment({right, base}, {right, shoulder}, 4));
    // The dome: bars bending in towards the ring at the top.
    std::vector<Vector2> dome{{left, shoulder}, {w * 0.2f, 16}, {w * 0.5f, 8}, {w * 0.8f, 16}, {right, shoulder}};
    frame = frame.Union(Shape::Polyline(dome, 4));
    // No bar stands between 0.36 and 0.64: that gap, 0.28 of the width, is room for the door,
    // which is 0.26 wide against the cage's 1.0.
    for (float x : {0.22f, 0.36f, 0.64f, 0.78f}) {
        // The upper end moves halfway towards the middle, so the bars lean in under the dome. For
        // x = 0.22 that gives 0.5 - 0.28 * 0.5 = 0.36.
        std::vector<Vector2> bar{{w * x, base}, {w * x, shoulder - 4}, {w * (0.5f + (x - 0.5f) * 0.5f), 14}};
        frame = frame.Union(Shape::Polyline(bar, 3));
    }
    frame = frame.Union(Shape::RoundedRect({left - 4, base - 4, right + 4, base + 8}, 4));
    frame = frame.Union(Shape::Circle({w * 0.5f, 6}, 6));
    // Everything was joined into one shape first, so the outline follows the whole frame and does
    // not cut across bars where they meet.
    PaintIcon(art, frame, kGold.base, kGold.shadow, kGold.outline);
    return art;
}

// The door in the middle of the front, hinged on its left edge.
Canvas CageDoor() {
    Canvas art = PartCanvas(0.26f, 0.34f);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    Shape door = Shape::Segment({4, 4}, {4, h - 4}, 3)
                     .Union(Shape::Segment({w - 4, 4}, {w - 4, h - 4}, 3))
                     .Union(Shape::Segment({4, 4}, {w - 4, 4}, 3))
                     .Union(Shape::Segment({4, h - 4}, {w - 4, h - 4}, 3))
                     .Union(Shape::Segment({w * 0.5f, 4}, {w * 0.5f, h - 4}, 2.5f));
    PaintIcon(art, door, kGold.base, kGold.shadow, kGold.outline);
    // The knob is painted after the frame to keep its own red, and sits at the right, away from
    // the hinge.
    art.Fill(Shape::Circle({w - 8, h * 0.5f}, 4), Rgb(0xE0283A));
    return art;
}

Canvas Queen() {
    Canvas art = PartCanvas(0.56f, 0.66f);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    // Head and face are placed relative to this point, so they move together. The gown's top
    // follows it too, but its hem is tied to the canvas height.
    const Vector2 c{w * 0.5f, 26};
    // A ghost's round head over a flowing gown.
    Shape gown = Shape::Polygon({{c.x - 12, c.y + 12}, {c.x + 12, c.y + 12}, {c.x + 25, h - 6}, {c.x - 25, h - 6}}).Grown(-2).Grown(2);
    // The gown comes before the head. It starts 12 pixels below the head's centre, inside the
    // radius of 20, so the head covers the join.
    PaintFurShape(art, gown, {c.x - 4, c.y + 24}, 34, {kGown, Darken(kGown, 0.45f), Darken(kGown, 0.7f)});
    art.Fill(Shape::RoundedRect({c.x - 26, h - 12, c.x + 26, h - 5}, 3), WithAlpha(Rgb(0xFFE07A), 0.9f));
    PaintFurShape(art, Shape::Circle(c, 20), {c.x - 5, c.y - 6}, 24, kQueen);
    PaintEye(art, {c.x - 7, c.y - 1}, 4.5f, Rgb(0x7A3AC8));
    PaintEye(art, {c.x + 7, c.y - 1}, 4.5f, Rgb(0x7A3AC8));
    PaintCheek(art, {c.x - 12, c.y + 7}, 4);
    PaintCheek(art, {c.x + 12, c.y + 7}, 4);
    art.Fill(SmileShape({c.x, c.y + 8}, 6), Rgb(0x6A3A6A));
    return art;
}

Canvas Crown() {
    Canvas art = PartCanvas(0.3f, 0.18f);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    // Three points, the middle one highest at y = 2, with notches at half height. The jewel
    // painted later sits at 0.62 of the height, below the notches.
    Shape crown = Shape::Polygon({{4, h - 3}, {3, 5}, {w * 0.3f, h * 0.5f}, {w * 0.5f, 2}, {w * 0.7f, h * 0.5f}, {w - 3, 5}, {w - 4, h - 3}})
                      .Grown(-1)
                      .Grown(1);
    PaintIcon(art, crown, Rgb(0xFFF0A0), Rgb(0xE09000), Rgb(0x6A3A00));
    art.Fill(Shape::Circle({w * 0.5f, h * 0.62f}, 2.8f), Rgb(0x5AC8FF));
    return art;
}

Canvas Arm() {
    Canvas art = PartCanvas(0.1f, 0.22f);
    const float cx = art.Width() * 0.5f, h = static_cast<float>(art.Height());
    // The upper end at y = 5 is the shoulder; Generate sets the arm's pivot to the same height.
    PaintFurShape(art, Shape::Segment({cx, 5}, {cx, h - 6}, 8), {cx, h * 0.4f}, 10, kQueen);
    return art;
}

}  // namespace

void QueenCageArt::Generate(SpriteOutput& out) {
    out.Add(CharacterSprite("cage_back", kFolder), CageBack());
    out.Add(CharacterSprite("cage_front", kFolder), CageFront());
    // Kept in a variable because its height is needed for the pivot. The pivot's x of 3 lies by
    // the left post, drawn at x = 4, so the door swings on that side.
    Canvas door = CageDoor();
    out.Add(CharacterSprite("cage_door", kFolder, door, {3.0f, door.Height() * 0.5f}), door);
    out.Add(CharacterSprite("queen", kFolder), Queen());
    out.Add(CharacterSprite("crown", kFolder), Crown());
    Canvas arm = Arm();
    out.Add(CharacterSprite("arm", kFolder, arm, {arm.Width() * 0.5f, 5.0f}), arm);
}

}  // namespace artgen

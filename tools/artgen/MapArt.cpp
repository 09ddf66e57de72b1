/*
 * Paints the level map's sprites: chapter backgrounds cut into equal pieces, level buttons, and
 * small items such as clouds and the avatar pin. A chapter is painted in layers on one tall
 * canvas, with MapTrail giving its height and the road's course and Frame turning those units into
 * pixels. Colours come from a table indexed by chapter, and the scattered details take seeds
 * derived from the same index. The lowest half piece is faded out last. Generate then slices the
 * canvas, so painting and slicing must use the same piece count and height.
 */
#include "tools/artgen/MapArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "levelmap/MapTrail.h"
#include "tools/artgen/Scatter.h"

namespace artgen {
namespace {

constexpr float kPpu = MapArt::kChapterPixelsPerUnit;
// The width is cut to whole pixels, and kW is taken from that result instead of the trail's width,
// so positions computed from it match the real canvas edge.
constexpr int kChapterWidth = static_cast<int>(hexpop::MapTrail::kWidth * kPpu);
constexpr float kW = static_cast<float>(kChapterWidth);

// The rows in Looks() fill these fields by position, so adding or moving a field means the same
// change in all five rows.
struct ChapterLook {
    Color top, middle, bottom;  // ground from the top of the chapter down
    Color hillNear, hillFar;    // the rolling bands along the sides
    Color road, roadEdge;
    Color deco, decoLight;      // the chapter's own ornaments
};

// Beach, witch, princess, waterfall, forest: the same order as the level themes.
const std::array<ChapterLook, 5>& Looks() {
    // Built on the first call and shared afterwards. The row number is the chapter index that Sky
    // and Ornaments also branch on, so moving a row would pair its colours with another chapter's
    // scenery.
    static const std::array<ChapterLook, 5> looks{{
        {Rgb(0x8fd8f0), Rgb(0xf5e3a6), Rgb(0xf2cf86), Rgb(0xe8b96a), Rgb(0x6cc6de), Rgb(0xfff4d6), Rgb(0xc99552),
         Rgb(0x3fae6a), Rgb(0x7dd987)},
        {Rgb(0x3b2a63), Rgb(0x5a3d86), Rgb(0x7b4fa3), Rgb(0x2c1f4a), Rgb(0x4a3474), Rgb(0xe9d8ff), Rgb(0x8a63b8),
         Rgb(0xff9a3c), Rgb(0xffd27a)},
        {Rgb(0xffd3e6), Rgb(0xf7b2d0), Rgb(0xe98fb8), Rgb(0xd677a6), Rgb(0xf0a6c9), Rgb(0xfff0f6), Rgb(0xc86b98),
         Rgb(0xffffff), Rgb(0xffe27a)},
        {Rgb(0x6fd3e8), Rgb(0x44b4d4), Rgb(0x2e8fb8), Rgb(0x3d7f6a), Rgb(0x5fa88c), Rgb(0xe6f7ff), Rgb(0x7fa7b8),
         Rgb(0xbdf3ff), Rgb(0xffffff)},
        {Rgb(0xa6e07a), Rgb(0x79c55a), Rgb(0x4f9e45), Rgb(0x2f6b32), Rgb(0x4a8c3c), Rgb(0xf1e4b8), Rgb(0x9c7a45),
         Rgb(0x2c5e2a), Rgb(0x6fbf4f)},
    }};
    return looks;
}

float ChapterUnits(int t) { return hexpop::MapTrail::ChapterHeight(t); }

// Canvas row of a chapter-local height (y up, the origin at the middle of piece 0).
struct Frame {
    // pieceHeight is in pixels. Take both values from PieceCount and PieceHeight for the same
    // chapter, or the road won't end at the top of the canvas.
    int pieces, pieceHeight;
    float Height() const { return static_cast<float>(pieces * pieceHeight); }
    // Flips the axis and places height 0 half a piece above the canvas bottom. With 3 pieces of
    // 100 pixels, Row(0) is 300 - 50 = 250, and larger heights give smaller rows.
    float Row(float localY) const { return Height() - static_cast<float>(pieceHeight) * 0.5f - localY * kPpu; }
    // The trail's x is measured from the middle of the chapter, so 0 maps to half the canvas
    // width.
    float Column(float localX) const { return kW * 0.5f + localX * kPpu; }
};

void Ground(Canvas& art, const Frame& f, const ChapterLook& look) {
    art.Fill(Shape::RoundedRect({0, 0, kW, f.Height()}, 0),
             Paint::Linear({0, 0}, {0, f.Height()}, Gradient{{0.0f, look.top}, {0.55f, look.middle}, {1.0f, look.bottom}}));
}

// Rolling bands along the left and right edges, leaving the middle to the road.
void SideHills(Canvas& art, const Frame& f, const ChapterLook& look, uint32_t seed) {
    for (const ScatterPoint& p : Scatter(seed, 26, kW, f.Height())) {
        // The scattered x is ignored: shade picks the side and size sets the rest. Size 0 gives a
        // radius of 40 centred 10 pixels outside the edge, reaching 30 in; size 1 gives 110
        // centred 2.5 inside, reaching 112.5 in.
        const bool left = p.shade < 0.5f;
        const float r = 40.0f + 70.0f * p.size;
        const Vector2 at{left ? -r * 0.25f + 30.0f * p.size : kW + r * 0.25f - 30.0f * p.size, p.at.y};
        art.Fill(Shape::Circle(at, r), WithAlpha(p.size > 0.5f ? look.hillFar : look.hillNear, 0.85f));
    }
}

// The anchor is the foot of the trunk and s its height. Five fronds fan out over the top at -160,
// -125, -90, -55 and -20 degrees; negative angles point up because canvas rows grow downwards. The
// centre of a frond lies 0.35 s from the trunk's top, and the ellipse is turned about that centre
// to point outwards.
void Palm(Canvas& art, Vector2 at, float s, const ChapterLook& look) {
    art.Fill(Shape::Segment(at, {at.x + s * 0.15f, at.y - s}, s * 0.12f), Rgb(0x9b6a3c));
    for (int i = 0; i < 5; ++i) {
        const float deg = -160.0f + 35.0f * static_cast<float>(i);
        art.Fill(Shape::Ellipse(OnCircle({at.x + s * 0.15f, at.y - s}, s * 0.35f, deg), {s * 0.36f, s * 0.12f})
                     .Rotated(OnCircle({at.x + s * 0.15f, at.y - s}, s * 0.35f, deg), deg),
                 look.deco);
    }
}

void Tree(Canvas& art, Vector2 at, float s, const ChapterLook& look) {
    art.Fill(Shape::RoundedRect({at.x - s * 0.07f, at.y - s * 0.4f, at.x + s * 0.07f, at.y}, 3), Rgb(0x6b4a2b));
    // Three triangles from the bottom up, with half widths of 0.5, 0.38 and 0.26 s. A triangle is
    // 0.45 s high but the next starts just 0.25 s above it, so they overlap, and the last tip is
    // 0.85 + 0.45 = 1.3 s above the foot.
    for (int i = 0; i < 3; ++i) {
        const float y = at.y - s * (0.35f + 0.25f * static_cast<float>(i));
        const float w = s * (0.5f - 0.12f * static_cast<float>(i));
        art.Fill(Shape::Polygon({{at.x - w, y}, {at.x + w, y}, {at.x, y - s * 0.45f}}), i % 2 ? look.decoLight : look.deco);
    }
}

void Castle(Canvas& art, Vector2 at, float s, const ChapterLook& look) {
    const Color wall = look.deco, roof = Rgb(0xc85a9a);
    art.Fill(Shape::RoundedRect({at.x - s * 0.4f, at.y - s * 0.6f, at.x + s * 0.4f, at.y}, 4), wall);
    // The towers stand on the wall's two side edges. A roof starts at 0.93 s, a little below the
    // tower's top at 0.95 s, so no gap shows between them.
    for (float dx : {-0.4f, 0.4f}) {
        art.Fill(Shape::RoundedRect({at.x + dx * s - s * 0.14f, at.y - s * 0.95f, at.x + dx * s + s * 0.14f, at.y}, 3), wall);
        art.Fill(Shape::Polygon({{at.x + dx * s - s * 0.2f, at.y - s * 0.93f}, {at.x + dx * s + s * 0.2f, at.y - s * 0.93f},
                                 {at.x + dx * s, at.y - s * 1.3f}}),
                 roof);
    }
    art.Fill(Shape::RoundedRect({at.x - s * 0.1f, at.y - s * 0.3f, at.x + s * 0.1f, at.y}, s * 0.1f), Rgb(0xb06090));
    art.Fill(Shape::Heart({at.x, at.y - s * 0.45f}, s * 0.16f), look.decoLight);
}

void Pumpkin(Canvas& art, Vector2 at, float s, const ChapterLook& look) {
    // The middle lobe comes last so that it lies over the side ones. Comparing dx with 0 is exact
    // here, as the value comes straight from the list.
    for (float dx : {-0.22f, 0.22f, 0.0f}) art.Fill(Shape::Ellipse({at.x + dx * s, at.y}, {s * 0.3f, s * 0.28f}), dx == 0 ? look.decoLight : look.deco);
    art.Fill(Shape::Segment({at.x, at.y - s * 0.25f}, {at.x + s * 0.08f, at.y - s * 0.42f}, s * 0.08f), Rgb(0x3f7a3a));
    art.Fill(Shape::Polygon({{at.x - s * 0.16f, at.y - s * 0.05f}, {at.x - s * 0.05f, at.y - s * 0.05f}, {at.x - s * 0.1f, at.y - s * 0.15f}}), Rgb(0x402050));
    art.Fill(Shape::Polygon({{at.x + s * 0.05f, at.y - s * 0.05f}, {at.x + s * 0.16f, at.y - s * 0.05f}, {at.x + s * 0.1f, at.y - s * 0.15f}}), Rgb(0x402050));
}

void Rock(Canvas& art, Vector2 at, float s, const ChapterLook& look) {
    art.Fill(Shape::Ellipse(at, {s * 0.5f, s * 0.3f}), Rgb(0x6f8790));
    art.Fill(Shape::Ellipse({at.x - s * 0.1f, at.y - s * 0.1f}, {s * 0.3f, s * 0.14f}), Rgb(0x9fb6bd));
    // The water is painted last and is wider than the rock, 0.7 s against 0.5 s to either side, so
    // it laps over the base.
    art.Fill(Shape::Ellipse({at.x, at.y + s * 0.22f}, {s * 0.7f, s * 0.1f}), WithAlpha(look.deco, 0.6f));
}

// The ornaments of one chapter, scattered beside the road.
void Ornaments(Canvas& art, const Frame& f, int t, const ChapterLook& look, uint32_t seed) {
    // Row of the chapter's full height, which is the canvas top to within a few pixels of
    // rounding. Scattering stops at Row(0), so no ornament is anchored in the half piece that
    // FadeSeam fades out.
    const float top = f.Row(ChapterUnits(t));
    const float bottom = f.Row(0);
    for (const ScatterPoint& p : Scatter(seed, 34, kW, bottom - top)) {
        const Vector2 at{p.at.x, top + p.at.y};
        // The inverse of Frame::Row: it turns the canvas row back into a trail height, to ask
        // where the road runs there.
        const float localY = (f.Row(0) - at.y) / kPpu;
        const float roadX = f.Column(hexpop::MapTrail::X(t, localY));
        // The distance is horizontal, from the ornament's anchor to the middle of the road. The
        // road's edge lies 36 from the middle, which leaves 59 pixels for the ornament's own
        // width.
        if (std::fabs(at.x - roadX) < 95.0f) continue;  // keep the road and its buttons clear
        const float s = 34.0f + 30.0f * p.size;
        // Chapters 1 to 3 mix two ornaments, with the point's shade choosing between them; a
        // higher threshold, as for the castle, makes the first one rarer.
        switch (t) {
            case 0: Palm(art, at, s * 1.3f, look); break;
            case 1:
                if (p.shade > 0.5f) Pumpkin(art, at, s, look);
                else art.Fill(Shape::Star(at, s * 0.3f, s * 0.12f, 5), WithAlpha(look.decoLight, 0.8f));
                break;
            case 2:
                if (p.shade > 0.6f) Castle(art, at, s * 1.2f, look);
                else art.Fill(Shape::Heart(at, s * 0.5f), WithAlpha(look.decoLight, 0.7f));
                break;
            case 3:
                if (p.shade > 0.5f) Rock(art, at, s, look);
                else art.Fill(Shape::Ring(at, s * 0.35f, 4), WithAlpha(look.decoLight, 0.7f));
                break;
            default: Tree(art, at, s * 1.4f, look); break;
        }
    }
}

// A waterfall chapter has falling water down the sides; a witch chapter a moon and stars.
void Sky(Canvas& art, const Frame& f, int t, const ChapterLook& look, uint32_t seed) {
    if (t == 1) {
        // The offset of 7 keeps the stars off the seeds that SideHills and Ornaments use, seed + 1
        // and seed + 2, so the patterns don't line up.
        for (const ScatterPoint& p : Scatter(seed + 7, 90, kW, f.Height())) {
            const float r = 2.0f + 4.0f * p.size;
            art.Fill(Shape::Star(p.at, r, r * 0.3f, 4), WithAlpha(Rgb(0xfff6c8), 0.4f + 0.5f * p.shade), BlendMode::Add);
        }
        for (int i = 0; i < 2; ++i) {
            const Vector2 c{i ? kW * 0.82f : kW * 0.16f, f.Height() * (i ? 0.22f : 0.62f)};
            // Cutting a circle of 38, shifted by 18 and -10, out of one of 42 leaves a crescent.
            art.Fill(Shape::Circle(c, 42).Subtract(Shape::Circle({c.x + 18, c.y - 10}, 38)), Rgb(0xfff2b0));
        }
    }
    if (t == 3) {
        for (float x : {24.0f, kW - 24.0f}) {
            art.Fill(Shape::RoundedRect({x - 22, 0, x + 22, f.Height()}, 10), WithAlpha(look.deco, 0.55f));
            // Adding x to the seed gives the two falls different streaks. The points span 30
            // pixels and are shifted by -15, which centres them in the 44 pixel strip.
            for (const ScatterPoint& p : Scatter(seed + static_cast<uint32_t>(x), 40, 30, f.Height())) {
                art.Fill(Shape::Segment({x - 15 + p.at.x, p.at.y}, {x - 15 + p.at.x, p.at.y + 30 + 40 * p.size}, 3),
                         WithAlpha(look.decoLight, 0.6f));
            }
        }
    }
    if (t == 0) {
        // Waves rolling in from the left.
        for (int i = 0; i < 7; ++i) {
            const float y = f.Height() * (0.1f + 0.13f * static_cast<float>(i));
            std::vector<Vector2> wave;
            // The wave runs from the left edge to x = 96. The sine takes k in radians, so twelve
            // steps make nearly two full swings of 6 pixels up and down.
            for (int k = 0; k <= 12; ++k) wave.push_back({static_cast<float>(k) * 8.0f, y + 6.0f * std::sin(static_cast<float>(k))});
            art.Fill(Shape::Polyline(wave, 4), WithAlpha(Rgb(0xffffff), 0.6f));
        }
    }
}

void Road(Canvas& art, const Frame& f, int t, const ChapterLook& look) {
    const float height = ChapterUnits(t);
    // Sampled every 0.25 units. The 0.01 of slack in the loop below keeps the last point when the
    // height falls a hair short of a multiple of 0.25.
    std::vector<Vector2> points;
    // From the seam (where the road of the chapter below ends, at x = 0) to the top.
    for (float y = 0; y <= height + 0.01f; y += 0.25f) points.push_back({f.Column(hexpop::MapTrail::X(t, y)), f.Row(y)});
    // The edge is finished over its full length before the surface starts. In a single loop, the
    // wider edge of a segment would cover the end of the surface before it. Widths of 72 and 56
    // leave 8 pixels of edge on either side.
    for (size_t i = 1; i < points.size(); ++i) art.Fill(Shape::Segment(points[i - 1], points[i], 72), look.roadEdge);
    for (size_t i = 1; i < points.size(); ++i) art.Fill(Shape::Segment(points[i - 1], points[i], 56), look.road);
    // Every fourth point, so the dots are one unit of height apart.
    for (size_t i = 0; i < points.size(); i += 4) art.Fill(Shape::Circle(points[i], 5), WithAlpha(look.roadEdge, 0.7f));
}

// The lower half of piece 0 lies over the chapter below: it fades in, so chapters blend.
void FadeSeam(Canvas& art, const Frame& f) {
    // Erasing grows from nothing at the seam to complete at the canvas bottom. The rectangle runs
    // one pixel past the canvas so that the last row is covered.
    const float seamTop = f.Row(0);
    art.Fill(Shape::RoundedRect({0, seamTop, kW, f.Height() + 1}, 0),
             Paint::Linear({0, seamTop}, {0, f.Height()}, Gradient{{0.0f, Color{0, 0, 0, 0}}, {1.0f, Color{0, 0, 0, 1}}}),
             BlendMode::Erase);
}

// Size is the diameter of the main puff. The cloud reaches 0.91 of it to the left of the centre
// and 1.0 to the right, so a size of 150 centred at 192 spans about 55 to 342 on the 384 pixel
// canvas.
Shape CloudShape(Vector2 at, float size) {
    return Shape::Circle(at, size * 0.5f)
        .Union(Shape::Circle({at.x - size * 0.55f, at.y + size * 0.15f}, size * 0.36f))
        .Union(Shape::Circle({at.x + size * 0.6f, at.y + size * 0.12f}, size * 0.4f))
        .Union(Shape::RoundedRect({at.x - size * 0.9f, at.y + size * 0.05f, at.x + size, at.y + size * 0.5f}, size * 0.22f));
}

Canvas Cloud(int variant) {
    Canvas art(384, 192);
    const float size = 150.0f - 15.0f * static_cast<float>(variant);
    const Vector2 at{192.0f + 10.0f * static_cast<float>(variant), 92.0f};
    const Shape shape = CloudShape(at, size);
    art.Fill(shape.Grown(6), Color{0.75f, 0.82f, 0.95f, 1.0f});
    art.Fill(shape, Paint::Linear({0, 20}, {0, 170}, Gradient{{0.0f, Rgb(0xffffff)}, {1.0f, Rgb(0xe3ecfa)}}));
    return art.Blurred(1.2f);
}

Canvas Star() {
    Canvas art(64, 64);
    const Shape star = Shape::Star({32, 33}, 29, 13, 5);
    // The dark shape, grown by 2, goes under the gold one and stays visible as an outline; the
    // crown and the avatar pin do the same.
    art.Fill(star.Grown(2), Rgb(0xa8631a));
    art.Fill(star, Paint::Linear({0, 6}, {0, 58}, Gradient{{0.0f, Rgb(0xfff2a0)}, {1.0f, Rgb(0xf2a81d)}}));
    art.Fill(Shape::Ellipse({26, 24}, {8, 5}).Rotated({26, 24}, -30), WithAlpha(Rgb(0xffffff), 0.7f));
    return art;
}

Canvas Crown() {
    Canvas art(96, 72);
    const Shape crown = Shape::Polygon({{10, 62}, {6, 18}, {28, 38}, {48, 8}, {68, 38}, {90, 18}, {86, 62}});
    art.Fill(crown.Grown(3), Rgb(0x9b5a12));
    art.Fill(crown, Paint::Linear({0, 8}, {0, 62}, Gradient{{0.0f, Rgb(0xfff3a0)}, {1.0f, Rgb(0xf0a020)}}));
    for (Vector2 gem : {Vector2{48, 46}, Vector2{26, 50}, Vector2{70, 50}}) art.Fill(Shape::Circle(gem, 6), Rgb(0xe2365b));
    // These are the three upper points of the polygon above, so both lists must change together.
    for (Vector2 tip : {Vector2{6, 18}, Vector2{48, 8}, Vector2{90, 18}}) art.Fill(Shape::Circle(tip, 5), Rgb(0xfff6c0));
    return art;
}

Canvas Avatar() {
    // A round cat face in a white frame, on a pin that points at the button below.
    Canvas art(128, 160);
    const Shape pin = Shape::Circle({64, 62}, 56).Union(Shape::Polygon({{34, 100}, {94, 100}, {64, 154}}));
    art.Fill(pin.Grown(4), Rgb(0x8a3b1c));
    art.Fill(pin, Paint::Linear({0, 0}, {0, 154}, Gradient{{0.0f, Rgb(0xffb24a)}, {1.0f, Rgb(0xf0662a)}}));
    art.Fill(Shape::Circle({64, 62}, 44), Rgb(0xffffff));
    const Color fur = Rgb(0xf4f1ea), line = Rgb(0x3a2a22);
    // The ears go down before the head, which covers their lower parts. Ears and head alike are a
    // dark shape with a smaller coloured one inside.
    art.Fill(Shape::Polygon({{32, 52}, {36, 20}, {56, 40}}), line);
    art.Fill(Shape::Polygon({{96, 52}, {92, 20}, {72, 40}}), line);
    art.Fill(Shape::Polygon({{36, 48}, {39, 27}, {52, 40}}), Rgb(0xf7a8b8));
    art.Fill(Shape::Polygon({{92, 48}, {89, 27}, {76, 40}}), Rgb(0xf7a8b8));
    art.Fill(Shape::Ellipse({64, 68}, {34, 28}), line);
    art.Fill(Shape::Ellipse({64, 68}, {31, 25}), fur);
    for (float x : {52.0f, 76.0f}) {
        art.Fill(Shape::Ellipse({x, 64}, {5, 7}), line);
        art.Fill(Shape::Circle({x + 1.5f, 61}, 2), Rgb(0xffffff));
    }
    art.Fill(Shape::Polygon({{60, 74}, {68, 74}, {64, 79}}), Rgb(0xe0607a));
    art.Fill(Shape::Ellipse({46, 77}, {6, 3.5f}), WithAlpha(Rgb(0xff8aa0), 0.6f));
    art.Fill(Shape::Ellipse({82, 77}, {6, 3.5f}), WithAlpha(Rgb(0xff8aa0), 0.6f));
    art.Fill(Shape::Ellipse({44, 34}, {14, 9}).Rotated({44, 34}, -30), WithAlpha(Rgb(0xffffff), 0.35f));
    return WithShadow(art, {0, 4}, 4, Color{0, 0, 0, 0.35f});
}

// Mode colours: 1 free the buddies (sunny orange), 2 help the ghost (sky blue), 3 clear all (leaf green).
Color ModeBase(int mode) {
    if (mode == 2) return Rgb(0x3aa0f0);
    if (mode == 3) return Rgb(0x4cc45a);
    // Mode 1 and any value other than 2 or 3 end up here.
    return Rgb(0xff9a2a);
}

void Lock(Canvas& art) {
    const Color metal = Rgb(0x5d6470);
    // The rectangle cuts the ring off at row 58, leaving an arch. The body starts at row 56 and is
    // painted afterwards, so it hides the cut ends.
    art.Fill(Shape::Ring({64, 52}, 17, 8).Intersect(Shape::RoundedRect({30, 20, 98, 58}, 0)), metal);
    art.Fill(Shape::RoundedRect({40, 56, 88, 92}, 8), metal);
    art.Fill(Shape::RoundedRect({43, 59, 85, 89}, 6), Rgb(0x9aa3b0));
    art.Fill(Shape::Circle({64, 70}, 5), metal);
    art.Fill(Shape::RoundedRect({61, 70, 67, 82}, 2), metal);
}

}  // namespace

int MapArt::PieceCount(int cycleIndex) {
    // Piece heights of about thirteen units: five for the long first chapter, three for the short second.
    static constexpr std::array<int, 5> kPieces{5, 3, 4, 4, 4};
    // The double modulo also wraps negative indices: -1 gives -1 + 5 = 4, the last entry, and 5
    // gives 0 again.
    return kPieces[static_cast<size_t>(((cycleIndex % 5) + 5) % 5)];
}

int MapArt::PieceHeight(int cycleIndex) {
    // Half of piece 0 plus the others makes the chapter's height.
    const float units = ChapterUnits(cycleIndex) / (static_cast<float>(PieceCount(cycleIndex)) - 0.5f);
    // A chapter of 32.5 units in 3 pieces gives 32.5 / 2.5 = 13 units a piece. Rounding to whole
    // pixels makes the pieces equal, at the cost of a chapter up to half a pixel per piece off its
    // exact height.
    return static_cast<int>(std::lround(units * kPpu));
}

// Here t must be 0 to 4, because it indexes Looks() directly, without the wrap that PieceCount
// applies.
Canvas MapArt::Chapter(int t) {
    const Frame f{PieceCount(t), PieceHeight(t)};
    const ChapterLook& look = Looks()[static_cast<size_t>(t)];
    const uint32_t seed = 700u + 31u * static_cast<uint32_t>(t);
    Canvas art(kChapterWidth, static_cast<int>(f.Height()));
    Ground(art, f, look);
    Sky(art, f, t, look, seed);
    SideHills(art, f, look, seed + 1);
    // The road goes over the hills, and the ornaments keep clear of it by asking MapTrail for the
    // same course.
    Road(art, f, t, look);
    Ornaments(art, f, t, look, seed + 2);
    // Has to stay last: a layer painted after it would be solid in the half piece that should
    // blend into the chapter below.
    FadeSeam(art, f);
    return art;
}

// State is the index into kStates in Generate: 0 is grey with a padlock, 1 plain, 2 has a gold rim
// and 3 a white glow. The mode's colour has no effect when the state is 0.
Canvas MapArt::Button(int mode, int state) {
    Canvas art(128, 128);
    const Vector2 c{64, 62};
    const bool locked = state == 0;
    const Color base = locked ? Rgb(0xa9afb8) : ModeBase(mode);
    const Color rim = state == 2 ? Rgb(0xffc93a) : (locked ? Rgb(0x6c737d) : Darken(base, 0.35f));
    // The glow is strongest up to 0.7 * 62 = 43.4 and gone at 62. The rim, painted later with
    // radius 50, covers its inner part, so a soft halo remains outside the button.
    if (state == 3) art.Fill(Shape::Circle(c, 62), Paint::Radial(c, 62, Gradient{{0.7f, Rgb(0xffffff, 0.9f)}, {1.0f, Rgb(0xffffff, 0.0f)}}));
    // A darker disc 4 pixels lower shows as a crescent under the rim and gives the button
    // thickness.
    art.Fill(Shape::Circle({c.x, c.y + 4}, 50), WithAlpha(Darken(rim, 0.3f), 0.9f));
    art.Fill(Shape::Circle(c, 50), rim);
    // The smaller face of state 2 widens its gold rim from 7 to 9 pixels.
    art.Fill(Shape::Circle(c, state == 2 ? 41.0f : 43.0f),
             Paint::Linear({0, 18}, {0, 106}, Gradient{{0.0f, Lighten(base, 0.35f)}, {1.0f, Darken(base, 0.15f)}}));
    art.Fill(Shape::Ellipse({c.x, c.y - 20}, {28, 13}), WithAlpha(Rgb(0xffffff), 0.35f));
    if (locked) Lock(art);
    return art;
}

void MapArt::Generate(SpriteOutput& out) {
    for (int t = 0; t < hexpop::MapTrail::kChaptersPerCycle; ++t) {
        // Painted once and then sliced, so the layers run on across the cuts between pieces.
        const Canvas chapter = Chapter(t);
        const int pieceHeight = PieceHeight(t);
        const int pieces = PieceCount(t);
        for (int i = 0; i < pieces; ++i) {
            // Piece 0 is the lowest; canvas rows run from the top.
            Canvas piece(kChapterWidth, pieceHeight);
            // The negative offset moves the wanted band up to row 0. With 5 pieces, piece 0 shifts
            // the chapter by 4 piece heights and shows the bottom, while piece 4 shifts by 0 and
            // shows the top.
            piece.Draw(chapter, 0, -(pieces - 1 - i) * pieceHeight);
            SpriteInfo info;
            // Chapters count from 1 in the names and pieces from 0, so chapter_1_0 is the lowest
            // piece of t = 0.
            info.name = "chapter_" + std::to_string(t + 1) + "_" + std::to_string(i);
            info.folder = "Map/Chapters";
            info.pixelsPerUnit = kPpu;
            out.Add(info, piece);
        }
    }
    // The order has to match the state numbers that Button tests.
    static const char* kStates[4] = {"locked", "won", "won3", "next"};
    for (int mode = 1; mode <= 3; ++mode) {
        for (int state = 0; state < 4; ++state) {
            SpriteInfo info;
            info.name = "button_mode" + std::to_string(mode) + "_" + kStates[state];
            info.folder = "Map";
            info.pixelsPerUnit = 80.0f;  // 1.6 units across
            out.Add(info, Button(mode, state));
        }
    }
    auto add = [&out](const char* name, const Canvas& art, float ppu, float pivotY = 0.5f) {
        SpriteInfo info;
        info.name = name;
        info.folder = "Map";
        info.pixelsPerUnit = ppu;
        info.pivotY = pivotY;
        out.Add(info, art);
    };
    add("map_star", Star(), 100.0f);
    add("map_crown", Crown(), 110.0f);
    // A pivotY of 0 anchors the pin at the bottom of its canvas, near its tip, where the other
    // items use their middle.
    add("map_avatar", Avatar(), 100.0f, 0.0f);
    for (int v = 0; v < 3; ++v) add(("map_cloud_" + std::to_string(v + 1)).c_str(), Cloud(v), 48.0f);
}

}  // namespace artgen

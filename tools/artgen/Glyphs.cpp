/*
 * Turns short strings of digits and a few signs into shapes, without a font. Strokes gives each
 * character as lines in a unit box, Text scales and places them and joins them into one shape, and
 * PaintLabel fills that shape twice, for outline and face. Width and Text share the same spacing,
 * which is what keeps text centred.
 */
#include "tools/artgen/Glyphs.h"

#include <cmath>
#include <optional>
#include <vector>

namespace artgen {

namespace {

using Stroke = std::vector<Vector2>;
// Characters are drawn in a box 0.6 wide and 1 high (y down), then placed and scaled.
constexpr float kGlyphWidth = 0.6f;
constexpr float kAdvance = 0.78f;

// Points along an elliptical arc; angles in degrees, 0 = right, 90 = down.
Stroke Arc(Vector2 c, Vector2 r, float fromDeg, float toDeg, Stroke start = {}) {
    // About one step per 12 degrees, but at least 4: a full circle gets 30. Angles may pass 360 so
    // that an arc can run through 0, and points are added after those in `start`.
    int steps = std::max(4, static_cast<int>(std::fabs(toDeg - fromDeg) / 12.0f));
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * engine::math::kDeg2Rad;
        start.push_back({c.x + std::cos(a) * r.x, c.y + std::sin(a) * r.y});
    }
    return start;
}

Stroke Then(Stroke s, std::initializer_list<Vector2> more) {
    s.insert(s.end(), more);
    return s;
}

// Each inner list is one pen stroke, and a list with a single point stands for a dot. An unknown
// character gives no strokes.
std::vector<Stroke> Strokes(char ch) {
    switch (ch) {
        case '0': return {Arc({0.3f, 0.5f}, {0.3f, 0.5f}, 0, 360)};
        case '1': return {{{0.1f, 0.22f}, {0.36f, 0.0f}, {0.36f, 1.0f}}};
        case '2': return {Then(Arc({0.3f, 0.28f}, {0.28f, 0.28f}, 195, 390), {{0.0f, 1.0f}, {0.62f, 1.0f}})};
        case '3': return {Arc({0.3f, 0.26f}, {0.26f, 0.26f}, 200, 450), Arc({0.3f, 0.74f}, {0.3f, 0.26f}, 270, 520)};
        case '4': return {{{0.46f, 1.0f}, {0.46f, 0.0f}, {0.0f, 0.68f}, {0.62f, 0.68f}}};
        case '5': return {Arc({0.28f, 0.67f}, {0.3f, 0.33f}, 220, 510, {{0.56f, 0.0f}, {0.1f, 0.0f}, {0.05f, 0.45f}})};
        case '6': return {Then(Arc({0.3f, 0.7f}, {0.3f, 0.3f}, 180, 540), {{0.02f, 0.62f}, {0.44f, 0.0f}})};
        case '7': return {{{0.0f, 0.0f}, {0.6f, 0.0f}, {0.2f, 1.0f}}};
        case '8': return {Arc({0.3f, 0.25f}, {0.25f, 0.25f}, 90, 450), Arc({0.3f, 0.74f}, {0.3f, 0.26f}, -90, 270)};
        case '9': return {Then(Arc({0.3f, 0.3f}, {0.3f, 0.3f}, 0, 360), {{0.58f, 0.38f}, {0.16f, 1.0f}})};
        case '+': return {{{0.0f, 0.5f}, {0.6f, 0.5f}}, {{0.3f, 0.2f}, {0.3f, 0.8f}}};
        case '-': return {{{0.06f, 0.5f}, {0.54f, 0.5f}}};
        case '?': return {Then(Arc({0.3f, 0.28f}, {0.28f, 0.28f}, 180, 405), {{0.3f, 0.58f}, {0.3f, 0.7f}}), {{0.3f, 0.96f}}};
        default: return {};
    }
}

}  // namespace

float Glyphs::Width(std::string_view text, float height) {
    if (text.empty()) return 0.0f;
    // The last character adds its box and no advance: two characters at height 50 give 50 * (0.78
    // + 0.6) = 69. Stroke thickness isn't counted, so the ink reaches slightly further.
    return height * (kAdvance * static_cast<float>(text.size() - 1) + kGlyphWidth);
}

Shape Glyphs::Text(std::string_view text, Vector2 centre, float height, float stroke) {
    float left = centre.x - Width(text, height) * 0.5f;
    float top = centre.y - height * 0.5f;
    std::optional<Shape> all;
    for (size_t i = 0; i < text.size(); ++i) {
        // Position depends on the index alone, so a character without strokes, such as a space,
        // still leaves a gap.
        float x0 = left + height * kAdvance * static_cast<float>(i);
        for (const Stroke& s : Strokes(text[i])) {
            std::vector<Vector2> pts;
            for (Vector2 p : s) pts.push_back({x0 + p.x * height, top + p.y * height});
            Shape piece = pts.size() == 1 ? Shape::Circle(pts[0], stroke * 0.55f) : Shape::Polyline(pts, stroke);
            // The first piece starts the union. If nothing was drawn, the return below falls back
            // to a circle of zero radius.
            all = all ? all->Union(piece) : piece;
        }
    }
    return all ? *all : Shape::Circle(centre, 0.0f);
}

void PaintLabel(Canvas& art, std::string_view text, Vector2 centre, float height, Color fill, Color outline) {
    float stroke = height * 0.2f;
    Shape label = Glyphs::Text(text, centre, height, stroke);
    // Growing the joined text keeps outlines from cutting across neighbouring strokes. At height
    // 40 the stroke is 8 and the outline adds 4.4 all round, so leave room beyond Width.
    art.Fill(label.Grown(stroke * 0.55f), outline);
    art.Fill(label, Paint::Linear({0, centre.y - height * 0.5f}, {0, centre.y + height * 0.5f},
                                  Gradient(Lighten(fill, 0.55f), fill)));
}

}  // namespace artgen

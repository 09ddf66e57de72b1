/*
 * Draws a tinted rectangle with a hole in it and answers hit tests for the same shape. The hole is
 * kept in local space; Populate paints four bands around its bounding box and, for the round
 * shape, fills the box corners left outside the curve. HitsLocal relies on InHole, which tests the
 * curve itself, so those corners catch presses while the opening lets them through.
 */
#include "engine/ui/SpotlightOverlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Goes from world to screen, to the canvas and into local space, once: a target or camera that
// moves needs a new call. Without a camera or a canvas the hole stays where it was.
void SpotlightOverlay::SetHoleOverWorldPoint(Vector3 world, const Camera* camera) {
    if (!camera) camera = Camera::main();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!camera || !canvas) return;
    Vector2 screen = camera->WorldToScreenPoint(world).xy();
    Vector2 canvasWorld = canvas->ScreenToWorld(screen);
    holeCenter_ = transform().InverseTransformPoint({canvasWorld.x, canvasWorld.y, 0}).xy();
}

bool SpotlightOverlay::InHole(Vector2 p) const {
    Vector2 d = p - holeCenter_;
    Vector2 h = holeSize_ * 0.5f;
    // An empty hole contains nothing, and the ellipse test below never divides by zero.
    if (h.x <= 0 || h.y <= 0) return false;
    if (shape_ == SpotlightShape::Rectangle) return std::fabs(d.x) < h.x && std::fabs(d.y) < h.y;
    // For a 200 by 200 hole, the offset (60, 70) gives 0.36 + 0.49 = 0.85 and is inside; (80, 80)
    // gives 1.28 and is outside.
    return (d.x * d.x) / (h.x * h.x) + (d.y * d.y) / (h.y * h.y) < 1.0f;
}

bool SpotlightOverlay::HitsLocal(Vector2 local) const { return localRect().Contains(local) && !InHole(local); }

void SpotlightOverlay::Populate(DrawList& list, float groupAlpha) const {
    Color tint = DrawColor(groupAlpha);
    Rect outer = localRect();
    if (tint.a <= 0 || outer.IsEmpty()) return;
    Affine2D m = Affine2D::Of(transform());
    const Texture* white = Texture::White().get();
    Rect hole{holeCenter_.x - holeSize_.x * 0.5f, holeCenter_.y - holeSize_.y * 0.5f, holeSize_.x, holeSize_.y};
    Rect inner = hole.Intersection(outer);

    // Four bands around the hole's box (each clipped to the overlay).
    const Rect bands[4] = {
        Rect::MinMax(outer.min(), {outer.xMax(), inner.yMin()}),                   // below
        Rect::MinMax({outer.xMin(), inner.yMax()}, outer.max()),                   // above
        Rect::MinMax({outer.xMin(), inner.yMin()}, {inner.xMin(), inner.yMax()}),  // left
        Rect::MinMax({inner.xMax(), inner.yMin()}, {outer.xMax(), inner.yMax()}),  // right
    };
    if (inner.IsEmpty()) {
        SpriteGeometry::AddRect(list, white, m, outer, UvRect{}, tint);
        return;
    }
    // The side bands span just the height of the hole's box, so no two bands overlap and a
    // translucent tint is not laid on twice.
    for (const Rect& band : bands) {
        if (!band.IsEmpty()) SpriteGeometry::AddRect(list, white, m, band, UvRect{}, tint);
    }
    if (shape_ == SpotlightShape::Rectangle) return;

    // Inside the box, the four corners outside the ellipse: a fan from each box corner to
    // its quarter of the arc.
    // Corners of the box may stick out of the overlay: clip them to it.
    const Rect* outerClip = list.clip();
    // Copied by value, because the clip is replaced below and put back at the end.
    Rect previous = outerClip ? *outerClip : Rect{};
    Vector2 a = list.view().ToScreen(m.Apply(outer.min())), b = list.view().ToScreen(m.Apply(outer.max()));
    Rect clip = Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    if (outerClip) clip = clip.Intersection(previous);
    list.SetClip(&clip);

    Vector2 c = holeCenter_;
    Vector2 h = holeSize_ * 0.5f;
    const int quarter = kCircleSegments / 4;
    const Vector2 corners[4] = {{hole.xMax(), hole.yMax()}, {hole.xMin(), hole.yMax()},
                                {hole.xMin(), hole.yMin()}, {hole.xMax(), hole.yMin()}};
    std::vector<Vector2> world;
    std::vector<int> indices;
    // With 64 circle segments a quarter has 16 steps: one corner plus 17 arc points make 18
    // vertices and 16 triangles. The corners are listed in the order of the angles, starting with
    // xMax, yMax for 0 to 90 degrees.
    for (int q = 0; q < 4; ++q) {
        world.clear();
        indices.clear();
        world.push_back(m.Apply(corners[q]));
        for (int i = 0; i <= quarter; ++i) {
            float a = (q * 90.0f + 90.0f * i / quarter) * math::kDeg2Rad;
            world.push_back(m.Apply({c.x + std::cos(a) * h.x, c.y + std::sin(a) * h.y}));
        }
        for (int i = 1; i <= quarter; ++i) indices.insert(indices.end(), {0, i, i + 1});
        std::vector<Vector2> uvs(world.size(), Vector2{0.5f, 0.5f});
        list.AddMesh(white, world.data(), uvs.data(), static_cast<int>(world.size()), indices.data(),
                     static_cast<int>(indices.size()), tint);
    }
    list.SetClip(outerClip ? &previous : nullptr);
}

}  // namespace engine

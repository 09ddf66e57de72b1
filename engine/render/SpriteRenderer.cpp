/*
 * Places one sprite around its pivot in local space and hands it to SpriteGeometry as a single
 * stretched picture or as nine slices. Draw and bounds both start from LocalRect and the
 * transform, so the reported box encloses what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Affine2D.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (drawMode_ == SpriteDrawMode::Sliced || !sprite_) return size_;
    return sprite_->size();
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    Vector2 s = size();
    Vector2 pivot = sprite_->pivot();
    // Mirroring turns the picture about the pivot, so a flipped sprite stays where it was.
    float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
    // Pivot 0.25 and width 4 give x0 = -1 plain and -3 mirrored, which keeps the picture's pivot
    // point at the origin.
    if (flipX_) x0 = -(1.0f - pivot.x) * s.x;
    if (flipY_) y0 = -(1.0f - pivot.y) * s.y;
    return {x0, y0, s.x, s.y};
}

Bounds SpriteRenderer::bounds() const {
    Rect local = LocalRect();
    Affine2D m = Affine2D::Of(transform());
    Vector2 corners[4] = {m.Apply(local.min()), m.Apply({local.xMax(), local.yMin()}), m.Apply(local.max()),
                          m.Apply({local.xMin(), local.yMax()})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // The quad is flat, so both ends of the box share the transform's depth.
    float z = transform().position().z;
    return Bounds::MinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite_ || color_.a <= 0) return;
    Affine2D m = Affine2D::Of(transform());
    Rect local = LocalRect();
    if (drawMode_ == SpriteDrawMode::Sliced) {
        // The inverse of pixels per unit turns border pixels into local units: 20 pixels at 100
        // make 0.2.
        SpriteGeometry::AddSliced(list, *sprite_, m, local, 1.0f / sprite_->pixelsPerUnit(), color_);
    } else {
        SpriteGeometry::AddSimple(list, *sprite_, m, local, flipX_, flipY_, color_);
    }
}

}  // namespace engine

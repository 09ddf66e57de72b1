#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"

namespace engine {

// A rectangle in the world that renderers pointed at it (Renderer::SetMask) are clipped to:
// moving the mask reveals more or less of them, as a charge bar does.
class SpriteMask : public Cloneable<SpriteMask> {
public:
    // Size in local units (scaled by the transform) and the centre's local offset.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Vector2 center() const { return center_; }
    void SetCenter(Vector2 center) { center_ = center; }

    // Axis-aligned world rectangle around the transformed box.
    Rect worldRect() const;

private:
    Vector2 size_{1, 1};
    Vector2 center_{};
};

}  // namespace engine

#pragma once
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

// Clips everything below it to its element's rectangle: a fill bar slides its picture
// under a fixed mask, or the mask over a fixed picture.
class RectMask : public Cloneable<RectMask> {
public:
    // The element's rectangle in world space (axis-aligned around a rotated one).
    Rect worldRect() const;
};

}  // namespace engine

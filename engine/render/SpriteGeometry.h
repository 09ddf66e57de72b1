#pragma once
#include "engine/core/Vector.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

// Texture coordinates of a rectangle: u to the right, v down the image.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    static UvRect Of(const Sprite& sprite) { return {sprite.u0(), sprite.v0(), sprite.u1(), sprite.v1()}; }
    // The part of this one under a 0..1 sub-rectangle (y up, like local space).
    UvRect Sub(float x0, float y0, float x1, float y1) const {
        return {u0 + (u1 - u0) * x0, v1 + (v0 - v1) * y1, u0 + (u1 - u0) * x1, v1 + (v0 - v1) * y0};
    }
};

// Quads of sprites in a local rectangle, mapped to the world by an affine transform.
// Shared by world sprites and interface images.
class SpriteGeometry {
public:
    static void AddRect(DrawList& list, const Texture* texture, const Affine2D& m, const Rect& local, UvRect uv,
                        Color tint);
    // The whole sprite stretched over the rectangle, optionally mirrored.
    static void AddSimple(DrawList& list, const Sprite& sprite, const Affine2D& m, const Rect& local, bool flipX,
                          bool flipY, Color tint);
    // Nine-slice: corners keep their size (border pixels * unitsPerPixel), edges and centre stretch.
    static void AddSliced(DrawList& list, const Sprite& sprite, const Affine2D& m, const Rect& local,
                          float unitsPerPixel, Color tint);
};

}  // namespace engine

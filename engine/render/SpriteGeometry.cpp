/*
 * Turns a sprite and a local rectangle into textured quads in a draw list. AddSimple and AddSliced
 * work out the texture coordinates and both end in AddRect, which applies the transform and emits
 * one quad. Nothing is kept between calls.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>

namespace engine {

void SpriteGeometry::AddRect(DrawList& list, const Texture* texture, const Affine2D& m, const Rect& local, UvRect uv,
                             Color tint) {
    // Only an exact zero is dropped, which removes the cells of a border side with no thickness.
    if (local.width == 0 || local.height == 0) return;
    const Vector2 world[4] = {m.Apply({local.xMin(), local.yMin()}), m.Apply({local.xMax(), local.yMin()}),
                              m.Apply({local.xMax(), local.yMax()}), m.Apply({local.xMin(), local.yMax()})};
    // Same corner order as world: bottom-left, bottom-right, top-right, top-left. The bottom
    // corners take v1 because v grows down the image.
    const Vector2 uvs[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
    list.AddQuad(texture, world, uvs, tint);
}

void SpriteGeometry::AddSimple(DrawList& list, const Sprite& sprite, const Affine2D& m, const Rect& local, bool flipX,
                               bool flipY, Color tint) {
    UvRect uv = UvRect::Of(sprite);
    if (flipX) std::swap(uv.u0, uv.u1);
    if (flipY) std::swap(uv.v0, uv.v1);
    AddRect(list, &sprite.texture(), m, local, uv, tint);
}

void SpriteGeometry::AddSliced(DrawList& list, const Sprite& sprite, const Affine2D& m, const Rect& local,
                               float unitsPerPixel, Color tint) {
    SpriteBorder b = sprite.border();
    if (b.IsZero()) {
        AddSimple(list, sprite, m, local, false, false, tint);
        return;
    }
    PixelRect r = sprite.rect();
    // Borders shrink together when the rectangle is smaller than both of them.
    float left = b.left * unitsPerPixel, right = b.right * unitsPerPixel;
    float bottom = b.bottom * unitsPerPixel, top = b.top * unitsPerPixel;
    // With borders of 0.3 and 0.1 on a width of 0.2, sx is 0.5: they become 0.15 and 0.05, and the
    // middle column has almost no width left.
    float sx = left + right > local.width && left + right > 0 ? local.width / (left + right) : 1.0f;
    float sy = bottom + top > local.height && bottom + top > 0 ? local.height / (bottom + top) : 1.0f;
    left *= sx, right *= sx, bottom *= sy, top *= sy;

    const float xs[4] = {local.xMin(), local.xMin() + left, local.xMax() - right, local.xMax()};
    const float ys[4] = {local.yMin(), local.yMin() + bottom, local.yMax() - top, local.yMax()};
    // These fractions use the unscaled border pixels, so shrunken corners still show their whole
    // picture: 16 of 64 pixels gives 0.25.
    const float fx[4] = {0, b.left / r.width, 1 - b.right / r.width, 1};
    const float fy[4] = {0, b.bottom / r.height, 1 - b.top / r.height, 1};
    UvRect whole = UvRect::Of(sprite);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Rect cell = Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
            AddRect(list, &sprite.texture(), m, cell, whole.Sub(fx[i], fy[j], fx[i + 1], fy[j + 1]), tint);
        }
    }
}

}  // namespace engine
